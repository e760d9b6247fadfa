// The multi-user panel `multiccca` of the sales screen: one place per seller of the quick
// multi-user mode, the current seller's solid, the others crossed, each with its name and a mark
// while the seller has a ticket held ("A_Vd-" + seller on 2 digits + ".wta"). A touch chooses
// the seller and hands over to the seller change.
#pragma once

#include <string>

class formcais1;

namespace multiccc {

// Twips of the panel: the drawing's unit is 8234 / n, the touch's 8200 / n.
inline constexpr double largeur_dessin = 8234;
inline constexpr double largeur_touche = 8200;
inline constexpr int gauche_cadre = 0;
inline constexpr int haut_cadre = 8610;

// Places (1 to 6) of g.nb_multi_utilisateurs; 0 hides the panel.
int nombre_places();
// The seller's name shortened from the right (never below 3 characters) until its width in the
// label's font is at most `largeur`.
std::string nom_place(const std::string& nom, double largeur, const formcais1& f, int place);
// Draws the panel for g.nb_multi_utilisateurs sellers and arms its touch.
void affiche_multiccc(formcais1& f);
// A touch released at `x` twips from the frame's left edge: chooses g.multi_utilisateur_choisi,
// fills its place, then runs the seller change (voisins_actions().transfert_multi_utilisateur).
// A second touch meanwhile is refused with a message.
void multiccca_MouseUp(formcais1& f, double x);

}  // namespace multiccc
