// The split screen as the cashier uses it: opening on a recorded ticket, a transfer by clicks, a
// payment by one click on a mode, "Diviser", the credit refusal and "Valider" writing both the
// store and the ticket's payment; a drop on the detail frame hides it.
#include <deque>

#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "tests/documents/fixture.h"
#include "common/framework/form97.h"
#include "tests/support/reponses_message.h"
#include "till/journals/reglement_ticket.h"
#include "till/sales_companions/sepatic.h"

namespace {

// Plays a cashier's clicks on the split screen for ticket 42 of 20-12-2014, whose three lines
// total 15.00. The fixture writes the journal and puts the date and number in g.titre_dialogue,
// from which the screen finds its ticket. Each scripted handler runs inside show_modal, so checks
// within it see the open form and checks after it see what was stored. The helper below dates a
// journal line and sets the quantity on "L" lines only, leaving the total line's alone.
LigneJournal le(LigneJournal j, float quantite = 1) {
  j.l.date = "20-12-2014";
  if (j.l.type == "L") j.l.quantite = quantite;
  return j;
}

class Sepatic : public DocumentsTest {
 protected:
  // Parameter 5 is the closing date: set before the ticket's day, it leaves the ticket open to a
  // write-back. All rights are granted, so no test here is stopped by a missing one.
  void SetUp() override {
    DocumentsTest::SetUp();
    ASSERT_TRUE(CAISSE::ouvre_journal());
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "01-12-2014"));
    g.droits_utilisateur = std::string(60, '1');
    // Four "Pain" for 6.00 give a unit of 1.50, the amount the transfers below move. The marks on
    // the total line hold table 012 and 4 covers.
    ecrit_journal({le(vente(42, "Café", "A", 4)), le(vente(42, "Croissant", "B", 5)),
                   le(vente(42, "Pain", "A", 6), 4), le(total(42, "XXX", 15, "", "#N012 4"))});
    g.titre_dialogue = "20-12-2014:00042";
  }
  // The mode grid has two blocks of six rows, starting at columns 0 and 3: the mode at index 7 is
  // at row 1, column 3. An unknown code fails the test and leaves rang unchanged.
  int colonne_mode(const std::string& code, int& rang) {
    const auto codes = sous_tickets::codes_modes();
    for (int m = 0; m < sous_tickets::nb_modes; ++m)
      if (codes[m] == code) {
        rang = m % 6;
        return m < 6 ? 0 : 3;
      }
    ADD_FAILURE() << code;
    return 0;
  }
  void repond() { testsupport::repond_messages(*host, messages, boutons); }
  std::vector<std::string> messages;
  std::deque<int> boutons;
};

TEST_F(Sepatic, ATransferAPaymentAndValider) {
  repond();
  int rang_cb = 0;
  const int col_cb = colonne_mode("CB ", rang_cb);
  host->respond("sepatic", [&](ui::Driver& d) {
    auto& f = static_cast<sepatic&>(d.form());
    EXPECT_EQ(f.g1.rows(), 15);
    EXPECT_EQ(f.g1.text_matrix(3, 2), "6.00 ");
    EXPECT_EQ(f.g1.text_matrix(4, 1), "");
    EXPECT_EQ(f.montant_ticket.caption(), "15.00 ");
    EXPECT_EQ(f.num_table.caption(), "012");
    EXPECT_EQ(f.nb_couverts.caption(), "4");
    // Row 3, one unit (1.50), to sub-ticket 2.
    d.click_cell("g1", 3, 1);
    // A transfer takes two clicks: the one on the ticket's line opens it with one unit proposed,
    // the one on a sub-ticket's row completes and closes it.
    ASSERT_TRUE(f.transfert_ouvert());
    EXPECT_EQ(f.montant_choix[1].caption(), "1.50");
    d.click_cell("g2", 2, 1);
    EXPECT_FALSE(f.transfert_ouvert());
    // A share is noted as the line number on three digits, then the amount.
    EXPECT_EQ(f.g2.text_matrix(2, 10), "[003:1.50]");
    EXPECT_EQ(f.g2.text_matrix(2, 1), "1.50");
    EXPECT_EQ(f.g2.text_matrix(2, 4), "1 Repas Complet");
    EXPECT_EQ(f.g8.text_matrix(1, 7), "[003:1.50]");
    // Paid by one click on "CB ".
    d.click_cell("g2", 2, 2);
    ASSERT_TRUE(f.Frame2.visible());
    // The click on the mode allocates the whole 1.50; button 5 then validates the frame and closes
    // it.
    d.click_cell("g3", rang_cb, col_cb);
    d.click("bt_prog", 5);
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.g2.text_matrix(2, 11), "[CB |1.50]");
    EXPECT_EQ(f.g2.text_matrix(2, 3), "1.50");
    EXPECT_NE(f.g2.cell_picture(2, 2), nullptr);
    // A drop onto the detail frame hides it.
    d.drag_drop("g8", 0, "Frame3", 0);
    EXPECT_FALSE(f.Frame3.visible());
    d.click("bt_prog", 0);
  });
  ui::the<sepatic>().show_modal();
  // The stored text gives the sub-ticket number, its shares, its payments and its label, all
  // within one pair of braces.
  EXPECT_EQ(sous_tickets::cherche_storage("20-12-2014", "42"), "{02-[003:1.50][CB |1.50]1 Repas Complet}");
  // 1.50 of 15.00 paid: the ticket stays pending.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], sous_tickets::texte_incomplet);
}

// A write-back refused (the ticket's day is closed): the store keeps no payment the ticket does
// not carry.
TEST_F(Sepatic, ARefusedWriteBackLeavesNoPaymentInTheStore) {
  repond();
  // The closing date now lies after the ticket's day, so the same clicks as in the previous test
  // end in a refusal.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "31-12-2014"));
  int rang_cb = 0;
  const int col_cb = colonne_mode("CB ", rang_cb);
  host->respond("sepatic", [&](ui::Driver& d) {
    d.click_cell("g1", 3, 1);
    d.click_cell("g2", 2, 1);
    d.click_cell("g2", 2, 2);
    d.click_cell("g3", rang_cb, col_cb);
    d.click("bt_prog", 5);
    d.click("bt_prog", 0);
  });
  ui::the<sepatic>().show_modal();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], reglement_ticket::texte_date_cloturee);
  EXPECT_EQ(sous_tickets::cherche_storage("20-12-2014", "42").find("[CB |"), std::string::npos);
}

TEST_F(Sepatic, DiviserAskedForTheNumberOfPersons) {
  host->respond("sepatic", [&](ui::Driver& d) {
    auto& f = static_cast<sepatic&>(d.form());
    g.msg_texte.clear();
    // The answers are scripted one by one, in the order the boxes appear, because the first box
    // needs a number typed into it before button 6.
    host->respond("form97", [](ui::Driver& m) {
      static_cast<form97&>(m.form()).Text2.set_text("3");
      m.click("bt_prog", 6);
    });
    d.click("bt_prog", 4);
    // 15.00 between three persons is 5.00 each, noted #A# because the share is an amount and not a
    // line of the ticket.
    EXPECT_EQ(f.g2.text_matrix(1, 10), "[#A#:5.00]");
    EXPECT_EQ(f.g2.text_matrix(3, 10), "[#A#:5.00]");
    EXPECT_EQ(f.a_diviser.caption(), "0.00 ");
    EXPECT_EQ(f.deja_divise.caption(), "15.00 ");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "");
    host->respond("form97", [](ui::Driver& m) {
      static_cast<form97&>(m.form()).Text2.set_text("31");
      m.click("bt_prog", 6);
    });
    host->respond("form97", [&](ui::Driver& m) {
      EXPECT_EQ(g.msg_texte, sous_tickets::texte_division_trop);
      m.key(ui::vbKeyReturn);
    });
    d.click("bt_prog", 4);
    // 31 persons are refused, and the earlier division by three must survive the refusal.
    EXPECT_EQ(f.g2.text_matrix(1, 10), "[#A#:5.00]");
    host->respond("form97", [](ui::Driver& m) { m.click("bt_prog", 6); });
    d.click("bt_prog", 1);  // Annuler, confirmed
  });
  ui::the<sepatic>().show_modal();
  EXPECT_EQ(sous_tickets::cherche_storage("20-12-2014", "42"), "");
}

TEST_F(Sepatic, ACreditTicketIsRefused) {
  repond();
  // The "(Regl:CREDIT" label is what marks the ticket as a credit one. No answer is scripted for
  // the screen itself, since it must not stay loaded.
  ecrit_journal({le(vente(43, "(Regl:CREDIT:5", "A", 0)), le(total(43, "CRE", 0))});
  g.titre_dialogue = "20-12-2014:43";
  ui::the<sepatic>().show_modal();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], sous_tickets::texte_credit);
  EXPECT_FALSE(ui::the<sepatic>().loaded());
  EXPECT_EQ(sous_tickets::cherche_storage("20-12-2014", "43"), "");
}

}  // namespace
