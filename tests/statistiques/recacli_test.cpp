// The customers' credit statement: the entries read from the journal (period, settlements summed,
// customers, deleted cards, unclosed and missing lines), the blocks per customer (frozen balance,
// descriptions, payment detail, sub-totals and colours, order by name), the display options, the
// print and the export.
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "settings/statistiques/recacli.h"
#include "settings/statistiques/releve_credits.h"
#include "tests/statistiques/fixture.h"

namespace {

// Drives the statement at two levels: `entrees` lists what is read from the journal, while `rang`
// and `rangs` read the finished grid of the real form. In the expected texts `kClient` shows as
// customer 5 and `kAutre` as customer 9.
class Recacli : public StatistiquesTest {
 protected:
  // The form is one shared instance, so it is unloaded before the base class takes down what it
  // was opened on; the next test then starts with a fresh load.
  void TearDown() override {
    ui::the<recacli>().unload();
    StatistiquesTest::TearDown();
  }
  // Shows the screen; `pilote` drives it and closes it.
  void ouvre_recacli(const std::function<void(recacli&, ui::Driver&)>& pilote) {
    // The reply is registered before `show_modal`, which returns only once the screen is closed.
    // The lambda holds `pilote` by reference, which is valid because the whole exchange ends
    // inside this call.
    host->respond("recacli", [&](ui::Driver& d) {
      pilote(ui::the<recacli>(), d);
      // A driver may have closed the screen itself; clicking the close button again is only done
      // when the form is still loaded, and without it the modal call would not end.
      if (ui::the<recacli>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<recacli>().show_modal();
  }
  // Joins the six cells 0 to 5 with five bars, so a blank row reads "|||||".
  static std::string rang(const recacli& f, int r) { return cellules(f.g1, r, 5); }
  // The grid's rows 1 to the last non-empty one.
  static std::vector<std::string> rangs(const recacli& f) {
    // Row 0 holds the column titles and is skipped. Only trailing blank rows are dropped: the
    // blank row before the grand total stays, and so do the positions of the rows above it. A grid
    // with nothing in it gives an empty vector, which callers using `back()` must not meet.
    std::vector<std::string> v;
    for (int r = 1; r < f.g1.rows(); ++r) v.push_back(rang(f, r));
    while (!v.empty() && v.back() == "|||||") v.pop_back();
    return v;
  }
  // Builds the closing line of a settlement ticket that carries its payment detail. `total` takes
  // neither date nor customer, so both are set on the line afterwards; `lien` is the customer's
  // number.
  static LigneJournal total_m(const std::string& date, int32_t ticket, double montant, int32_t lien,
                              const std::string& detail) {
    LigneJournal j = total(ticket, "#M#", montant, detail);
    j.l.date = date;
    j.l.lien = lien;
    return j;
  }
  // Flattens an entry to "customer key line kind amount", for example "9 20260305 10 R 5.00". An
  // error text is added after the entries, so a partly read journal shows both what was kept and
  // why reading stopped.
  static std::vector<std::string> entrees(const std::string& debut, const std::string& fin) {
    std::string erreur;
    std::vector<std::string> v;
    for (const auto& e : releve_credits::entrees(debut, fin, erreur)) {
      char m[32];
      // Two fixed decimals make the sums comparable as text: 7.50 + 2.25 reads 9.75 whatever the
      // last binary digits are.
      std::snprintf(m, sizeof m, "%.2f", e.reglement);
      v.push_back(std::to_string(e.client) + " " + e.cle + " " + std::to_string(e.ligne) + " " + e.sorte + " " + m);
    }
    if (!erreur.empty()) v.push_back(erreur);
    return v;
  }
  const std::string tirets = std::string(50, '-');
};

TEST_F(Recacli, EachCustomerGetsItsHeaderOperationsAndAColouredSubTotal) {
  // Gives customer 5 an address whose empty second line must leave no gap in the block's title.
  client(kClient, "Dupont Jean", "12 rue des Lilas", "", "75001 PARIS", "");
  journal({article("02-03-2026", 1234, "P1", "Pizza Margherita grande", "A", 1, 40),
           article("02-03-2026", 1234, "B1", "Boisson", "A", 1, 10), fin("02-03-2026", 1234, "CRE", 50, kClient),
           reglement("10-03-2026", 1240, "50.00"), total_m("10-03-2026", 1240, 50, kClient, "CB 20.00|ESP 30.00|"),
           article("11-03-2026", 1241, "P2", "Jupe", "B", 1, 80), fin("11-03-2026", 1241, "CRE", 80, kAutre)});
  ouvre_recacli([&](recacli& f, ui::Driver&) {
    // Article names are cut to 20 characters ("Pizza Margherita gra") and joined by " / ", and the
    // two articles of 40 and 10 make one line of 50.00. The payment detail is turned round, from
    // "CB 20.00" to "20.00 EUR par CB". A settled account leaves its balance cell empty, while
    // Martin Paul's shows 80.00. The grand total is 50 + 80 = 130 owed, 50 paid, 80 left.
    EXPECT_EQ(rangs(f), (std::vector<std::string>{
                            "Dupont Jean 12 rue des Lilas 75001 PARIS|" + tirets + "|" + tirets + "|" + tirets + "|" +
                                tirets + "|" + tirets,
                            "  Pizza Margherita gra / Boisson|02-03-2026|Fact: 00001234|50.00||",
                            "    20.00 EUR par CB 30.00 EUR par ESP|10-03-2026|Règlement||50.00|",
                            "|| Sous Total|50.00|50.00|",
                            "Martin Paul  69000 LYON|" + tirets + "|" + tirets + "|" + tirets + "|" + tirets + "|" +
                                tirets,
                            "  Jupe|11-03-2026|Fact: 00001241|80.00||",
                            "|| Sous Total|80.00|0.00|80.00",
                            "|||||",
                            "|| Total : |130.00|50.00|80.00",
                        }));
    const ui::Colour vert = ui::rgb(192, 255, 192), rouge = ui::rgb(255, 192, 192);
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(f.g1.cell_back_colour(1, c), ui::rgb(255, 224, 192)) << c;
    // Row 4 closes the settled account and is green, row 7 closes the one still owing and is red,
    // row 9 is the grand total. The colour starts at column 2, which is why column 1 is checked
    // apart.
    for (int c = 2; c <= 5; ++c) {
      EXPECT_EQ(f.g1.cell_back_colour(4, c), vert) << c;
      EXPECT_EQ(f.g1.cell_back_colour(7, c), rouge) << c;
      EXPECT_EQ(f.g1.cell_back_colour(9, c), ui::rgb(255, 255, 192)) << c;
    }
    EXPECT_NE(f.g1.cell_back_colour(4, 1), vert);
    // Nine rows are filled, yet the grid keeps 25.
    EXPECT_EQ(f.g1.rows(), 25);
    EXPECT_EQ(f.g1.text_matrix(0, 2), "Opération");
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(Recacli, AFrozenBalanceOpensTheBlockAndHoldsWhatCameUpToItsDay) {
  // The frozen balance is read from the card's text at offset 90: ten characters of date, then the
  // signed amount. The 90 blanks in front are therefore needed to put it in place.
  client(kClient, "Dupont Jean", "", "", "", "", "", std::string(90, ' ') + "01-03-2026-30.00     ");
  journal({article("01-03-2026", 1, "P1", "Robe", "B", 1, 25), fin("01-03-2026", 1, "CRE", 25, kClient),
           article("02-03-2026", 2, "P2", "Jupe", "B", 1, 12.5), fin("02-03-2026", 2, "CRE", 12.5, kClient)});
  // The period starts on the frozen day itself, so ticket 1 of 25.00 lies inside it and can only
  // be missing because the balance already covers that day.
  CAIS_INI::ecrit_parametre(40, "01-03-202631-03-2026");
  ouvre_recacli([&](recacli& f, ui::Driver&) {
    // The stored -30.00 is a debt: it is shown in brackets with its sign and carried as 30.00 in
    // the debit column. With ticket 2 the sub-total is 30.00 + 12.50 = 42.50.
    EXPECT_EQ(rang(f, 2), "Solde Figé au 01-03-2026   (-30.00)|01-03-2026|Report|30.00||");
    EXPECT_EQ(rang(f, 3), "  Jupe|02-03-2026|Fact: 00000002|12.50||");
    EXPECT_EQ(rang(f, 4), "|| Sous Total|42.50|0.00|42.50");
  });
}

// Settled amounts, kinds and customers of the entries (customer, date key, total line, kind, S).
TEST_F(Recacli, EntriesSumEverySettlementLineOfATicket) {
  client(12, "Effacé", "", "", "", "");
  // The second call for number 12 replaces the name by one starting with "(NUL)", the mark of a
  // deleted card.
  client(12, "(NUL) Effacé", "", "", "", "");
  // The line numbers matter, since an entry is identified by the line of its ticket's total.
  // Ticket 2 settles 10.00 of a total of 15, ticket 3 settles 7.50 + 2.25, and ticket 4 is a
  // credit of 20 with 5.00 paid at once.
  journal({
      reglement("02-03-2026", 1, "12345.67"), fin("02-03-2026", 1, "ESP", 12345.67, kClient),    // lines 1-2
      article("03-03-2026", 2, "P1", "Robe", "B", 1, 5), reglement("03-03-2026", 2, "10.00"),    // lines 3-4
      fin("03-03-2026", 2, "CB", 15, kClient),                                                   // line 5
      reglement("04-03-2026", 3, "7.50"), reglement("04-03-2026", 3, "2.25"),                    // lines 6-7
      fin("04-03-2026", 3, "ESP", 9.75, kAutre),                                                 // line 8
      reglement("05-03-2026", 4, "5.00"), fin("05-03-2026", 4, "CRE", 20, kAutre),               // lines 9-10
      article("06-03-2026", 5, "P1", "Robe", "B", 1, 5), fin("06-03-2026", 5, "CRE", 5, 0),      // no customer
      reglement("07-03-2026", 6, "3.00"), fin("07-03-2026", 6, "ESP", 3, 0),                     // no customer
      article("28-02-2026", 7, "P1", "Robe", "B", 1, 5), fin("28-02-2026", 7, "CRE", 5, kClient),  // before
      article("08-03-2026", 8, "P1", "Robe", "B", 1, 8), fin("08-03-2026", 8, "CRE", 8, 12),
  });
  EXPECT_EQ(entrees("01-03-2026", "31-03-2026"), (std::vector<std::string>{
                                                     "5 20260302 2 R 12345.67",
                                                     "5 20260303 5 R 10.00",
                                                     "9 20260304 8 R 9.75",
                                                     "9 20260305 10 C 0.00",
                                                     "9 20260305 10 R 5.00",
                                                     "12 20260308 18 C 0.00",
                                                 }));
  // The statement: the deleted customer counts nowhere, the settlements show their sums.
  const releve_credits::Releve r = releve_credits::etablit("01-03-2026", "31-03-2026", {});
  // Two blocks plus a blank row and the total: title, two settlements and sub-total for customer
  // 5, then title, settlement, credit, payment and sub-total for customer 9. A block for customer
  // 12 would make it longer.
  ASSERT_EQ(r.rangees.size(), 11u);
  EXPECT_EQ(r.rangees[1].cellules[4], "12345.67");
  EXPECT_EQ(r.rangees[2].cellules[4], "10.00");
  EXPECT_EQ(r.rangees[5].cellules[4], "9.75");
  EXPECT_EQ(r.rangees[6].cellules[2], "Fact: 00000004");
  EXPECT_EQ(r.rangees[7].cellules[2], "Règlement");
  // Only the credit of 20 is owed; ticket 8's 8.00 for the deleted card is absent. The payments
  // are 12345.67 + 10.00 + 9.75 + 5.00 = 12370.42, so the balance turns negative.
  EXPECT_EQ(r.rangees[10].cellules, (std::array<std::string, 6>{"", "", " Total : ", "20.00", "12370.42", "-12350.42"}));
}

TEST_F(Recacli, UnclosedLinesAreLeftOutAndMissingOnesAreTold) {
  journal({article("02-03-2026", 1, "P1", "Robe", "B", 1, 25), fin("02-03-2026", 1, "CRE", 25, kClient),
           reglement("03-03-2026", 2, "25.00")});
  EXPECT_EQ(entrees("01-03-2026", "31-03-2026"), std::vector<std::string>{"5 20260302 2 C 0.00"});
  // The count says 6 lines where the file holds 3.
  recfile::File& f = CAISSE::fichier_journal();
  // Record 1 is the journal's head. Exactly four bytes are replaced, which keeps the record's
  // length and its other fields; writing them from an `int32_t` relies on the count being stored
  // in the machine's own byte order.
  std::string tete = f.read(1);
  const int32_t six = 6;
  tete.replace(CAISSE::offset_nombre_lignes, 4, reinterpret_cast<const char*>(&six), 4);
  ASSERT_TRUE(f.write(1, tete));
  const auto v = entrees("01-03-2026", "31-03-2026");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0], "5 20260302 2 C 0.00");
  EXPECT_NE(v[1].find("la ligne 4 et les suivantes manquent"), std::string::npos) << v[1];
  // The incomplete journal still gives a statement built from the lines that were read; the user
  // is warned by a single message and is not refused the screen.
  ouvre_recacli([&](recacli& f2, ui::Driver&) { EXPECT_EQ(rang(f2, 3), "|| Sous Total|25.00|0.00|25.00"); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("journal des ventes est incomplet"), std::string::npos);
}

TEST_F(Recacli, AnEmptyPeriodTodayByDefaultTypedYearsAndNameOrder) {
  // Customer 5 takes the name of customer 9 in lower case, to make the two equal when case is
  // ignored. Their sales are entered in the reverse order, 9 before 5, so journal order cannot
  // pass for number order.
  client(kClient, "martin paul", "", "", "", "");
  client(3, "Bernard", "", "", "", "");
  journal({article("20-03-2026", 1, "P1", "Robe", "B", 1, 5), fin("20-03-2026", 1, "CRE", 5, kAutre),
           article("20-03-2026", 2, "P1", "Robe", "B", 1, 6), fin("20-03-2026", 2, "CRE", 6, kClient),
           article("20-03-2026", 3, "P1", "Robe", "B", 1, 7), fin("20-03-2026", 3, "CRE", 7, 3),
           article("05-03-2026", 4, "P1", "Robe", "B", 1, 9), fin("05-03-2026", 4, "CRE", 9, 3),
           article("04-03-2026", 5, "P1", "Robe", "B", 1, 9), fin("04-03-2026", 5, "CRE", 9, 3)});
  // Never chosen: today only; the same name in number order, whatever its case.
  CAIS_INI::ecrit_parametre(40, "");
  ouvre_recacli([&](recacli& f, ui::Driver&) {
    // The period fields stay blank when no period was stored, although the statement is limited to
    // 20-03-2026, the test's current day.
    EXPECT_EQ(f.Text1.text(), "");
    // A block with one operation takes three rows (title, operation, sub-total), hence titles at
    // rows 1, 4 and 7. Bernard would have more rows if the sales of 4 and 5 March were let in.
    EXPECT_EQ(txt::left(rang(f, 1), 7), "Bernard");
    EXPECT_EQ(txt::left(rang(f, 4), 11), "martin paul");
    EXPECT_EQ(rang(f, 5), "  Robe|20-03-2026|Fact: 00000002|6.00||");
    EXPECT_EQ(txt::left(rang(f, 7), 11), "Martin Paul");
    EXPECT_EQ(rang(f, 8), "  Robe|20-03-2026|Fact: 00000001|5.00||");
  });
  // Typed six digits: the century of the current years.
  EXPECT_EQ(entrees("050326", "310326"), (std::vector<std::string>{"3 20260305 8 C 0.00", "3 20260320 6 C 0.00",
                                                                   "5 20260320 4 C 0.00", "9 20260320 2 C 0.00"}));
  CAIS_INI::ecrit_parametre(40, "01-01-202602-01-2026");
  ouvre_recacli([&](recacli& f, ui::Driver&) {
    // With no account to show, the blank row and the zero total remain; `rangs` keeps that leading
    // blank because a filled row follows it.
    EXPECT_EQ(rangs(f), (std::vector<std::string>{"|||||", "|| Total : |0.00|0.00|0.00"}));
  });
}

TEST_F(Recacli, DisplayOptionsFilterTheAccountsAndEachClickRunsOnce) {
  // Dupont Jean owes nothing (50 bought, 50 paid) and Martin Paul owes 30, one account for either
  // display option.
  journal({article("02-03-2026", 1, "P1", "Robe", "B", 1, 50), fin("02-03-2026", 1, "CRE", 50, kClient),
           reglement("03-03-2026", 2, "50.00"), fin("03-03-2026", 2, "ESP", 50, kClient),
           article("04-03-2026", 3, "P1", "Robe", "B", 1, 30), fin("04-03-2026", 3, "CRE", 30, kAutre)});
  ouvre_recacli([&](recacli& f, ui::Driver& d) {
    EXPECT_EQ(f.analyses(), 1);
    struct Cas {
      int image;
      bool non_soldes, soldes;
      std::string premier, total;
    };
    // The cases form a chain and cannot be reordered: the screen opens with both options on, and a
    // click flips one of them from the state left by the case before. An empty `premier` makes the
    // name check pass trivially, as there is no first account then.
    const Cas cas[] = {
        {1, true, false, "Martin Paul", "|| Total : |30.00|0.00|30.00"},  // settled hidden
        {0, false, false, "", "|| Total : |0.00|0.00|0.00"},
        {1, false, true, "Dupont Jean", "|| Total : |50.00|50.00|0.00"},  // only settled
        {0, true, true, "Dupont Jean", "|| Total : |80.00|50.00|30.00"},
    };
    int n = 1;
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.premier + " " + c.total);
      d.click("oui", c.image);
      // A click must add exactly one analysis. Changing the box and its picture could otherwise
      // run the statement twice, which the displayed rows alone would not reveal.
      EXPECT_EQ(f.analyses(), ++n);
      EXPECT_EQ(f.Check1[0].value() != 0, c.non_soldes);
      EXPECT_EQ(f.Check1[1].value() != 0, c.soldes);
      const auto v = rangs(f);
      EXPECT_EQ(v.back(), c.total);
      EXPECT_EQ(txt::left(v.front(), txt::len(c.premier)), c.premier);
    }
  });
}

TEST_F(Recacli, ThePeriodChooserRunsTheStatementAndACancelKeepsIt) {
  journal({article("02-03-2026", 1, "P1", "Robe", "B", 1, 50), fin("02-03-2026", 1, "CRE", 50, kClient)});
  std::string reponse = "01-04-202630-04-2026";
  host->respond("ch_perio", [&](ui::Driver& d) {
    g.texte_travail = reponse;
    d.form().unload();
  }, -1);
  ouvre_recacli([&](recacli& f, ui::Driver& d) {
    d.click("Label8");
    EXPECT_EQ(f.Text1.text() + " " + f.Text2.text(), "01-04-2026 30-04-2026");
    // One analysis on opening and one for the new period. April holds no sale, so the total falls
    // to zero and proves that the new dates were used.
    EXPECT_EQ(f.analyses(), 2);
    EXPECT_EQ(rangs(f).back(), "|| Total : |0.00|0.00|0.00");
    // An empty answer is a cancel: the April dates stay and the count stays at 2, so the statement
    // is not even run again.
    reponse = "";
    d.click("Text1");
    EXPECT_EQ(f.Text1.text(), "01-04-2026");
    EXPECT_EQ(f.analyses(), 2);
  });
}

TEST_F(Recacli, ThePrintCarriesItsTitleAndPeriodAndTheExportItsRows) {
  journal({article("02-03-2026", 1, "P1", "Robe", "B", 1, 50), fin("02-03-2026", 1, "CRE", 50, kClient),
           reglement("03-03-2026", 2, "50.00"), fin("03-03-2026", 2, "ESP", 50, kClient)});
  const std::string textes = textes_imprimes([&] { ouvre_recacli([&](recacli&, ui::Driver& d) { d.click("bt_prog", 1); }); });
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression du tableau ?"});
  EXPECT_NE(textes.find("Du Clients|"), std::string::npos) << textes;
  EXPECT_NE(textes.find("Du : 01-03-2026 au 31-03-2026|"), std::string::npos) << textes;
  EXPECT_NE(textes.find("Fact: 00000001|"), std::string::npos) << textes;

  // The confirmation of the print is removed here, so that the later comparison holds the export's
  // message alone.
  messages.clear();
  testsupport::TempDir sortie;
  exporte(sortie.path(), 1, false, false);
  ouvre_recacli([&](recacli&, ui::Driver& d) { d.click("bt_prog", 2); });
  std::string tirets_exportes;
  // Columns 1 to 5 of a title row hold dashes, and they are exported with a leading apostrophe.
  for (int c = 1; c <= 5; ++c) tirets_exportes += "'" + tirets + ",";
  // The file is written in code page 1252, so it is decoded before being compared with the
  // source's accented text. Cells lose their leading blanks ("  Robe" becomes "Robe") and the
  // blank row before the total is skipped, which leaves the five lines counted in the message.
  EXPECT_EQ(cp1252::decode(testsupport::read_all(sortie.file("export_du_clients.txt"))),
            "Dupont Jean 12 rue des Lilas 75001 PARIS," + tirets_exportes + "\r\n"
            "Robe,02-03-2026,Fact: 00000001,50.00,,,\r\n"
            ",03-03-2026,Règlement,,50.00,,\r\n"
            ",,Sous Total,50.00,50.00,,\r\n"
            ",,Total :,50.00,50.00,0.00,\r\n");
  EXPECT_EQ(messages, std::vector<std::string>{"5 lignes exportées !"});
  EXPECT_EQ(vues, 1);
}

}  // namespace
