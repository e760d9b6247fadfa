// Escape on a program's screens where nothing else takes it (no key handler, no cancel button):
// it leaves a screen as its own way out does, so a screen with unsaved work leaves as its own
// button makes it leave. A screen's way out is, in this order, the close picture it named (designe), its end picture
// `bt_fin` (the option pages), a button or bar button captioned "Fin", "Fermer", "Quitter",
// "Retour" or "Sortie", then one captioned "Annuler" (a screen whose only exit it is); only what
// is shown and enabled counts. A bar button is pressed by its face `bt_prog`(i), as a click on
// its caption `li_prog`(i) would. A modal window with none of these closes as by the window
// system's close (its closing checks included); a main window without one stays.
#pragma once

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace sortie_echap {

// Names the way out of a screen whose captions do not say it (a close picture, or the one of
// two "Annuler" that leaves); hidden or disabled, the screen closes as by the window system.
void designe(ui::Control& fermeture);
// Names the window system's close as the way out of a screen whose buttons all act.
void par_fermeture(ui::Form& f);
// Presses the form's way out; false when it shows none (Escape then does nothing).
bool sort(ui::Form& f);
// Makes Escape press the way out of every screen of the program where nothing else takes it;
// each program installs it once in its start-up.
void installe();

}  // namespace sortie_echap
