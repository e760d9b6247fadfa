// The amount display of the sales screen, drawn from the till's ticket: the large amount (seven
// segments drawn with the line array `Line9`, or the label `affiledd` with switch 107 at 1),
// `ppu2`, `devise2` and the second screen's two amounts.
#include <array>
#include <exception>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/display/affig.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// Line k of `Line9` from (x1, y1) to (x2, y2), drawn above the display's black box. The screen's
// reload hands the lines created at run time back their blank state (no ends, black, at the
// bottom of the stack), so each showing lays them again.
void pose_ligne(formcais1& f, int k, int x1, int y1, int x2, int y2, ui::Colour couleur, int epaisseur) {
  ui::Line& l = f.Line9.exists(k) ? f.Line9[k] : static_cast<ui::Line&>(f.Line9.create(k));
  if (l.x1() != x1 || l.y1() != y1 || l.x2() != x2 || l.y2() != y2) l.set_ends(x1, y1, x2, y2);
  if (l.border_width() != epaisseur) l.set_border_width(epaisseur);
  if (l.border_colour() != couleur) l.set_border_colour(couleur);
  if (l.z() <= f.affiledd.z()) l.zorder(0);
}

// Segment s of place p is Line9(10p + s): places of 600 twips from the right of `affiledd`.
void place_segments(formcais1& f) {
  constexpr ui::Colour vert = ui::rgb(120, 255, 140);
  const bool neuves = !f.Line9.exists(0);
  const int droite = f.affiledd.left() + f.affiledd.width() - 120;
  const int haut = f.affiledd.top() + 150;
  const int h = (f.affiledd.height() - 300) / 2;
  for (int p = 0; p < 8; ++p) {
    const int x2 = droite - 600 * p - (p >= 2 ? 120 : 0);  // room for the point between 1 and 2
    const int x1 = x2 - 420;
    const int bouts[7][4] = {{x1, haut + 2 * h, x2, haut + 2 * h},
                             {x1, haut + h, x1, haut + 2 * h},
                             {x1, haut, x1, haut + h},
                             {x1, haut, x2, haut},
                             {x2, haut, x2, haut + h},
                             {x2, haut + h, x2, haut + 2 * h},
                             {x1, haut + h, x2, haut + h}};
    for (int s = 0; s < 7; ++s) {
      pose_ligne(f, 10 * p + s, bouts[s][0], bouts[s][1], bouts[s][2], bouts[s][3], vert, 4);
      if (neuves) f.Line9[10 * p + s].set_visible(false);
    }
  }
  // The two fixed lines: the decimal point and the underline.
  pose_ligne(f, 57, droite - 1260 + 30, haut + 2 * h, droite - 1260 + 60, haut + 2 * h, vert, 4);
  pose_ligne(f, 80, f.affiledd.left(), f.affiledd.top() + f.affiledd.height(), f.affiledd.left() + f.affiledd.width(),
             f.affiledd.top() + f.affiledd.height(), ui::rgb(16, 20, 24), 1);
}

}  // namespace

void formcais1::dessine_montants() {
  const ticket::Courant::Montants& m = ticket::courant().montants();
  if (g.second_ecran_actif != 0) {
    affig& a = ui::the<affig>();
    a.affic2.set_caption(m.affiche + " ");
    a.affic3.set_caption(m.total + " " + g.devise_libelle + " ");
  }
  if (g.afficheur_texte == 1) {
    affiledd.set_caption(m.grand);
    affiledd.set_visible(true);
  } else {
    place_segments(*this);
    // The label stays as the black box the green segments are drawn on.
    affiledd.set_caption("");
    affiledd.set_visible(true);
    const std::array<std::string, 8> masques = reglement::masques_places(m.grand);
    for (int p = 0; p < 8; ++p)
      for (int s = 0; s < 7; ++s) Line9[10 * p + s].set_visible(masques[p][s] == '1');
    Line9[57].set_visible(true);
  }
  ppu2.set_caption(m.total);
  devise2.set_caption(m.devise);
}

void formcais1::affiche_afficheur() {
  try {
    reglement::montre_montants();
  } catch (const std::exception&) {
    boite_message::message("Erreur afficheur");
  }
}
