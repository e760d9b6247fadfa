// The choice of the articles of a composed article: the groups offered by category, the choice
// written over the category entry, the refusal to validate with a category unchosen, and the
// sale that sells the chosen articles or nothing when cancelled.
#include <gtest/gtest.h>

#include "common/datafiles/bbignote.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/lisart2.h"
#include "till/sale_entry/suite_vente.h"

namespace {

class Lisart2 : public VenteTest {
 protected:
  int menu = 0;
  std::string composition;

  static std::string entree(const std::string& ref, const std::string& prix, const std::string& qte) {
    return txt::pad_right(ref, 15) + txt::pad_right(prix, 10) + txt::pad_right(qte, 15);
  }
  int article(const std::string& ref, const std::string& nom, double prix, const std::string& categorie) {
    const int n = ajoute({.reference = ref, .designation = nom, .prix = prix});
    enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, categorie);
    EXPECT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    return n;
  }

  void SetUp() override {
    VenteTest::SetUp();
    menu = ajoute({.reference = "MENU", .designation = "Menu midi", .prix = 12.5, .famille = "XX"});
    article("ENTREE", "Entrée", 4, "");
    article("STEAK", "Steak", 10, "PLAT");
    article("POISSON", "Poisson", 11, "PLAT");
    article("GLACE", "Glace", 3, "DES PLAT");  // in both categories
    article("TARTE", "Tarte", 3.5, "DES");
    ajoute({.reference = "(NUL)", .designation = "(NUL)"});
    enr_header();
    composition = entree("ENTREE", "0", "1") + entree("#C#PLAT", "8.00", "1") + entree("#C#DES", "", "2");
  }
  void TearDown() override {
    vente::dialogues_vente() = vente::dialogues_vente_par_defaut();
    bbignote::ferme_fichiers();
    VenteTest::TearDown();
  }
  // Record 1 counts the articles.
  void enr_header() {
    enr_article h = enr_article::read(gesart::fichier_articles(), 1);
    h.nb_fiches = nb_articles;
    ASSERT_TRUE(h.write(gesart::fichier_articles(), 1));
  }
  // The menu's composition in record 5 of the compositions file.
  void change_menu_composition() {
    enr_article a = enr_article::read(gesart::fichier_articles(), menu + 1);
    a.no_composition = 4;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), menu + 1));
    enr_memo_long c;
    c.texte = composition;
    recfile::File fichier;
    ASSERT_TRUE(fichier.open(fichier_donnees(bbignote::nom_compositions), enr_memo_long::size));
    ASSERT_TRUE(c.write(fichier, 5));
  }
  bool choisit(const std::function<void(lisart2&, ui::Driver&)>& actions) {
    host->respond("lisart2", [&](ui::Driver& d) { actions(ui::the<lisart2>(), d); });
    return lisart2::choisit(composition, menu);
  }
};

TEST_F(Lisart2, OffersEachCategoryAndWritesTheChoice) {
  const bool ok = choisit([](lisart2& f, ui::Driver& d) {
    EXPECT_EQ(f.Label2.caption(), "Choix des articles compris dans : Menu midi");
    // One group per category, sorted on the name, each from a new row.
    const std::string attendu[2][3] = {{"Glace", "Poisson", "Steak"}, {"Glace", "Tarte", ""}};
    for (int r = 0; r < 2; ++r)
      for (int p = 0; p < 3; ++p) EXPECT_EQ(f.g1.text_matrix(r, p), attendu[r][p]) << r << "," << p;
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");
    EXPECT_EQ(f.g2.text_matrix(0, 4), "X");
    EXPECT_EQ(f.g2.text_matrix(1, 4), "X");
    EXPECT_EQ(f.g2.text_matrix(2, 4), "");
    d.click_cell("g1", 0, 1);  // Poisson
    d.click_cell("g1", 0, 2);  // Steak replaces it
    d.click_cell("g1", 3, 5);  // an empty cell
    d.click_cell("g1", 1, 1);  // Tarte
    EXPECT_EQ(f.g2.text_matrix(0, 0), "Steak");
    EXPECT_EQ(f.g2.text_matrix(1, 4), "");
    d.click("bt_prog", 0);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(composition, entree("ENTREE", "0", "1") + entree("STEAK", "8.00", "1") + entree("TARTE", "", "2"));
}

TEST_F(Lisart2, AnUnchosenCategoryAsksToCancelTheSale) {
  int questions = 0;
  reponse = [&](ui::Driver& d) {
    EXPECT_EQ(g.msg_texte, "Vous n'avez pas choisi dans toutes les catégories, voulez vous annuler cette vente ?");
    if (++questions == 1) d.click("bt_prog", 4);  // no: the window stays
    else d.key(ui::vbKeyReturn);                  // yes
  };
  const std::string avant = composition;
  const bool ok = choisit([](lisart2&, ui::Driver& d) {
    d.click_cell("g1", 0, 2).click("bt_prog", 0);
    EXPECT_TRUE(d.form().visible());
    d.click("bt_prog", 0);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(g.texte_travail, "//ANNUL");
  EXPECT_EQ(composition, avant);
}

// Only a category with an article offered is to be chosen: one without article, or pushed past
// the last row of the grid, is neither marked nor offered, and its entry is skipped at the sale.
TEST_F(Lisart2, MarksExactlyTheCategoriesWithAnArticleOffered) {
  for (int i = 0; i < 9; ++i) article("NEUF" + std::to_string(i), "Neuf " + std::to_string(i), 1, "NEUF");
  for (int i = 0; i < 3; ++i) article("TROIS" + std::to_string(i), "Trois " + std::to_string(i), 1, "TROIS");
  enr_header();
  composition = entree("#C#NEUF", "", "1") + entree("#C#VIDE", "", "1") + entree("#C#TROIS", "", "1");
  const bool ok = choisit([](lisart2& f, ui::Driver& d) {
    EXPECT_EQ(f.g2.text_matrix(0, 4), "X");
    EXPECT_EQ(f.g2.text_matrix(1, 4), "");
    EXPECT_EQ(f.g2.text_matrix(2, 4), "X");
    EXPECT_EQ(f.g1.text_matrix(2, 0), "Trois 0");  // 9 articles take two rows
    d.click_cell("g1", 1, 1).click_cell("g1", 2, 2).click("bt_prog", 0);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(composition, entree("NEUF8", "", "1") + entree("#C#VIDE", "", "1") + entree("TROIS2", "", "1"));

  // 210 articles fill the 30 rows: the next category is pushed out.
  for (int i = 0; i < 210; ++i) article("P" + txt::zeros(i, 3), "Plein " + txt::zeros(i, 3), 1, "PLEIN");
  enr_header();
  composition = entree("#C#PLEIN", "", "1") + entree("#C#DES", "", "1");
  EXPECT_TRUE(choisit([](lisart2& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.text_matrix(29, 6), "Plein 209");
    EXPECT_EQ(f.g2.text_matrix(0, 4), "X");
    EXPECT_EQ(f.g2.text_matrix(1, 4), "");
    d.click_cell("g1", 0, 0).click("bt_prog", 0);
  }));
  EXPECT_EQ(g.texte_travail, "");
}

// The sale of the composed article through the chooser: the chosen articles at the entries'
// prices; cancelled, no line at all.
TEST_F(Lisart2, TheSaleSellsTheChosenArticles) {
  change_menu_composition();
  vente::relais().article_compose = vente::ajoute_article_compose;
  vente::dialogues_vente().composants = lisart2::choisit;
  host->respond("lisart2", [](ui::Driver& d) { d.click_cell("g1", 0, 0).click_cell("g1", 1, 1).click("bt_prog", 0); });
  scanne("XMENU");
  std::vector<std::string> l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(txt::trim(txt::left(l[0], 20)), "Entrée");
  EXPECT_EQ(txt::trim(txt::left(l[1], 20)), "Glace");
  EXPECT_EQ(txt::mid(l[1], 22, 8), "    8.00");
  EXPECT_EQ(txt::trim(txt::left(l[2], 20)), "Tarte");

  host->respond("lisart2", [](ui::Driver& d) { d.form().unload(); });
  scanne("XMENU");
  EXPECT_EQ(lignes().size(), 3u);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
}

}  // namespace
