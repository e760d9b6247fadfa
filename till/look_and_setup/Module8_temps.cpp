/*
 * Counts finished steps and redraws the progress window when the clock's second changes; errors
 * from the window are swallowed, so the work being timed goes on.
 */
#include "till/look_and_setup/Module8_temps.h"

#include <chrono>

#include "common/framework/barret.h"

namespace Module8 {

namespace {

long etapes_temps = 1;
long faites_temps = 0;
long long seconde_affichee = 0;

long long seconde() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void ouvre_barre_temps(long etapes) {
  // At least 1, because avance_barre_temps divides by it.
  etapes_temps = etapes < 1 ? 1 : etapes;
  faites_temps = 0;
  seconde_affichee = seconde();
  try {
    ui::the<barret>().ouvre_au_centre();
  } catch (...) {
  }
}

void avance_barre_temps() {
  ++faites_temps;
  const long long s = seconde();
  if (s == seconde_affichee) return;
  seconde_affichee = s;
  try {
    // 3 steps of 8 show 37.
    ui::the<barret>().montre(static_cast<int>(faites_temps * 100 / etapes_temps));
  } catch (...) {
  }
}

}  // namespace Module8
