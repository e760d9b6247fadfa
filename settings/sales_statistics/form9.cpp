/*
 * Ranks the articles sold in a period by turnover, quantity or margin, and shows, prints and
 * exports the ranking. The analysis gathers the journal's lines into one `hit_parade::Entree` per
 * article key, sorts them, then fills the grid with as many as it holds and adds a line of totals.
 * Margins need the article file, which `load` opens; they are worked out before the sort when they
 * decide the order, otherwise after it and for the rows shown. The print reads the grid's cells
 * back and sends them to the list engine through the globals `g`, so it follows an analysis.
 */
#include "settings/sales_statistics/form9.h"

#include <algorithm>
#include <unordered_map>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/base/recfile.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/X_CAIS_22_image.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/cadre_stat.h"
#include "common/dialogs/passe_journal.h"
#include "common/dialogs/tableau_module.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kDateForm9{"Arial", 12};
constexpr ui::FontDef kTexteForm9{"Arial", 9.75, true};
constexpr ui::FontDef kOptionForm9{"Arial", 8.25};
constexpr ui::Colour kJauneForm9 = ui::rgb(255, 255, 192);
constexpr ui::Colour kBlancForm9 = ui::rgb(255, 255, 255);
// Opens the key of a direct sale. Its 8 characters put the code at the ninth, where the analysis
// reads it back for the "Famille" column: the two must change together.
constexpr const char* kDirecteForm9 = "- Fam : ";
// What the grid keeps beside its columns: the touch-sized scroll bar of the rows (360 twips),
// the border and the pixels of rounding, so that "Marge" stands whole and nothing scrolls sideways.
constexpr int kAscenseurForm9 = 450;

const std::vector<ControlDef>& table_form9() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"g1", 0, Kind::grid, 120, 180, 14985, 9075},
        {"souris_clic", 0, Kind::image, 450, 0, 495, 510, "", {}, "", {.stretch = true}},
        {"imgdate", 0, Kind::image, 90, 9465, 3105, 1095, "", {}, "", {.stretch = true}},
        {"Label6", 0, Kind::label, 60, 9450, 3165, 1125, "", {}, "", {.transparent = true}},
        {"Text1", 0, Kind::text_box, 1470, 9660, 1395, 315, "", kDateForm9, "", {.back = kJauneForm9}},
        {"Text2", 0, Kind::text_box, 1470, 10080, 1395, 315, "", kDateForm9, "", {.back = kJauneForm9}},
        {"Combo1", 0, Kind::combo_box, 3360, 9600, 2700, 375, "", kTexteForm9},
        {"Combo2", 0, Kind::combo_box, 3360, 10080, 2700, 375, "", kTexteForm9},
        {"Option111", 0, Kind::option_button, 6300, 9500, 3900, 285, "Le prix d'achat  est T.T.C.", kOptionForm9, "",
         {.back = kBlancForm9}},
        {"Option111", 1, Kind::option_button, 6300, 9820, 3900, 285, "H.T.", kOptionForm9, "", {.back = kBlancForm9}},
        {"Check1", 0, Kind::check_box, -2000, -2000, 255, 255, "", {}, "", {.visible = false}},
        {"oui", 0, Kind::image, 6300, 10170, 1125, 300, "", {}, "", {.stretch = true}},
        {"Label1", 0, Kind::label, 7500, 10140, 3030, 435, "Inclure les ventes directes (Articles sans références)",
         kOptionForm9, "", {.transparent = true, .word_wrap = true}},
        {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
    };
    // From left to right: Analyse, Export, Imprimer, Fin.
    const int gauches[] = {14070, 12870, 11760, 10650};
    for (int i = 0; i <= 3; ++i) bouton_prog::ajoute_place_bouton(v, i, gauches[i], 9500);
    return v;
  }();
  return t;
}

struct ColonneForm9 {
  const char* titre;
  int largeur;  // 0: the rest of the grid
  int alignement;
};
// The six fixed widths add up to 8000; the 0 of "Désignation" marks the column that `lit_tableau`
// sizes last.
constexpr ColonneForm9 kColonnesForm9[form9::colonnes] = {
    {"Ref", 2000, ui::flexAlignLeftCenter},       {"Désignation", 0, ui::flexAlignLeftCenter},
    {"Famille", 1200, ui::flexAlignCenterCenter}, {"Quantité", 1200, ui::flexAlignRightCenter},
    {"C.A.", 1200, ui::flexAlignRightCenter},     {"% CA", 1200, ui::flexAlignRightCenter},
    {"Marge", 1200, ui::flexAlignRightCenter},
};

// The list engine's column table: left edge (characters 1-5) and title (from character 11);
// entry 8 the right edge of the last column. Alignment: 0 left, 1 right, 2 centred.
struct ColonneImpressionForm9 {
  const char* entree;
  int alignement;
};
// The entries are numbered from 0 and a printed column `c` uses entry `c`, from 1 to 7; entry 0
// prints no cell.
constexpr ColonneImpressionForm9 kImpressionForm9[] = {
    {"1                  ", 0}, {"100       Référence", 0}, {"1800      Désignation", 0}, {"6500      Famille", 2},
    {"7200      Quantité", 1},   {"8200      C.A.", 1},      {"9200      % C.A.", 1},      {"10000     Marge", 1},
    {"11000     fin ligne", 0},
};
constexpr double kHautEnteteForm9 = 950;
constexpr double kBasListeForm9 = 14500;

std::string montant_form9(double x) { return rapport::montant(x); }

// The article of a key, when the key index holds it.
struct ArticleForm9 {
  // While this is false the other fields are empty or zero, and the analysis falls back on the key
  // for its texts.
  bool trouve = false;
  std::string designation, famille;
  double prix_achat = 0;
};
// `index`: the key index read whole, searched in memory, or none (the index file is searched).
ArticleForm9 article_form9(const std::string& cle, const std::string* index) {
  ArticleForm9 a;
  // Both searches give a negative number when the key is absent. The search in memory takes the
  // key trimmed, behind an "A".
  const int32_t no = index ? X_CAIS_22::cherche_cle_image(*index, "A" + txt::trim(cle)).numero : GES_ART::cherche_article(cle);
  if (no < 0) return a;
  // The index counts articles from 0 and the file counts records from 1: article 0 is record 1.
  const enr_article e = enr_article::read(gesart::fichier_articles(), no + 1);
  a.trouve = true;
  a.designation = txt::trim(e.designation);
  a.famille = txt::trim(e.code_famille);
  a.prix_achat = e.prix_achat;
  return a;
}

}  // namespace

namespace hit_parade {

// The sort is stable: entries of equal value keep the order in which they came, which for the
// analysis is that of their first sale in the journal.
void classe(std::vector<Entree>& entrees, Mesure mesure, bool croissant) {
  const auto valeur = [mesure](const Entree& e) {
    // Comparing rounded values makes a tie of two sums that differ only by floating-point residue.
    return money::round(mesure == Mesure::montant ? e.montant : mesure == Mesure::quantite ? e.quantite : e.marge);
  };
  std::stable_sort(entrees.begin(), entrees.end(), [&](const Entree& a, const Entree& b) {
    // Entries without a margin go last in both directions: with 12, 30 and none, the order is 30,
    // 12, none, or 12, 30, none when ascending.
    if (mesure == Mesure::marge && a.avec_marge != b.avec_marge) return a.avec_marge;
    // Two entries without a margin count as equal; the comparison has to answer false both ways,
    // as `std::stable_sort` requires a strict order.
    if (mesure == Mesure::marge && !a.avec_marge) return false;
    return croissant ? valeur(a) < valeur(b) : valeur(a) > valeur(b);
  });
}

double marge(double montant, double quantite, double prix_achat, bool prix_hors_taxe, double taux) {
  // The sale is brought to the same basis as the purchase price. For 2 articles sold 120 in all,
  // bought at 40, with a rate of 20: before tax, 120 / 1.2 - 80 = 20; tax included, 120 - 80 = 40.
  const double vente = prix_hors_taxe ? montant / (1 + taux / 100) : montant;
  return money::round(vente - prix_achat * quantite);
}

}  // namespace hit_parade

form9::form9() : ui::Form("form9") {
  set_caption("Hit Parade des Ventes");
  set_back_colour(kBlancForm9);
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  apply(table_form9());
  g1.set_cols(colonnes);
  g1.set_fixed_cols(0);
  cadre_stat::branche(*this, [this](int i) { bouton(i); });
  Label6.on_click = [this] { choisit_periode(); };
  Text1.on_click = [this] { choisit_periode(); };
  Text2.on_click = [this] { choisit_periode(); };
  // Changing a criterion does not recompute anything: the hint comes back to say that the analysis
  // is to be run again.
  Combo1.on_click = [this] { cadre_stat::montre_indice(*this); };
  Combo2.on_click = [this] { cadre_stat::montre_indice(*this); };
  // The picture stands in for `Check1`, which is hidden and holds the state; the click flips the
  // box, then redraws the picture from it.
  oui.on_click = [this](int) {
    Check1.set_value(Check1.value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui();
    cadre_stat::montre_indice(*this);
  };
}

void form9::load() {
  cadre_stat::habille(*this, {"000:108:Fin", "001:099:Imprimer", "002:029:Export", "003:003:Analyse"});
  etapes::etape([&] { gesart::ouvre_fichier_articles(); });
  lit_tableau();
  prepare_grille();
  cadre_stat::lit_periode(Text1, Text2);
  // Filled at the first load only, so that a later one neither doubles the items nor changes the
  // choice. The items of `Combo2` must follow the values of `hit_parade::Mesure`, as the analysis
  // casts the chosen index to it.
  if (Combo1.list_count() == 0) {
    Combo1.add_item("Les meilleurs ventes");
    Combo1.add_item("Les moins bonnes ventes");
    Combo2.add_item("Classées par C.A.");
    Combo2.add_item("Classées par quantité");
    Combo2.add_item("Classées par Marges");
    Combo1.pick(0);
    Combo2.pick(0);
  }
  // Switch 14 at 1 starts on "H.T.", any other value on "T.T.C."; the user can still change it for
  // the analysis.
  Option111[m_switchi::lit_switch(14) == 1 ? 1 : 0].set_value(true);
  Check1.set_value(ui::vbUnchecked);
  affiche_oui();
  cadre_stat::montre_indice(*this);
}

void form9::affiche_oui() {
  etapes::etape([&] { oui[0].set_picture(ressources().oui[Check1.value() == ui::vbChecked ? 1 : 0].picture()); });
}

void form9::lit_tableau() {
  g1.clear();
  int autres = 0;
  for (int c = 0; c < colonnes; ++c) {
    g1.set_text_matrix(0, c, kColonnesForm9[c].titre);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_col_alignment(c, kColonnesForm9[c].alignement);
    if (kColonnesForm9[c].largeur > 0) g1.set_col_width(c, kColonnesForm9[c].largeur);
    autres += kColonnesForm9[c].largeur;
  }
  // With a grid of 14985: 14985 - 450 - 8000 = 6535. The floor at 0 avoids a negative width on a
  // narrow grid.
  g1.set_col_width(1, std::max(0, g1.width() - kAscenseurForm9 - autres));
}

void form9::prepare_grille() {
  // Going down to two rows drops the old ones, and the one left is blanked by hand, before the
  // grid grows again.
  g1.set_rows(2);
  for (int c = 0; c < colonnes; ++c) g1.set_text_matrix(1, c, "");
  // The header, up to `rangees_max` ranked rows and the "Cumul" line, whose index is then
  // `rangees_max` + 1 at most.
  g1.set_rows(rangees_max + 2);
  g1.set_fixed_rows(1);
}

namespace {

// The line under the ranking: the sums of the rows shown, their share of the period and their
// margin. Its reference cell stays blank, so the print of the ranking passes over it.
void affiche_cumul(ui::Grid& g1, const std::vector<hit_parade::Entree>& entrees, int n, double total_periode) {
  // `n` is the number of rows shown, not of entries, and must not exceed the size of `entrees`;
  // the line lands just under them, at row `n` + 1.
  double quantite = 0, montant = 0, marge = 0;
  bool avec_marge = false;
  for (int r = 0; r < n; ++r) {
    const hit_parade::Entree& e = entrees[static_cast<size_t>(r)];
    quantite += e.quantite;
    montant += e.montant;
    if (e.avec_marge) marge += e.marge;
    // One row with a margin is enough to show the sum, and those without count for nothing in it;
    // with none at all the cell stays blank rather than showing zero.
    avec_marge |= e.avec_marge;
  }
  const int r = n + 1;
  g1.set_text_matrix(r, 1, "Cumul");
  g1.set_text_matrix(r, 3, montant_form9(money::round(quantite)));
  g1.set_text_matrix(r, 4, montant_form9(money::round(montant)));
  // The base is the whole period, so the share stays below 100 % when entries are left out of the
  // rows or direct sales are excluded. A zero base gives a blank instead of a division by zero.
  g1.set_text_matrix(
      r, 5,
      total_periode == 0 ? std::string() : montant_form9(txt::val(g1.text_matrix(r, 4)) * 100 / total_periode) + " %");
  g1.set_text_matrix(r, 6, avec_marge ? montant_form9(money::round(marge)) : std::string());
  ui::Font gras = g1.font();
  gras.bold = true;
  for (int c = 0; c < form9::colonnes; ++c) {
    g1.set_cell_back_colour(r, c, kJauneForm9);
    g1.set_cell_font(r, c, gras);
  }
}

}  // namespace

void form9::analyse_hit_parade() {
  set_mouse_pointer(ui::vbHourglass);
  cadre_stat::cache_indice(*this);
  g1.set_redraw(false);
  lit_tableau();
  // The texts were just cleared by `lit_tableau`, so the rows are rebuilt only if their number has
  // changed.
  if (g1.rows() != rangees_max + 2) prepare_grille();

  std::vector<hit_parade::Entree> entrees;
  // Gives the position of a key in `entrees`. Positions rather than pointers, as the vector moves
  // its entries when it grows; they no longer hold once the entries are sorted.
  std::unordered_map<std::string, size_t> rangs;
  double total_periode = 0;
  const bool directes = Check1.value() == ui::vbChecked;
  const passe_journal::Periode periode(Text1.text(), Text2.text());
  const bool lu = passe_journal::parcourt(*this, [&](const passe_journal::Ligne& l) {
                    if (!l.vendue() || !periode.contient(l)) return;
                    const double montant = l.montant();
                    // Added before the choice on references: direct sales count in the 100 % even
                    // when they are not listed. With 250 for an article, 50 of direct sales and
                    // 1000 in all, the article shows 25 %.
                    total_periode += montant;
                    std::string cle;
                    if (!l.sans_reference())
                      cle = l.reference();
                    else if (directes)
                      cle = txt::pad_right(txt::left(kDirecteForm9 + l.code(), 15), 15);
                    else
                      return;
                    // A new key takes the current size as its position, which is exactly where the
                    // next line appends its entry; a known key keeps its own.
                    auto [it, nouvelle] = rangs.try_emplace(cle, entrees.size());
                    if (nouvelle) entrees.push_back({.cle = cle});
                    hit_parade::Entree& e = entrees[it->second];
                    // Rounded at each addition, so that floating-point residue does not build up
                    // over a long journal.
                    e.quantite = money::round(e.quantite + l.quantite());
                    e.montant = money::round(e.montant + montant);
                  }) >= 0;
  // The progress bar is not open yet, so the redraw and the pointer are all there is to restore.
  if (!lu) {
    g1.set_redraw(true);
    set_mouse_pointer(ui::vbDefault);
    return;
  }

  // One look-up per key, kept for the rows; only the rows shown need theirs unless the ranking
  // is by margin.
  const bool hors_taxe = Option111.exists(1) && Option111[1].value();
  std::unordered_map<std::string, ArticleForm9> articles;
  // The index is read once and searched in memory.
  std::string index;
  recfile::SharedReader lecteur;
  // If the index cannot be opened or read, the margins are still worked out: each article is then
  // searched through the index file.
  const bool index_lu = lecteur.open(X_CAIS_22::fichier_index().path()) == recfile::SharedReader::Result::done &&
                        lecteur.read_all(index);
  const auto calcule_marge = [&](hit_parade::Entree& e) {
    // Must have run for an entry before its row is written, since the row takes the article's
    // texts from `articles`. The reference stays valid when the map grows.
    const ArticleForm9& a = articles.emplace(e.cle, article_form9(e.cle, index_lu ? &index : nullptr)).first->second;
    if (!a.trouve) return;
    // 'A' gives 0 and 'T' gives 19; an empty family or another letter, such as 'U' at 20, takes
    // the rate of index 0.
    int i = a.famille.empty() ? 0 : static_cast<unsigned char>(a.famille[0]) - 65;
    if (i < 0 || i > 19) i = 0;
    e.avec_marge = true;
    e.marge = hit_parade::marge(e.montant, e.quantite, a.prix_achat, hors_taxe, g.tab_taux_tva[static_cast<size_t>(i)]);
  };
  const auto mesure = static_cast<hit_parade::Mesure>(cadre_stat::choix(Combo2));
  // A ranking by margin needs the margin of all the entries before the sort, including those that
  // will not be shown.
  if (mesure == hit_parade::Mesure::marge)
    for (hit_parade::Entree& e : entrees) calcule_marge(e);
  hit_parade::classe(entrees, mesure, cadre_stat::choix(Combo1) == 1);

  // Cut after the sort, so the rows kept are the first of the ranking and not the first met in the
  // journal.
  const int n = static_cast<int>(std::min<size_t>(entrees.size(), rangees_max));
  if (mesure != hit_parade::Mesure::marge)
    for (int r = 0; r < n; ++r) calcule_marge(entrees[static_cast<size_t>(r)]);
  Module8::ouvre_barre_progression(*this, n);
  // The rows' stripes are their cells' backgrounds, whole under the texts: the colours of the
  // resource form's stripe pictures, odd rows and even rows.
  const ui::Colour impaire = ressources().lisbar[4].picture().point(0, 0);
  const ui::Colour paire = ressources().lisbar[3].picture().point(0, 0);
  for (int r = 1; r <= n; ++r) {
    Module8::avance_barre_progression();
    const hit_parade::Entree& e = entrees[static_cast<size_t>(r - 1)];
    // The key is already in the map for these rows, from one or the other margin pass above.
    const ArticleForm9& a = articles[e.cle];
    g1.set_text_matrix(r, 0, e.cle);
    g1.set_text_matrix(r, 1, a.trouve ? a.designation : txt::trim(e.cle));
    // An unknown article shows two characters of its key from the ninth: for a direct sale, "- Fam
    // : C" gives "C".
    g1.set_text_matrix(r, 2, a.trouve ? a.famille : txt::trim(txt::mid(e.cle, 9, 2)));
    g1.set_text_matrix(r, 3, montant_form9(e.quantite));
    g1.set_text_matrix(r, 4, montant_form9(e.montant));
    // Worked out from the amount as displayed in column 4, so that the percentage agrees with the
    // figure beside it.
    g1.set_text_matrix(r, 5, total_periode == 0
                                 ? std::string()
                                 : montant_form9(txt::val(g1.text_matrix(r, 4)) * 100 / total_periode) + " %");
    g1.set_text_matrix(r, 6, e.avec_marge ? montant_form9(e.marge) : std::string());
    for (int c = 0; c < colonnes; ++c) g1.set_cell_back_colour(r, c, r % 2 == 1 ? impaire : paire);
  }
  // An empty period leaves the grid with its headers alone.
  if (n > 0) affiche_cumul(g1, entrees, n, total_periode);
  g1.set_redraw(true);
  g1.set_top_row(1);
  Module8::ferme_barre_progression_forme(*this);
  set_mouse_pointer(ui::vbDefault);
}

void form9::imprime_hit_parade() {
  boite_message::message("Entrez le nb maximum de pages à imprimer (1 à 20) ?|3", 129);
  // An empty or non-numeric answer reads as 0 and becomes 1 page; 50 becomes 20, and 2.7 is cut to
  // 2.
  const int pages = static_cast<int>(std::clamp(txt::val(g.msg_texte), 1.0, 20.0));
  boite_message::message("Confirmez l'impression du HIT PARADE des ventes ?", 4);
  // Leaving here is free of cleanup: neither the printer nor the column table has been touched
  // yet.
  if (g.msg_reponse != 6) return;

  const bool a4 = choix_printer::selectionne_position(g.imprimante_redir_2);
  print::Printer& p = print::current();
  // The column table is shared with other prints: it is put aside before the entries below
  // overwrite it, and `restaure_colonnes` must follow on the way out.
  tableau_module::sauve_colonnes();
  g.imp_nb_colonnes = colonnes;
  g.imp_y_entete_colonnes = kHautEnteteForm9;
  g.imp_y_bas_page = kBasListeForm9;
  g.imp_sans_totaux = -1;
  g.imp_hauteur_ligne = 0;
  // The table has to be complete before the engine is called on the next line, and the titles
  // below before the page header is printed.
  for (size_t i = 0; i < std::size(kImpressionForm9); ++i) g.colonnes_impression[i] = kImpressionForm9[i].entree;
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = cadre_stat::choix(Combo1) == 1 ? "Moins bonnes ventes" : "Meilleures ventes";
  g.sous_titre_etat = "Analyse du " + Text1.text() + " au " + Text2.text();
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();

  for (int r = 1; r <= rangees_max && r < g1.rows(); ++r) {
    // Skips the unused rows as well as the "Cumul" line, whose first cell is blank.
    if (txt::trim(g1.text_matrix(r, 0)).empty()) continue;
    // The list's columns count from 1 and the grid's from 0, hence `c - 1` for the text. The
    // cell's column, width, alignment and text are passed through `g`, and are all set before
    // `imprime_cellule`.
    for (int c = 1; c <= colonnes; ++c) {
      g.imp_colonne = c;
      g.imp_largeur_colonne = g.tab_imp_valeurs[static_cast<size_t>(c)];
      g.imp_alignement = kImpressionForm9[c].alignement;
      g.texte_travail = txt::trim(g1.text_matrix(r, c - 1));
      IMP_LIST::imprime_cellule();
    }
    // The row that would open a page past the maximum ends the list.
    if (g.imp_num_page >= pages && g.imp_y_ligne + 250 > g.imp_y_bas_page - 200) break;
    // Reached only if the test above let the row through. With the bottom at 14500, on the last
    // page allowed, a line at 14100 stops the list: 14100 + 250 is more than 14300.
    IMP_LIST::saut_ligne_page();
  }
  const bool imprime = p.end_doc();
  // Copied before the printer may be changed below, and shown only once the shared state is back
  // in place.
  const std::string erreur = p.error();
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  tableau_module::restaure_colonnes();
  // Undoes the selection made at the start, when there was one.
  if (a4) choix_printer::selectionne_imprimante_factures();
  if (!imprime) boite_message::message(erreur.empty() ? "L'impression du HIT PARADE a échoué." : erreur);
}

void form9::exporte_hit_parade() {
  // Both globals are set ahead of the shared export, which does not receive them as arguments; 6,
  // the last argument but two, is the index of "Marge".
  g.format_export_ref = "REF_HIT_VENTES";
  g.titre_dialogue = "Hit_parade_ventes.txt";
  tableau_module::exporte_tableau(*this, colonnes - 1, 1, "xxx");
}

void form9::quitte_ecran() {
  // The dates are kept before the form, and its text boxes with it, is unloaded.
  cadre_stat::sauve_periode(Text1, Text2);
  unload();
}

void form9::choisit_periode() { cadre_stat::choisit_periode(*this, Text1, Text2); }

// The numbers are those of the texts given to `habille`; this screen has no "Date" button, so 4
// does nothing.
void form9::bouton(int index) {
  switch (index) {
    case 0: quitte_ecran(); break;
    case 1: imprime_hit_parade(); break;
    case 2: exporte_hit_parade(); break;
    case 3: analyse_hit_parade(); break;
    default: break;
  }
}
