/*
 * Turns the category entries of a composition into references of real articles picked on a grid.
 * `choisit` gives the composition to the window, whose load lists the category entries in `g2` and
 * has `offre_articles` fill `g1`. A click in `g1` finds its category row and its article through
 * `choix_` and writes the reference into `composition_`. `valide` then checks that no row still
 * waits for a choice. The caller's composition is replaced only when g.texte_travail no longer
 * holds the cancel word after the window closes.
 */
#include "till/article_tools/lisart2.h"

#include <algorithm>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr int kEntreesLisart2 = 20;
constexpr int kLargeurEntreeLisart2 = 40;
constexpr int kLignesLisart2 = 30;
constexpr int kColonnesLisart2 = 10;
// Only the first 7 of the 10 grid columns receive articles; the cells of the others stay empty in
// `choix_`, so a click there does nothing.
constexpr int kColonnesUtilesLisart2 = 7;
constexpr int kPasDefilementLisart2 = 9;
constexpr const char* kAnnuleLisart2 = "//ANNUL";
const ui::Colour kAChoisirLisart2 = ui::rgb(0xFF, 0xC0, 0xC0);
const ui::Colour kChoisiLisart2 = ui::rgb(0xC0, 0xFF, 0xC0);

const std::vector<ControlDef>& table_lisart2() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label2", 0, Kind::label, 210, 150, 14865, 420, "", {"Arial", 14, true}},
        {"g1", 0, Kind::grid, 210, 630, 12105, 9825, "", {"Arial", 9, true}},
        {"Image1", 0, Kind::image, 12540, 660, 1095, 1095, "", {}, {}, {.stretch = true}},
        {"Image2", 0, Kind::image, 13800, 660, 1095, 1095, "", {}, {}, {.stretch = true}},
        {"Label1", 0, Kind::label, 12750, 2280, 2145, 600, "Articles sélectionnés", {"Arial", 10, true}, {},
         {.alignment = ui::vbCenter, .word_wrap = true}},
        {"g2", 0, Kind::grid, 12720, 2970, 2145, 5415, "", {"Arial", 9, true}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 14040 - 240, 9540 - 300);
    return v;
  }();
  return t;
}

// The category code of an entry "#C#" + code, or nothing for any other entry.
bool code_categorie_lisart2(const std::string& entree, std::string& code) {
  if (txt::left(entree, 3) != "#C#") return false;
  // The code takes what is left of the 15-character reference after the three characters of "#C#",
  // that is characters 4 to 15.
  code = txt::trim(txt::mid(entree, 4, 12));
  return true;
}

}  // namespace

lisart2::lisart2() : Form("lisart2") {
  set_caption("Choix d'un article");
  move(left(), top(), 15360, 11070);
  apply(table_lisart2());
  g1.on_click = [this] { g1_Click(g1.row(), g1.col()); };
  Image1.on_click = [this] {
    const int r = g1.top_row() - kPasDefilementLisart2;
    g1.set_top_row(r < 0 ? 0 : r);
  };
  Image2.on_click = [this] {
    const int r = g1.top_row() + kPasDefilementLisart2;
    // The top row stops at 20, which is 30 rows less 10, so that the last page stays filled: from
    // row 18 a step of 9 would give 27 and is brought back to 20.
    g1.set_top_row(r > kLignesLisart2 - 10 ? kLignesLisart2 - 10 : r);
  };
  auto bouton = [this](int i) {
    if (i == 0) valide();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

bool lisart2::choisit(std::string& composition, int32_t no_article) {
  lisart2& f = ui::the<lisart2>();
  // Both fields must be set before the window is shown, since its load builds the two grids from
  // them. The window works on its own copy, so a cancelled choice leaves the caller's string
  // untouched.
  f.composition_ = composition;
  f.no_article_ = no_article;
  g.texte_travail = kAnnuleLisart2;  // closing the window otherwise than by validating cancels
  f.show_modal();
  if (g.texte_travail == kAnnuleLisart2) return false;
  composition = f.composition_;
  return true;
}

void lisart2::load() {
  etapes::etape([&] { gesecra::plein_ecran(*this); });
  etapes::etape([&] { gesecra::applique_couleurs(*this); });
  etapes::etape([&] {
    Image1.set_picture(ressources().fll[1].picture());
    Image2.set_picture(ressources().fll[0].picture());
  });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });

  g2.set_fixed_rows(0);
  g2.set_fixed_cols(0);
  g2.set_top_row(0);
  g2.set_row(0);
  g2.set_rows(kEntreesLisart2);
  g2.set_cols(5);
  g2.clear();
  g2.set_col_width(0, g2.width());
  // Columns 1 to 4 have no width and serve as hidden storage: 2 holds the chosen reference, 3 the
  // entry number in the composition and 4 the "X" of a choice still to make.
  for (int c = 1; c < 5; ++c) g2.set_col_width(c, 0);
  g2.set_col_alignment(0, ui::flexAlignCenterCenter);
  for (int r = 0; r < kEntreesLisart2; ++r) {
    g2.set_row_height(r, 600);
    g2.set_cell_back_colour(r, 0, ui::colour_window);
  }

  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  recfile::File& articles = gesart::fichier_articles();
  std::string nom;
  if (no_article_ >= 1 && no_article_ + 1 <= articles.count())
    nom = txt::trim(enr_article::read(articles, no_article_ + 1).designation);
  Label2.set_caption("Choix des articles compris dans : " + nom);

  std::vector<std::string> categories;
  for (int n = 0; n < kEntreesLisart2; ++n) {
    std::string code;
    if (!code_categorie_lisart2(txt::mid(composition_, kLargeurEntreeLisart2 * n + 1, kLargeurEntreeLisart2), code))
      continue;
    // Rows of `g2` follow the rank among the category entries, not the entry number, so the latter
    // is kept in column 3. If entries 2 and 5 ask for a category, rows 0 and 1 hold "2" and "5".
    g2.set_text_matrix(static_cast<int>(categories.size()), 3, std::to_string(n));
    categories.push_back(code);
  }
  offre_articles(categories);
}

// The articles of each category, grouped by category in entry order and sorted on their
// designation, each group from a new row of seven cells and in the next colour.
void lisart2::offre_articles(const std::vector<std::string>& categories) {
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_top_row(0);
  g1.set_row(0);
  g1.set_rows(kLignesLisart2);
  g1.set_cols(kColonnesLisart2);
  g1.clear();
  for (int c = 0; c < kColonnesLisart2; ++c) {
    g1.set_col_width(c, 1695);
    g1.set_col_alignment(c, ui::flexAlignCenterCenter);
  }
  for (int r = 0; r < kLignesLisart2; ++r) g1.set_row_height(r, 985);
  // Rebuilt empty at each load so that no cell keeps an article from an earlier showing.
  // `g1_Click` takes an empty cell as nothing offered.
  choix_.assign(kLignesLisart2 + 1, std::vector<std::string>(kColonnesLisart2 + 1));

  struct Offre {
    std::string cle;  // category index on two digits + the 40-character designation
    int32_t k;
  };
  std::vector<Offre> offres;
  recfile::File& articles = gesart::fichier_articles();
  const int32_t nombre =
      std::min<int32_t>(enr_article::read(articles, 1).nb_fiches, static_cast<int32_t>(articles.count() - 1));
  for (int32_t k = 1; k <= nombre; ++k) {
    const enr_article a = enr_article::read(articles, k + 1);
    if (txt::left(a.designation, 5) == "(NUL)") continue;
    const std::string categorie = lit_sous_champ(a.zone_infos, infos_article::categorie);
    for (size_t c = 0; c < categories.size(); ++c)
      if (categorie.find(categories[c]) != std::string::npos)
        offres.push_back({txt::zeros(static_cast<long>(c), 2) + txt::pad_right(a.designation, 40), k});
  }
  // Being stable, the sort leaves articles with the same key in article number order.
  std::stable_sort(offres.begin(), offres.end(), [](const Offre& x, const Offre& y) { return x.cle < y.cle; });

  int r = 0, p = 0, couleur = 0;
  std::string prefixe;
  std::vector<bool> offerte(kEntreesLisart2, false);
  for (const Offre& o : offres) {
    const std::string debut = txt::left(o.cle, 2);
    if (debut != prefixe) {
      // A new group moves down a row only if the current one is partly filled. Nine articles take
      // 7 cells of row 0 and 2 of row 1, and the next group starts on row 2; after exactly 7
      // articles `p` is already 0 and no blank row is left.
      if (p > 0) {
        ++r;
        p = 0;
      }
      prefixe = debut;
      // The colour is raised before use, so the first group gets 1, the eighth gets 8, the ninth
      // falls back to 0 and the tenth gets 1 again.
      if (++couleur > 8) couleur = 0;
    }
    if (r >= kLignesLisart2) break;  // beyond the grid's rows: not offered
    g1.set_text_matrix(r, p, txt::trim(txt::mid(o.cle, 3)));
    if (ressources().bt_coul.exists(couleur)) g1.set_cell_picture(r, p, ressources().bt_coul[couleur].picture());
    choix_[static_cast<size_t>(r)][static_cast<size_t>(p)] = prefixe + ":" + std::to_string(o.k);
    const int c = static_cast<int>(txt::val(prefixe));
    if (c >= 0 && c < kEntreesLisart2) offerte[static_cast<size_t>(c)] = true;
    if (++p >= kColonnesUtilesLisart2) {
      p = 0;
      ++r;
    }
  }
  // Only a category with an article offered must be chosen: one without (empty, or pushed past
  // the last row) could only end in a cancelled sale, and its entry is skipped at the sale.
  for (int i = 0; i < kEntreesLisart2; ++i) {
    if (!offerte[static_cast<size_t>(i)]) continue;
    g2.set_cell_back_colour(i, 0, kAChoisirLisart2);
    g2.set_text_matrix(i, 4, "X");
  }
}

void lisart2::g1_Click(int r, int p) {
  if (r < 0 || p < 0 || r >= static_cast<int>(choix_.size()) || p >= static_cast<int>(choix_[0].size())) return;
  const std::string cellule = choix_[static_cast<size_t>(r)][static_cast<size_t>(p)];
  if (txt::trim(cellule).empty()) return;
  const int c = static_cast<int>(txt::val(txt::left(cellule, 2)));
  // The cell text has two digits, a colon, then the article number from character 4: "03:125"
  // gives row 3 of `g2` and article 125.
  const auto k = static_cast<int32_t>(txt::val(txt::mid(cellule, 4)));
  recfile::File& articles = gesart::fichier_articles();
  if (c < 0 || c >= kEntreesLisart2 || k < 1 || k + 1 > articles.count()) return;
  const enr_article a = enr_article::read(articles, k + 1);
  const std::string reference = txt::pad_right(txt::left(a.reference, 15), 15);
  g2.set_text_matrix(c, 0, txt::trim(a.designation));
  g2.set_cell_back_colour(c, 0, kChoisiLisart2);
  g2.set_text_matrix(c, 2, reference);
  g2.set_text_matrix(c, 4, "");
  const int n = static_cast<int>(txt::val(g2.text_matrix(c, 3)));
  const size_t debut = static_cast<size_t>(kLargeurEntreeLisart2 * n);
  if (txt::len(composition_) < static_cast<int>(debut) + 15) composition_ = txt::pad_right(composition_, static_cast<int>(debut) + 15);
  // Only the 15 reference characters are replaced, and the price and quantity after them are kept.
  // For entry 2 `debut` is 80, so characters 81 to 95 change and the rest resumes at 96. The
  // reference is padded to exactly 15 so that nothing behind it shifts, and a second click in the
  // same category overwrites the first choice.
  composition_ = txt::left(composition_, static_cast<int>(debut)) + reference + txt::mid(composition_, static_cast<int>(debut) + 16);
}

// The first row still marked "X" decides: answering Yes (6) cancels the sale, any other answer
// returns to the window. With no mark left, emptying g.texte_travail removes the cancel word set
// by `choisit` and so signals success.
void lisart2::valide() {
  for (int r = 0; r < kEntreesLisart2; ++r) {
    if (g2.text_matrix(r, 4) != "X") continue;
    boite_message::message("Vous n'avez pas choisi dans toutes les catégories, voulez vous annuler cette vente ?", 4);
    if (g.msg_reponse != 6) return;  // the window stays open with its choices
    g.texte_travail = kAnnuleLisart2;
    unload();
    return;
  }
  g.texte_travail.clear();
  unload();
}
