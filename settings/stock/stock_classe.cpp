/*
 * Turns a list of zones and a set of articles into the rows, totals and recap of the classified
 * stock. A zone travels as a single fixed-column string that the user sees in the lists and that
 * the small accessors cut up again for code, width, grouping and alignment. Articles pass through
 * retenu, receive a sort key from cle, and reach analyse, which sorts them, writes the rows and
 * inserts subtotals. recapitulatif then formats its result. Nothing is kept between calls.
 */
#include "settings/stock/stock_classe.h"

#include <algorithm>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/ui/grid.h"

namespace stock_classe {

namespace {

struct ZoneCatalogue {
  const char* titre;
  const char* code;
  const char* largeur;
  char groupe;
  char alignement;
  const char* entete;  // nullptr: the title
};
// The order is part of the saved data: personal tables and zones_fixes refer to zones by position.
// Movement zones must stay last, because catalogue stops at the first code beginning with 2.
constexpr ZoneCatalogue kZonesStockClasse[] = {
    {"Référence", "01", "1800", 'N', '1', nullptr},   {"Désignation", "02", "xxxx", 'N', '1', nullptr},
    {"Réf Alpha", "03", "1800", 'N', '1', nullptr},   {"Code Famille", "04", "0500", 'O', '4', "Fam"},
    {"Catégorie", "05", "1800", 'O', '1', nullptr},   {"Fournisseur", "06", "2000", 'O', '1', nullptr},
    {"Nb", "07", "1200", 'N', '7', nullptr},          {"Prix HT", "08", "1500", 'N', '7', nullptr},
    {"Tva", "09", "1000", 'N', '7', nullptr},         {"Total HT", "10", "1500", 'N', '7', nullptr},
    {"Entrées", "20", "1000", 'N', '7', nullptr},     {"Sorties", "21", "1000", 'N', '7', nullptr},
    {"Variation", "22", "1000", 'N', '7', nullptr},
};

// Positions in the catalogue for kinds 0 to 4; the caller checks the range. Kinds 2 to 4 begin
// with supplier, family or category, which is what makes analyse group them.
const std::vector<int>& zones_fixes(int genre) {
  static const std::vector<int> t[] = {
      {0, 1, 3, 6, 7, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 0, 1, 6, 7, 9, 8}, {3, 0, 1, 6, 7, 9, 8}, {4, 0, 1, 6, 7, 9, 8}};
  return t[genre];
}

std::string infos(const enr_article& a, sous_champ c) { return lit_sous_champ(a.zone_infos, c); }
// Pads on the left but never cuts, so a figure too wide for its column stays whole and pushes the
// line out.
std::string R(const std::string& t, int n) { return txt::len(t) >= n ? t : txt::pad_left(t, n); }

}  // namespace

std::vector<std::string> catalogue(bool mouvements) {
  std::vector<std::string> v;
  for (const ZoneCatalogue& z : kZonesStockClasse) {
    if (!mouvements && z.code[0] == '2') break;
    // The accessors count on these positions: title in 1 to 39, code at 40, width at 43, group
    // flag at 48 and alignment at 50. A separate heading follows a bar.
    std::string d = txt::pad_right(z.titre, 39) + z.code + ":" + z.largeur + ":" + z.groupe + ":" + z.alignement;
    if (z.entete) d += std::string("     |") + z.entete;
    v.push_back(d);
  }
  return v;
}

std::string code(const std::string& d) { return txt::mid(d, 40, 2); }
// The width "xxxx" of Désignation reads as 0; the form gives the stretched column its real width.
int largeur(const std::string& d) { return static_cast<int>(txt::val(txt::mid(d, 43, 4))); }
bool groupe(const std::string& d) { return txt::mid(d, 48, 1) == "O"; }
int alignement(const std::string& d) {
  const std::string a = txt::mid(d, 50, 1);
  return a == "7" ? ui::flexAlignRightCenter : a == "4" ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter;
}
// The text after the bar wins, so "Code Famille" is headed "Fam". Zones without a bar use their
// title.
std::string entete(const std::string& d) {
  const int p = txt::instr(d, "|");
  return p > 0 ? txt::trim(txt::mid(d, p + 1)) : txt::trim(txt::left(d, 20));
}

std::vector<std::string> genres() {
  std::vector<std::string> v = {" 0 - Tableau standard", " 1 - Toutes zones", " 2 - Par Fournisseur", " 3 - Par Famille",
                                " 4 - Par Catégorie"};
  // Personal table 1 is kind 10 and table 10 is kind 19. The single-digit kinds start with a
  // blank, so the first two characters always read as the number.
  for (int k = 1; k <= 10; ++k) v.push_back(std::to_string(k + 9) + " - Personnel " + std::to_string(k));
  return v;
}

std::vector<std::string> zones_du_genre(int genre, const std::string& texte, const std::vector<std::string>& cat) {
  std::vector<std::string> v;
  if (genre >= 0 && genre <= 4) {
    for (int p : zones_fixes(genre)) v.push_back(cat[p]);
    return v;
  }
  const std::string t = txt::trim(texte);
  // A number that names no zone of the catalogue (a movement zone outside movement mode) is
  // passed over.
  for (int i = 1; i <= txt::len(t); i += 2) {
    // Two digits name one zone: "000103" gives positions 0, 1 and 3, that is Référence,
    // Désignation and Code Famille.
    const std::string paire = txt::trim(txt::mid(t, i, 2));
    const int p = static_cast<int>(txt::val(paire));
    if (!paire.empty() && p >= 0 && p < static_cast<int>(cat.size())) v.push_back(cat[p]);
  }
  return v;
}

std::string texte_personnel(const std::vector<std::string>& zones) {
  std::string t;
  // Each zone by its place in the catalogue: codes 01 to 10 at 0 to 9, the movement zones 20 to
  // 22 at 10 to 12.
  for (size_t i = 0; i < zones.size() && i < 10; ++i) {
    // Code 10 is stored as 09 and code 20 as 10. Ten zones of two digits fill the 20 characters,
    // and zones past the tenth are not saved.
    const long c = static_cast<long>(txt::val(code(zones[i])));
    t += txt::zeros(c >= 20 ? c - 10 : c - 1, 2);
  }
  return txt::pad_right(t, 20);
}

// Every filter must pass. Empty texts filter nothing, while prix_nuls and stocks_nuls, when set,
// exclude articles instead of admitting them.
bool retenu(const enr_article& a, const Filtre& f) {
  if (txt::left(a.designation, 5) == "(NUL)" || a.code_famille == "XX") return false;
  if (f.prix_nuls && a.prix_achat == 0) return false;
  // Negative stocks are dropped along with zero ones.
  if (f.stocks_nuls && !(a.stock > 0)) return false;
  if (!f.fournisseur.empty() && infos(a, infos_article::fournisseur) != f.fournisseur) return false;
  if (!f.famille.empty() && txt::left(a.code_famille, 1) != f.famille) return false;
  if (!f.categorie.empty() && infos(a, infos_article::categorie) != f.categorie) return false;
  // Type 1 is an article and type 0 a service; a blank type reads as 0, and other values are never
  // retained.
  const int genre = static_cast<int>(txt::val(infos(a, infos_article::type_fiche)));
  return (genre == 1 && f.articles) || (genre == 0 && f.prestations);
}

// The key is the group followed by the sort text, so one sort both gathers the groups and orders
// the articles inside them.
std::string cle(const enr_article& a, const std::string& code_groupe, int tri) {
  std::string g;
  // 10 + 2 + 8 characters make the 20 that analyse takes back as the group and prints in the
  // subtotal.
  if (code_groupe == "04") g = "Famille : " + txt::pad_right(txt::left(a.code_famille, 2), 2) + std::string(8, ' ');
  else if (code_groupe == "05") g = infos(a, infos_article::categorie) + std::string(5, ' ');
  else if (code_groupe == "06") g = txt::left(infos(a, infos_article::fournisseur), 20);
  const std::string s = tri == 1   ? txt::left(txt::pad_right(a.designation, 15), 15)
                        : tri == 2 ? infos(a, infos_article::code_alpha)
                                   : txt::pad_right(txt::left(a.reference, 15), 15);
  return g + s;
}

std::map<std::string, Mouvement> lit_mouvements(const std::string& chemin, std::vector<std::string>& references) {
  std::map<std::string, Mouvement> m;
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Padding to 35 lets a short line be cut like a full one: reference in 1 to 15, entries in 16
    // to 25, exits in 26 to 35. Missing figures read as 0.
    l = txt::pad_right(cp1252::decode(l), 35);
    const std::string ref = txt::left(l, 15);
    references.push_back(ref);
    // For a repeated reference the first line's figures are kept, though the reference is still
    // listed each time.
    m.try_emplace(ref, Mouvement{txt::val(txt::trim(txt::mid(l, 16, 10))), txt::val(txt::trim(txt::mid(l, 26, 10)))});
  }
  return m;
}

Resultat analyse(std::vector<Entree> entrees, const std::vector<std::string>& zones,
                 const std::map<std::string, Mouvement>& mouvements, const std::array<double, 21>& taux,
                 int decimales, const std::string& devise) {
  Resultat r;
  r.lignes = static_cast<long>(entrees.size());
  // Case is ignored, and articles with equal keys keep the order in which they were read.
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const Entree& a, const Entree& b) { return txt::ucase(a.cle) < txt::ucase(b.cle); });
  const int n = static_cast<int>(zones.size());
  std::vector<std::string> codes;
  for (const std::string& z : zones) codes.push_back(code(z));
  for (int k = 0; k < n; ++k)
    if (codes[k] == "02") {
      r.colonne_sous_total = k;
      break;
    }
  const bool groupes = n > 0 && groupe(zones[0]);
  std::string courant;
  double sq = 0, sv = 0;
  // Adds the subtotal row of the group just ended and resets its sums. These rows are not counted
  // in r.lignes.
  auto sous_total = [&] {
    std::vector<std::string> rang(n);
    if (n > 0)
      rang[r.colonne_sous_total] = "S/T : " + txt::trim(courant) + " : " + money::text(sq, 2) + " articles pour " +
                                   money::text(sv, 2) + " " + devise + " H.T.";
    r.rangees.push_back(rang);
    sq = sv = 0;
  };
  for (const Entree& e : entrees) {
    const enr_article& a = e.article;
    if (groupes) {
      const std::string g = txt::left(e.cle, 20);
      if (courant.empty()) courant = g;
      if (g != courant) {
        sous_total();
        courant = g;
      }
    }
    // The family letter gives the index for rate and value: A is 0, C is 2, T is 19. An empty code
    // or any other character counts as family A.
    int f = txt::left(a.code_famille, 1).empty() ? 0 : static_cast<unsigned char>(a.code_famille[0]) - 65;
    if (f < 0 || f > 19) f = 0;
    // The reference is brought to 15 characters because lit_mouvements stores its keys at that
    // width.
    const auto mv = mouvements.find(txt::pad_right(txt::left(a.reference, 15), 15));
    std::vector<std::string> rang(n);
    for (int k = 0; k < n; ++k) {
      const std::string& c = codes[k];
      std::string& t = rang[k];
      if (c == "01") t = txt::trim(a.reference);
      else if (c == "02") t = txt::trim(a.designation);
      else if (c == "03") t = txt::trim(infos(a, infos_article::code_alpha));
      else if (c == "04") t = txt::trim(a.code_famille);
      else if (c == "05") t = txt::trim(infos(a, infos_article::categorie));
      else if (c == "06") t = txt::trim(infos(a, infos_article::fournisseur));
      else if (c == "07") {
        t = money::text(a.stock, 2);
        r.quantite += txt::val(t);
        sq += txt::val(t);
      } else if (c == "08") t = money::text(a.prix_achat, decimales);
      else if (c == "09") t = money::text(taux[f], 2) + " %";
      else if (c == "10") {
        // The displayed text is read back for the sums, so totals agree with the visible cells:
        // with two decimals, 3 at 0.333 shows 1.00 and adds 1.00, not 0.999.
        t = money::text(a.stock * a.prix_achat, decimales);
        r.valeurs[f] += txt::val(t);
        sv += txt::val(t);
      } else if ((c == "20" || c == "21" || c == "22") && mv != mouvements.end()) {
        // Variation is entries less exits: 12 in and 5 out give 7. An article without movements
        // keeps an empty cell.
        const double v = c == "20" ? mv->second.entrees : c == "21" ? mv->second.sorties : mv->second.entrees - mv->second.sorties;
        t = money::text(v, 2);
      }
    }
    r.rangees.push_back(rang);
  }
  // A subtotal is otherwise written only when the next group starts, so the last group is closed
  // here.
  if (groupes && !entrees.empty()) sous_total();
  for (int f = 0; f < 20; ++f) {
    if (r.valeurs[f] == 0) continue;
    // Families with the same rate share one VAT line, in order of first appearance. Exact
    // comparison works because both rates come from the same table.
    auto it = std::find_if(r.tva.begin(), r.tva.end(), [&](const auto& p) { return p.first == taux[f]; });
    if (it == r.tva.end()) it = r.tva.insert(r.tva.end(), {taux[f], 0.0});
    it->second += r.valeurs[f];
  }
  for (double v : r.valeurs) r.valeur += v;
  return r;
}

std::vector<std::string> recapitulatif(const Resultat& r, const std::array<std::string, 21>& noms, int decimales) {
  const std::string tirets(43, '-');
  std::vector<std::string> t = {tirets, "Récapitulatif par code famille :", tirets};
  // All 20 families are listed, even at zero, whereas the VAT part holds only the rates that
  // received a value.
  for (int f = 0; f < 20; ++f)
    t.push_back("Famille " + txt::left(txt::pad_right(noms[f], 20), 20) + "...: " +
                R(money::text(r.valeurs[f], decimales), 10));
  t.insert(t.end(), {tirets, "Récapitulatif par code TVA", tirets});
  for (const auto& [taux, montant] : r.tva)
    t.push_back("TVA " + R(money::text(taux, decimales), 6) + " %     Montant........ " + R(money::text(montant, decimales), 10));
  t.push_back(tirets);
  t.push_back("Montant total du stock.......... " + R(money::text(r.valeur, decimales), 10));
  t.push_back(tirets);
  return t;
}

}  // namespace stock_classe
