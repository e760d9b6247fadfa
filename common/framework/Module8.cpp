#include "common/framework/Module8.h"

#include <algorithm>

#include "common/framework/barret.h"

namespace Module8 {

namespace {
long etapes_ = 0;
long faites_ = 0;
int pourcent_affiche_ = 0;

int pourcent_fait() { return etapes_ > 0 ? static_cast<int>(std::min(100L, faites_ * 100 / etapes_)) : 100; }
}  // namespace

void ouvre_barre_progression_simple(long etapes) {
  etapes_ = etapes;
  faites_ = 0;
  try {
    ui::the<barret>().ouvre_au_centre();
    ui::do_events();
  } catch (...) {
  }
}

void avance_barre_progression_simple() {
  ++faites_;
  try {
    ui::the<barret>().montre(pourcent_fait());
    ui::do_events();
  } catch (...) {
  }
}

void ferme_barre_progression() {
  try {
    ui::the<barret>().hide();
  } catch (...) {
  }
}

void ouvre_barre_progression(ui::Form& ecran, long etapes) {
  (void)ecran;
  ouvre_barre_progression_simple(etapes < 1 ? 1 : etapes);
  pourcent_affiche_ = 0;
}

void avance_barre_progression() {
  ++faites_;
  const int p = pourcent_fait();
  if (p == pourcent_affiche_) return;
  pourcent_affiche_ = p;
  try {
    ui::the<barret>().montre(p);
    ui::do_events();
  } catch (...) {
  }
}

void ferme_barre_progression_forme(ui::Form& ecran) {
  ferme_barre_progression();
  try {
    if (ecran.loaded()) ecran.zorder(0);
  } catch (...) {
  }
}

}  // namespace Module8
