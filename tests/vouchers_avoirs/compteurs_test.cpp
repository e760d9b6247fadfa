// The customer's visit and loyalty counters: a ticket added, a ticket taken off and the last
// visit found again in the journal; excluded customers, the loyalty credit in use, the bounds of
// the counter and of the customer number.
#include <gtest/gtest.h>

#include "common/datafiles/GES_CLI.h"
#include "tests/ticket_journal/fixture.h"
#include "till/vouchers/boncadoimp.h"

namespace {

// Adds tickets to customer 3 and takes them off again through boncadoimp, then reads the
// customer's record back by column. Every test starts from a new customer without counters, at a
// fixed date of 17-12-2026. The two calls are meant to mirror each other, except that taking a
// ticket off has to look in the journal for the visit before it. The loyalty credit flag is a
// global that the calls consult, so it is reset before and after each test.
class Compteurs : public TicketsTest {
 protected:
  void SetUp() override {
    TicketsTest::SetUp();
    g.format_montant = "0.00";
    g.credit_fidelite_utilise = 0;
    dates::set_clock([] { return dates::DateTime{{2026, 12, 17}, 10, 0, 0}; });
    client(3, "Martin", "Lyon");
  }
  void TearDown() override {
    g.credit_fidelite_utilise = 0;
    TicketsTest::TearDown();
  }
  static enr_fiche fiche() { return GES_CLI::lit_fiche_client(3); }
  static void change(const std::function<void(enr_fiche&)>& f) {
    GES_CLI::modifie_fiche_client(3, [&](enr_fiche& c) {
      f(c);
      return true;
    });
  }
};

TEST_F(Compteurs, PremierTicketDUnNouveauClient) {
  ASSERT_TRUE(boncadoimp::enregistre_utilisation_carte("3", "12.50", "3", "12.50"));
  const enr_fiche f = fiche();
  // The columns in order: 11 first visit, 21 number of tickets, 31 purchases, 41 last visit and 51
  // its amount, 61 loyalty total, 86 points. On a first ticket both dates are the same day and the
  // three amounts are equal.
  const std::string attendu = std::string(10, ' ') + "17-12-2026" + txt::pad_right("1", 10) + txt::pad_right("12.50", 10) +
                              "17-12-2026" + txt::pad_right("12.50", 10) + txt::pad_right("12.50", 10) +
                              std::string(15, ' ') + txt::pad_right("3", 8);
  EXPECT_EQ(txt::left(f.zone_compte, 93), attendu);
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#01#");
  // The customer record held in memory must follow the file.
  EXPECT_EQ(txt::left(g.fiche_client.zone_compte, 93), attendu);
}

TEST_F(Compteurs, ExcluOuCreditFideliteUtilise) {
  change([](enr_fiche& f) { f.exclusion_fidelite = "#E#"; });
  const std::string avant = testsupport::read_all(data.file(GES_CLI::nom_clients));
  ASSERT_TRUE(boncadoimp::enregistre_utilisation_carte("3", "12.50", "3", "12.50"));
  // For an excluded customer the call succeeds but leaves the whole file as it was.
  EXPECT_EQ(testsupport::read_all(data.file(GES_CLI::nom_clients)), avant);

  change([](enr_fiche& f) {
    f.exclusion_fidelite = "";
    f.zone_longue = "#07#";
    ecrit_sous_champ(f.zone_compte, compte_fiche::cumul_fidelite, "9.00");
  });
  g.credit_fidelite_utilise = 1;
  ASSERT_TRUE(boncadoimp::enregistre_utilisation_carte("3", "12.50", "0", "12.50"));
  const enr_fiche f = fiche();
  // With the loyalty credit in use, the visit counter and the loyalty total stand still while the
  // number of tickets still goes up.
  EXPECT_EQ(txt::left(f.zone_longue, 4), "#07#");
  EXPECT_EQ(txt::mid(f.zone_compte, 61, 10), "9.00      ");
  EXPECT_EQ(txt::mid(f.zone_compte, 21, 10), "1         ");
  EXPECT_EQ(txt::mid(f.zone_compte, 86, 8), "        ");  // no points earned: the column is left
}

TEST_F(Compteurs, CompteurDeVisitesBorne) {
  struct Cas {
    std::string avant;
    bool ajoute;
    std::string apres;
  };
  // The counter has two digits: it stops at 99 going up and at 00 going down. A blank counter is
  // taken as zero, so a removal writes "#00#".
  const Cas cas[] = {{"#98#", true, "#99#"}, {"#99#", true, "#99#"}, {"#05#", false, "#04#"},
                     {"#00#", false, "#00#"}, {"    ", false, "#00#"}};
  for (const Cas& c : cas) {
    change([&](enr_fiche& f) { f.zone_longue = c.avant; });
    if (c.ajoute) boncadoimp::enregistre_utilisation_carte("3", "1.00", "0", "1.00");
    else boncadoimp::recalcule_utilisation_carte("3", "1.00", "0", "1.00");
    EXPECT_EQ(txt::left(fiche().zone_longue, 4), c.apres) << c.avant;
  }
}

TEST_F(Compteurs, RetraitDuSeulTicketPuisDerniereVisiteRetrouvee) {
  ASSERT_TRUE(boncadoimp::enregistre_utilisation_carte("3", "12.50", "3", "12.50"));
  ASSERT_TRUE(boncadoimp::recalcule_utilisation_carte("3", "12.50", "3", "12.50"));
  enr_fiche f = fiche();
  EXPECT_EQ(txt::mid(f.zone_compte, 21, 10), "0         ");
  EXPECT_EQ(txt::mid(f.zone_compte, 31, 10), "0.00      ");
  // The journal holds no ticket of this customer, so the last visit and its amount are blanked.
  EXPECT_EQ(txt::mid(f.zone_compte, 41, 20), std::string(20, ' '));
  EXPECT_EQ(txt::mid(f.zone_compte, 11, 10), "17-12-2026");  // the first visit stays
  EXPECT_EQ(txt::mid(f.zone_compte, 86, 8), "0       ");

  // An older ticket of the customer and a newer one of someone else.
  std::vector<LigneJournal> mien = ticket(40, "02-12-2026", "ESP", 8.40);
  // The customer number is in the quantity of the total line, which is the ticket's second line.
  mien[1].l.quantite = 3;
  std::vector<LigneJournal> autre = ticket(41, "03-12-2026", "ESP", 9.00);
  autre[1].l.quantite = 4;
  ASSERT_GT(ecrit_journal(mien), 0);
  ASSERT_GT(ecrit_journal(autre), 0);
  ASSERT_TRUE(boncadoimp::enregistre_utilisation_carte("3", "5.00", "0", "5.00"));
  // The search must pass over customer 4's later ticket of 9.00 and stop at customer 3's of 8.40.
  ASSERT_TRUE(boncadoimp::recalcule_utilisation_carte("3", "5.00", "0", "5.00"));
  f = fiche();
  EXPECT_EQ(txt::mid(f.zone_compte, 41, 20), "02-12-2026" + txt::pad_right("8.40", 10));
}

TEST_F(Compteurs, NumeroHorsDuFichierNeChangeRien) {
  const std::string avant = testsupport::read_all(data.file(GES_CLI::nom_clients));
  // Zero, a negative number, one past the last customer and a text that is no number. The calls
  // still return true, so true does not prove that a customer was updated.
  for (const char* n : {"0", "-1", "4", "abc"}) {
    EXPECT_TRUE(boncadoimp::enregistre_utilisation_carte(n, "12.50", "3", "12.50")) << n;
    EXPECT_TRUE(boncadoimp::recalcule_utilisation_carte(n, "12.50", "3", "12.50")) << n;
  }
  EXPECT_EQ(testsupport::read_all(data.file(GES_CLI::nom_clients)), avant);
}

}  // namespace
