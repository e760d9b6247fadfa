/*
 * Converts typed or picked values into the fixed-position texts kept in parameter records, and
 * reads two of those fields back. Whole numbers go through arrondi_regles, which keeps them inside
 * 32 bits before a range test or a cast. The functions share no state and can be called in any
 * order.
 */
#include "settings/parametres/paradi100_regles.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/base/text.h"

namespace paradi100_regles {

namespace {

constexpr int kLongueurMemoRegles = 2000;

// Infinity and NaN give 0, and larger values stop at the int32_t limits, so the casts in the
// callers cannot overflow. In the default rounding mode halves go to the even neighbour: 2.5 gives
// 2, 3.5 gives 4.
long arrondi_regles(double v) {
  if (!std::isfinite(v)) return 0;
  const double r = std::nearbyint(v);
  if (r > static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (r < static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<long>(r);
}

}  // namespace

std::string texte_critere(std::string_view libelle, std::string_view aide) {
  // 3 + 17 characters put the label at 21; 20 + 20 + 59 = 99 put the help at 100, where
  // aide_critere reads it.
  std::string t = "#I#" + std::string(17, ' ') + txt::pad_right(txt::trim(libelle), 20) + std::string(59, ' ') +
                  txt::pad_right(txt::trim(aide), 250);
  return txt::pad_right(t, kLongueurMemoRegles);
}

std::string libelle_critere(std::string_view texte) { return txt::trim(txt::mid(texte, 21, 20)); }
std::string aide_critere(std::string_view texte) { return txt::trim(txt::mid(texte, 100, 250)); }

std::string texte_zones_listes(std::string_view saisi) {
  const std::string t = txt::trim(saisi);
  return t.empty() ? std::string(" ") : "#I#" + t;
}

std::string impression_criteres(const std::array<bool, 5>& imprime) {
  std::string t;
  for (bool b : imprime) t += b ? "1" : "0";
  return t;
}

std::string parametre_emplacement(bool zone, bool automatique, std::string_view maximum) {
  return std::string(zone ? "1" : "0") + ":" + (automatique ? "1" : "0") + ":" + std::string(6, ' ') +
         txt::pad_right(entier(maximum), 10);
}

std::string entier(std::string_view saisi) { return std::to_string(arrondi_regles(txt::val(saisi))); }

int32_t largeur_ticket(std::string_view saisi) { return static_cast<int32_t>(arrondi_regles(txt::val(saisi))); }

int exemplaires(std::string_view saisi) {
  const long c = arrondi_regles(txt::val(saisi));
  // Out of range falls back to 1, not to the nearest bound: 7 gives 1, while 5.4 is rounded first
  // and gives 5.
  return c < 0 || c > 5 ? 1 : static_cast<int>(c);
}

int billets_par_vente(double v) {
  const long n = arrondi_regles(v);
  return n < 0 || n > 3 ? 1 : static_cast<int>(n);
}

std::optional<std::string> montant_limite(std::string_view saisi) {
  const std::optional<double> n = txt::nombre_saisi(saisi);
  if (!n) return std::nullopt;
  return "#I#" + txt::str(*n);
}

std::string libelle_document(std::string_view saisi, std::string_view stocke) {
  return txt::pad_right(txt::trim(saisi), longueur_libelle_document) + txt::pad_right(txt::mid(stocke, 20, 1), 1);
}

std::string entree_famille(int i, std::string_view nom, double taux, std::string_view separateur) {
  char chiffres[64];
  std::snprintf(chiffres, sizeof chiffres, "%.2f", taux);
  const std::string lettre(1, static_cast<char>('A' + i));
  return lettre + " : " + txt::pad_right(nom, 20) + " - Tva: " + txt::replace(chiffres, ".", separateur) + " %";
}

}  // namespace paradi100_regles
