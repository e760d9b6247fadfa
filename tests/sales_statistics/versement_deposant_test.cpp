// A day holding a depositor's payout: its "(Regl:CREDIT:" line carries the amount paid out and a
// blank kind, and its ticket total the kind "ACH". Whoever reads the day's sold lines counts only
// the sale: the line kinds through the one test of a sold line, then the reports that sum them.
#include "common/datafiles/journal_records.h"
#include "common/dialogs/passe_journal.h"
#include "settings/sales_statistics/comparaison_ca.h"
#include "settings/sales_statistics/form269.h"
#include "settings/sales_statistics/form9.h"
#include "settings/sales_statistics/statjour.h"
#include "tests/sales_statistics/fixture.h"
#include "tests/support/journee_genres.h"

namespace {

class VersementDeposant : public StatistiquesVentes {
 protected:
  void SetUp() override {
    StatistiquesVentes::SetUp();
    CAIS_INI::ecrit_parametre(101, "Boissons");
    CAIS_INI::ecrit_parametre(40, "14-05-202414-05-2024");
    CAIS_INI::charge_familles();
    // 12.00 sold, then 25.00 paid out to a depositor.
    ecrit_journal({
        ligne("14-05-2024", "10:00", 12, "B", "", 1),
        ligne("14-05-2024", "10:00", 12, "ESP", "", 1, "T", ""),
        ligne("14-05-2024", "11:00", 25, "", "", 0, "L", "(Regl:CREDIT:25.00)"),
        ligne("14-05-2024", "11:00", 25, "ACH", "", 0, "T", "Total à règler      +   25.00 ACH"),
    });
  }
};

TEST_F(VersementDeposant, OnlyArticleLinesThatAreNoSettlementAreSold) {
  struct Cas {
    const char* type;
    const char* libelle;
    bool vendue;
  };
  for (const Cas c : {Cas{"L", "Article", true}, Cas{"L", "(Regl:CREDIT:25.00)", false},
                      Cas{"L", "(Regl:CREDIT", false}, Cas{"T", "Article", false}, Cas{"L", "(Remise)", true}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.libelle);
    const enr_journal_ventes l = ligne("14-05-2024", "10:00", 1, "A", "", 1, c.type, c.libelle);
    EXPECT_EQ(est_ligne_vendue(l), c.vendue);
    EXPECT_EQ(passe_journal::Ligne(l.encode()).vendue(), c.vendue);
  }
}

// What a line is, with the kind of its ticket's total: a settlement and a payout share their
// label and are told apart by "ACH"; a credit note is the line of its card.
TEST_F(VersementDeposant, EachLineKindFromTheOneFunction) {
  struct Cas {
    const char* type;
    const char* libelle;
    const char* reference;
    const char* total;
    GenreLigne genre;
  };
  for (const Cas c :
       {Cas{"L", "Pain", "PAIN", "ESP", GenreLigne::vente},
        Cas{"L", "(Regl:CREDIT:25.00)", "", "ACH", GenreLigne::paiement_deposant},
        Cas{"L", "(Regl:CREDIT:7.00)", "", "ESP", GenreLigne::reglement_credit},
        Cas{"L", "(Regl:CREDIT:7.00)", "", "", GenreLigne::reglement_credit},
        Cas{"L", "Avoir", "8888880000004", "ESP", GenreLigne::avoir},
        Cas{"T", "Total à régler", "", "ACH", GenreLigne::total}, Cas{" ", "", "", "", GenreLigne::autre}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.libelle + " " + c.total);
    enr_journal_ventes l = ligne("14-05-2024", "10:00", 1, "A", "", 1, c.type, c.libelle);
    l.reference = c.reference;
    EXPECT_EQ(genre_ligne(l, c.total), c.genre);
    EXPECT_EQ(passe_journal::Ligne(l.encode()).genre(c.total), c.genre);
    EXPECT_EQ(est_ligne_vendue(l), c.genre == GenreLigne::vente || c.genre == GenreLigne::avoir);
  }
}

// The day of every kind of line, line by line: what the line is with its ticket's total, whether
// the reports sum it as sold, whether the turnover comparison counts the ticket total; then ticket
// by ticket what it adds to the tickets and the takings.
TEST_F(VersementDeposant, EachLineOfADayOfEveryKindReadByTheLineReaders) {
  const std::vector<enr_journal_ventes> jour = journee_genres::lignes();
  struct Cas {
    GenreLigne genre;
    bool vendue;
    bool total_compte;  // comparaison_ca::Tickets
  };
  const std::vector<Cas> attendus = {
      {GenreLigne::vente, true, false},
      {GenreLigne::total, false, true},
      {GenreLigne::reglement_credit, false, false},
      {GenreLigne::total, false, false},  // a settlement's ticket
      {GenreLigne::paiement_deposant, false, false},
      {GenreLigne::total, false, false},  // a payout's ticket
      {GenreLigne::vente, true, false},
      {GenreLigne::avoir, true, false},
      {GenreLigne::total, false, true},
  };
  ASSERT_EQ(jour.size(), attendus.size());
  comparaison_ca::Tickets tickets;
  for (size_t i = 0; i < jour.size(); ++i) {
    SCOPED_TRACE(i + 1);
    size_t t = i;
    while (jour[t].type != "T") ++t;
    const std::string brut = jour[i].encode();
    const passe_journal::Ligne l(brut);
    EXPECT_EQ(l.genre(jour[t].code), attendus[i].genre);
    EXPECT_EQ(genre_ligne(jour[i], jour[t].code), attendus[i].genre);
    EXPECT_EQ(l.vendue(), attendus[i].vendue);
    EXPECT_EQ(tickets.compte(l), attendus[i].total_compte);
  }
  struct Ticket {
    bool compte;
    double chiffre;
  };
  const std::vector<Ticket> par_ticket = {{true, 12}, {false, 0}, {false, 0}, {true, 15}};
  VenteDuTicket v;
  size_t k = 0;
  for (const enr_journal_ventes& l : jour) {
    if (l.type != "T") {
      v.ligne(l.type, l.libelle);
      continue;
    }
    SCOPED_TRACE(l.num_ticket);
    ASSERT_LT(k, par_ticket.size());
    EXPECT_EQ(v.compte(), par_ticket[k].compte);
    EXPECT_DOUBLE_EQ(v.chiffre(l.montant), par_ticket[k].chiffre);
    v = VenteDuTicket();
    ++k;
  }
}

TEST_F(VersementDeposant, TheDayComparisonTheHitParadeAndTheHoursCountTheSaleAlone) {
  host->respond("statjour", [&](ui::Driver& d) {
    dates::Date jour;
    ASSERT_TRUE(dates::parse("14-05-2024", jour));
    statjour& f = ui::the<statjour>();
    f.change_jour(dates::day_number(jour));
    EXPECT_EQ(f.g1.text_matrix(statjour::rangee_cumul, 1), "12.00");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "0.00");  // family A, where a blank kind would count
    d.click("bt_prog", 0);
  });
  ui::the<statjour>().show_modal();

  host->respond("form9", [&](ui::Driver& d) {
    form9& f = ui::the<form9>();
    if (f.Check1.value() != ui::vbChecked) f.oui[0].user_click();
    f.analyse_hit_parade();
    // The direct sale alone, which makes the whole period.
    EXPECT_EQ(txt::trim(f.g1.text_matrix(1, 0)), "- Fam : B");
    EXPECT_EQ(f.g1.text_matrix(1, 4), "12.00");
    EXPECT_EQ(f.g1.text_matrix(1, 5), "100.00 %");
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");
    d.click("bt_prog", 0);
  });
  ui::the<form9>().show_modal();

  host->respond("form269", [&](ui::Driver& d) {
    form269& f = ui::the<form269>();
    f.Text1.set_text("14-05-2024");
    f.Text2.set_text("14-05-2024");
    f.analyse_horaires();
    EXPECT_EQ(f.g1.text_matrix(form269::rangee_cumul, form269::colonne_total), "12.00");
    EXPECT_EQ(f.g1.text_matrix(12, form269::colonne_total), "0.00");  // 11 o'clock, the payout's
    d.click("bt_prog", 0);
  });
  ui::the<form269>().show_modal();
}

}  // namespace
