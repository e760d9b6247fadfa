// The credits follow-up of all customers: the analysis of the journal per customer (period,
// freezes, deleted customers, filters, order) and the screen's list, totals, account opening,
// export and mailing hand-over.
#include <filesystem>

#include "tests/customer_accounts/fixture.h"
#include "tests/support/journee_genres.h"
#include "tests/support/tempdir.h"
#include "till/customer_accounts/ducli.h"

namespace {

// Checks what customers owe at two levels: `comptes` calls the journal's analysis directly, and
// `ouvre_du` drives the screen that shows its result. Tests write customers and tickets first,
// because both read them from the shared files. The screen's list then feeds the totals, the
// statement opened by a double click, the export, the print and the selection written for the
// mailing. That selection lands in a temporary program folder, and a marker in g.texte_travail
// tells that it was handed over.
class DuClients : public CompteClientTest {
 protected:
  void SetUp() override {
    CompteClientTest::SetUp();
    g.chemin_programme = programme.path();
  }
  void TearDown() override {
    ui::the<ducli>().unload();
    CAISSE::enregistre_ecran("comptcli", nullptr);
    g.chemin_programme.clear();
    CompteClientTest::TearDown();
  }

  // Customer 42 owes 123.45 (200.00 on credit, 76.55 paid back), customer 9 settled 50.00,
  // customer 12 paid back 20.00 more than it owed.
  void trois_clients() {
    client(42, "Durand  Marc", "3 rue  Haute", "", "75002   PARIS", "");
    client(12, "Petit Luc", "", "", "", "");
    // Ticket 2 has a settlement of 76.55 and a total line of 80: the expected credit of 76.55
    // shows that the settlement line counts, not the total.
    journal({article("05-02-2024", 1, "P1", "Robe", "B", 1, 200), fin("05-02-2024", 1, "CRE", 200, 42),
             reglement("06-02-2024", 2, "76.55"), fin("06-02-2024", 2, "ESP", 80, 42),
             article("07-02-2024", 3, "P2", "Jupe", "B", 1, 50), fin("07-02-2024", 3, "CRE", 50, kAutre),
             reglement("08-02-2024", 4, "50.00"), fin("08-02-2024", 4, "ESP", 50, kAutre),
             reglement("09-02-2024", 5, "20.00"), fin("09-02-2024", 5, "CHQ", 20, 12)});
  }

  // Shows the screen; `pilote` drives it (and closes it, unless a command does).
  void ouvre_du(const std::function<void(ducli&, ui::Driver&)>& pilote) {
    // Registered before show_modal, which returns only once the screen is closed.
    host->respond("ducli", [&](ui::Driver& d) { pilote(ui::the<ducli>(), d); });
    ui::the<ducli>().show_modal();
  }
  // Grid row r: code, name, debit, credit, balance, joined by "|".
  static std::string rang(const ducli& f, int r) { return cellules(f.g1, r, 4); }
  static std::string totaux(const ducli& f) {
    return f.Label5.caption() + "/" + f.Label4.caption() + "/" + f.Label3.caption();
  }
  static std::vector<std::string> comptes(const std::string& debut, const std::string& fin,
                                          du_clients::Filtres filtres = {}) {
    std::vector<std::string> v;
    for (const auto& c : du_clients::analyse(debut, fin, filtres)) {
      // Goes through the same row texts as the grid, so a zero amount is an empty string here too.
      const auto r = du_clients::rangee(c);
      v.push_back(r.code + "|" + r.debit + "|" + r.credit + "|" + r.solde);
    }
    return v;
  }
  std::string selection() const { return testsupport::read_all(programme.file("qzliscll.wdo")); }

  testsupport::TempDir programme;
};

TEST_F(DuClients, ListSortedByBalanceWithTotalsAndHandedToTheMailing) {
  trois_clients();
  g.texte_travail = "##JJRET#";
  // The screen analyses by itself when it opens; nothing is clicked before the list is compared.
  ouvre_du([&](ducli& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), "05-02-2024");
    EXPECT_EQ(f.Text2.text(), "20-03-2024");
    EXPECT_EQ(rang(f, 0), "Code|Nom|Débit|Crédit|Solde");
    // The double spaces of the name and address are reduced to one, and the address follows the
    // name in the same cell.
    EXPECT_EQ(rang(f, 1), "00042|Durand Marc 3 rue Haute 75002 PARIS|200.00|76.55|123.45");
    EXPECT_EQ(rang(f, 2), "00009|Martin Paul 69000 LYON|50.00|50.00|");
    // A negative balance is money the shop owes the customer; it sorts after the settled account.
    EXPECT_EQ(rang(f, 3), "00012|Petit Luc ||20.00|-20.00");
    EXPECT_EQ(rang(f, 4), "||||");
    // The heading and at least 24 rows, the unused ones blank.
    EXPECT_EQ(f.g1.rows(), 25);
    // 200.00 + 50.00 of debit, 76.55 + 50.00 + 20.00 of credit, and their difference.
    EXPECT_EQ(totaux(f), "250.00/146.55/103.45");
    d.click("bt_prog", 2);
  });
  // The settled customer 9 is left out; the customer in credit is kept, with the sign.
  EXPECT_EQ(selection(), "00042#MD#123.45\r\n00012#MD#-20.00\r\n");
  EXPECT_EQ(messages, std::vector<std::string>{"2 Fiches exportées dans le module mailing."});
  EXPECT_EQ(g.texte_travail, "##JJRET#");
}

TEST_F(DuClients, FiltersKeepSettledOrUnsettledAccounts) {
  trois_clients();
  struct Cas {
    bool non_soldes, soldes;
    std::vector<std::string> attendu;
  };
  // Each flag lets its own kind of account through, so with both off nothing remains; an account
  // in credit counts as unsettled.
  const Cas cas[] = {
      {true, true, {"00042|200.00|76.55|123.45", "00009|50.00|50.00|", "00012||20.00|-20.00"}},
      {true, false, {"00042|200.00|76.55|123.45", "00012||20.00|-20.00"}},
      {false, true, {"00009|50.00|50.00|"}},
      {false, false, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(comptes("01-01-2024", "", {c.non_soldes, c.soldes}), c.attendu) << c.non_soldes << c.soldes;
}

TEST_F(DuClients, FreezesDeletedCustomersAndTicketsWithoutCustomer) {
  // 42 frozen on 06-02 owing 30.00: its tickets up to that day are skipped. 12 frozen on 01-02
  // in credit by 15.00. 9 frozen after its last ticket: absent. 7 is deleted.
  client(42, "Durand Marc", "", "", "", "", "", std::string(90, ' ') + "06-02-2024-30.00");
  client(12, "Petit Luc", "", "", "", "", "", std::string(90, ' ') + "01-02-2024" + "15.00");
  client(kAutre, "Martin Paul", "", "", "", "", "", std::string(90, ' ') + "28-02-2024-100");
  client(7, "(NUL) Ancien", "", "", "", "");
  // For 42, the 30.00 of the freeze and the tickets of 10 and 5 make 45.00 of debit. For 12, the
  // 15.00 in its favour and the 20.00 repaid make 35.00 of credit. The sales of 99 and 60 belong
  // to a deleted customer and to none, and appear nowhere.
  journal({fin("05-02-2024", 1, "CRE", 200, 42), reglement("06-02-2024", 2, "76.55"), fin("06-02-2024", 2, "ESP", 80, 42),
           fin("07-02-2024", 3, "CRE", 10, 42), fin("08-02-2024", 4, "CRE", 5, 42),
           reglement("09-02-2024", 5, "20.00"), fin("09-02-2024", 5, "CHQ", 20, 12),
           fin("10-02-2024", 6, "CRE", 50, kAutre), fin("11-02-2024", 7, "CRE", 99, 7),
           fin("12-02-2024", 8, "CRE", 60, 0)});
  EXPECT_EQ(comptes("01-01-2024", ""), (std::vector<std::string>{"00042|45.00||45.00", "00012||35.00|-35.00"}));
}

TEST_F(DuClients, ATicketCountsByItsFirstLineAndTypedDatesAreNormalised) {
  client(42, "Durand Marc", "", "", "", "");
  // Ticket 1 starts on 31-01 and ends on 01-02; ticket 2 starts on 29-02 and ends on 01-03; ticket
  // 4 has no total line.
  journal({article("31-01-2024", 1, "P1", "Robe", "B", 1, 100), fin("01-02-2024", 1, "CRE", 100, 42),
           article("29-02-2024", 2, "P1", "Robe", "B", 1, 7), fin("01-03-2024", 2, "CRE", 7, 42),
           fin("01-03-2024", 3, "CRE", 1000, 42), article("29-02-2024", 4, "P1", "Robe", "B", 1, 3)});
  // For February only the 7.00 of ticket 2 remains: ticket 1 began before the period, and ticket 3
  // after it.
  EXPECT_EQ(comptes("010224", "29.02.2024"), std::vector<std::string>{"00042|7.00||7.00"});
  // A reversed period counts nothing; an unfinished last ticket is not counted.
  EXPECT_TRUE(comptes("29-02-2024", "01-02-2024").empty());
  // Ticket 2 does not count a second time on the day of its total line.
  EXPECT_EQ(comptes("01-03-2024", "01-03-2024"), std::vector<std::string>{"00042|1000.00||1000.00"});
}

// Every settlement line of a ticket is credited, and a settlement of 10 000.00 or more keeps its
// cents.
TEST_F(DuClients, EverySettlementLineOfATicketIsCredited) {
  client(42, "Durand Marc", "", "", "", "");
  // 7.50 and 2.25 must add up to 9.75; keeping one line of the two would lose part of the payment.
  journal({reglement("05-02-2024", 1, "7.50"), reglement("05-02-2024", 1, "2.25"), fin("05-02-2024", 1, "ESP", 9.75, 42),
           reglement("06-02-2024", 2, "12345.67"), fin("06-02-2024", 2, "ESP", 12345.67, kAutre)});
  EXPECT_EQ(comptes("01-02-2024", "29-02-2024"),
            (std::vector<std::string>{"00042||9.75|-9.75", "00009||12345.67|-12345.67"}));
}

// The day of every kind of line: the settlement credits its customer, the depositor's payout its
// depositor; the sale and the credit note's ticket name no customer.
TEST_F(DuClients, TheDayOfEveryLineKindCreditsTheSettlementAndThePayout) {
  client(journee_genres::client_reglement, "Durand Marc", "", "", "", "");
  client(journee_genres::client_deposant, "Martin Paul", "", "", "", "");
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-02-2024")) jour.push_back({l, ""});
  journal(jour);
  EXPECT_EQ(comptes("01-02-2024", "29-02-2024"),
            (std::vector<std::string>{"00003||7.00|-7.00", "00004||25.00|-25.00"}));
}

TEST_F(DuClients, GridKeepsAtLeast24RowsAndEqualBalancesTheirTicketOrder) {
  struct Cas {
    int clients, lignes;
    std::string jour;
  };
  // Three customers still give 24 rows under the heading; thirty give one row each, 31 in all.
  // Each case has its own day, which keeps the first case's tickets out of the second.
  for (const Cas& c : {Cas{3, 25, "05-02-2024"}, Cas{30, 31, "06-02-2024"}}) {
    std::vector<LigneJournal> lignes;
    // Written from the highest number down: with equal balances the first row must be the first
    // ticket of the journal, not the lowest customer code.
    for (int n = c.clients; n >= 1; --n) {
      client(n + 100, "Client " + std::to_string(n), "", "", "", "");
      lignes.push_back(fin(c.jour, n, "CRE", 10, n + 100));
    }
    journal(lignes);
    ouvre_du([&](ducli& f, ui::Driver& d) {
      f.Text1.set_text(c.jour);
      f.Text2.set_text(c.jour);
      // Setting the two texts does not redo the list by itself here; the analysis is called for
      // the new period.
      f.anal_du();
      EXPECT_EQ(f.g1.rows(), c.lignes);
      EXPECT_EQ(f.g1.text_matrix(1, 0), txt::zeros(c.clients + 100, 5));
      EXPECT_EQ(f.g1.text_matrix(c.clients, 0), "00101");
      EXPECT_EQ(totaux(f), std::to_string(10 * c.clients) + ".00/0.00/" + std::to_string(10 * c.clients) + ".00");
      d.click("bt_prog", 0);
    });
    // The next round writes to the journal again after this screen has closed.
    ASSERT_TRUE(CAISSE::ouvre_journal());
  }
}

TEST_F(DuClients, DoubleClickOpensTheStatementOfACustomerRowOnly) {
  trois_clients();
  std::vector<std::string> ouverts;
  CAISSE::enregistre_ecran("comptcli", [&] { ouverts.push_back(std::to_string(g.nb_clients) + g.fiche_client.nom); });
  ouvre_du([&](ducli& f, ui::Driver& d) {
    // The heading, a blank row, then customer 12: only the last may open a statement.
    for (int r : {0, 4, 3}) {
      // The click chooses the row that the double click then acts on.
      d.click_cell("g1", r, 1);
      d.dbl_click("g1");
    }
    // Coming back from the statement leaves the list in place.
    EXPECT_EQ(rang(f, 3), "00012|Petit Luc ||20.00|-20.00");
    d.click("bt_prog", 0);
  });
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(txt::trim(ouverts[0]), "12Petit Luc");
}

TEST_F(DuClients, BothFiltersOffGiveAnEmptyListAndAnEmptySelection) {
  trois_clients();
  ouvre_du([&](ducli& f, ui::Driver& d) {
    // The "oui" labels switch the check boxes and redo the list, with no other command.
    d.click("oui", 0);
    d.click("oui", 1);
    EXPECT_EQ(f.Check1[0].value(), ui::vbUnchecked);
    EXPECT_EQ(f.Check1[1].value(), ui::vbUnchecked);
    EXPECT_EQ(rang(f, 1), "||||");
    EXPECT_EQ(totaux(f), "0.00/0.00/0.00");
    // The menu entry gives the same export as button 2, and closes the screen the same way.
    d.click("li_prog", 2);
  });
  EXPECT_EQ(selection(), "");
  EXPECT_EQ(messages, std::vector<std::string>{"0 Fiches exportées dans le module mailing."});
  // An empty selection is still handed over, marker included.
  EXPECT_EQ(g.texte_travail, "##JJRET#");
}

TEST_F(DuClients, AnUnwritableSelectionIsToldAndTheScreenStays) {
  trois_clients();
  // A folder in the file's place makes the write fail.
  std::filesystem::create_directory(programme.file("qzliscll.wdo"));
  g.texte_travail = "##JJRET#";  // left by an earlier hand-over
  ouvre_du([&](ducli& f, ui::Driver& d) {
    d.click("bt_prog", 2);
    EXPECT_EQ(messages, std::vector<std::string>{du_clients::texte_selection_impossible});
    // The old marker has to go before or on failure; left there, it would announce a selection
    // that was not written.
    EXPECT_NE(g.texte_travail, "##JJRET#");
    EXPECT_EQ(rang(f, 1), "00042|Durand Marc 3 rue Haute 75002 PARIS|200.00|76.55|123.45");
    d.click("bt_prog", 0);
  });
  EXPECT_NE(g.texte_travail, "##JJRET#");
}

TEST_F(DuClients, EachPeriodChoiceIsWarnedAndACancelKeepsTheList) {
  trois_clients();
  const std::string attention =
      "ATTENTION, si vous n'analysez pas la période totale, le solde peut être différent du montant total du par le "
      "client.";
  // The period comes back as two ten-character dates with nothing between them; an empty text is a
  // cancel.
  std::vector<std::string> choix = {"", "06-02-202409-02-2024"};
  host->respond("ch_perio", [&](ui::Driver& c) {
    // The warning must already have been shown when the period screen opens.
    EXPECT_EQ(messages.back(), attention);
    g.texte_travail = choix.front();
    choix.erase(choix.begin());
    c.form().unload();
  }, 2);
  ouvre_du([&](ducli& f, ui::Driver& d) {
    d.click("Label8");
    EXPECT_EQ(f.Text1.text(), "05-02-2024");
    EXPECT_EQ(totaux(f), "250.00/146.55/103.45");
    d.click("Text2");
    EXPECT_EQ(f.Text1.text() + f.Text2.text(), "06-02-202409-02-2024");
    EXPECT_EQ(rang(f, 1), "00009|Martin Paul 69000 LYON|50.00|50.00|");
    // From 06-02 on, the sale of 200.00 is out but its repayment of 76.55 is in: 50.00 less 146.55
    // gives -96.55. The settled account therefore comes first, above two negative balances.
    EXPECT_EQ(totaux(f), "50.00/146.55/-96.55");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{attention, attention}));
}

TEST_F(DuClients, ExportProposesItsFileAndSkipsBlankRows) {
  trois_clients();
  testsupport::TempDir sortie;
  std::string propose;
  ouvre_du([&](ducli&, ui::Driver& d) {
    // Prepares the answer to the file choice, so it has to come before the export is clicked.
    exporte_dans(sortie.path(), propose);
    d.click("bt_prog", 3);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(propose, "Export_Du_Clients.txt");
  // Each cell ends with a semicolon, the last one too, so the blank balance of customer 9 gives
  // two in a row. The file is written under a lower-case name, although the one proposed has
  // capitals.
  EXPECT_EQ(testsupport::read_all(sortie.file("export_du_clients.txt")),
            "00042;Durand Marc 3 rue Haute 75002 PARIS;200.00;76.55;123.45;\r\n"
            "00009;Martin Paul 69000 LYON;50.00;50.00;;\r\n"
            "00012;Petit Luc;;20.00;-20.00;\r\n");
  EXPECT_EQ(messages, std::vector<std::string>{"3 lignes exportées !"});
}

TEST_F(DuClients, ThePrintCarriesItsTitleAndItsPeriod) {
  trois_clients();
  const std::string textes = textes_imprimes([&] {
    ouvre_du([&](ducli&, ui::Driver& d) {
      d.click("bt_prog", 1);
      d.click("bt_prog", 0);
    });
  });
  // The print asks once; this is the only message of the whole run.
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression du tableau ?"});
  EXPECT_NE(textes.find("Du Clients"), std::string::npos) << textes;
  EXPECT_NE(textes.find("Du : 05-02-2024 au 20-03-2024"), std::string::npos) << textes;
  EXPECT_NE(textes.find("Petit Luc"), std::string::npos) << textes;
}

}  // namespace
