// The amount lines that are not item lines, and the tax sums of family lines.
#include "tests/sale_entry/fixture.h"

#include <stdexcept>

#include "common/base/globals.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/ticket/courant.h"

namespace {

// Calls the amount calculation directly, with two families at 20 and 5.5 % and a second currency,
// and reads back the ticket lines and tax sums.
class Totaux : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    g.tab_noms_taux[0] = "A Alimentation";
    g.tab_noms_taux[1] = "B Boissons";
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.codes_reglement = "===ESP/CB /CRE/";
    g.devise_2_libelle = "FRF";
    g.taux_devise_2 = 6.55957;
    g.option_devise_2 = 0;
  }
  // The inputs travel in globals. The family code is cleared once its line is written, so it has
  // to be set again for each amount.
  void montant(const std::string& texte, const std::string& code) {
    g.montant_affiche = texte;
    g.code_famille_ligne = code;
    vente::calcule_totaux();
  }
  // The TOTAL key: the separator, then the total line with the ticket's payment code.
  void total(const std::string& code) {
    montant(std::string(14, '-'), "");
    // Set after the separator is written, so that the code goes with the total line.
    g.code_reglement_special = code;
    montant(txt::str(g.total_ticket), "");
  }
};

// The separator comes out as ten dashes although fourteen were sent. With no payment code there is
// no second-currency line, even though that option is on.
TEST_F(Totaux, TotalWithoutPaymentCodeWritesSeparatorAndTotalOnly) {
  g.total_ticket = 10;
  total("");
  auto l = lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], std::string(22, ' ') + "----------" + std::string(9, ' '));
  EXPECT_EQ(txt::mid(l[0], 22, 6), " -----");
  EXPECT_EQ(l[1], txt::pad_right("Total à règler      +   10.00", 100) + std::string(9, ' '));
}

// A total of 0.00 is labelled as any other, so the power-cut recovery never takes it for a sale.
TEST_F(Totaux, AZeroTotalKeepsItsLabel) {
  g.total_ticket = 0;
  total("ESP");
  auto l = lignes();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(txt::mid(l[0], 22, 6), " -----");
  EXPECT_TRUE(txt::starts_with(l[1], "Total à règler      +")) << l[1];
  // The payment code starts at column 31, just after the amount.
  EXPECT_EQ(txt::mid(l[1], 31, 3), "ESP");
}

// The order is fixed: separator, total, second currency, discounts. 10 x 6.55957 = 65.5957, shown
// as 65.60.
TEST_F(Totaux, SeveralModesAddSecondCurrencyAndDiscountTotal) {
  g.total_ticket = 10;
  g.total_remises = 1;
  total("#M#");
  auto l = lignes();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(txt::mid(l[1], 31, 3), "#M#");
  EXPECT_EQ(l[2], txt::pad_right("****   65.60 FRF *****", 80));
  EXPECT_EQ(l[3], "( Total des remises :    1.00 )");
}

TEST_F(Totaux, NoSecondCurrencyWhenHiddenAndNoDiscountTotalWithoutDiscounts) {
  // -1 hides the second currency and 0, from SetUp, shows it.
  g.option_devise_2 = -1;
  g.total_ticket = 10;
  total("CB");
  EXPECT_EQ(lignes().size(), 2u);
}

// 9999 x 6.55957 gives 65589.14, eight characters where 65.60 is padded to seven; the line grows
// rather than losing a digit.
TEST_F(Totaux, LongSecondCurrencyAmountIsWrittenWhole) {
  g.total_ticket = 9999;
  total("ESP");
  auto l = lignes();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_TRUE(txt::starts_with(l[2], "**** 65589.14 FRF *****")) << l[2];
}

// Amounts include tax: 12 at 20 % is 10 + 2 and 6 is 5 + 1, so the sums are 15 and 3. Rates are
// stored from index 1 in order of first use. The -6 takes 5 and 1 back off.
TEST_F(Totaux, TaxIsSummedByRateAndNegativeLinesLowerIt) {
  montant("12", "A");
  montant("6", "A");
  montant("2.11", "B");
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(g.taux_presents[1], 20);
  EXPECT_NEAR(g.cumul_tva_base[1], 15.00, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 3.00, 1e-9);
  EXPECT_EQ(g.taux_presents[2], 5.5);
  EXPECT_NEAR(g.cumul_tva_base[2], 2.00, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[2], 0.11, 1e-9);
  montant("-6", "A");
  EXPECT_NEAR(g.cumul_tva_base[1], 10.00, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 2.00, 1e-9);
  // The sign has its own column, 21, and the amount follows without it.
  EXPECT_EQ(txt::mid(lignes().back(), 21, 9), "-    6.00");
}

// Unlike a total of zero, which is written, a zero amount leaves no line and does not register its
// rate.
TEST_F(Totaux, FreeAmountOfZeroWritesNothing) {
  montant("0", "A");
  EXPECT_TRUE(lignes().empty());
  EXPECT_EQ(g.nb_taux_presents, 0);
}

TEST_F(Totaux, FreeAmountCarriesFamilyLabelAndDiscountTag) {
  g.marque_remise_ligne = "#(1.00X";
  montant("9", "A");
  auto l = lignes();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], txt::pad_right("A Alimentation      +    9.00 A   #(1.00X", 100) + std::string(9, ' '));
  // The tag and the family code are used up by the line, so the next one does not inherit them.
  EXPECT_TRUE(g.marque_remise_ligne.empty());
  EXPECT_TRUE(g.code_famille_ligne.empty());
  EXPECT_TRUE(messages.empty());
}

// The ticket list shows each line's text: no payment tag, discount tag, comment or detail zone.
TEST_F(Totaux, TheListShowsEachLineWithoutItsTags) {
  g.total_ticket = 10;
  g.marque_remise_ligne = "#(0.00X";
  montant("9", "A");
  // Set again because the line before consumed the first one.
  g.marque_remise_ligne = "#(0.00X";
  total("#M#");
  const std::vector<std::string> l = lignes();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(ligne_ticket::texte_affiche(l[0]), "A Alimentation      +    9.00 A");
  EXPECT_EQ(ligne_ticket::texte_affiche(l[2]), "Total à règler      +   10.00");
  const std::string article = ligne_ticket::colonnes_fixes("BAGUETTE", 1.20, "B") +
                              ligne_ticket::zone_detail("1.20", "1", "0000000000017", "", "");
  // Pairs of a stored line and what the list shows. Tags and trailing blanks go, but a plain
  // payment code such as ESP stays, and lines without tags, the empty one included, come back as
  // they are.
  for (const auto& [ligne, vu] : std::initializer_list<std::pair<std::string, std::string>>{
           {ligne_ticket::ajoute_tag(article, " #K||"), "BAGUETTE            +    1.20 B"},
           {ligne_ticket::ajoute_tag(article, " #KSans sel*|"), "BAGUETTE            +    1.20 B"},
           {"Total à règler      +    1.20 ESP", "Total à règler      +    1.20 ESP"},
           {"( Total des remises :    1.00 )", "( Total des remises :    1.00 )"},
           {" - sans croute" + std::string(50, ' ') + "{NO}", " - sans croute"},
           {"", ""}})
    EXPECT_EQ(ligne_ticket::texte_affiche(ligne), vu) << ligne;
}

// A "*" in the family label makes the sale ask for a label, offering the current one. The leading
// dashes typed here are removed, or the line could look like a separator.
TEST_F(Totaux, StarredFamilyAsksTheLabelAndCleansIt) {
  g.tab_noms_taux[0] = "A *Divers";
  reponse = [](ui::Driver& d) {
    d.control("Text2").set_text("--promo");
    d.key(ui::vbKeyReturn);
  };
  montant("5", "A");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Entrez un Libellé ?|A *Divers");
  EXPECT_EQ(txt::left(lignes().at(0), 20), txt::pad_right("promo", 20));
}

// Whatever label is typed, the line is journalled: the journal adds up to the ticket's total.
TEST_F(Totaux, ATypedLabelNeverKeepsItsLineOutOfTheJournal) {
  g.tab_noms_taux[0] = "A *Divers";
  // Several of these imitate marks that other ticket lines use, such as {NO} on comment lines or
  // the dashes of a separator.
  for (const char* tape : {"{N1}promo", "*--promo", "-*-promo", "/\\promo", "promo {NO}", "des remises", "**x"}) {
    SCOPED_TRACE(tape);
    reponse = [tape](ui::Driver& d) {
      d.control("Text2").set_text(tape);
      d.key(ui::vbKeyReturn);
    };
    const size_t avant = lignes().size();
    montant("5", "A");
    ASSERT_EQ(lignes().size(), avant + 1);
    EXPECT_TRUE(ligne_ticket::ligne_journalisee(lignes().back())) << lignes().back();
    // The amount must also read back from the line as 5, so a typed label cannot shift the
    // columns.
    EXPECT_EQ(ligne_ticket::montant_ligne(lignes().back()), 5);
  }
}

// Both preset labels replace the family's own and serve for one line, then are cleared.
TEST_F(Totaux, FixedAndImposedLabelsAndCommentLines) {
  g.libelle_paiement_special = "Déduction Cagnotte";
  montant("-2", "A");
  EXPECT_EQ(txt::left(lignes().at(0), 20), txt::pad_right("Déduction Cagnotte", 20));
  // -2 / 1.2 = -1.666..., and the tight tolerance shows that the base is rounded to the cent
  // before it is summed.
  EXPECT_NEAR(g.cumul_tva_base[1], -1.67, 1e-9);
  g.libelle_impose = "Bon d'achat";
  montant("3", "A");
  EXPECT_EQ(txt::left(lignes().at(1), 20), txt::pad_right("Bon d'achat", 20));
  // A text in parentheses is not taken as an amount: it is written as a comment with a leading
  // blank.
  montant("(note)", "");
  EXPECT_EQ(lignes().at(2), txt::pad_right(" (note)", 100));
  EXPECT_TRUE(g.libelle_impose.empty());
  EXPECT_TRUE(g.libelle_paiement_special.empty());
}

TEST_F(Totaux, AFailureIsReportedAndTheNextLineIsWritten) {
  g.tab_noms_taux[0] = "A *Divers";
  // Throws on the first box only, so that the error message that follows can be closed with Enter.
  bool lance = false;
  reponse = [&lance](ui::Driver& d) {
    if (!lance) {
      lance = true;
      throw std::runtime_error("libellé illisible");
    }
    d.key(ui::vbKeyReturn);
  };
  montant("5", "A");
  // The label question, then the error report. No line is written for the failed amount, and the
  // next one must work without any reset.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(txt::starts_with(messages[1].texte, "Problème (mod1050) : ")) << messages[1].texte;
  EXPECT_NE(messages[1].texte.find("libellé illisible"), std::string::npos) << messages[1].texte;
  EXPECT_TRUE(lignes().empty());
  montant("3", "B");
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_EQ(txt::left(lignes()[0], 20), txt::pad_right("B Boissons", 20));
}

// The free product and the ticket discount on a sold article.
class PrixArticle : public VenteTest {
 protected:
  vente::VenteEnCours v;
  void SetUp() override {
    VenteTest::SetUp();
    g.devise_libelle = "€";
    ajoute({"PAIN01", "Pain", 9.99});
  }
};

// 9.99 x 0.9 = 8.991, rounded to 8.99. The tag and the discount total hold the difference after
// rounding, 1.00. The rate and the coefficient are two separate settings and must agree.
TEST_F(PrixArticle, TicketDiscountLowersTheUnitPriceAndTagsTheLine) {
  g.remise_client = 10;
  g.coef_remise = 0.9;
  scanne("XPAIN01");
  ASSERT_EQ(lignes().size(), 1u);
  EXPECT_NE(lignes()[0].find("+    8.99 A"), std::string::npos) << lignes()[0];
  EXPECT_NE(lignes()[0].find("#(1.00X"), std::string::npos) << lignes()[0];
  EXPECT_DOUBLE_EQ(g.total_remises, 1);
  EXPECT_DOUBLE_EQ(g.total_ticket, 8.99);
}

// Calls the pricing step without a sale, so the price and the option zone it reads have to be put
// in the globals first.
TEST_F(PrixArticle, DiscountTextsAndTheArticleThatRefusesDiscounts) {
  g.remise_client = 10;
  g.coef_remise = 0.9;
  g.fiche_article.prix_vente = 9.99;
  // Filled with blanks so that position 10, changed further down, exists.
  g.fiche_note.zone_options = std::string(47, ' ');
  vente::prix_et_remise_par_defaut(v);
  EXPECT_EQ(v.texte_remise_montant, "(Montant:      9.99 €)");
  EXPECT_EQ(v.texte_remise_taux, "(Remise :     10.00 %)");
  EXPECT_EQ(v.texte_remise_soit, "(Soit   :     -1.00 €)");
  EXPECT_DOUBLE_EQ(g.fiche_article.prix_vente, 8.99);

  // The first call left its discount total, tag and texts behind; a new sale object and the resets
  // below keep them out of the second case.
  vente::VenteEnCours autre;
  g.total_remises = 0;
  g.marque_remise_ligne.clear();
  g.fiche_article.prix_vente = 9.99;
  // With '1' in the eleventh character the article refuses the ticket discount: price, tag and
  // total stay as they were.
  g.fiche_note.zone_options[10] = '1';
  vente::prix_et_remise_par_defaut(autre);
  EXPECT_DOUBLE_EQ(g.fiche_article.prix_vente, 9.99);
  EXPECT_TRUE(g.marque_remise_ligne.empty());
  EXPECT_TRUE(autre.texte_remise_soit.empty());
  EXPECT_DOUBLE_EQ(g.total_remises, 0);
}

// Both effects last one sale: the free mark gives 0 and goes out, the quick-key price gives 2,
// then the third sale is back at 9.99, for 11.99 in total.
TEST_F(PrixArticle, FreeProductSellsAtZeroOnceAndQuickKeyPriceWins) {
  ticket::courant().marque_gratuit(true);
  scanne("XPAIN01");
  EXPECT_FALSE(f.prdgratuit.visible());
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
  g.prix_touche_rapide = 2;
  scanne("XPAIN01");
  EXPECT_DOUBLE_EQ(g.total_ticket, 2);
  scanne("XPAIN01");
  EXPECT_DOUBLE_EQ(g.total_ticket, 11.99);
}

}  // namespace
