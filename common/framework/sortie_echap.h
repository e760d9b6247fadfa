// Escape on the settings program's screens: it leaves a screen as its own way out does. A
// screen's way out is, in this order, the close picture it named (designe), its end picture
// `bt_fin` (the option pages), a button or bar button captioned "Fin", "Fermer", "Quitter",
// "Retour" or "Sortie", then one captioned "Annuler" (a screen whose only exit it is); only what
// is shown and enabled counts. A bar button is pressed by its face `bt_prog`(i), as a click on
// its caption `li_prog`(i) would.
#pragma once

namespace ui {
class Form;
}

namespace sortie_echap {

// Names the close picture of a screen that has no captioned way out.
void designe(ui::Control& fermeture);
// Presses the form's way out; false when it shows none (Escape then does nothing).
bool sort(ui::Form& f);
// Makes Escape press the way out of every screen of the program where nothing else takes it.
void installe();

}  // namespace sortie_echap
