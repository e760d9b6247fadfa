// Unit comparaison_ca: the rules of the turnover comparisons, apart from the screen: the scale of
// a chart, the periods each comparison sets side by side, the ticket totals that count, and the
// daily turnover of a year.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/dates.h"

namespace passe_journal {
class Ligne;
}

namespace comparaison_ca {

// The comparisons' numbers: 1 four weeks, 2 four years by month, 3 ten days, 4 daily turnover of
// a year, 5 four years cumulated, 6 the same week over four years.
enum Mode { semaines = 1, annees = 2, dix_jours = 3, quotidien = 4, cumul = 5, meme_semaine = 6 };

// The scale of a chart: top and step (top / 10), from the largest value shown.
struct Echelle {
  double haut = 10;
  double pas = 1;
};
Echelle echelle(double plus_grand);

// The chart frame (twips): plot left, width, base line, height; columns, series, table row
// height, column width, header font size, line colour, table height.
struct Cadre {
  int L = 1800, W = 11700, B = 7500, H = 6800, M = 0, N = 0, R = 0, C = 0, F = 10;
  int32_t G = 0x808080;
  int T = 1400;
};
Cadre cadre(Mode mode);

// The series and columns of one comparison.
struct Tableau {
  Mode mode = annees;
  Cadre cadre;
  // libelles[i][0] the label of series i, [1] and [2] the keys "yyyymmdd" of its first and last
  // day, [4] "NON" when listed but not drawn. The strings start empty; written with braces, this
  // member crashes clang 14 (the sanitizer build's compiler and clang-tidy).
  std::array<std::array<std::string, 5>, 6> libelles;
  std::array<std::array<double, 33>, 6> valeurs{};
  // Column labels 1 to M, "Total" at M + 1.
  std::array<std::string, 34> colonnes{};
  // Mode 3: "xxxxxxxxxx" then each day "dd-mm-yyyy|", day k at character 11 k.
  std::string jours;
};

// The empty table of a comparison around the reference date: labels, periods, columns, frame.
Tableau prepare(Mode mode, const dates::Date& reference);

// The ticket totals of a pass: a "T" line whose kind is not "SCA" counts unless a line "(Regl:CREDIT"
// came before it in its ticket; a "T" line clears that mark.
class Tickets {
 public:
  // True when the line is a ticket total that counts.
  bool compte(const passe_journal::Ligne& l);

 private:
  bool credit_ = false;
};

// Adds a counted ticket total to the table, in its series and column.
void ajoute(Tableau& t, const passe_journal::Ligne& l);

// After the pass: the average ticket of the ten days; the projection of the current year (when
// the first series is `aujourdhui`'s year, except in December) and the cumulation of mode 5.
void termine(Tableau& t, const dates::Date& aujourdhui);

// The daily turnover of a year: the article lines ("L", not "(Regl:CREDIT") of each day, for
// every family (`famille` ' ' or '-') or the kinds beginning with that letter.
struct Annee {
  int nombre_jours = 365;
  std::string cles;  // "**********" then each day "dd-mm-yyyy*", day k at character 11 k
  std::array<int, 14> premiers{};  // days of the year before month m (1 to 12); 13: the year's
  std::array<float, 367> sommes{};
};
Annee prepare_annee(const std::string& annee);
void ajoute_jour(Annee& a, const passe_journal::Ligne& l, char famille);

}  // namespace comparaison_ca
