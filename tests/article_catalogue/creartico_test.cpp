// The package and composed-article chooser: generated codes on parameter 3, the list of the
// family "XX" records, what its buttons hand back, the deletion of a package; and the toolbox's
// composed-code entry that creates and opens them.
#include <functional>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/session/CAISSE_session.h"
#include "tests/article_catalogue/saisies_fixture.h"
#include "till/article_catalogue/creartico.h"
#include "till/toolbox/form2.h"

namespace {

class Forfaits : public SaisiesVente {
 protected:
  std::vector<std::string> ouverts;  // "artico:n" or "menufor:n:mode"

  // The chooser is registered under its name so that the toolbox entry, which opens screens by
  // name, reaches the real form. The bbignote files are closed here and again in TearDown, so no
  // handle stays open from one test to the next.
  void SetUp() override {
    SaisiesVente::SetUp();
    bbignote::ferme_fichiers();
    CAISSE::enregistre_ecran("creartico", [] { ui::the<creartico>().show_modal(); });
    CAISSE::enregistre_ecran("artico", [this] { ouverts.push_back("artico:" + std::to_string(g.no_article)); });
    CAISSE::enregistre_ecran("menufor", [this] {
      ouverts.push_back("menufor:" + std::to_string(g.rang_article) + ":" + std::to_string(g.mode_appel));
    });
  }
  // Two of the registered lambdas capture `this`, so they must be unregistered before the fixture
  // is destroyed.
  void TearDown() override {
    for (const char* n : {"creartico", "artico", "menufor"}) CAISSE::enregistre_ecran(n, nullptr);
    bbignote::ferme_fichiers();
    VenteTest::TearDown();
  }
  // Drives the chooser directly. The actions run while the modal form is up; if they have not
  // closed it, button 3 does, which hands back an empty code and leaves `titre_dialogue` alone.
  void ouvre(const std::function<void(creartico&, ui::Driver&)>& actions) {
    host->respond("creartico", [&](ui::Driver& d) {
      actions(ui::the<creartico>(), d);
      if (ui::the<creartico>().loaded()) d.click("bt_prog", 3);
    });
    ui::the<creartico>().show_modal();
  }
  // Reaches the chooser through the toolbox. There is no closing click here, so the actions must
  // end with a button that closes the form.
  void entree(const std::function<void(creartico&, ui::Driver&)>& actions) {
    host->respond("creartico", [&](ui::Driver& d) { actions(ui::the<creartico>(), d); });
    ui::the<form2>().saisie_code_compose();
  }
  // Article n is stored in record n + 1 of both article files: article 1 is record 2.
  enr_article article(int32_t n) const { return enr_article::read(gesart::fichier_articles(), n + 1); }
  // Padded to 450 characters so that a fixed position in the field, such as the 220 where the
  // package mark starts, can be read even if the value comes back shorter.
  std::string complement(int32_t n) const {
    return txt::pad_right(enr_article_ext::read(gesart::fichier_articles_ext(), n + 1).zone_complement, 450);
  }
};

TEST_F(Forfaits, GeneratedCodesFollowParameterThree) {
  CAIS_INI::ecrit_parametre(3, "41");
  // The counter is raised first, then used: 41 becomes 42, giving 888000000042. Its EAN-13 sum is
  // 20 + 3 x 10 = 50, so the check digit is 0.
  EXPECT_EQ(creartico::cre_nouv_menu(), "8880000000420");
  EXPECT_EQ(g.msg_texte, "8880000000420");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "42");
  // A code the key index already holds: told, no code, the counter moved on.
  ajoute({.reference = "8880000000437", .designation = "Déjà là"});
  compte_articles();
  // The next number is 43, whose check digit is 7: exactly the reference just added. The refused
  // number stays used up, so another call would try 44 instead of meeting the same code again.
  EXPECT_EQ(creartico::cre_nouv_menu(), "");
  EXPECT_EQ(g.msg_texte, "");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().texte, "Reference existante !");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "43");
}

TEST_F(Forfaits, ListShowsTheComposedCodesAndTheirKind) {
  // Even numbers get the package mark and should show M, odd ones stay without it and show C.
  for (int i = 0; i < 41; ++i) {
    const int n = ajoute({.reference = "K" + std::to_string(i), .designation = "Fiche " + txt::zeros(i, 2), .prix = 2, .famille = "XX"});
    if (i % 2 == 0) {
      enr_article_ext e = enr_article_ext::read(gesart::fichier_articles_ext(), n + 1);
      e.zone_complement = std::string(450, ' ');
      // Offset 219 counted from 0 is position 220 counted from 1, the one the last test reads with
      // `txt::mid`.
      e.zone_complement.replace(219, 6, "#MENU#");
      ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    }
  }
  ajoute({.reference = "ART", .designation = "Article simple"});
  // Neither this record, whose designation marks it as deleted, nor the plain article above may be
  // listed: 43 records, 41 rows.
  ajoute({.reference = "MORT", .designation = "(NUL)", .famille = "XX"});
  compte_articles();
  std::vector<std::string> vus;
  int rangees = 0;
  ouvre([&](creartico& f, ui::Driver&) {
    rangees = f.g1.rows();
    // This list has no heading row: row 0 is already the first record, and row 40 the last.
    for (int r : {0, 1, 40}) vus.push_back(f.g1.text_matrix(r, 0) + "|" + f.g1.text_matrix(r, 1) + "|" + f.g1.text_matrix(r, 2));
  });
  EXPECT_EQ(rangees, 41);
  EXPECT_EQ(vus, (std::vector<std::string>{"Fiche 00|2.00|M", "Fiche 01|2.00|C", "Fiche 40|2.00|M"}));
}

TEST_F(Forfaits, ButtonsHandBackTheCodeAndTheKind) {
  CAIS_INI::ecrit_parametre(3, "41");
  struct Cas {
    int bouton;
    std::string tape;
    std::string code;
    std::string titre;
  };
  // Button 0 answers a package, 1 and 2 a code with an empty kind, 3 gives up. Case 1 has nothing
  // typed, so it is the one that draws a code from parameter 3, 41 giving 42.
  for (const Cas& c : {Cas{0, "123", "123", "#MENU#"}, Cas{1, "", "8880000000420", ""}, Cas{2, "777", "777", ""},
                       Cas{3, "777", "", "avant"}}) {
    // A known value shows the difference between a kind set to empty (buttons 1 and 2) and one
    // left untouched (button 3).
    g.titre_dialogue = "avant";
    ouvre([&](creartico& f, ui::Driver& d) {
      f.Text1.set_text(c.tape);
      d.click("bt_prog", c.bouton);
    });
    EXPECT_EQ(g.msg_texte, c.code) << c.bouton;
    EXPECT_EQ(g.titre_dialogue, c.titre) << c.bouton;
  }
}

TEST_F(Forfaits, DeletionNeedsTheRightAndRenamesOnly) {
  const int n = ajoute({.reference = "F1", .designation = "Formule midi", .prix = 12, .famille = "XX"});
  compte_articles();
  const std::string note = gesart::fichier_articles_ext().read(n + 1);
  // Character 18 of the rights string governs deletion. With '0', button 4 shows a message and the
  // form does not enter its deletion mode.
  g.droits_utilisateur[18] = '0';
  ouvre([](creartico& f, ui::Driver& d) {
    d.click("bt_prog", 4);
    EXPECT_FALSE(f.mode_effacement());
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Vous n'avez pas l'autorisation pour ce module !");

  g.droits_utilisateur[18] = '1';
  enr_article avant = article(n);
  ouvre([](creartico&, ui::Driver& d) {
    d.click("bt_prog", 4);
    // The click selects row 0; the double-click then acts on the selected row.
    d.click_cell("g1", 0, 0);
    d.dbl_click("g1");
  });
  EXPECT_EQ(messages.back().texte,
            "ON|Confirmez l'effacement du forfait 'Formule midi' (Vous ne devez pas effacer un forfait que vous avez déja "
            "facturé) ?");
  // The expected record is the old one with a single field changed, compared as encoded bytes, so
  // a change to any other field would fail.
  avant.designation = "(NUL)";
  EXPECT_EQ(gesart::fichier_articles().read(n + 1), avant.encode());
  EXPECT_EQ(gesart::fichier_articles_ext().read(n + 1), note);
  // The key index still finds the code after the deletion, so F1 leads to the record now named
  // "(NUL)".
  EXPECT_EQ(GES_ART::cherche_article("F1"), n);
}

TEST_F(Forfaits, ToolboxEntryOpensOrCreates) {
  ajoute({.reference = "PAIN", .designation = "Pain"});
  compte_articles();
  // PAIN exists but is not of family "XX", so it is refused and neither screen opens.
  entree([](creartico& f, ui::Driver& d) {
    f.Text1.set_text("PAIN");
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(messages.back().texte, "Cette référence est celle d'un article !");
  EXPECT_TRUE(ouverts.empty());

  // A new composed article, then a new package.
  entree([](creartico& f, ui::Driver& d) {
    f.Text1.set_text("500");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(messages.back().texte, "ON|Confirmez la création du code composé 500 ?");
  const int32_t compose = GES_ART::cherche_article("500");
  ASSERT_GT(compose, 0);
  EXPECT_EQ(article(compose).designation, txt::pad_right("(article composé)", 40));
  EXPECT_EQ(article(compose).code_famille, "XX");
  // The composed article is given composition 1. In that file record 1 carries the count and
  // composition 1 sits in record 2, under the article's code as its key.
  EXPECT_EQ(article(compose).no_composition, 1);
  EXPECT_EQ(bbignote::lit_composition(1).nombre, 1);
  EXPECT_EQ(txt::trim(bbignote::lit_composition(2).cle), "500");

  entree([](creartico& f, ui::Driver& d) {
    f.Text1.set_text("600");
    d.click("bt_prog", 0);
  });
  const int32_t forfait = GES_ART::cherche_article("600");
  ASSERT_GT(forfait, 0);
  // The default name includes the article's own number, so it depends on the number the new record
  // received.
  EXPECT_EQ(txt::trim(article(forfait).designation), "(Menu composé) N°" + std::to_string(forfait));
  EXPECT_EQ(txt::mid(complement(forfait), 220, 6), "#MENU#");
  // A package gets no composition: the mark in its complement is what sets it apart from a
  // composed article.
  EXPECT_EQ(article(forfait).no_composition, 0);

  // Found again: opened without a question, each in its own screen.
  messages.clear();
  // Button 2 says nothing of the kind; the record's mark sends code 600 to the package screen.
  entree([](creartico& f, ui::Driver& d) {
    f.Text1.set_text("600");
    d.click("bt_prog", 2);
  });
  EXPECT_TRUE(messages.empty());
  // "menufor" appears twice, once for the creation of 600 and once for finding it again. Creating
  // 500 opened "artico", and the refused PAIN left no trace.
  EXPECT_EQ(ouverts, (std::vector<std::string>{"artico:" + std::to_string(compose), "menufor:" + std::to_string(forfait) + ":742",
                                               "menufor:" + std::to_string(forfait) + ":742"}));
}

}  // namespace
