/*
 * Turns article records into the texts, filters, sort keys and prices of the list grid, mostly by
 * cutting fixed character positions out of strings. construit_descripteurs must run first: it
 * fills the shared g.descripteurs_colonnes, from which titre, largeur, alignement and totalise cut
 * their parts. The column code ties the rest together, since it indexes the descriptors, picks the
 * text in valeur_cellule and is what a saved edition stores. select_art takes its filters from g,
 * so they must be set before a list is built, and cle_tri makes the keys that trie orders.
 * nouveau_prix and chaine read no shared state themselves.
 */
#include "till/article_tools/grille_articles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"

namespace grille_articles {

namespace {

// One column as built in, before the store's own captions are applied. The flag and total
// characters are copied unchanged into the descriptor, where 'O' in the last place makes totalise
// true.
struct ColonneGrille {
  const char* titre;
  int largeur;
  int alignement;  // 1 left, 4 centre, 7 right
  char drapeau;
  char total;
};
// The row's place gives the column code: row 0 is code 1. Saved editions store these codes and
// valeur_cellule switches on them, so a row inserted or moved here would change what existing
// editions show. "Valeur Stock" (15) is the one column with a total.
constexpr ColonneGrille kColonnesGrille[nb_codes] = {
    {"Reference", 1000, 1, 'O', 'X'},       {"Libellé", 2000, 1, 'O', 'X'},
    {"Code alpha", 1000, 1, 'O', 'X'},      {"Fam", 400, 4, 'O', 'X'},
    {"Categorie", 1000, 1, 'O', 'X'},       {"Px Achat", 900, 7, 'O', 'X'},
    {"Px Vente TTC", 900, 7, 'O', 'X'},     {"Fournisseur", 1200, 1, 'O', 'X'},
    {"Critère 1", 1000, 1, 'O', 'X'},       {"Critère 2", 1000, 1, 'O', 'X'},
    {"Critère 3", 1000, 1, 'O', 'X'},       {"Critère 4", 1000, 1, 'O', 'X'},
    {"Critère 5", 1000, 1, 'O', 'X'},       {"Nb Dispo", 900, 7, 'N', 'X'},
    {"Valeur Stock", 900, 7, 'N', 'O'},     {"Taux ", 900, 7, 'N', 'X'},
    {"Px Vente HT", 900, 7, 'N', 'X'},      {"Entrées", 900, 7, 'N', 'X'},
    {"Sorties", 900, 7, 'N', 'X'},          {"Date Entrée", 900, 4, 'N', 'X'},
    {"Date Sortie", 900, 4, 'N', 'X'},      {"Nb Mini", 900, 7, 'O', 'X'},
    {"Date Inventaire", 900, 4, 'N', 'X'},  {"Nb.Inventaire", 900, 7, 'N', 'X'},
    {"Manquants", 900, 7, 'N', 'X'},        {"Total Ventes HT", 900, 7, 'N', 'X'},
    {"Redevance", 900, 7, 'N', 'X'},        {"% commission", 900, 7, 'N', 'X'},
    {"Conditionnement", 900, 1, 'N', 'X'},  {"Prix/Kilo", 900, 7, 'N', 'X'},
    {"Unité", 900, 1, 'N', 'X'},            {"Ligne Détail 1", 900, 1, 'O', 'X'},
    {"Ligne Détail 2", 900, 1, 'O', 'X'},   {"Ligne Détail 3", 900, 1, 'O', 'X'},
    {"Ligne Détail 4", 900, 1, 'O', 'X'},   {"Ligne Détail 5", 900, 1, 'O', 'X'},
    {"Gestion de stock", 900, 1, 'N', 'X'}, {"Nb de points", 900, 7, 'O', 'X'},
    {"Saisie Nb", 600, 4, 'O', 'X'},        {"Couleur Bouton", 600, 4, 'O', 'X'},
};

// The editions the store starts with, after the current one.
struct EditionDepart {
  const char* nom;
  std::vector<int> codes;
};

// A code outside 1 to 40 gives an empty string instead of reading past the array, so its caption
// is empty, its width 0 and its total flag false.
std::string descripteur_de(int code) {
  if (code < 1 || code > nb_codes) return {};
  return g.descripteurs_colonnes[static_cast<size_t>(code)];
}

std::string montant_grille(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

std::string fixe(double v, int decimales) { return money::text(v, decimales); }

// A single written as the original's Str: a leading blank when not negative.
std::string texte_simple(float v) {
  char tampon[32];
  // Seven significant digits are about what a single holds; more would show binary noise. 12.5
  // gives " 12.5" and -3 gives "-3".
  std::snprintf(tampon, sizeof tampon, "%.7g", static_cast<double>(v));
  std::string t = tampon;
  // A tiny negative zero prints as "-0"; the sign is dropped here and the test below then adds the
  // leading blank, since -0 >= 0 is true.
  if (t == "-0") t = "0";
  return v >= 0 ? " " + t : t;
}

std::string tranche(std::string_view zone, int debut, int n) { return txt::mid(zone, debut, n); }

}  // namespace

// Builds each descriptor from the table, then replaces the captions of the criteria columns. The
// order matters, as the second loop edits strings that the first has written.
void construit_descripteurs() {
  for (int code = 1; code <= nb_codes; ++code) {
    const ColonneGrille& c = kColonnesGrille[code - 1];
    std::string titre = c.titre;
    if (code == 16) titre = txt::left("Taux " + g.libelle_taxe + std::string(12, ' '), 20);
    // The parts have fixed places: caption 1 to 20, code 22 to 24, width 26 to 30, alignment 32,
    // flag 34, total 36. Code 15 gives "Valeur Stock" padded to 20, then ":015:00900:7:N:O". The
    // readers below cut at these places, so a change of any length here must be made there too.
    g.descripteurs_colonnes[static_cast<size_t>(code)] = txt::pad_right(txt::left(titre, 20), 20) + ":" +
                                                         txt::zeros(code, 3) + ":" + txt::zeros(c.largeur, 5) + ":" +
                                                         std::to_string(c.alignement) + ":" + c.drapeau + ":" + c.total;
  }
  // Record n names column 8 + n. Only the first 20 characters of the descriptor are replaced, by
  // characters 21 to 40 of the record; the rest is kept from character 21 on. A record without the
  // mark leaves the built-in "Critère n".
  for (int n = 1; n <= 5; ++n) {
    const enr_memo_long r = bbignote::lit_edition(n);
    if (!txt::starts_with(r.texte, "#I#")) continue;
    std::string& d = g.descripteurs_colonnes[static_cast<size_t>(8 + n)];
    d = txt::pad_right(txt::mid(r.texte, 21, 20), 20) + txt::mid(d, 21);
  }
}

std::string titre(int code) { return txt::trim(txt::left(descripteur_de(code), 20)); }
int largeur(int code) { return static_cast<int>(txt::val(txt::mid(descripteur_de(code), 26, 5))); }
int alignement(int code) { return static_cast<int>(txt::val(txt::mid(descripteur_de(code), 32, 1))); }
bool totalise(int code) { return txt::mid(descripteur_de(code), 36, 1) == "O"; }

double taux_famille(std::string_view famille) {
  int i = famille.empty() ? -1 : static_cast<unsigned char>(famille[0]) - 65;
  // Index 0 is the rate of family "A", not a rate of zero: an empty code, a lower-case letter or a
  // letter from "U" on takes that rate. "C" gives index 2.
  if (i < 0 || i > 19) i = 0;
  return g.tab_taux_tva[static_cast<size_t>(i)];
}

// Positions in the zones count from 1. The article's own zone and the companion's zone are two
// separate layouts, so the same position means different things in z and c.
std::string valeur_cellule(int code, const enr_article& a, const enr_article_ext& e, std::string_view note) {
  const std::string& z = a.zone_infos;
  const std::string& c = e.zone_complement;
  const double taux = taux_famille(a.code_famille);
  switch (code) {
    case 1: return txt::trim(a.reference);
    case 2: return txt::trim(a.designation);
    case 3: return txt::trim(tranche(z, 85, 15));
    case 4: return txt::pad_right(txt::left(a.code_famille, 2), 2);
    case 5: return txt::trim(tranche(z, 70, 15));
    case 6: return montant_grille(a.prix_achat);
    case 7: return montant_grille(a.prix_vente);
    case 8: return txt::trim(tranche(z, 20, 40));
    // Five criteria of 30 characters follow each other: code 9 starts at 1, code 10 at 31 and code
    // 13 at 121.
    case 9: case 10: case 11: case 12: case 13: return txt::trim(tranche(c, 30 * (code - 9) + 1, 30));
    case 14: return montant_grille(a.stock);
    case 15: return montant_grille(static_cast<double>(a.stock) * a.prix_achat);
    case 16: return fixe(taux, 3) + " %";
    case 17: return fixe(a.prix_vente / (1 + taux / 100), 2) + " ";
    // Takes the tax out of the price including it: 120 at a rate of 20 gives 120 / 1.2 = "100.00
    // ", with a blank after it.
    case 18: return texte_simple(a.cumul_entrees);
    case 19: return texte_simple(a.cumul_sorties);
    case 20: return a.date_entree;
    case 21: return a.date_sortie;
    case 22: return montant_grille(txt::val(tranche(z, 60, 10)));
    case 23: return tranche(z, 10, 10);
    case 24: return montant_grille(txt::val(tranche(z, 1, 9)));
    case 25: {
      // The minimum is brought to single precision before it is compared with the stock. A minimum
      // of 10 with 4 in stock shows 6; a stock equal to the minimum or above it leaves the cell
      // blank.
      const float mini = static_cast<float>(txt::val(tranche(z, 60, 10)));
      return mini > a.stock ? montant_grille(static_cast<double>(mini) - a.stock) : "";
    }
    // The stock's worth at the price before tax, as column 17 gives it.
    case 26: return montant_grille(static_cast<double>(a.stock) * a.prix_vente / (1 + taux / 100));
    case 27: return txt::trim(tranche(c, 264, 9));
    case 28: return txt::trim(tranche(c, 255, 9));
    case 29: return txt::trim(tranche(c, 210, 10));
    case 30: return txt::trim(tranche(c, 220, 10));
    case 31: return txt::trim(tranche(c, 201, 9));
    case 32: case 33: case 34: case 35: case 36:
      // Lines are cut every 40 characters, so code 34 starts at 81. The article's note number
      // decides first: at 0 the cell is blank whatever text was passed.
      return a.no_memo_notes == 0 ? "" : txt::trim(txt::mid(note, 40 * (code - 32) + 1, 40));
    case 37: {
      const std::string m = tranche(z, 100, 1);
      // A blank or a zone too short to reach character 100 counts as normal stock keeping, like
      // "0". A character not tested here gives an empty cell.
      if (m == "0" || m == " " || m.empty()) return "Normal";
      if (m == "1") return "Pas de stock";
      if (m == "2") return "Multi-Stock";
      return "";
    }
    case 38: return std::to_string(a.points_fidelite);
    case 39: return txt::val(tranche(c, 200, 1)) != 0 ? "Oui" : "Non";
    case 40: return txt::mid(e.zone_options, 10, 1);
    default: return "";
  }
}

// ---- Editions --------------------------------------------------------------------------------

Edition lit_edition(int n) {
  // The first nine records are not editions (1 to 5 hold the criteria captions), hence the shift:
  // edition 1 is record 10.
  const enr_memo_long r = bbignote::lit_edition(9 + n);
  Edition e;
  // A slot is free when the mark is missing or when the name is blank; both return an edition
  // without name or codes.
  if (!txt::starts_with(r.texte, "#I#")) return e;
  e.nom = txt::trim(txt::mid(r.texte, 4, 30));
  if (e.nom.empty()) return e;
  // Code i sits in two digits at 100 + 10 * (i - 1), so the third is at 120. The stored count is
  // capped at 40, and a number outside 1 to 40 is skipped, so the result may hold fewer codes than
  // the record announces.
  for (int i = 1; i <= std::min(r.nombre, nb_codes); ++i) {
    const int code = static_cast<int>(txt::val(txt::mid(r.texte, 100 + 10 * (i - 1), 2)));
    if (code >= 1 && code <= nb_codes) e.codes.push_back(code);
  }
  return e;
}

// Writes the layout that lit_edition reads: mark, name in characters 4 to 33, codes from character
// 100 on. An empty name writes a single blank as text, which frees the slot.
bool ecrit_edition(int n, const Edition& e) {
  enr_memo_long r;
  r.cle = " ";
  r.zone_15 = " ";
  r.zone_fin = " ";
  std::string t = e.nom.empty() ? std::string(" ") : "#I#" + txt::pad_right(txt::left(e.nom, 30), 30);
  if (!e.nom.empty()) {
    // The text must already reach past the last code, or the cuts below would come up short and
    // the codes would slide left. The 40th code ends at character 491.
    t = txt::pad_right(t, 2000);
    for (size_t i = 0; i < e.codes.size() && i < static_cast<size_t>(nb_codes); ++i)
      t = txt::left(t, 99 + 10 * static_cast<int>(i)) + txt::zeros(e.codes[i], 2) +
          txt::mid(t, 102 + 10 * static_cast<int>(i));
    r.nombre = static_cast<int32_t>(e.codes.size());
  }
  r.texte = t;
  return bbignote::ecrit_edition(9 + n, r);
}

// The mark in record 10 tells whether the editions were already set up; when it is there nothing
// is written, so the user's saved editions are kept.
bool initialise_editions() {
  if (txt::starts_with(bbignote::lit_edition(10).texte, "#I#")) return true;
  bool ok = true;
  // The write stands before "&& ok" so that it is still tried after an earlier failure; the other
  // way round, one failure would skip all the following writes.
  for (int n = 1; n <= 50; ++n) ok = ecrit_edition(n, {}) && ok;
  Edition courante{g.nom_edition, {}};
  // g.colonnes_edition is read from index 1, and at most eight columns are taken even when the
  // current edition has more.
  for (int i = 1; i <= std::min(g.nb_colonnes, 8); ++i) courante.codes.push_back(g.colonnes_edition[static_cast<size_t>(i)]);
  ok = ecrit_edition(1, courante) && ok;
  ok = ecrit_edition(2, {"Edition de stock", {1, 2, 5, 4, 6, 14, 15, 20, 21}}) && ok;
  ok = ecrit_edition(3, {"Edition de Tarifs", {1, 2, 3, 4, 6, 17, 16, 7}}) && ok;
  return ecrit_edition(4, {"Edition des Critères", {1, 2, 4, 5, 9, 10, 11, 12, 13}}) && ok;
}

// ---- Selection and order ---------------------------------------------------------------------

bool select_art(const enr_article& a, const Options& o) {
  // Each test can only reject, so an article is listed when it passes them all.
  const std::string& z = a.zone_infos;
  if (txt::starts_with(a.designation, "(NUL)")) return false;
  if (a.code_famille == "XX") return false;
  // Character 101 separates the two kinds: "1" is an article, anything else, a blank or missing
  // character included, counts as a service.
  const bool article = tranche(z, 101, 1) == "1";
  if (article && !o.articles) return false;
  if (!article && !o.prestations) return false;
  if (o.sans_stock_non_gere && tranche(z, 100, 1) == "1") return false;
  if (o.stock_non_nul && a.stock == 0) return false;
  if (txt::starts_with(a.reference, "99") && m_switchi::lit_switch(23) == 0) return false;
  if (o.rupture) {
    const double m = txt::val(tranche(z, 60, 10));
    // Without a minimum an article can't be short. Otherwise the stock must be strictly below it:
    // with a minimum of 5, a stock of 4 is listed and a stock of 5 is not.
    if (m == 0) return false;
    if (m > 0 && !(static_cast<float>(m) > a.stock)) return false;
  }
  // An empty filter lets everything through. The stored field is padded to its full width before
  // the comparison, so the filter must hold the full width too, 15 characters here and 40 for the
  // supplier; a trimmed value would match nothing shorter.
  const std::string& categorie = g.colonnes_impression[filtre_categorie];
  if (!categorie.empty() && categorie != txt::pad_right(tranche(z, 70, 15), 15)) return false;
  const std::string& fournisseur = g.colonnes_impression[filtre_fournisseur];
  if (!fournisseur.empty() && fournisseur != txt::pad_right(tranche(z, 20, 40), 40)) return false;
  const std::string& famille = g.colonnes_impression[filtre_famille];
  // Compares the first letter of the family alone, so "B" keeps both "B1" and "B2".
  if (!famille.empty() && famille != txt::left(a.code_famille, 1)) return false;
  if (m_switchi::lit_switch(58) == 1 && txt::instr(a.designation, "(ND)") > 0) return false;
  return true;
}

bool trouve_par_recherche(const enr_article& a, std::string_view critere) {
  if (txt::starts_with(a.reference, "99") && m_switchi::lit_switch(23) != 1) return false;
  if (txt::starts_with(a.designation, "(NUL)")) return false;
  // The name is upper-cased here but the criterion is not, so the caller must pass it in upper
  // case or names will not match.
  return txt::instr(txt::ucase(a.designation), critere) > 0 || txt::instr(tranche(a.zone_infos, 85, 17), critere) > 0;
}

// The index in this table is the order number that cle_tri switches on, with entry 0 handled by
// its default branch. Both must be changed together.
const char* const ordres_tri[13] = {
    "Désignation",
    "Référence",
    "Code Alphanumérique",
    "Code famille + Désignation",
    "Code famille + Référence",
    "Code famille + Code Alpha",
    "Catégorie + Désignation",
    "Catégorie + Référence",
    "Categorie + Code Alpha",
    "Code Famille + Categorie + Désignation",
    "Fournisseur + Désignation",
    "Fournisseur + Référence",
    "Fournisseur + Code Alpha",
};

// Fields are padded so that the second one counts only when the first is equal. Category "Vin"
// with name "Zebra" sorts before "Vin rouge" with any name; joined without padding, the "Z" would
// be compared with the blank after "Vin" and reverse them.
std::string cle_tri(const enr_article& a, int ordre) {
  const std::string nom = txt::pad_right(txt::left(a.designation, 40), 40);
  const std::string ref = txt::pad_right(txt::left(a.reference, 15), 15);
  const std::string fam = txt::pad_right(txt::left(a.code_famille, 2), 2);
  const std::string alpha = txt::pad_right(tranche(a.zone_infos, 85, 15), 15);
  const std::string cat = txt::pad_right(tranche(a.zone_infos, 70, 15), 15);
  const std::string fou = txt::pad_right(tranche(a.zone_infos, 20, 40), 40);
  switch (ordre) {
    case 1: return ref;
    case 2: return alpha;
    case 3: return fam + nom;
    case 4: return fam + ref;
    case 5: return fam + alpha;
    case 6: return cat + nom;
    case 7: return cat + ref;
    case 8: return cat + alpha;
    case 9: return fam + cat + nom;
    case 10: return fou + nom;
    case 11: return fou + ref;
    case 12: return fou + alpha;
    // Order 0, and any number outside the table, sorts by name.
    default: return nom;
  }
}

void trie(std::vector<std::pair<std::string, int32_t>>& liste) {
  // Keys are lowered once, in place, rather than at each comparison, so the caller gets them back
  // in lower case and can't use them as display text.
  for (auto& [cle, k] : liste) cle = txt::lcase(cle);
  // Only the key is compared. The stable sort is what keeps articles with equal keys in the order
  // they were added.
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// ---- Price change ----------------------------------------------------------------------------

const char* const arrondis[6] = {
    "Pas d'arrondi spécifique (Valeur arrondie au nb de décimales)",
    "Arrondi au dixième inférieur 'Ex: 12.80 pour 12.85)",
    "Arrondi au dixième supérieur 'Ex: 12.90 pour 12.85)",
    "Arrondi à l'unité inférieure 'Ex: 12.00 pour 12.85)",
    "Arrondi à l'unité supérieure 'Ex: 13.00 pour 12.85)",
    "Attribuer le montant dans la zone 'Prix Fixe'",
};

// The percentage is applied and rounded first, and the rule then works on that rounded price. 10
// with 15 % gives 11.5; a negative percentage lowers the price.
double nouveau_prix(double ancien, double pourcentage, int arrondi, double prix_fixe, int decimales) {
  // The fixed price leaves at once, so the old price plays no part in it.
  if (arrondi == 5) return money::round(prix_fixe, decimales);
  const double p = money::round(ancien + pourcentage * ancien / 100, decimales);
  // Tenths are compared on the rounded value: 12.9 x 10 is not exactly 129 in binary.
  const double dixiemes = money::round(p * 10, 6);
  // A price already on a tenth must stay as it is under rules 1 and 2. 12.90 gives 129 and is
  // kept; 12.85 gives 128.5, which rule 1 brings to 12.80 and rule 2 to 12.90.
  const bool dixieme_exact = dixiemes == std::floor(dixiemes);
  switch (arrondi) {
    case 1: return dixieme_exact ? p : std::floor(dixiemes) / 10;
    case 2: return dixieme_exact ? p : (std::floor(dixiemes) + 1) / 10;
    case 3: return std::floor(p);
    case 4: return std::floor(p + 1);
    // Rule 0 and unknown numbers keep the price rounded to its decimals.
    default: return p;
  }
}

// Follows the links while remembering the numbers already seen. As these lie between 1 and
// `dernier` and none is taken twice, the walk ends even on a damaged chain.
std::vector<int32_t> chaine(int32_t tete, int32_t dernier, const std::function<int32_t(int32_t)>& suivant,
                            bool& boucle) {
  boucle = false;
  std::vector<int32_t> r;
  std::set<int32_t> vus;
  // A number of 0 or less, or one above `dernier`, ends the walk without setting `boucle`, and
  // `suivant` is never called with it.
  for (int32_t n = tete; n > 0 && n <= dernier; n = suivant(n)) {
    // insert reports false for a number already in the set. With 3 leading to 7 and 7 back to 3,
    // the result is 3, 7 and `boucle` is true; the repeated number is not added again.
    if (!vus.insert(n).second) {
      boucle = true;
      break;
    }
    r.push_back(n);
  }
  return r;
}

}  // namespace grille_articles
