// The composed-article editor: what "Fin" writes (the composition slots, the price, the stock
// mode and the display family), lines added by code, by the picker or as a category choice, a
// line deleted, the 21st line refused, the alpha code, and an article without a composition
// number refused.
#include <functional>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/session/CAISSE_session.h"
#include "tests/article_catalogue/saisies_fixture.h"
#include "till/article_catalogue/artico.h"
#include "till/toolbox/form2.h"

namespace {

class Compose : public SaisiesVente {
 protected:
  int32_t compose = 0;

  // C1 to C5 cost 1 to 5, so a total price tells which lines were counted. The articles are
  // counted before the composed one is created, and nb_articles is then set to its number by hand.
  void SetUp() override {
    SaisiesVente::SetUp();
    bbignote::ferme_fichiers();
    for (int i = 1; i <= 5; ++i) ajoute({.reference = "C" + std::to_string(i), .designation = "Composant " + std::to_string(i), .prix = static_cast<double>(i)});
    ajoute({.reference = "123", .designation = "Entrecôte", .prix = 12.5});
    compte_articles();
    compose = form2::cre_nouv_comp("COMP1");
    nb_articles = compose;
  }
  void TearDown() override {
    // A test may have registered its own category screen; it is removed so that it doesn't reach
    // the next test.
    CAISSE::enregistre_ecran("ficateg", nullptr);
    bbignote::ferme_fichiers();
    VenteTest::TearDown();
  }
  void ouvre(int32_t article, const std::function<void(artico&, ui::Driver&)>& actions) {
    g.no_article = article;
    // The answer is registered first, because show_modal returns only once the form is closed.
    // After the test's actions, button 0 ends the entry and saves, unless the form is no longer
    // loaded.
    host->respond("artico", [&](ui::Driver& d) {
      actions(ui::the<artico>(), d);
      if (ui::the<artico>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<artico>().show_modal();
  }
  // Adds the typed code on the first empty line.
  static void par_code(artico& f, ui::Driver& d, int ligne) {
    (void)f;
    d.click_cell("g1", ligne, 0);
  }
  // Article n is in record n + 1, and compositions are shifted in the same way.
  enr_article article(int32_t n) const { return enr_article::read(gesart::fichier_articles(), n + 1); }
  std::string texte() const { return txt::pad_right(bbignote::lit_composition(article(compose).no_composition + 1).texte, 2000); }
  // Slots count from 0 and text positions from 1, so slot 1 starts at character 41. The padded
  // 2000 characters hold 50 slots of 40.
  static std::string slot(const std::string& texte, int i) { return txt::mid(texte, 40 * i + 1, 40); }
};

TEST_F(Compose, FinSavesTheSlotsThePriceAndTheMarks) {
  ASSERT_GT(compose, 0);
  EXPECT_EQ(article(compose).designation, txt::pad_right("(article composé)", 40));
  // The answers are used in the order of the clicks: the code, the quantity in column 3, then the
  // price in column 2. The price shown is 2 x 12.50 = 25.00.
  saisies = {"123", "2", "12,50"};
  ouvre(compose, [](artico& f, ui::Driver& d) {
    d.click_cell("g1", 1, 0);
    d.click_cell("g1", 1, 3);
    d.click_cell("g1", 1, 2);  // the same price typed with a comma
    d.click_cell("g1", 2, 2);  // a line without a reference takes no price
    EXPECT_EQ(f.Label3.caption(), "25.00");
  });
  const std::string t = texte();
  // A slot holds the reference in 15 characters, the price in 10, the quantity in 8 and 7 blanks.
  EXPECT_EQ(slot(t, 0), "123" + std::string(12, ' ') + "12.50" + std::string(5, ' ') + "2.00" + std::string(11, ' '));
  EXPECT_EQ(txt::mid(t, 41), std::string(1960, ' '));
  const enr_article a = article(compose);
  EXPECT_DOUBLE_EQ(a.prix_vente, 25);
  EXPECT_EQ(lit_sous_champ(a.zone_infos, infos_article::mode_stock), "1");
  EXPECT_EQ(txt::mid(enr_article_ext::read(gesart::fichier_articles_ext(), compose + 1).zone_complement, 210, 1), "A");
  EXPECT_EQ(messages.size(), 3u);  // the three entries, nothing for the empty line
}

TEST_F(Compose, DeletingALinePacksTheSlots) {
  saisies = {"C1", "C2", "C3", "C4", "C5"};
  ouvre(compose, [](artico& f, ui::Driver& d) {
    for (int l = 1; l <= 5; ++l) par_code(f, d, l);
    // The double click names no cell, so it is the click on row 3 before it that picks C3.
    d.click_cell("g1", 3, 4);
    d.dbl_click("g1");
  });
  ASSERT_EQ(messages.back().texte, "Confirmez l'annulation de la ligne C3 ?");
  const std::string t = texte();
  std::vector<std::string> refs;
  for (int i = 0; i < 5; ++i) refs.push_back(txt::trim(txt::left(slot(t, i), 15)));
  EXPECT_EQ(refs, (std::vector<std::string>{"C1", "C2", "C4", "C5", ""}));
  // The price follows the deletion: 15 for the five lines, less 3 for C3, gives 12.
  EXPECT_DOUBLE_EQ(article(compose).prix_vente, 1 + 2 + 4 + 5);
}

TEST_F(Compose, CategoryChoiceAndTheTwentyFirstLine) {
  // This function stands in for the category screen and hands its choice back through
  // g.texte_travail.
  CAISSE::enregistre_ecran("ficateg", [] {
    EXPECT_EQ(g.mode_appel, 5552);
    g.texte_travail = "ABCDEFGHIJKLMNO";
  });
  saisies = {"3,5"};
  ouvre(compose, [this](artico& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "Choix : ABCDEFGHIJKLMNO");
    for (int l = 2; l <= artico::nombre_lignes; ++l) {
      // Each code is added just before its click, so that the lines are filled one by one up to
      // the last.
      saisies.push_back("C1");
      par_code(f, d, l);
    }
    // Earlier messages are dropped so that only the two refusals are counted, one for each button
    // that adds a line.
    messages.clear();
    d.click("bt_prog", 1);
    d.click("bt_prog", 2);
  });
  ASSERT_EQ(messages.size(), 2u);
  for (const auto& m : messages) EXPECT_EQ(m.texte, "Plus de lignes disponibles !");
  // The mark "#C#" uses three of the reference's 15 characters, so the category is cut to 12 and
  // loses MNO, although the grid shows it whole.
  EXPECT_EQ(slot(texte(), 0), "#C#ABCDEFGHIJKL3.50      1.00    " + std::string(7, ' '));
}

TEST_F(Compose, AlphaCodeOfAnotherArticleIsRefusedANewOneIndexed) {
  // C2 is the code of another article. It is refused and the label stays empty; the second click
  // takes ALPHA9, which the index then finds under this article's number.
  saisies = {"C2", "", "ALPHA9"};
  ouvre(compose, [](artico& f, ui::Driver& d) {
    d.click("Label7");
    EXPECT_EQ(f.Label7.caption(), "");
    d.click("Label7");
  });
  EXPECT_EQ(messages[1].texte, "Cette référence est déja enregistré pour une autre fiche !");
  EXPECT_EQ(messages[2].texte, "Entrez la référence alpha supplémentaire pour cet article ?|");
  EXPECT_EQ(txt::trim(lit_sous_champ(article(compose).zone_infos, infos_article::code_alpha)), "ALPHA9");
  EXPECT_EQ(GES_ART::cherche_article("ALPHA9"), compose);
}

// A customer card's code is taken too: refused as an alpha code, even when its entry holds this
// article's number.
TEST_F(Compose, ACardsCodeIsRefusedAsAlphaCode) {
  ASSERT_TRUE(GES_ART::ajoute_cle_index("2990000000017", std::to_string(compose), "1"));
  saisies = {"2990000000017"};
  ouvre(compose, [](artico& f, ui::Driver& d) {
    d.click("Label7");
    EXPECT_EQ(f.Label7.caption(), "");
  });
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "Cette référence est déja enregistré pour une autre fiche !");
}

TEST_F(Compose, EmptyCompositionAndMissingNumber) {
  // With no action, the form is simply opened and ended, which saves blank slots and a price of 0.
  ouvre(compose, [](artico&, ui::Driver&) {});
  EXPECT_EQ(texte(), std::string(2000, ' '));
  EXPECT_DOUBLE_EQ(article(compose).prix_vente, 0);

  const int sans = ajoute({.reference = "VIEUX", .designation = "Ancien composé", .prix = 7, .famille = "XX"});
  // The raw record is kept to show that the refusal changes no byte of it.
  const std::string avant = gesart::fichier_articles().read(sans + 1);
  ouvre(sans, [](artico&, ui::Driver&) {});
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().texte.find("pas de numéro de composition"), std::string::npos);
  EXPECT_EQ(gesart::fichier_articles().read(sans + 1), avant);
}

TEST(ComposeTexte, SlotsAreCutToTheirWidths) {
  // With two decimals the price is 123456789.50, cut to its 10 characters, and the quantity
  // 1234567.25, cut to 8. The line with a blank reference takes no slot, so B comes second, with
  // its zeros written as 0.00.
  const std::string t = artico::texte_composition(
      {{"1234567890ABCDEFG", 123456789.5, 1234567.25}, {" ", 3, 1}, {"B", 0, 0}}, "0.00");
  EXPECT_EQ(txt::len(t), 2000);
  EXPECT_EQ(txt::left(t, 40), "1234567890ABCDE123456789.1234567." + std::string(7, ' '));
  EXPECT_EQ(txt::mid(t, 41, 40), "B              0.00      0.00    " + std::string(7, ' '));
  EXPECT_EQ(txt::mid(t, 81), std::string(1920, ' '));
}

}  // namespace
