#include "common/framework/Module8.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/base/dates.h"
#include "common/framework/barret.h"
#include "common/peripherals/icc.h"

namespace Module8 {

namespace {

// The bar's state, one per program, kept between calls.
struct EtatBarre {
  long etapes = 0;  // 0: no step, the bar stays at 0 %
  long avances = 0;
  int pourcent_affiche = 0;
  double twips_par_pourcent = 0;
  int position_depart = 0;
  long derniere_seconde = 0;
};
EtatBarre etat_barre;

// Each step of the window goes on when one fails, as the bar must never stop its procedure.
template <class F>
void essaie(F f) {
  try {
    f();
  } catch (...) {
  }
}

int pourcent_fait() {
  if (etat_barre.etapes <= 0) return 0;
  return static_cast<int>(std::min(100L, etat_barre.avances * 100 / etat_barre.etapes));
}

long seconde_du_jour() {
  const dates::DateTime t = dates::now();
  return t.hour * 3600L + t.minute * 60L + t.second;
}

// The bar at the percent shown: its right edge at percent x (track width / 100) in the box.
void place_barre() {
  barret& b = ui::the<barret>();
  long position = std::lround(etat_barre.pourcent_affiche * etat_barre.twips_par_pourcent) + etat_barre.position_depart;
  if (position > 0) position = 0;
  essaie([&] { b.place_barre(static_cast<int>(position)); });
  essaie([&] { b.qzibbl.set_caption(std::to_string(etat_barre.pourcent_affiche) + " %"); });
}

void ouvre(long etapes, bool comptee) {
  barret& b = ui::the<barret>();
  essaie([&] { b.load_form(); });
  if (comptee) essaie([&] { b.qzibbf.set_visible(true); });
  essaie([&] { b.move(b.left(), b.top(), barret::largeur_ouverte, barret::hauteur_ouverte); });
  essaie([&] { b.pose_images(ressources().qzibb1.picture(), ressources().qzibb2.picture()); });
  essaie([&] {
    b.move(ui::host().screen_width() / 2 - b.width() / 2, ui::host().screen_height() / 2 - b.height() / 2);
  });
  // The simple bar relies on the start-up's showing; a program that did not make it still sees
  // its bar.
  if (comptee || !b.visible()) essaie([&] { b.show(); });
  essaie([&] {
    b.qzibbl.move(b.qzibbf.left(), b.qzibbf.top(), b.largeur_piste(), b.qzibbl.height());
    b.qzibbl.set_caption("0 %");
  });
  essaie([&] {
    b.qzibbim2.zorder(0);
    b.qzibbl.zorder(0);
  });
  etat_barre.position_depart = -b.largeur_barre();
  essaie([&] { b.place_barre(etat_barre.position_depart); });
  etat_barre.twips_par_pourcent = b.largeur_piste() / 100.0;
  etat_barre.pourcent_affiche = 0;
  etat_barre.avances = 0;
  etat_barre.etapes = std::max(0L, etapes);
  essaie([&] { b.zorder(0); });
  essaie([&] { ui::refresh(b); });
}

// One advance; true when the whole percentage moved and the bar was placed.
bool avance() {
  if (etat_barre.etapes <= 0) return false;
  if (etat_barre.avances < etat_barre.etapes) ++etat_barre.avances;
  const int p = pourcent_fait();
  if (p == etat_barre.pourcent_affiche) return false;
  etat_barre.pourcent_affiche = p;
  place_barre();
  return true;
}

void cache() {
  barret& b = ui::the<barret>();
  essaie([&] { b.load_form(); });
  essaie([&] { b.set_width(0); });
}

}  // namespace

void prepare_barre_progression() {
  barret& b = ui::the<barret>();
  essaie([&] { b.show(); });
  essaie([&] { b.set_width(0); });
}

void ouvre_barre_progression(ui::Form& ecran, long etapes) {
  (void)ecran;
  ouvre(etapes, true);
}

void avance_barre_progression() {
  if (avance()) essaie([] { ui::refresh(ui::the<barret>()); });
}

void ferme_barre_progression_forme(ui::Form& ecran) {
  cache();
  essaie([&] {
    if (ecran.loaded()) ecran.zorder(0);
  });
  essaie([] { ui::do_events(); });
}

void ouvre_barre_progression_simple(long etapes) { ouvre(etapes, false); }

void avance_barre_progression_simple() {
  if (avance()) essaie([] { ui::refresh(ui::the<barret>()); });
}

void ouvre_barre_temps(long etapes) {
  ouvre(etapes, false);
  etat_barre.derniere_seconde = seconde_du_jour();
}

void avance_barre_temps() {
  if (etat_barre.avances < etat_barre.etapes) ++etat_barre.avances;
  const long s = seconde_du_jour();
  if (s == etat_barre.derniere_seconde) return;
  etat_barre.derniere_seconde = s;
  place_barre_temps();
}

void place_barre_temps() {
  etat_barre.pourcent_affiche = pourcent_fait();
  place_barre();
  essaie([] { ui::refresh(ui::the<barret>()); });
  essaie([] { ui::the<barret>().zorder(0); });
}

void ferme_barre_progression() {
  cache();
  essaie([] { ui::do_events(); });
}

}  // namespace Module8
