// The deliveries recap: the tickets of one deliverer or of all, the customer cells, the
// commission of each setting, an empty period and a long list, the print, the export, the period
// kept at exit and today's analysis.
#include "settings/sales_statistics/form69.h"

#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "tests/sales_statistics/fixture.h"

namespace {

// Runs the deliveries screen form69 through the headless host over a journal written line by line,
// then reads its grid, its printed texts and its export back. Each test writes the parameters and
// the tickets first, opens the screen with `ecran`, and works inside the callback: `analyse` sets
// the period and the deliverer and fills the grid, and `rangee` returns a row to compare whole.
// Parameter 58 sets the commission, and parameter 40 carries the period from one opening to the
// next.
class RecapLivraisons : public StatistiquesVentes {
 protected:
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::function<void(form69&, ui::Driver&)>& geste) {
    // The responder must be in place before `show_modal`, which comes back once "Fin" has been
    // clicked. Capturing by reference holds because `geste` outlives that call. The pending count
    // of 0 afterwards proves that the screen was shown, so the checks inside `geste` did run.
    host->respond("form69", [&](ui::Driver& d) {
      geste(ui::the<form69>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<form69>().show_modal();
    EXPECT_EQ(host->pending_responders("form69"), 0);
  }
  // A ticket's total line of `livreur` (the details' characters 13-14) for `client`.
  static enr_journal_ventes ticket(const std::string& date, double montant, const std::string& livreur,
                                   double client = 0, const std::string& type = "T") {
    // The customer's number travels in the line's quantity, the sixth argument of `ligne`; 0 is
    // the counter customer, listed as "Fiche Comptoir".
    enr_journal_ventes l = ligne(date, "12:30", montant, "   ", "", client, type, "Total");
    // Eleven blanks and the colon fill characters 1 to 12, so a two-character `livreur` lands on
    // 13 and 14. A shorter text would shift what follows it.
    l.marques = std::string(11, ' ') + ":" + livreur + " ";
    return l;
  }
  static void analyse(form69& f, int livreur, const std::string& debut = "01-05-2024",
                      const std::string& fin = "31-05-2024") {
    f.Text1.set_text(debut);
    f.Text2.set_text(fin);
    // The index picked is the deliverer's number, since entry 0 stands for all of them.
    f.Combo1.pick(livreur);
    f.analyse_livraisons();
  }
  static std::vector<std::string> rangee(const form69& f, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < form69::colonnes; ++c) v.push_back(f.g1.text_matrix(r, c));
    return v;
  }
};

TEST_F(RecapLivraisons, OneDeliverersTicketsWithCommissionAndTotals) {
  CAIS_INI::ecrit_parametre(58, "P5");
  CAIS_INI::ecrit_parametre(212, "Paul");
  // One line of the four counts: 99 belongs to another deliverer, 8 falls in June and 7 is not a
  // total line. Hence 40.00, and 5 % of it, 2.00.
  ecrit_journal({ticket("14-05-2024", 40, "03"), ticket("14-05-2024", 99, "04"), ticket("14-06-2024", 8, "03"),
                 ticket("14-05-2024", 7, "03", 0, "L")});
  ecran([this](form69& f, ui::Driver&) {
    EXPECT_EQ(f.Combo1.list_count(), 21);
    EXPECT_EQ(f.Combo1.list(0), "-- : Tous les livreurs");
    EXPECT_EQ(f.Combo1.list(3), "03 : Paul                ");
    analyse(f, 3);
    EXPECT_EQ(rangee(f, 0), (std::vector<std::string>{"Livreur", "Date", "Heure", "Client", "Categ", "TTC", "Comm.",
                                                        "Montant"}));
    EXPECT_EQ(rangee(f, 1), (std::vector<std::string>{"03", "14-05-2024", "12:30", "Fiche Comptoir", " ", "40.00", "5 %",
                                                        "2.00"}));
    // The separator follows the last ticket and "Cumul" follows the separator: with n tickets they
    // are rows n + 1 and n + 2.
    EXPECT_EQ(rangee(f, 2), std::vector<std::string>(8, std::string(100, '_')));
    EXPECT_EQ(rangee(f, 3), (std::vector<std::string>{"", "Cumul", "", "", "", "40.00", "", "2.00"}));
    EXPECT_EQ(f.g1.rows(), form69::rangees_depart);
    EXPECT_TRUE(messages.empty());
  });
}

TEST_F(RecapLivraisons, AllDeliverersCustomersAndCommissions) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche client;
  client.code = "0002";
  client.nom = " Dupont ";
  client.adresse_3 = "75001 Paris ";
  client.categorie = "VIP";
  // Customer 2 is stored in record 3, one past its number. The blanks around the name and the
  // address must disappear when the two are joined in the Client cell.
  ASSERT_TRUE(client.write(GES_CLI::fichier_clients(), 3));
  // Only tickets taken out by a deliverer: no counter sale, no cash movement, no code out of
  // range.
  ecrit_journal({ticket("14-05-2024", 10, "01", 2), ticket("15-05-2024", 20, "20", 9), ticket("15-05-2024", 30, "  "),
                 ticket("15-05-2024", 40, "00"), ticket("15-05-2024", 50, "21"), ticket("15-05-2024", 60, "1 ")});
  struct Cas {
    const char* parametre;
    const char* libelle;
    const char* commissions[2];
    const char* cumul;
  };
  // "F" gives a fixed amount for each ticket, 2 x 3.50 = 7.00; "P" gives a percentage, 10 % of 10
  // and of 20 = 3.00. A zero rate, another letter or an empty setting leaves the cells blank and
  // the cumul at 0.00.
  const Cas cas[] = {
      {"F3.50", "Forfait", {"3.50", "3.50"}, "7.00"}, {"P10", "10 %", {"1.00", "2.00"}, "3.00"},
      {"P0", "", {"", ""}, "0.00"},                    {"X5", "", {"", ""}, "0.00"},
      {"", "", {"", ""}, "0.00"},
  };
  ecran([&](form69& f, ui::Driver&) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.parametre);
      // The setting changes while the screen stays open, so each analysis has to take the new
      // value.
      CAIS_INI::ecrit_parametre(58, c.parametre);
      analyse(f, 0);
      EXPECT_EQ(rangee(f, 1), (std::vector<std::string>{"01", "14-05-2024", "12:30", "Dupont 75001 Paris", "VIP", "10.00",
                                                          c.libelle, c.commissions[0]}));
      // A customer beyond the file: blank cells.
      EXPECT_EQ(rangee(f, 2), (std::vector<std::string>{"20", "15-05-2024", "12:30", "", "", "20.00", c.libelle,
                                                          c.commissions[1]}));
      EXPECT_EQ(rangee(f, 4), (std::vector<std::string>{"", "Cumul", "", "", "", "30.00", "", c.cumul}));
    }
  });
}

TEST_F(RecapLivraisons, NothingListedAndALongList) {
  // With the header, the separator and "Cumul", 51 tickets reach row 53, which makes the grid grow
  // past its starting rows.
  std::vector<enr_journal_ventes> tickets(51, ticket("14-05-2024", 1, "02"));
  ecrit_journal(tickets);
  ecran([&](form69& f, ui::Driver&) {
    analyse(f, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Pas de livraison !"});
    EXPECT_EQ(rangee(f, 1), std::vector<std::string>(8, std::string(100, '_')));
    EXPECT_EQ(rangee(f, 2), (std::vector<std::string>{"", "Cumul", "", "", "", "0.00", "", "0.00"}));
    // Reversed period: nothing either.
    analyse(f, 2, "31-05-2024", "01-05-2024");
    EXPECT_EQ(messages.size(), 2u);
    analyse(f, 2);
    // Still two messages: the empty list and the reversed period each gave one, and a list with
    // tickets gives none.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(f.g1.rows(), form69::rangees_depart + 10);
    EXPECT_EQ(f.g1.text_matrix(51, 0), "02");
    EXPECT_EQ(f.g1.text_matrix(52, 0), std::string(100, '_'));
    EXPECT_EQ(f.g1.text_matrix(53, 5), "51.00");
    EXPECT_TRUE(f.g1.redraw());
  });
}

TEST_F(RecapLivraisons, PrintExportTodayAndThePeriodKept) {
  CAIS_INI::ecrit_parametre(40, "01-05-202431-05-2024");
  CAIS_INI::ecrit_parametre(211, "Julie");
  ecrit_journal({ticket("14-05-2024", 12, "02")});
  testsupport::TempDir sortie;
  ecran([&](form69& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), "01-05-2024");
    EXPECT_EQ(f.Text2.text(), "31-05-2024");
    // No analysis at load; "Date" analyses today.
    EXPECT_EQ(f.g1.text_matrix(1, 0), "");
    // Picked before "Date" is clicked, because that button analyses at once for the deliverer
    // selected.
    f.Combo1.pick(2);
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Text1.text(), "14-05-2024");
    EXPECT_EQ(f.g1.text_matrix(1, 5), "12.00");
    print::current().set_recording(true);
    d.click("bt_prog", 1);
    ASSERT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    bool titre = false, sous_titre = false;
    for (const print::Drawn& t : textes()) {
      // The title ends right after the name, without the trailing blanks that pad it in the list.
      titre |= t.text == "Récap des Livraison : Julie";
      sous_titre |= t.text == "Analyse du 14-05-2024 au 14-05-2024";
    }
    EXPECT_TRUE(titre);
    EXPECT_TRUE(sous_titre);
    print::current().set_recording(false);
    exporte_vers(sortie.path());
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(propose, "Recapitulatif_livraisons.txt");
  // The ticket, the separator and "Cumul".
  EXPECT_EQ(messages.back(), "3 lignes exportées !");
  // Two dates of ten characters, joined with nothing between them. "Date" had put the fixture's
  // fixed day in both boxes, and "Fin" stored them.
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "14-05-202414-05-2024");

  // Escape keeps the period too.
  host->respond("form69", [](ui::Driver& d) {
    ui::the<form69>().Text1.set_text("02-05-2024");
    d.key(ui::vbKeyEscape);
  });
  ui::the<form69>().show_modal();
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "02-05-202414-05-2024");
}

}  // namespace
