// The period recap and the free-items report: the exact receipts, the payment parts of several
// modes, cash movements, credit settlements and what is not a free item.
#include "rapports_fixture.h"

namespace {

// Writes small journals with known amounts, runs a report over a chosen period and compares the
// lines the printer received with figures worked out by hand. The dates reach the report through
// the global g, which the recap and gratuits helpers fill before they call it. The recap tests
// follow the money from the family totals to the payment modes and the cash movements; the
// free-items test values lines priced 0 at the sale price held in the article file. Payment modes
// and articles therefore have to be in place before a report runs.
const std::string tirets_recap_gratuits_test(31, '-');
// 21 blanks and 10 dashes make 31 characters, the width of the full rule, so the short rule sits
// under the amounts.
const std::string filet_recap_gratuits_test = std::string(21, ' ') + std::string(10, '-');

class Recap : public RapportsTest {};

// The families give 25.00 + 10.00 = 35.00 over two tickets, hence the average of 17.50. Cash takes
// four parts, 7.50 + 5.00 + 15.00 + 4.99 = 32.49, and the card two, 12.50 + 5.00 = 17.50, together
// 49.99. Tax is taken out of the prices: 25.00 / 1.20 = 20.83 and 10.00 / 1.055 = 9.48. Ticket 4
// is dated a day after the period and enters no figure.
TEST_F(Recap, PeriodRecapByteForByte) {
  // The settlement line has a price of 0 and is recognised by its label, so it adds nothing to a
  // family, while the 15.00 of its ticket still counts as cash received.
  LigneJournal credit = vente(2, "", "#  ", 0);
  credit.l.libelle = "(Regl:CREDIT 15.00";
  ASSERT_GT(ecrit_journal({
                le(vente(1, "Coca", "A", 20, "01"), "04-01-2025"),
                // 25.00 paid 12.50 by card and 7.50 in cash: the 5.00 left is cash too.
                le(total(1, "#M#", 25, "CB 12.50|ESP7.50|"), "04-01-2025"),
                le(credit, "04-01-2025"),
                le(total(2, "ESP", 15), "04-01-2025"),
                total(0, "SCA", -5),
                vente(3, "Vin", "B", 10),
                // Parts short by 0.01 only: nothing left over.
                total(3, "#M#", 10, "CB 5.00|ESP4.99|"),
                le(vente(4, "Hors période", "A", 99), "06-01-2025"),
                le(total(4, "ESP", 99), "06-01-2025"),
            }),
            0);
  // The cash entry line is net of the movement: 32.49 - 5.00 = 27.49, with the -5.00 shown again
  // on the line below it.
  const std::vector<std::string> attendu = {
      tirets_recap_gratuits_test,
      "* du 04-01-2025 au 05-01-2025 *",
      tirets_recap_gratuits_test,
      "--- Récapitulatif / Familles---",
      "A - Boissons........ -    25.00",
      "B - Epicerie........ -    10.00",
      filet_recap_gratuits_test,
      "Total de la période.      35.00",
      " ",
      // Tickets 1 and 3: the settlement is money received and the cash movement no ticket.
      "Tickets    2 / Moyenne    17.50",
      "",
      " ",
      "  4 x Espèces             32.49",
      "  2 x Carte Bleue         17.50",
      filet_recap_gratuits_test,
      "Total encaissements :     49.99",
      " ",
      "Entrées Caisse......      27.49",
      "Sorties Caisse......      -5.00",
      " ",
      "*******  Tva Collectée  *******",
      "Ht:    20.83  (20.00%)     4.17",
      "Ht:     9.48  (05.50%)     0.52",
      " ",
      "Crédits accordés....       0.00",
      "Règlement Crédits...      15.00",
  };
  EXPECT_EQ(recap("04-01-2025", "05-01-2025"), attendu);

  // A period whose first day comes after its last selects nothing.
  const std::vector<std::string> rien = recap("05-01-2025", "04-01-2025");
  // With no ticket there is nothing to divide by, so the average is left blank; modes that took
  // nothing get no line, yet the total still prints as 0.00.
  EXPECT_TRUE(contient(rien, "Tickets    0 / Moyenne "));
  EXPECT_FALSE(mentionne(rien, " x "));
  EXPECT_TRUE(contient(rien, "Total encaissements :      0.00"));
}

// No part is listed, so the whole 8.00 is what is left over, and it counts as one cash payment.
TEST_F(Recap, SeveralModesWithABlankTextAreCash) {
  ASSERT_GT(ecrit_journal({vente(1, "Pain", "A", 8), total(1, "#M#", 8, "")}), 0);
  const std::vector<std::string> l = recap("05-01-2025", "05-01-2025");
  EXPECT_TRUE(contient(l, "  1 x Espèces              8.00"));
  EXPECT_TRUE(contient(l, "Entrées Caisse......       8.00"));
}

// The 6.00 left after 10.00 - 4.00 by card goes to the third mode, whatever its label, not to the
// first one, which is a cheque here.
TEST_F(Recap, NoEspModeSendsTheRemainderToSlotThree) {
  ecrit_mode(1, "CHQ:Chèque");
  ecrit_mode(2, "CB :Carte Bleue");
  ecrit_mode(3, "TIR:Ticket Resto");
  // SetUp has already loaded the codes, so rewriting the modes takes effect for the report only
  // after this reload.
  ASSERT_TRUE(CAISSE::charge_codes_reglement().ok);
  ASSERT_GT(ecrit_journal({vente(1, "Pain", "A", 10), total(1, "#M#", 10, "CB 4.00|"), vente(2, "Pain", "A", 3),
                           total(2, "DIV", 3)}),
            0);
  const std::vector<std::string> l = recap("05-01-2025", "05-01-2025");
  EXPECT_TRUE(contient(l, "  1 x Carte Bleue          4.00"));
  EXPECT_TRUE(contient(l, "  1 x Ticket Resto         6.00"));
  // Mode 7 repeats "TIR": the seventh code, "DIV", is labelled by mode 8, the first to hold it.
  EXPECT_TRUE(contient(l, "  1 x Divers               3.00"));
}

class Gratuits : public RapportsTest {
 protected:
  // The answer to the detail question has to be registered before the report starts, because the
  // report asks it while running: Return asks for the detail, Escape for the totals alone.
  std::vector<std::string> gratuits(const std::string& debut, const std::string& fin, bool detail) {
    host->respond("form97", [this, detail](ui::Driver& d) {
      question = g.msg_texte;
      d.key(detail ? ui::vbKeyReturn : ui::vbKeyEscape);
    });
    g.date_debut_etat = debut;
    g.date_fin_etat = fin;
    IMP_LIST::edite_gratuits();
    return lignes_recues();
  }
  // Text of the dialog as it stood when the answer was given, kept so that a test can check what
  // was asked.
  std::string question;
};

// January holds one free item among lines that each break one condition: 3 x 2.50 = 7.50, of which
// 7.50 / 1.20 = 6.25 is before tax.
TEST_F(Gratuits, FreeItemsValuedAtTheSalePrice) {
  article("EAU", 2.5);
  // Builds a line that qualifies by default: price 0 and the reference of an existing article.
  // Each counter-example then changes a single trait.
  auto offert = [](int32_t ticket, const std::string& nom, const std::string& famille, double quantite,
                   const std::string& jour, const std::string& reference = "EAU") {
    LigneJournal j = le(vente(ticket, nom, famille, 0, "", "", reference), jour);
    j.l.quantite = static_cast<float>(quantite);
    return j;
  };
  LigneJournal mouvement = offert(8, "Mouvement", "SCA", 1, "04-01-2025");
  LigneJournal total_ref = le(total(8, "ESP", 0), "04-01-2025");
  // A total line of amount 0 with a valid reference still has to be left out: an article reference
  // alone does not make a free item.
  total_ref.l.reference = "EAU";
  ASSERT_GT(ecrit_journal({
                offert(7, "Eau offerte", "A", 3, "03-01-2025"),
                le(total(7, "ESP", 0), "03-01-2025"),
                // None of these is a free item.
                mouvement,
                offert(8, "-Remarque", "A", 1, "04-01-2025"),
                offert(8, "(Regl:CREDIT 0", "A", 1, "04-01-2025"),
                offert(8, "Inconnu", "A", 1, "04-01-2025", "XYZ"),
                offert(8, "Sans référence", "A", 1, "04-01-2025", ""),
                le(vente(8, "Vendu", "A", 2.5, "", "", "EAU"), "04-01-2025"),
                total_ref,
                // February: two tickets numbered 9 on two days.
                offert(9, "Eau", "B", 0.5, "01-02-2025"),
                offert(9, "Eau", "C", 2, "01-02-2025"),
                le(total(9, "ESP", 0), "01-02-2025"),
                offert(9, "Eau", "A", 1, "02-02-2025"),
                le(total(9, "ESP", 0), "02-02-2025"),
            }),
            0);

  const std::string filet22 = std::string(22, ' ') + "---------";
  EXPECT_EQ(gratuits("01-01-2025", "31-01-2025", false),
            (std::vector<std::string>{tirets_recap_gratuits_test, "      Edition des Gratuits", "  du 01-01-2025 au 31-01-2025", tirets_recap_gratuits_test,
                                      filet22, "Nb d'articles              3.00", filet22,
                                      "Valeur Totale TTC          7.50", " ", "*********  Dont Tva  **********",
                                      "Ht:     6.25  (20.00%)     1.25", " "}));
  EXPECT_EQ(question, "Voulez vous le détail des différents offerts ?");
  EXPECT_EQ(g.sous_titre_etat, " ");

  // A detail line is cut at 22 characters, which drops the 0.00 of the recorded price, and the
  // computed value of 9 characters takes its place, 31 in all.
  auto detail = [](const std::string& quantite, const std::string& valeur) {
    return txt::left(quantite + " x " + txt::pad_right(txt::pad_right("Eau", 21) + "      0.00", 40), 22) + valeur;
  };
  // The first four lines are the heading. Tickets are grouped by date and number, so the two
  // numbered 9 get a heading each. The half bottle reads 1 on its line, but it is worth 0.5 x 2.50
  // = 1.25 and the count stays exact: 0.5 + 2 + 1 = 3.50.
  const std::vector<std::string> fevrier = gratuits("01-02-2025", "28-02-2025", true);
  EXPECT_EQ(std::vector<std::string>(fevrier.begin() + 4, fevrier.begin() + 13),
            (std::vector<std::string>{"-- Ticket:01-02-2025 : 00009 --", detail("1", "     1.25"),
                                      detail("2", "     5.00"), "-- Ticket:02-02-2025 : 00009 --",
                                      detail("1", "     2.50"), filet22, "Nb d'articles              3.50", filet22,
                                      "Valeur Totale TTC          8.75"}));
  // B and C share no rate with A: C's rate is 0, its line has no tax.
  EXPECT_TRUE(contient(fevrier, "Ht:     2.08  (20.00%)     0.42"));
  // Each rate is worked out on its own sum: 1.25 / 1.055 = 1.18 for B, which leaves 0.07 of tax.
  EXPECT_TRUE(contient(fevrier, "Ht:     1.18  (05.50%)     0.07"));
  EXPECT_TRUE(contient(fevrier, "Ht:     5.00  (00.00%)     0.00"));
}

}  // namespace
