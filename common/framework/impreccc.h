// Unit impreccc: the print of a screen as it shows, for the screens that print their table by
// copying themselves (quick sales point, events board). Controls tagged "PS" stay out of the
// copy. The copy is the form alone, taken in memory: nothing of other windows, no file left.
#pragma once

#include "platform/ui/form.h"

namespace impreccc {

// Prints `form` on one landscape page of the current printer: the form's top left corner falls
// 30 twips left of the page origin and `decalage` twips above it, less when that would cut a
// caption: the cut stops above the highest shown label or frame that writes one. Every "PS" control is hidden
// for the copy and shown afterwards (also one hidden before); the printer is left in portrait.
// A print that fails is told by the message box.
void imprime_copie_ecran(ui::Form& form, int decalage);
// The same with `bande` laid over the screen's lower part from `haut` down (the buttons, which
// the print leaves out) for the copy, then hidden again.
void imprime_copie_ecran_sous_bande(ui::Form& form, ui::Control& bande, int haut, int decalage);
// Shows the frame `bande` from `haut` down, in front, holding the controls tagged with its name
// (its title and date): what lies under it does not show through.
void montre_bande(ui::Form& form, ui::Control& bande, int haut);

}  // namespace impreccc
