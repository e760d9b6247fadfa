/*
 * Checks what is typed in the barcode settings and turns it into its stored form, an empty
 * optional or the default letter "A" standing for a refused answer. The other functions work on
 * the 40-character entry: range_table tidies the whole table, ligne_liste and position_longueur
 * cut texts out for display, and remplace_zone rewrites one part without moving the rest. Nothing
 * is kept between calls.
 */
#include "settings/codes_barres/regles_codes_barres.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/base/money.h"
#include "common/base/text.h"

namespace regles_codes_barres {

namespace {

// The answer, blanks around it dropped, when it is made of min to max digits only.
std::optional<std::string> chiffres(std::string_view reponse, int min, int max) {
  const std::string r = txt::trim(reponse);
  const int n = txt::len(r);
  if (n < min || n > max) return std::nullopt;
  if (!std::all_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return r;
}

}  // namespace

std::optional<std::string> longueur_enregistree(std::string_view saisie) {
  const long n = std::lround(txt::val(saisie));
  // The range is checked after rounding: "3.5" becomes 4 and is stored as "#L#04", "14.5" becomes
  // 15 and is refused.
  if (n < 4 || n > 14) return std::nullopt;
  return "#L#" + txt::zeros(n, 2);
}

std::optional<std::string> coefficient_enregistre(std::string_view saisie) {
  const std::optional<double> v = txt::nombre_saisi(saisie);
  if (!v || !std::isfinite(*v) || *v <= 0) return std::nullopt;
  return txt::left("#C#" + txt::str(*v), 20);
}

std::optional<std::string> racine_substitution(std::string_view reponse) {
  const std::optional<std::string> r = chiffres(reponse, 1, 4);
  if (!r) return std::nullopt;
  return txt::pad_left(*r, 4, '0');
}

std::optional<std::string> racine_macros(std::string_view reponse) { return chiffres(reponse, 6, 6); }

void range_table(std::array<std::string, 501>& table, int& n) {
  // Slot 0 is not used by the table, so n is held to 500 at most.
  n = std::clamp(n, 0, static_cast<int>(table.size()) - 1);
  int j = 0;
  // j never passes i, so an entry is moved only onto a slot already read.
  for (int i = 1; i <= n; ++i)
    if (!txt::trim(table[static_cast<size_t>(i)]).empty()) table[static_cast<size_t>(++j)] = table[static_cast<size_t>(i)];
  n = j;
  // Padding comes before the sort: a blank sorts below a digit, which puts root "12345" ahead of
  // "1234" in descending order.
  for (int i = 1; i <= n; ++i) table[static_cast<size_t>(i)] = txt::pad_right(txt::left(table[static_cast<size_t>(i)], longueur_entree), longueur_entree);
  // Stable, as the exchange sort it stands for: equal entries keep their order.
  std::stable_sort(table.begin() + 1, table.begin() + 1 + n, std::greater<>());
}

std::string ligne_liste(std::string_view entree) {
  const std::string e = txt::pad_right(entree, longueur_entree);
  return txt::left(e, 13) + " : Fam (" + txt::mid(e, 20, 1) + ") - " + txt::mid(e, 21, 20);
}

std::array<std::string, 2> position_longueur(std::string_view libelle) {
  std::string t = std::string(libelle) + "  ";
  if (txt::instr(t, "#") == 0) t += "#94";
  const int p = txt::instr(t, "#");
  return {txt::trim(txt::mid(t, p + 1, 1)), txt::trim(txt::mid(t, p + 2, 1))};
}

char famille_choisie(std::string_view reponse) {
  const std::string r = txt::trim(reponse);
  if (r.empty() || !std::all_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; })) return 'A';
  const long i = std::lround(txt::val(r));
  return i >= 0 && i < 20 ? static_cast<char>('A' + i) : 'A';
}

char famille_tapee(std::string_view reponse) {
  const std::string r = txt::ucase(reponse);
  // "TA" sorts after "T" and so gives "A", while "SA" gives "S".
  if (r < "A" || r > "T") return 'A';
  return r[0];
}

std::string remplace_zone(std::string_view entree, int de, int largeur, std::string_view texte) {
  const std::string e = txt::pad_right(entree, longueur_entree);
  // With de 20 and largeur 1 this joins characters 1 to 19, the new letter and characters 21 to
  // 40.
  return txt::left(e, de - 1) + txt::pad_right(txt::left(texte, largeur), largeur) + txt::mid(e, de + largeur);
}

std::string question_effacement_macro(std::string_view chaine) {
  return "ON|Confirmez l'effacement de la chaine\r\n'" + txt::trim(chaine) + "'\r\n, cliquez sur 'Oui' ?";
}

}  // namespace regles_codes_barres
