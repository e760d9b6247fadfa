// The article and service list: its listing rules (criteria, options, the 50 last created, the
// 15000-row bound), its memory per station, the pick and "Annuler" with "derselart.txt", and the
// pickers behind its buttons.
#include "common/articles/lisar2.h"

#include <filesystem>

#include "common/articles/criteres_articles.h"
#include "common/datafiles/GES_CLI.h"
#include "common/peripherals/icc.h"
#include "tests/article_tools/liste_articles_fixture.h"

namespace {

namespace ca = criteres_articles;

class Lisar2 : public ListeArticles {
 protected:
  lisar2& f = ui::the<lisar2>();

  void TearDown() override {
    f.unload();
    GES_CLI::fichier_fournisseurs().close();
    ListeArticles::TearDown();
  }
  // Opens the list, runs `actions` while it is shown; the answer is left in g.texte_travail.
  void ouvre(const std::function<void(lisar2&, ui::Driver&)>& actions = {}) {
    g.texte_travail = "avant";
    host->respond("lisar2", [&](ui::Driver& d) {
      if (actions) actions(f, d);
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  // The designations of the rows in use, in grid order (the template's " (" + code left out).
  static std::vector<std::string> noms(const lisar2& l) {
    std::vector<std::string> v;
    for (int r = 1; r < l.g1.rows(); ++r)
      if (!l.g1.text_matrix(r, lisar2::numero).empty())
        v.push_back(txt::trim(txt::split(l.g1.text_matrix(r, lisar2::libelle), " (")[0]));
    return v;
  }
  static std::vector<std::string> noms_liste(const ca::Memoire& m) {
    std::vector<std::string> v;
    for (int32_t k : ca::liste(m).articles)
      v.push_back(txt::trim(enr_article::read(gesart::fichier_articles(), k + 1).designation));
    return v;
  }
  // `n` entries "Article 1".. appended in one go.
  void serie(int n, const FicheListe& modele = {}) {
    for (int i = 1; i <= n; ++i) {
      FicheListe x = modele;
      x.designation = modele.designation + " " + std::to_string(nb + 1);
      ajoute(x);
    }
  }
  std::string selection() const { return testsupport::read_all(programme.file("derselart.txt")); }
};

TEST_F(Lisar2, FirstOpeningListsEveryListableEntryByDesignationAndKeepsItsChoices) {
  m_switchi::ecrit_switch(58, 1);
  ajoute({.designation = "Zèbre en bois"});
  ajoute({.designation = "(NUL) effacé"});
  ajoute({.designation = "abricots secs", .type = '0'});
  ajoute({.designation = "Menu du jour", .famille = "XX"});
  ajoute({.designation = "Banane (ND)"});
  ajoute({.designation = "Banane", .famille = "B ", .fournisseur = "Primeurs", .categorie = "FRUITS", .prix = 2.5});
  int rangs = 0;
  std::vector<std::string> v;
  std::vector<std::string> ligne;
  ouvre([&](lisar2& l, ui::Driver&) {
    v = noms(l);
    rangs = l.g1.rows();
    for (int c : {1, 2, 3, 4, 5, 9}) ligne.push_back(l.g1.text_matrix(2, c));
    EXPECT_EQ(l.g1.col_width(lisar2::libelle), l.g1.width() - 280 - 600 - 1500 - 1500 - 1000 - 600);
  });
  EXPECT_EQ(v, (std::vector<std::string>{"abricots secs", "Banane", "Zèbre en bois"}));
  EXPECT_EQ(rangs, 30);  // 29 data rows, 26 of them empty
  EXPECT_EQ(ligne, (std::vector<std::string>{"B ", "FRUITS" + std::string(9, ' '),
                                             "Primeurs" + std::string(32, ' '), "2.50 ", "A", "6"}));
  EXPECT_TRUE(txt::starts_with(CAISSE::lit_parametre_local(33), "{1111110"));
  for (int r : {34, 35, 36, 37, 38, 795}) EXPECT_EQ(CAISSE::lit_parametre_local(r), std::string(20, ' ')) << r;
}

TEST_F(Lisar2, CriteriaAndOptionsCombine) {
  const std::string alpha = "Fournisseur Alpha Beta";  // 20 first characters shared by two suppliers
  ajoute({.designation = "Vis", .fournisseur = alpha + " Gamma", .alpha = "ABC123"});
  ajoute({.designation = "Clou", .famille = "B ", .fournisseur = alpha + " Delta", .categorie = "QUINCAILLERIE"});
  ajoute({.designation = "Pose", .type = '0', .stock = '1', .categorie = "QUINCAILLERIE"});
  ajoute({.designation = "Conseil", .famille = "B ", .type = ' '});
  ajoute({.designation = "Location", .type = 'L', .stock = '1'});
  ajoute({.designation = "Clou large", .famille = "B ", .fournisseur = alpha + " Delta", .alpha = "C12"});
  struct Cas {
    const char* nom;
    std::string options;  // "1"/"0" for options 0 to 6
    ca::Criteres criteres;
    std::vector<std::string> noms;
  } cas[] = {
      {"none", "1111110", {}, {"Clou", "Clou large", "Conseil", "Location", "Pose", "Vis"}},
      {"supplier on 20 characters", "1111110", {"Fournisseur Alpha Be"}, {"Clou", "Clou large", "Vis"}},
      {"supplier case counts", "1111110", {"fournisseur alpha be"}, {}},
      {"search in the alphanumeric code", "1111110", {"", "", "C12"}, {"Clou large", "Vis"}},
      {"family", "1111110", {"", "B"}, {"Clou", "Clou large", "Conseil"}},
      {"category", "1111110", {"", "", "", "QUINCAILLERIE"}, {"Clou", "Pose"}},
      {"all three", "1111110", {"Fournisseur Alpha Be", "B", "LARGE"}, {"Clou large"}},
      {"articles only", "1111100", {}, {"Clou", "Clou large", "Vis"}},
      {"services only: blank kind and letters too", "1111010", {}, {"Conseil", "Location", "Pose"}},
      {"neither", "1111000", {}, {}},
      {"stock-managed only", "1111111", {}, {"Clou", "Clou large", "Conseil", "Vis"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ca::Memoire m;
    for (int i = 0; i < ca::nombre_options; ++i) m.options[size_t(i)] = c.options[size_t(i)] == '1';
    m.criteres = c.criteres;
    g.nb_articles = nb;
    EXPECT_EQ(noms_liste(m), c.noms);
  }
}

TEST_F(Lisar2, TheLastCreatedComeFirstAndNumberFifty) {
  serie(20);
  ca::Memoire m;
  m.criteres[ca::Critere::derniers] = "XX";
  g.nb_articles = nb;
  std::vector<int32_t> v = ca::liste(m).articles;
  ASSERT_EQ(v.size(), 20u);
  EXPECT_EQ(v.front(), 20);
  EXPECT_EQ(v.back(), 1);

  serie(40);
  ajoute({.designation = "(NUL)"});
  ajoute({.designation = "Menu", .famille = "XX"});
  g.nb_articles = nb;
  v = ca::liste(m).articles;
  ASSERT_EQ(v.size(), 50u);
  EXPECT_EQ(v.front(), 60);
  EXPECT_EQ(v.back(), 11);

  // Through the screen: the button, then its slot kept in record 795.
  std::vector<std::string> premiers;
  ouvre([&](lisar2& l, ui::Driver& d) {
    d.click("bt_prog", 1);
    premiers = {l.g1.text_matrix(1, lisar2::numero), l.g1.text_matrix(50, lisar2::numero)};
  });
  EXPECT_EQ(premiers, (std::vector<std::string>{"60", "11"}));
  EXPECT_EQ(CAISSE::lit_parametre_local(795), "XX" + std::string(18, ' '));
}

TEST_F(Lisar2, APickAnswersTheEntryAndIsFoundAgain) {
  serie(60);
  struct Cas {
    int tactile;
    bool double_clic;
  } cas[] = {{1, false}, {0, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tactile);
    g.mode_tactile = static_cast<int16_t>(c.tactile);
    ouvre([&](lisar2& l, ui::Driver& d) {
      int r = 1;
      while (l.g1.text_matrix(r, lisar2::numero) != "57") ++r;
      d.click_cell("g1", r, 0);
      EXPECT_EQ(l.loaded(), c.double_clic);  // without touch mode one click only selects
      if (c.double_clic) d.dbl_click("g1");
    });
    EXPECT_EQ(g.texte_travail, "57");
    EXPECT_EQ(CAISSE::lit_parametre_local(39), "1|       57         ");
  }
  // Reopened: the same top row, the picked entry marked.
  CAISSE::ecrit_parametre_local(39, "12|      57");
  int haut = 0;
  bool marque = false, autre = false;
  ouvre([&](lisar2& l, ui::Driver&) {
    haut = l.g1.top_row();
    const int32_t couleur = ressources().lisbar[5].picture().point(0, 0);
    for (int r = 1; r < l.g1.rows(); ++r) {
      const bool est_marque = l.g1.cell_back_colour(r, 0) == couleur;
      if (l.g1.text_matrix(r, lisar2::numero) == "57") marque = est_marque;
      else autre = autre || est_marque;
    }
  });
  EXPECT_EQ(haut, 12);
  EXPECT_TRUE(marque);
  EXPECT_FALSE(autre);
  // With no match every row is a filler row, which answers nothing.
  CAISSE::ecrit_parametre_local(37, "AUCUNE");
  g.mode_tactile = 1;
  ouvre([](lisar2&, ui::Driver& d) { d.click_cell("g1", 5, 0); });
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(Lisar2, TheButtonsSetTheirCriterionAndACancelledPickerKeepsTheList) {
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());  // supplier 1 "Fournisseur"
  ajoute({.designation = "Pomme", .famille = "B ", .fournisseur = "Fournisseur", .categorie = "FRUITS"});
  ajoute({.designation = "Poire", .famille = "B "});
  ajoute({.designation = "Prune", .alpha = "PR1"});
  std::string famille_ch;
  int mode_categorie = -1;
  CAISSE::enregistre_ecran("ch_fam", [&] { g.msg_texte = famille_ch; });
  CAISSE::enregistre_ecran("ficateg", [&] {
    mode_categorie = g.mode_appel;
    g.texte_travail = mode_categorie == 5552 ? "FRUITS         " : "";
  });
  CAISSE::enregistre_ecran("lit_fou", [] { g.texte_travail = txt::pad_right("Fournisseur", 80) + ":1"; });
  std::vector<std::vector<std::string>> vus;
  ouvre([&](lisar2& l, ui::Driver& d) {
    famille_ch = "1";
    d.click("bt_prog", 0);  // "Familles": B
    vus.push_back(noms(l));
    d.click("li_prog", 1);  // "50 Dern."
    famille_ch = "";
    d.click("bt_prog", 0);  // cancelled: the last created still shown
    vus.push_back(noms(l));
    famille_ch = "*";
    d.click("bt_prog", 0);  // "Tous": family dropped
    vus.push_back(noms(l));
    repond({"  pr1 "});
    d.click("bt_prog", 3);  // "Recherc."
    vus.push_back(noms(l));
    d.click("bt_prog", 6);  // "Liste"
    d.click("bt_prog", 4);  // "Categ."
    vus.push_back(noms(l));
    d.click("bt_prog", 6);
    d.click("bt_prog", 5);  // "Fourniss"
    vus.push_back(noms(l));
    d.click("Label1", 4);  // articles no longer listed
  });
  EXPECT_EQ(vus, (std::vector<std::vector<std::string>>{{"Poire", "Pomme"},
                                                        {"Prune", "Poire", "Pomme"},
                                                        {"Poire", "Pomme", "Prune"},
                                                        {"Prune"},
                                                        {"Pomme"},
                                                        {"Pomme"}}));
  EXPECT_EQ(mode_categorie, 5552);
  EXPECT_EQ(g.mode_appel, 0);
  EXPECT_TRUE(txt::starts_with(CAISSE::lit_parametre_local(33), "{1111010"));
  EXPECT_EQ(CAISSE::lit_parametre_local(34), "Fournisseur         ");
  // Reopened with the saved criterion and options: nothing listed, the article columns kept.
  std::vector<std::string> v{"x"};
  ouvre([&](lisar2& l, ui::Driver&) { v = noms(l); });
  EXPECT_EQ(v, std::vector<std::string>{});
}

TEST_F(Lisar2, AnnulerLeavesTheListedEntriesInTheSelectionFile) {
  ajoute({.designation = "Cerise"});
  ajoute({.designation = "Abricot"});
  ajoute({.designation = "(NUL)"});
  ajoute({.designation = "Banane"});
  CAISSE::ecrit_parametre_local(39, "3|       2");
  ouvre([](lisar2&, ui::Driver& d) { d.click("li_prog", 2); });
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(selection(), "2\r\n4\r\n1\r\n");
  EXPECT_EQ(CAISSE::lit_parametre_local(39), "3|       2          ");
  // Escape leaves the same way; a pick leaves the file as it was.
  testsupport::write_all(programme.file("derselart.txt"), "9\r\n");
  ouvre([](lisar2&, ui::Driver& d) { d.key(ui::vbKeyEscape); });
  EXPECT_EQ(selection(), "2\r\n4\r\n1\r\n");
  testsupport::write_all(programme.file("derselart.txt"), "9\r\n");
  g.mode_tactile = 1;
  ouvre([](lisar2&, ui::Driver& d) { d.click_cell("g1", 1, 0); });
  EXPECT_EQ(g.texte_travail, "2");
  EXPECT_EQ(selection(), "9\r\n");
  // A selection that cannot be written is told; the list still closes without an answer.
  std::filesystem::remove(programme.file("derselart.txt"));
  std::filesystem::create_directory(programme.file("derselart.txt"));
  ouvre([](lisar2&, ui::Driver& d) { d.click("bt_prog", 2); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("derselart.txt"), std::string::npos);
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(Lisar2, TheGridKeeps29DataRowsAtLeast) {
  for (const auto& [entrees, rangs] : {std::pair{10, 30}, std::pair{30, 31}}) {
    serie(entrees - nb);
    int vus = 0;
    ouvre([&](lisar2& l, ui::Driver&) { vus = l.g1.rows(); });
    EXPECT_EQ(vus, rangs) << entrees;
  }
}

TEST_F(Lisar2, NoMoreThan15000Rows) {
  for (int i = 0; i < ca::limite_lignes + 1; ++i) ajoute({.designation = "Vis"});
  int rangs = 0;
  ouvre([&](lisar2& l, ui::Driver&) { rangs = l.g1.rows(); });
  EXPECT_EQ(messages, std::vector<std::string>{ca::message_limite});
  EXPECT_EQ(rangs, ca::limite_lignes + 1);
}

}  // namespace
