// Unit bouton_prog: the programmable buttons of the windows. A window carries button places
// `bt_prog(i)` (the face), `im_prog(i)` (the icon) and `li_prog(i)` (the caption); a descriptor
// "NNN:III:Caption" shows place NNN with icon III and the caption.
#pragma once

#include <string_view>

#include "platform/ui/form.h"

namespace bouton_prog {

// Shows the button place of the descriptor (index on three digits, ":", icon number on three
// digits, ":", caption) with the skin's face and caption colour, in front. A window without
// that place raises ui::Error to the caller.
void affiche_bouton_prog(ui::Form& f, std::string_view descripteur);

}  // namespace bouton_prog
