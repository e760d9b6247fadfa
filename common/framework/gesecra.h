// Unit gesecra: the place and dress of every window on the 15360 x 11070 twip work area (full
// screens, wide screens, centred dialogs in front, the thin skin frame, the colour theme, the
// tooltips under translation) and the decimal separator of the user's settings.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace gesecra {

inline constexpr int largeur_ecran = 15360;
inline constexpr int hauteur_ecran = 11070;
inline constexpr int largeur_ecran_large = 20490;

// Width 15360, height 11070, centred across the screen, top 0, in front.
void plein_ecran(ui::Form& f);
// As plein_ecran, 20490 wide when g.mode_ecran_large is 1.
void plein_ecran_large(ui::Form& f);
// FORM31::centre_fenetre, then in front.
void centre_premier_plan(ui::Form& f);
// The thin skin frame (corners of 180 twips) from the `ccb` pictures of the window.
void place_cadre_fin(ui::Form& f);
// The colour theme (g.theme_couleur_texte / g.theme_couleur_fond) by control tags, when
// switch 90 is on.
void applique_couleurs(ui::Form& f);
// Empties every tooltip when the texts are translated (g.numero_langue not 0).
void efface_infobulles(ui::Form& f);
// The decimal separator of the user's locale, one character.
std::string separateur_decimal();

// Entries 1 to 9 of the colour theme from records 171-179 (fore) and 181-189 (back) of the
// per-post parameter file, "#I#" and a decimal colour; a record without "#I#" gives -1.
// Start-up calls it.
void charge_theme_couleurs();

// The words of a text, its line breaks ("\n", "\r\n") counting as blanks.
std::vector<std::string> mots_texte(const std::string& texte);
// The lines a text takes once wrapped at its words in that width in twips (a word wider than the
// width takes a line of its own); each line break of the text starts a line.
int lignes_texte(const ui::Font& police, const std::string& texte, double largeur);

// A control laid below a label that grows with its text: it goes down by as much as the label
// grows, and right by `decalage` (0 left, 0.5 centred, 1 right) of what the label widens.
struct Dessous {
  ui::Control* controle;
  double decalage;
};
// A word-wrapped label made to show its whole text: wider, up to the screen's width less the
// form's other parts, for its widest word (a path), and as long as its lines; the controls below
// it follow, the frames drawn around it (`cadres`) grow with it, and the form grows by as much.
// Nothing changes for a text its place already holds.
void ajuste_au_texte(ui::Form& f, ui::Label& l, const std::vector<Dessous>& dessous,
                     const std::vector<ui::Control*>& cadres = {});

// Lays the eight `ccb` pieces for a corner size (shared by both frames).
void place_cadre(ui::Form& f, int coin, bool fin);

}  // namespace gesecra
