// Rules of the presence board: its settings in parameters 1990 and 1991, the look of the
// subscription panel, the place of the service keys and the typed correction of a start time.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/keys.h"

namespace presence {

inline constexpr int p_options = 1990;
inline constexpr int p_jours = 1991;
inline constexpr int nombre_options = 6;

// Options by index: 0 close after an arrival or departure, 1 then select the customer at the
// till, 2 confirm arrivals and departures, 3 confirm services (kept only), 4 show the debt
// indicator, 5 show the subscription panel. Day counts: the orange threshold and the days of
// grace after the due date.
struct Reglages {
  std::array<bool, nombre_options> options{};
  int seuil = 30;
  int grace = 0;
};

// The settings as stored; a parameter without its "#I#" first gets its default ("#I#" and
// fourteen zeros, or "#I#030" and eleven zeros).
Reglages lit_reglages();
// "#I#" and option i as one digit at character 4 + i.
std::string texte_options(const std::array<bool, nombre_options>& options);
// "#I#" and the two typed counts on three digits each; a text that reads no number gives 000.
std::string texte_jours(std::string_view seuil, std::string_view grace);
// Stores both parameters. False when the parameter file cannot be written.
bool enregistre_reglages(const std::array<bool, nombre_options>& options, std::string_view seuil,
                         std::string_view grace);

// Look of the subscription panel for `jours` days left to the due date (negative once past).
struct Statut {
  int icone = 0;
  ui::Colour fond = 0;
};
Statut statut_abonnement(long jours, int seuil, int grace);

// Service key i (0 to 23) of the panel: its place, and whether the panel shows it (three
// columns of four keys; keys 4-7, 12-15 and 20-23 lie off the window).
struct PlaceTouche {
  int gauche = 0, haut = 0;
  bool montree = true;
};
PlaceTouche place_touche(int i, int mode_ecran_large);

// A time of day typed "hh:mm" (also "h:mm", "hhmm", "hh.mm" or "hhhmm"), as minutes from
// midnight; -1 when the text is not a time.
int minutes_saisies(std::string_view texte);

}  // namespace presence
