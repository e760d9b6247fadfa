// The colour theme that the message box `form97` gives itself at load: the program's theme
// (gesecra::applique_couleurs) unless the program routes it elsewhere (the printer tool shows
// the box without a theme).
#pragma once

#include <functional>

namespace ui {
class Form;
}

namespace couleurs_form97 {

using Couleurs = std::function<void(ui::Form&)>;
// nullptr restores the program's theme.
void regle(Couleurs couleurs);

}  // namespace couleurs_form97
