#include "common/framework/Module8.h"

#include "common/framework/barret.h"

namespace Module8 {

namespace {
long etapes_ = 0;
long faites_ = 0;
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
    ui::the<barret>().montre(etapes_ > 0 ? static_cast<int>(faites_ * 100 / etapes_) : 100);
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

}  // namespace Module8
