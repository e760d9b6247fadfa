/*
 * Computes the amounts of a rental invoice and lays them out as fixed-width ticket lines, and
 * matches customer codes against the customer file. Amounts are compared and split after
 * formatting with g.format_montant, so the shown decimals decide, not the floating-point
 * remainder. The layout is all or nothing: when an amount is too wide, the caller gets an error
 * text and no lines.
 */
#include "till/rentals/facture_location.h"

#include <algorithm>
#include <cstdio>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/keypads/calculatrice.h"

namespace facture_location {

namespace {

constexpr int kColonneLigneFacture = 8;
constexpr int kColonneRecapFacture = 10;
// Twenty characters wide, like the result of libelle_facture(), so the sign and the amount after
// it fall in the same columns on deposit and article lines.
const std::string kAcompteFacture = "Acompte versé       ";

std::string deux_decimales_facture(double v, const char* format) {
  char b[48];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// An empty text does not count as digits, although all_of alone would say so.
bool tout_chiffres_facture(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string libelle_facture(const std::string& designation) { return txt::pad_right(txt::left(designation, 20), 20); }

// The tagged annotation: price per day and number of days.
std::string annotation_facture(const Facture& f) {
  return "~A~?P?(" + formate_montant(f.prix_jour, g.format_montant) + " x " + f.jours + ")~";
}

}  // namespace

// Only the first character counts, and capitals only: "C12" gives 'C', while "c12", "Z1" and an
// empty code give 'A'.
char lettre_famille(std::string_view code_famille) {
  const char c = code_famille.empty() ? ' ' : code_famille[0];
  return c >= 'A' && c <= 'T' ? c : 'A';
}

// Formatting and reading back does the rounding: with two decimals, 10 at 20 percent is 8.333...
// and becomes 8.33.
double base_hors_taxe(double montant, double taux) {
  return txt::val(formate_montant(montant / (1 + taux / 100), g.format_montant));
}

std::vector<std::string> lignes_ticket(const Facture& f, std::string& erreur) {
  erreur.clear();
  const double solde = f.total - f.encaisse;
  // Compared as formatted text, so a tiny difference between doubles does not turn a final invoice
  // into an instalment. With a total of 100 and 30 cashed, 70 is the final invoice and 50 an
  // instalment.
  const bool acompte = formate_montant(f.montant, g.format_montant) != formate_montant(solde, g.format_montant);
  const double base = base_hors_taxe(f.montant, f.taux);
  // The tax is the amount less the rounded base, not a rounding of its own, so the two add up to
  // the amount: 8.33 + 1.67 = 10.
  const std::string recap[] = {deux_decimales_facture(f.taux, "%05.2f"), formate_montant(base, g.format_montant),
                               formate_montant(f.montant - base, g.format_montant)};
  // Every amount that lands in a column must fit it whole: a cut amount would sell another sum.
  std::vector<std::string> en_colonne = {formate_montant(f.montant, g.format_montant)};
  // The total and the cashed amount are printed only on the final invoice, so an instalment is not
  // refused because of their width.
  if (!acompte) {
    en_colonne.push_back(formate_montant(f.total, g.format_montant));
    en_colonne.push_back(formate_montant(f.encaisse, g.format_montant));
  }
  const bool trop_large_ligne = std::any_of(en_colonne.begin(), en_colonne.end(),
                                            [](const std::string& m) { return txt::len(m) > kColonneLigneFacture; });
  const bool trop_large_recap = std::any_of(std::begin(recap), std::end(recap),
                                            [](const std::string& m) { return txt::len(m) > kColonneRecapFacture; });
  if (trop_large_ligne || trop_large_recap) {
    erreur = "Montant trop élevé pour une ligne de ticket : facturez cette réservation en plusieurs fois !";
    return {};
  }

  const std::string lettre(1, lettre_famille(f.code_famille));
  std::vector<std::string> v;
  std::string rectv = "#rectv:";
  for (const std::string& r : recap) rectv += txt::pad_left(r, kColonneRecapFacture);
  v.push_back(rectv);
  v.push_back("#carte:" + txt::zeros(f.client, 6));
  v.push_back("#numti:" + f.date);
  v.push_back("#utili:" + txt::zeros(f.utilisateur, 6));
  v.push_back("#total:" + formate_montant(f.montant, g.format_montant));
  v.push_back("#okpli:Ok pour les lignes");
  auto colonne = [](double m) { return txt::pad_left(formate_montant(m, g.format_montant), kColonneLigneFacture); };
  // An instalment sells no article yet: the first line only describes the rental, and the second
  // carries the amount with a plus sign.
  if (acompte) {
    v.push_back(libelle_facture(f.designation) + std::string(52, ' ') + annotation_facture(f));
    v.push_back(kAcompteFacture + "+" + colonne(f.montant) + " " + lettre + std::string(9, ' '));
    return v;
  }
  // The deposit comes back with a minus sign, and is left out when it formats as zero. Total 100
  // with 30 cashed gives -30 and +100, which add up to the 70 of the #total tag.
  if (formate_montant(f.encaisse, g.format_montant) != formate_montant(0, g.format_montant))
    v.push_back(kAcompteFacture + "-" + colonne(f.encaisse) + " " + lettre + std::string(9, ' '));
  v.push_back(libelle_facture(f.designation) + "+" + colonne(f.total) + " " + lettre + std::string(10, ' ') + "#U" +
              formate_montant(f.prix_jour, g.format_montant) + " #Q" +
              deux_decimales_facture(txt::val(f.jours), "%.2f") + " #R" + txt::pad_right(f.reference, 15) +
              std::string(7, ' ') + annotation_facture(f));
  return v;
}

bool meme_client(std::string_view a, std::string_view b) {
  const std::string x = txt::trim(a), y = txt::trim(b);
  if (x.empty() || y.empty()) return false;
  if (x == y) return true;
  // Values are compared only when both codes are digits throughout; otherwise a code with letters
  // could match another through its leading number.
  return tout_chiffres_facture(x) && tout_chiffres_facture(y) && txt::val(x) == txt::val(y);
}

// Reads the records in order from 1 and stops at the first match, so the lowest number wins among
// duplicates. A blank key returns at once without reading the file.
int32_t rang_client(std::string_view cle) {
  if (txt::trim(cle).empty()) return 0;
  const int32_t nombre = GES_CLI::nombre_clients();
  for (int32_t k = 1; k <= nombre; ++k)
    if (meme_client(GES_CLI::lit_fiche_client(k).code, cle)) return k;
  return 0;
}

}  // namespace facture_location
