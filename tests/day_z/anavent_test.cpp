// The sales list: rows of a period with their customer, summary, seller and delivery person,
// the delivery slot given once to old total lines, the assignments written in the journal with
// the seals still good, the ticket view, the payment icons and the guarded change of payment.
#include <gtest/gtest.h>

#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/dialogs/ch_perio.h"
#include "common/users/ch_utils.h"
#include "tests/day_z/fixture.h"
#include "till/day_closure/anavent.h"

namespace {

// Fixture with one customer and one invoice on file. The change of payment is replaced by a hook
// that notes the chosen journal line, so the guards can be tested without changing a payment.
class AnaventTest : public ClotureTest {
 protected:
  void SetUp() override {
    ClotureTest::SetUp();
    horloge(11, 10, 0);  // 11 March 2024
    // User n has his name in parameter 209 + n: 210 is user 01, Paul, and 216 is user 07, Sept.
    CAIS_INI::ecrit_parametre(210, "Paul");
    CAIS_INI::ecrit_parametre(216, "Sept");
    // Turns on the delivery option: with it, loading the list completes the marks of old total
    // lines.
    CAIS_INI::ecrit_parametre(31, "1");
    // A period left from January: the list must still open on the clock's day, and replace this
    // value only when a new period is confirmed.
    CAIS_INI::ecrit_parametre(40, "01-01-202431-01-2024");
    // The hook captures this fixture, which is why TearDown has to clear it before the object goes
    // away.
    anavent::modifie_reglement_ticket = [this] { changes.push_back(g.ligne_ticket_choisi); };
    // Customer 2, and the invoice of ticket 44.
    recfile::File clients(data.file(GES_CLI::nom_clients), enr_fiche::size);
    enr_fiche entete;
    entete.nb_fiches = 2;
    entete.write(clients, 1);
    enr_fiche c;
    c.nom = "MARTIN";
    c.adresse_1 = "2 place Basse";
    c.adresse_3 = "69001 LYON";
    // Record 1 holds the number of entries, so customer 2 is in record 3.
    c.write(clients, 3);
    // "0324" names the invoices of March 2024, the month of the tickets.
    recfile::File factures(data.file(CAISSE::nom_factures_periode("0324")), enr_fiche::size);
    enr_fiche fe;
    fe.nb_fiches = 1;
    fe.write(factures, 1);
    enr_fiche f;
    f.nom = "SOCIETE DURAND";
    f.adresse_3 = "13001 MARSEILLE";
    f.credit_max = "11-03-2024";
    // In an invoice record this field holds the ticket number and credit_max the date; the two
    // link the invoice to ticket 44.
    f.nb_fiches = 44;
    f.write(factures, 2);
  }
  void TearDown() override {
    anavent::modifie_reglement_ticket = nullptr;
    CAISSE::ferme_factures_periode();
    ClotureTest::TearDown();
  }
  std::vector<int32_t> changes;

  // Ticket 42, a cash movement, 43 of customer 2, 44 invoiced, and ticket 45 of another day;
  // lines 1 to 9.
  void journal_type() {
    LigneJournal client = le(total(43, "ESP", 5, "", "01"), "11-03-2024");
    // On a total line the quantity is the customer's number: 2 leads to MARTIN.
    client.l.quantite = 2;
    LigneJournal mouvement = le(total(0, "SCA", -50), "11-03-2024");
    mouvement.l.libelle = "Sortie de Caisse";
    // Positions count: total lines stand at 3, 6, 7 and 9, and the cash movement at 4, between two
    // tickets. Ticket 44 has a total but no sale.
    ASSERT_EQ(ecrit_journal({le(vente(42, "Café", "A", 12.5), "11-03-2024"), le(vente(42, "Thé", "A", 7.5), "11-03-2024"),
                             le(total(42, "#M#", 20, "CB 12.50|ESP7.50|", "0102:000012 §"), "11-03-2024"),
                             mouvement, le(vente(43, "Pain", "A", 5), "11-03-2024"), client,
                             le(total(44, "CB ", 9, "", "07"), "11-03-2024"),
                             le(vente(45, "Vin", "A", 8), "10-03-2024"), le(total(45, "CHQ", 8), "10-03-2024")}),
              9);
  }
  void sur_ecran(const std::function<void(anavent&, ui::Driver&)>& action) {
    host->respond("anavent", [&](ui::Driver& d) {
      action(ui::the<anavent>(), d);
      // `action` may have closed the form itself; clicking "Fin" is then no longer possible.
      if (ui::the<anavent>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<anavent>().show_modal();
  }
  static int rangees(const anavent& s) {
    // The list is filled up with empty rows; a ticket's row is known by column 14, the journal
    // line of its total. Row 0 is the heading.
    int n = 0;
    for (int r = 1; r < s.g1.rows(); ++r) n += !s.g1.text_matrix(r, 14).empty();
    return n;
  }
  void choisit_utilisateur(const std::string& marque_attendue, const std::string& reponse) {
    host->respond("ch_utils", [=](ui::Driver& d) {
      // The chooser receives "#K#" and the current user on two characters, blanks if none is set.
      // It answers with number and name, or with an empty text when cancelled.
      EXPECT_EQ(g.texte_travail, marque_attendue);
      EXPECT_EQ(g.mode_choix_operateur, 7420);
      g.texte_travail = reponse;
      d.form().unload();
    });
  }
};

TEST(AnaventIcones, CodeDeReglement) {
  g.codes_reglement = "===ESP/TR /CB /CRE/";
  // The icon follows the code, not its place in the list above: "CB " is third there but has icon
  // 0. Codes with no icon of their own, "#M#" among them, get 3.
  const std::pair<const char*, int> cas[] = {{"CB ", 0}, {"TR ", 1}, {"ESP", 2}, {"CHQ", 3}, {"AUT", 3}, {"#M#", 3}};
  for (const auto& [code, icone] : cas) EXPECT_EQ(anavent::icone_reglement(code), icone) << code;
}

TEST_F(AnaventTest, ListeDeLaPeriode) {
  journal_type();
  sur_ecran([&](anavent& s, ui::Driver& d) {
    EXPECT_EQ(d.form().caption(), "Attribution des ventes et des règlement des livreurs");
    EXPECT_EQ(s.Text1.text(), "11-03-2024");
    ASSERT_EQ(rangees(s), 3);
    // Twenty rows plus one per ticket; a period without tickets leaves the twenty.
    EXPECT_EQ(s.g1.rows(), 23);
    // Ticket 42 names no customer, 43 gives its account, and 44 takes the name from its invoice.
    const char* clients[] = {"", "Client sans compte", "MARTIN 69001 LYON", "SOCIETE DURAND"};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.g1.text_matrix(r, 2), clients[r]) << r;
    EXPECT_EQ(s.g1.text_matrix(3, 13), "11-03-2024:00001");
    // Cash movements neither show nor join a summary.
    EXPECT_EQ(s.g1.text_matrix(1, 3), "Café                 /Thé                  /");
    EXPECT_EQ(s.g1.text_matrix(2, 3), "Pain                 /");
    // Only the sale without an account carries a picture in the customer column.
    EXPECT_NE(s.g1.cell_picture(1, 2), nullptr);
    EXPECT_EQ(s.g1.cell_picture(2, 2), nullptr);
    EXPECT_EQ(s.g1.text_matrix(1, 4), "Paul");
    EXPECT_EQ(s.g1.text_matrix(3, 4), "Sept");
    EXPECT_EQ(s.g1.text_matrix(1, 6), "20.00");
    EXPECT_EQ(s.g1.text_matrix(1, 14), "3");
  });
  // The delivery slot, given once: later loads leave the record alone.
  EXPECT_EQ(ligne(3).marques, txt::pad_right("0102:000012:  : §", 56));
  // A short mark is first filled with blanks up to character 11, so the slot falls in the same
  // place.
  EXPECT_EQ(ligne(6).marques, txt::pad_right("01         :  :", 56));
  const std::string apres = brut_journal(3);
  sur_ecran([](anavent&, ui::Driver&) {});
  // The raw record is compared: a second insertion would shift the marks again and change the
  // sealed line.
  EXPECT_EQ(brut_journal(3), apres);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());

  // Without the option: no slot written, no delivery column.
  CAIS_INI::ecrit_parametre(31, "0");
  const std::string avant = brut_journal(9);
  sur_ecran([&](anavent& s, ui::Driver& d) {
    s.Text1.set_text("10-03-2024");
    CAIS_INI::ecrit_parametre(40, "10-03-202410-03-2024");
    host->respond("ch_perio", [](ui::Driver& p) {
      g.texte_travail = "10-03-202410-03-2024";
      p.form().unload();
    });
    d.click("Label8");
    ASSERT_EQ(rangees(s), 1);
    EXPECT_EQ(s.g1.text_matrix(1, 1), "45");
    EXPECT_EQ(s.g1.text_matrix(1, 5), "");
  });
  EXPECT_EQ(brut_journal(9), avant);
}

TEST_F(AnaventTest, PeriodeSansTicketEtChoixAnnule) {
  journal_type();
  sur_ecran([&](anavent& s, ui::Driver& d) {
    // Cancelling must leave the displayed dates, the saved period and the rows as they were.
    host->respond("ch_perio", [](ui::Driver&) { ui::the<ch_perio>().annule(); });
    d.click("Label8");
    EXPECT_EQ(s.Text1.text(), "11-03-2024");
    EXPECT_EQ(CAIS_INI::lit_parametre(40), "01-01-202431-01-2024");
    EXPECT_EQ(rangees(s), 3);
    host->respond("ch_perio", [](ui::Driver& p) {
      g.texte_travail = "01-02-202429-02-2024";
      p.form().unload();
    });
    d.click("Label8");
    EXPECT_EQ(s.Text2.text(), "29-02-2024");
    EXPECT_EQ(s.g1.rows(), 20);
    EXPECT_EQ(s.g1.top_row(), 1);
    EXPECT_EQ(rangees(s), 0);
  });
  // The confirmed period is saved even though it holds no ticket.
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "01-02-202429-02-2024");
}

TEST_F(AnaventTest, VendeurEtLivreur) {
  journal_type();
  sur_ecran([&](anavent& s, ui::Driver&) {
    // Column 5 is the delivery person and column 4 the seller. The slot of ticket 42 is still
    // blank, hence the two blanks after "#K#".
    choisit_utilisateur("#K#  ", "07 : Sept");
    s.g1.click_cell(1, 5);
    EXPECT_EQ(s.g1.text_matrix(1, 5), "Sept");
    choisit_utilisateur("#K#01", "03 : Martine");
    s.g1.click_cell(1, 4);
    EXPECT_EQ(s.g1.text_matrix(1, 4), "Martine");
    // Cancelled: nothing changes.
    choisit_utilisateur("#K#03", "");
    s.g1.click_cell(1, 4);
    EXPECT_EQ(s.g1.text_matrix(1, 4), "Martine");
    // A heading or an empty row does nothing.
    s.g1.click_cell(0, 4);
    s.g1.click_cell(10, 4);
  });
  EXPECT_EQ(host->pending_responders("ch_utils"), 0);
  // Seller 03 and delivery person 07 are in place, while the 02 and the rest of the mark between
  // them are unchanged.
  EXPECT_EQ(ligne(3).marques, txt::pad_right("0302:000012:07: §", 56));
  // Both assignments rewrote a sealed line, so the seals must have been redone along with it.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
}

TEST_F(AnaventTest, VueDuTicket) {
  journal_type();
  std::vector<std::vector<std::string>> vues;
  // Registered with -1, this one responder serves the three views opened below.
  host->respond("ticv", [&](ui::Driver& t) {
    vues.emplace_back();
    const ui::ListBox& l = ressources().listvirt;
    for (int i = 0; i < l.list_count(); ++i) vues.back().push_back(l.list(i));
    t.form().unload();
  }, -1);
  sur_ecran([&](anavent& s, ui::Driver&) {
    // Column 8 opens the ticket's view.
    for (int r = 1; r <= 3; ++r) s.g1.click_cell(r, 8);
  });
  ASSERT_EQ(vues.size(), 3u);
  const std::string regle(31, '-');
  // No customer, so the view starts with the rule. The closing lines split the 20.00 of "#M#" into
  // 12.50 by CB and 7.50 by ESP, as the payment detail gives them.
  EXPECT_EQ(vues[0], (std::vector<std::string>{regle, "Date : 11-03-2024      N° 00042", regle,
                                                txt::pad_right(vente(42, "Café", "A", 12.5).l.libelle, 32),
                                                txt::pad_right(vente(42, "Thé", "A", 7.5).l.libelle, 32),
                                                std::string(23, ' ') + std::string(10, '-'),
                                                txt::left(total(42, "#M#", 20).l.libelle, 30), "",
                                                "     12.50 règlés par CB ", "      7.50 règlés par ESP"}));
  // The customer's second address line is empty and takes no line: the town comes right after the
  // street.
  EXPECT_EQ(std::vector<std::string>(vues[1].begin(), vues[1].begin() + 4),
            (std::vector<std::string>{txt::pad_right("MARTIN", 32), txt::pad_right("2 place Basse", 32),
                                      txt::pad_right("69001 LYON", 32), regle}));
  // The heading comes from the invoice, which has no street here, so the name is followed directly
  // by the town.
  EXPECT_EQ(std::vector<std::string>(vues[2].begin(), vues[2].begin() + 3),
            (std::vector<std::string>{txt::pad_right("SOCIETE DURAND", 32), txt::pad_right("13001 MARSEILLE", 32), regle}));
}

TEST_F(AnaventTest, ReglementGardeParLaCloture) {
  journal_type();
  // Parameter 5 holds the last closed day; the ticket is of that very day, so it counts as closed.
  CAIS_INI::ecrit_parametre(5, "11-03-2024");
  sur_ecran([&](anavent& s, ui::Driver&) {
    repond("Vous ne pouvez pas modifier une date cloturée !", 0);
    s.g1.click_cell(1, 7);
  });
  EXPECT_TRUE(changes.empty());
  // Closed up to the 10th only: tickets of the 11th can be changed again, after a question.
  CAIS_INI::ecrit_parametre(5, "10-03-2024");
  sur_ecran([&](anavent& s, ui::Driver&) {
    // Button 7 declines and 6 accepts; only the second may reach the hook.
    repond("ON|Voulez vous modifier le mode de réglement de ce ticket ?", 7);
    s.g1.click_cell(2, 7);
    EXPECT_TRUE(changes.empty());
    repond("ON|Voulez vous modifier le mode de réglement de ce ticket ?", 6);
    s.g1.click_cell(2, 7);
  });
  EXPECT_EQ(changes, std::vector<int32_t>{6});
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

}  // namespace
