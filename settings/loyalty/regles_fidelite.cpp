/*
 * Turns loyalty rules into the fixed-position text of the parameter records and back, keeping no
 * state between calls. The ecrit_ functions build a text and the readers cut the same positions,
 * so a width or separator changed on one side must change on the other. Where a record carries a
 * marker, its repare_ function comes first, because the readers cut by position without checking
 * the marker. Chooser positions count from 0, while the box and points families are read from 1.
 */
#include "settings/loyalty/regles_fidelite.h"

#include <algorithm>
#include <cmath>

#include "common/base/text.h"
#include "common/keypads/calculatrice.h"

namespace regles_fidelite {

namespace {

// An out-of-range value takes sinon, not the nearest bound: family 25 read with 1 to 20 becomes 1,
// not 20.
int dans_ou(int v, int mini, int maxi, int sinon) { return v < mini || v > maxi ? sinon : v; }

// Pads, then cuts, so the result has exactly largeur characters and whatever follows it in a
// record keeps its position.
std::string sur(std::string_view s, int largeur) { return txt::left(txt::pad_right(s, largeur), largeur); }

std::string zero_en_un(std::string_view s) {
  const std::string t = txt::trim(s);
  return txt::val(t) == 0 ? "1" : t;
}

}  // namespace

std::string repare_boites(std::string_view r43) {
  return txt::mid(r43, 2, 1) == ":" ? std::string(r43) : regles_defaut;
}

int lignes_boites(std::string_view r43) { return dans_ou(static_cast<int>(txt::val(txt::left(r43, 1))), 1, 9, 1); }

int famille_boites(std::string_view r43) { return dans_ou(static_cast<int>(txt::val(txt::mid(r43, 3, 2))), 1, 20, 1); }

bool base_cumul(std::string_view r43) { return txt::mid(r43, 7, 1) != "0"; }

std::string pourcentage_boites(std::string_view r43) { return txt::mid(r43, 9, 12); }

// The blank after the two-digit family keeps the flag at position 7 and the percentage at 9: 4
// rows, family 1, no cumul and "5" give "4:01 :0:5".
std::string ecrit_boites(int lignes, int famille, bool cumul, std::string_view pourcentage) {
  return std::to_string(lignes) + ":" + txt::zeros(famille, 2) + " :" + (cumul ? "1" : "0") + ":" +
         std::string(pourcentage);
}

std::string libelle_grilles(int n) { return std::to_string(n) + " x 5   soit " + txt::zeros(5 * n, 2) + " Grilles"; }

std::string libelle_famille(int position, std::string_view nom) {
  return std::string(1, static_cast<char>('A' + position)) + " : " + txt::trim(nom);
}

// 'A' has code 65 and gives 1, 'T' gives 20. ecrit_points counts from 0, so its position 0 writes
// the 'A' read back here as 1; an empty record also ends at 1.
int famille_points(std::string_view r2024) {
  const std::string l = txt::left(r2024, 1);
  const int n = l.empty() ? 0 : static_cast<unsigned char>(l[0]) - 64;
  return dans_ou(n, 1, 20, 1);
}

std::string ecrit_points(int position, std::string_view valeur) {
  return std::string(1, static_cast<char>('A' + position)) + std::string(8, ' ') + std::string(valeur);
}

std::string limite_remise(std::string_view saisie) {
  const double v = std::nearbyint(txt::val(saisie));
  return v < 0 || v > 100 ? "0" : std::to_string(static_cast<int>(v));
}

RegleChiffre lit_chiffre(std::string_view r1948) {
  RegleChiffre r;
  r.actif = txt::val(txt::mid(r1948, 1, 1)) != 0 ? 1 : 0;
  r.action = dans_ou(static_cast<int>(txt::val(txt::mid(r1948, 3, 1))), 0, 2, 0);
  r.suite = dans_ou(static_cast<int>(txt::val(txt::mid(r1948, 5, 1))), 0, 1, 0);
  r.base = txt::trim(txt::mid(r1948, 10, 10));
  return r;
}

// Three digits with their colons and three blanks fill positions 1 to 9, which puts the base at
// 10, where lit_chiffre cuts it.
std::string ecrit_chiffre(const RegleChiffre& r) {
  return std::to_string(r.actif) + ":" + std::to_string(r.action) + ":" + std::to_string(r.suite) + ":   " +
         sur(r.base, 10);
}

std::string ecrit_valeur_chiffre(std::string_view valeur) { return sur(valeur, 10); }

std::string ecrit_type_bon(std::optional<std::pair<std::string, int>> type) {
  if (!type) return std::string(20, ' ');
  return sur(type->first, 15) + txt::zeros(type->second, 5);
}

std::string ecrit_tranches(std::string_view montant, std::string_view points) {
  return sur(zero_en_un(montant), 10) + sur(zero_en_un(points), 10);
}

std::string tranche_montant(std::string_view r1962) { return txt::trim(txt::mid(r1962, 1, 10)); }
std::string tranche_points(std::string_view r1962) { return txt::trim(txt::mid(r1962, 11, 10)); }

std::string repare_remise_immediate(std::string_view r1966) {
  return txt::left(r1966, 3) == "#I#" ? std::string(r1966) : "#I#00A";
}

int famille_remise_immediate(std::string_view r1966) {
  return dans_ou(static_cast<int>(txt::val(txt::mid(r1966, 4, 2))), 0, 19, 0);
}

// Marker and position take 5 characters, which leaves 15 for the label; the rest of a longer one
// is cut.
std::string ecrit_remise_immediate(int position, std::string_view libelle) {
  return txt::left("#I#" + txt::zeros(position, 2) + std::string(libelle), 20);
}

std::string repare_libelle_remise(std::string_view r1967) {
  const std::string t = txt::trim(r1967);
  return t.empty() ? "Cagnotte" : t;
}

std::string repare_minimum(std::string_view r3024) {
  return txt::left(r3024, 3) == "#M#" ? std::string(r3024) : "#M#5";
}

double minimum_cagnotte(std::string_view r3024) { return txt::val(txt::mid(r3024, 4, 17)); }

std::string ecrit_minimum(double m, std::string_view format) { return "#M#" + formate_montant(std::max(m, 1.0), format); }

double pourcentage_famille(std::string_view r400x) { return txt::val(txt::left(r400x, 9)); }

std::string ecrit_pourcentage(double v) { return formate_montant(v, "0.000") + "|"; }

}  // namespace regles_fidelite
