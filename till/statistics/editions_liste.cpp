/*
 * Reads and patches one edition record in memory; loading and saving it is left to the caller. The
 * writers overlay fixed positions of the text and set `nombre`, the count that `zones` goes by, so
 * digits lying beyond that count are not read back.
 */
#include "till/statistics/editions_liste.h"

#include <algorithm>

#include "common/base/text.h"

namespace editions_liste {

namespace {

constexpr int kLongueurTexteEditions = 2000;
constexpr int kLongueurNomEditions = 30;

// Puts `s` over the text from character `debut` (1-based), the length of the text kept.
void pose_editions(std::string& texte, int debut, std::string_view s) {
  // Padding first makes the target position exist even in a short or empty text.
  texte = txt::pad_right(texte, kLongueurTexteEditions);
  texte = txt::left(texte, debut - 1) + std::string(s) + txt::mid(texte, debut + txt::len(s));
}

// Zone 1 starts at character 100, zone 2 at 110 and zone 50 at 590.
int position_zone_editions(int i) { return 10 * i + 90; }

}  // namespace

std::string nom_stocke(const enr_memo_long& r) {
  return txt::pad_right(txt::mid(r.texte, 4, kLongueurNomEditions), kLongueurNomEditions);
}

bool libre(const enr_memo_long& r) { return txt::trim(nom_stocke(r)).empty(); }

std::vector<int> zones(const enr_memo_long& r) {
  std::vector<int> z;
  const int n = std::clamp<int>(r.nombre, 0, nb_zones_max);
  for (int i = 1; i <= n; ++i) z.push_back(static_cast<int>(txt::val(txt::mid(r.texte, position_zone_editions(i), 2))));
  return z;
}

void ecrit(enr_memo_long& r, std::string_view nom, const std::vector<int>& zones) {
  pose_editions(r.texte, 1, "#I#" + txt::pad_right(txt::left(nom, kLongueurNomEditions), kLongueurNomEditions));
  const int n = std::min<int>(static_cast<int>(zones.size()), nb_zones_max);
  for (int i = 1; i <= n; ++i)
    pose_editions(r.texte, position_zone_editions(i), txt::zeros(std::clamp(zones[static_cast<size_t>(i - 1)], 0, 99), 2));
  r.nombre = n;
}

void cree(enr_memo_long& r, std::string_view nom) {
  r.texte = "#I#" + txt::pad_right(txt::left(txt::trim(nom), kLongueurNomEditions), kLongueurNomEditions);
  pose_editions(r.texte, 100, "01        02");
  r.nombre = 2;
}

// The blanks cover characters 112 to 211, which clears zones 3 to 12; later digits stay in the
// text, but `nombre` = 2 keeps them out.
void reinitialise(enr_memo_long& r) {
  pose_editions(r.texte, 100, "01        02" + std::string(100, ' '));
  r.nombre = 2;
}

void efface(enr_memo_long& r) {
  r.texte = txt::pad_right("#I#", kLongueurTexteEditions);
  r.nombre = 0;
}

}  // namespace editions_liste
