// The zone value chooser of the article grid: each kind's list and what a click, a key or the
// button answers.
#include "till/article_tools/crirap.h"

#include "common/datafiles/GES_CLI.h"
#include "tests/article_tools/liste_articles_fixture.h"

namespace {

// Runs the chooser modally and compares what it leaves in `g.texte_travail`. That one variable
// carries the request in, as kind, colon and current value ("1:B"), and the answer out. `ouvre`
// registers a responder that plays the user's actions once the form is shown, so a test describes
// a request, an action and a reply. The tests on suppliers and categories first write their
// records to the data files, because those lists are read from there.
class Crirap : public ListeArticles {
 protected:
  crirap& f = ui::the<crirap>();

  void TearDown() override {
    f.unload();
    GES_CLI::fichier_fournisseurs().close();
    GES_ART::fichier_categories().close();
    ListeArticles::TearDown();
  }
  // Opens the chooser on `demande`, runs `actions`; the answer, or "(ouvert)" when it stayed open.
  std::string ouvre(const std::string& demande, const std::function<void(crirap&, ui::Driver&)>& actions) {
    g.texte_travail = demande;
    bool ouvert = false;
    host->respond("crirap", [&](ui::Driver& d) {
      actions(f, d);
      // Noted before the unload below, which would otherwise make a form that refused the action
      // look like one that had answered.
      ouvert = f.loaded();
      if (ouvert) f.unload();
    });
    f.show_modal();
    return ouvert ? "(ouvert)" : g.texte_travail;
  }
  // Rows and columns count from 0. The capture is by copy because the returned function runs after
  // the parameters are gone.
  static std::function<void(crirap&, ui::Driver&)> clic(int ligne, int colonne = 0) {
    return [=](crirap&, ui::Driver& d) { d.click_cell("g1", ligne, colonne); };
  }
};

TEST_F(Crirap, EachKindAnswersItsChoice) {
  CAIS_INI::ecrit_parametre(100, "Boulangerie");
  CAIS_INI::ecrit_parametre(119, "Divers");
  std::vector<std::string> familles;
  std::vector<std::string> unites;
  // Starts as true so that the check for false also proves that `lit` ran.
  bool formulaire_visible = true;
  const auto lit = [&](crirap& c, ui::Driver&) {
    familles = {c.g1.text_matrix(0, 0), c.g1.text_matrix(19, 0), c.g1.text_matrix(20, 0)};
    formulaire_visible = c.Frame1.visible();
  };
  EXPECT_EQ(ouvre("1:B", lit), "(ouvert)");
  // A label is the letter, " - " and the parameter padded to 20: "A - Boulangerie" has 15
  // characters, plus 9 spaces makes 24. Row 19 is T, from parameter 119, and row 20 lies past the
  // last family.
  EXPECT_EQ(familles, (std::vector<std::string>{"A - Boulangerie" + std::string(9, ' '), "T - Divers" + std::string(14, ' '), ""}));
  EXPECT_FALSE(formulaire_visible);
  ouvre("4:Kilo", [&](crirap& c, ui::Driver&) {
    for (int r = 0; r < c.g1.rows(); ++r)
      if (c.g1.text_matrix(r, 5) == "X") unites.push_back(c.g1.text_matrix(r, 0));
  });
  EXPECT_EQ(unites, (std::vector<std::string>{"Kilo", "Mètre", "Ticket", "Détail", "Choix", "Prépa", "Dépôt", "Dépôt M",
                                              "Comment", "Location"}));
  // For kind 1 a typed letter answers the letter alone, while a click answers letter and name; "u"
  // follows T, so it matches no family. Kind 4 has ten units in rows 0 to 9, so row 10 chooses
  // nothing. The buttons give back the value after the colon.
  struct Cas {
    std::string demande;
    std::function<void(crirap&, ui::Driver&)> action;
    std::string reponse;
  } cas[] = {
      {"1:B", [](crirap&, ui::Driver& d) { d.type("a"); }, "A"},
      {"1:B", [](crirap&, ui::Driver& d) { d.type("u"); }, "(ouvert)"},
      {"1:B", [](crirap&, ui::Driver& d) { d.click("bt_prog", 0); }, "B"},
      {"1:B", clic(2), "C - " + CAIS_INI::lit_parametre(102)},
      {"1:B", clic(20), "(ouvert)"},
      {"4:", clic(3), "Détail"},
      {"4:", [](crirap&, ui::Driver& d) { d.type("a"); }, "(ouvert)"},
      {"4:Kilo", clic(10), "(ouvert)"},
      {"5:3", clic(0), "0"},
      {"5:3", clic(9), "9"},
      {"5:3", [](crirap&, ui::Driver& d) { d.click("li_prog", 0); }, "3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande + " " + c.reponse);
    EXPECT_EQ(ouvre(c.demande, c.action), c.reponse);
  }
}

TEST_F(Crirap, SuppliersKeepTheirRowsAndATypedNameIsAnswered) {
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());  // supplier 1 "Fournisseur"
  recfile::File& fichier = GES_CLI::fichier_fournisseurs();
  for (const char* nom : {"(NUL)Ancien", "Moulin Durand"}) {
    enr_fiche tete = enr_fiche::read(fichier, 1);
    enr_fiche s;
    s.nom = nom;
    // Record 1 is the header, so supplier n sits in record n + 1: with one supplier already there,
    // the first name added becomes number 2 in record 3.
    ASSERT_TRUE(s.write(fichier, ++tete.nb_fiches + 1));
    ASSERT_TRUE(tete.write(fichier, 1));
  }
  std::vector<std::string> v;
  EXPECT_EQ(ouvre("3:Moulin", [&](crirap& c, ui::Driver& d) {
              for (int r = 0; r < 3; ++r) v.push_back(txt::trim(c.g1.text_matrix(r, 0)));
              c.Text1.set_text("Nouveau fournisseur");
              d.click("bt_prog", 0);
            }),
            "Nouveau fournisseur");
  // The "(NUL)" supplier leaves a blank row instead of moving the next one up, so row r stays
  // supplier r + 1.
  EXPECT_EQ(v, (std::vector<std::string>{"Fournisseur", "", "Moulin Durand"}));
  EXPECT_EQ(ouvre("3:", clic(1)), "(ouvert)");
  // The answer keeps the padding of the name: 13 characters and 27 spaces make 40.
  EXPECT_EQ(ouvre("3:", clic(2)), "Moulin Durand" + std::string(27, ' '));
}

TEST_F(Crirap, CategoriesAsTiles) {
  ASSERT_TRUE(GES_ART::ouvre_categories());
  recfile::File& fichier = GES_ART::fichier_categories();
  enr_article tete = enr_article::read(fichier, 1);
  for (int i = 1; i <= 7; ++i) {
    enr_article c;
    c.reference = "CAT" + std::to_string(i);
    ASSERT_TRUE(c.write(fichier, i + 1));
  }
  tete.nb_fiches = 7;
  ASSERT_TRUE(tete.write(fichier, 1));
  bool indication = true;
  std::string bouton;
  EXPECT_EQ(ouvre("6:CAT2", [&](crirap& c, ui::Driver& d) {
              indication = c.Label3.visible();
              bouton = c.li_prog[0].caption();
              EXPECT_EQ(c.g1.col_width(4), 2525);
              // Tiles run along rows of five, columns 0 to 4: row 1, column 1 is 1 * 5 + 1 = 6
              // counting from 0, hence the seventh category.
              d.click_cell("g1", 1, 1);
            }),
            "CAT7");
  EXPECT_FALSE(indication);
  EXPECT_EQ(bouton, "Annuler");
  // Unlike a blank supplier row, a tile without a category closes the chooser, with an empty
  // answer.
  EXPECT_EQ(ouvre("6:CAT2", clic(3, 3)), "");
  EXPECT_EQ(ouvre("6:CAT2", [](crirap&, ui::Driver& d) { d.click("bt_prog", 0); }), "CAT2");
}

}  // namespace
