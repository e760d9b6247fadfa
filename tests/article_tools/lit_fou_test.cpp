// The supplier picker: its lines and their order, the filter typed or tapped, the pages of 14
// lines, and the answers it gives to the screen that opened it.
#include <functional>
#include <string>
#include <vector>

#include "common/articles/lit_fou.h"
#include "common/datafiles/GES_CLI.h"
#include "tests/article_tools/fournisseurs.h"
#include "tests/sale_entry/fixture.h"

namespace {

class LitFou : public VenteTest {
 protected:
  lit_fou& p = ui::the<lit_fou>();

  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  }
  void TearDown() override {
    if (p.loaded()) p.unload();
    GES_CLI::fichier_fournisseurs().close();
    VenteTest::TearDown();
  }

  void fournisseur(int32_t n, const std::string& nom, const std::string& ville = "", const std::string& tel = "") {
    ecrit_fournisseur(n, {.nom = nom, .ville = ville, .telephone = tel});
  }
  void quelques_fournisseurs() {
    fournisseur(1, "Dubois", "75011 Paris");
    fournisseur(2, "(NUL) Ancien", "75011 Paris");
    fournisseur(3, "Dupont", "69000 Lyon", "0478000000");
    fournisseur(4, "Le Duplex", "75011 Paris");
    fournisseur(5, "École du goût", "33000 Bordeaux");
    fournisseur(6, "Dubois", "13000 Marseille");
  }
  // Shows the picker; `agit` acts on it, then the answer is returned.
  std::string ouvre(const std::function<void(ui::Driver&)>& agit) {
    g.texte_travail = "inchangé";
    host->respond("lit_fou", agit);
    p.show_modal();
    return g.texte_travail;
  }
  std::vector<std::string> lignes_page() const {
    std::vector<std::string> v;
    for (int k = 1; k <= 14; ++k) v.push_back(p.zlis[k].caption());
    return v;
  }
  static std::string reponse(const std::string& ligne, int n) {
    return txt::pad_right(ligne, 80) + ":" + std::to_string(n);
  }
};

TEST_F(LitFou, ListsLiveSuppliersInOrderAndAnswersTheTouchedLine) {
  quelques_fournisseurs();
  std::vector<std::string> vues;
  const std::string r = ouvre([&](ui::Driver& d) {
    EXPECT_EQ(d.form().caption(), "Liste des Fournisseurs");
    for (const auto& l : p.liste()) vues.push_back(l.texte);
    d.dbl_click("zlis", 2);
  });
  EXPECT_EQ(vues, (std::vector<std::string>{"Dubois 13000 Marseille ()", "Dubois 75011 Paris ()",
                                            "Dupont 69000 Lyon (0478000000)", "Le Duplex 75011 Paris ()",
                                            "École du goût 33000 Bordeaux ()"}));
  // Two suppliers of one name: the answer carries the number of the line touched.
  EXPECT_EQ(r, reponse("Dubois 75011 Paris ()", 1));
  EXPECT_EQ(txt::mid(r, 82), "1");
}

TEST_F(LitFou, TheFilterNeedsTwoCharactersAndMatchesAnywhere) {
  quelques_fournisseurs();
  struct Cas {
    std::string saisie;
    std::vector<int32_t> numeros;
  };
  const Cas cas[] = {
      {"D", {6, 1, 3, 4, 5}},      // one letter: everything
      {"DUP", {3, 4}},             // "Dupont" and "Le Duplex"
      {"ECOLE", {}},               // É is not E
      {"75011", {1, 4}},           // the town
      {"0478", {3}},               // the telephone
  };
  ouvre([&](ui::Driver& d) {
    for (const Cas& c : cas) {
      d.control("Text1").set_text(c.saisie);
      std::vector<int32_t> n;
      for (const auto& l : p.liste()) n.push_back(l.numero);
      EXPECT_EQ(n, c.numeros) << c.saisie;
      EXPECT_EQ(p.courante(), c.numeros.empty() ? -1 : 0) << c.saisie;
    }
    d.click("bt_prog", 1);
  });
}

TEST_F(LitFou, LetterKeysTypeAndTheLastKeyTakesOneBack) {
  quelques_fournisseurs();
  ouvre([&](ui::Driver& d) {
    d.click("toucc", 27);  // nothing to take back
    EXPECT_EQ(d.text("Text1"), "");
    d.click("touche", 4).click("toucc", 21).click("touche", 16).click("touche", 16);
    EXPECT_EQ(d.text("Text1"), "DUPP");
    d.click("touche", 27);
    EXPECT_EQ(d.text("Text1"), "DUP");
    EXPECT_EQ(p.liste().size(), 2u);
    d.click("bt_prog", 1);
  });
}

TEST_F(LitFou, AnswersOfEachWayOut) {
  quelques_fournisseurs();
  struct Cas {
    const char* nom;
    std::function<void(ui::Driver&)> agit;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Escape", [](ui::Driver& d) { d.key(ui::vbKeyEscape); }, std::string(85, ' ')},
      {"Annuler", [](ui::Driver& d) { d.click("li_prog", 1); }, ""},
      {"Valider sans ligne courante", [](ui::Driver& d) { d.click("bt_prog", 0); }, ""},
      {"Entrée après un filtre, même sur une autre page",
       [](ui::Driver& d) {
         d.control("Text1").set_text("DUP");
         d.click("bt_prog", 2);
         d.key(ui::vbKeyReturn);
       },
       reponse("Dupont 69000 Lyon (0478000000)", 3)},
      {"Flèches", [](ui::Driver& d) {
         d.key(ui::vbKeyDown).key(ui::vbKeyDown).key(ui::vbKeyUp).key(ui::vbKeyDown);
         d.click("bt_prog", 0);
       },
       reponse("Dubois 75011 Paris ()", 1)},
  };
  for (const Cas& c : cas) EXPECT_EQ(ouvre(c.agit), c.attendu) << c.nom;
  // Enter with no current line does nothing: the picker stays open.
  ouvre([](ui::Driver& d) {
    d.control("Text1").set_text("ZZ");
    d.key(ui::vbKeyReturn);
    EXPECT_TRUE(d.form().visible());
    d.click("bt_prog", 1);
  });
}

TEST_F(LitFou, PagesOfFourteenLines) {
  for (int n = 1; n <= 30; ++n) fournisseur(n, "F" + txt::zeros(n, 2));
  const std::string r = ouvre([&](ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(lignes_page().front(), "F15  ()");
    EXPECT_EQ(lignes_page().back(), "F28  ()");
    d.click("li_prog", 2);
    std::vector<std::string> attendu(14, "");
    attendu[0] = "F29  ()";
    attendu[1] = "F30  ()";
    EXPECT_EQ(lignes_page(), attendu);
    d.dbl_click("zlis", 5);  // a blank line: nothing happens
    EXPECT_TRUE(d.form().visible());
    d.click("bt_prog", 2);
    EXPECT_EQ(lignes_page(), std::vector<std::string>(14, ""));
    for (int i = 0; i < 5; ++i) d.click("bt_prog", 3);
    EXPECT_EQ(p.page(), 0);
    EXPECT_EQ(lignes_page().front(), "F01  ()");
    d.dbl_click("zlis", 3);
  });
  EXPECT_EQ(r, reponse("F03  ()", 3));
}

}  // namespace
