// The statement built from a hand-built journal: which tickets count where, the rows and their
// colours, the summary, the freeze, an empty journal and a statement too long for the grid.
#include "tests/customer_accounts/fixture.h"

namespace {

// The journal mixes tickets that count with some that must not: another customer's (44), one
// without a customer (45), a cash sale (46) and one with no closing line (49). None of these four
// may reach the rows or the sums.
class Releve : public CompteClientTest {
 protected:
  // Period of parameter 40: February 2024. Opening balance 5.00 in the customer's favour.
  void SetUp() override {
    CompteClientTest::SetUp();
    client(kClient, "Dupont Jean", "12 rue des Lilas", "", "75001 PARIS", "0102030405",
           std::string(94, ' ') + "5.00");
    journal({
        reglement("15-01-2024", 1, "10.00"), fin("15-01-2024", 1, "CRE", 12, kClient),     // 1-2 credit before
        article("20-01-2024", 2, "P9", "Gateau", "B", 1, 20), fin("20-01-2024", 2, "CRE", 20, kClient),  // 3-4
        article("05-02-2024", 42, "P1", "Pain de campagne long", "B", 0, 3),               // 5
        article("05-02-2024", 42, "", "Vrac", "C", 2, 4), fin("05-02-2024", 42, "CRE", 7, kClient, 0.5),  // 6-7
        reglement("10-02-2024", 43, "10.00"), fin("10-02-2024", 43, "CRE", 12, kClient),   // 8-9
        article("12-02-2024", 44, "X", "Autre client", "B", 1, 5), fin("12-02-2024", 44, "CRE", 5, kAutre),
        fin("13-02-2024", 45, "CRE", 6, 0),                                                 // 12 no customer
        article("14-02-2024", 46, "X", "Comptant", "B", 1, 9), fin("14-02-2024", 46, "ESP", 9, kClient),
        reglement("15-02-2024", 50, "5.00"),
        fin("15-02-2024", 50, "ESP", 5, kClient, 0, "AB#=Acompte facture 12  "),          // 15-16
        reglement("10-03-2024", 47, "10.00"), fin("10-03-2024", 47, "ESP", 12, kClient),   // 17-18 credit after
        article("05-03-2024", 48, "P2", "Tarte", "B", 1, 8), fin("05-03-2024", 48, "CRE", 8, kClient),  // debit after
        article("20-02-2024", 49, "Z", "Sans total", "B", 1, 99),                         // cut short
    });
  }
};

// Without a freeze, the opening is 5.00 + 12.00 = 17.00 credit against 20.00 debit, so -3.00. Then
// -7.00, +10.00 and +5.00 lead to 5.00, and the later tickets, +12.00 and -8.00, to 9.00. Before
// and after the period a repayment counts for its ticket's total (12.00), inside it for its
// repayment line (10.00).
TEST_F(Releve, CreditSalesAndRepaymentsOfTheCustomerAloneMakeTheRowsAndTheSummary) {
  struct Cas {
    std::string figeage;  // zone_longue 91-110: date and amount
    std::vector<std::string> lignes;  // rows 1 to 7
    std::string avant, periode, apres, cumul;
  };
  const Cas cas[] = {
      {"",
       {"|||Solde au 01-02-2024|||20.00|17.00|-3.00", "05-02-2024|00042|P1|Pain de campagne lon|1.00|3.00|||",
        "05-02-2024|00042|Famille C|Vrac|2.00|4.00|||", "05-02-2024|00042|| Total du ticket |||7.00||-10.00",
        "10-02-2024|43||Règlement de crédit : CRE ||||10.00|0.00", "15-02-2024|50||Acompte facture 12||||5.00|5.00",
        "||||||||"},
       "20.00|17.00|-3.00", "7.00|15.00|8.00", "8.00|12.00|4.00", "35.00|44.00|9.00"},
      // Frozen on 20-01-2024 at 30.00 owed: the tickets up to that day count nowhere.
      {"20-01-2024-30.00",
       {"|||Solde au 20-01-2024|||30.00|0.00|-30.00", "05-02-2024|00042|P1|Pain de campagne lon|1.00|3.00|||",
        "05-02-2024|00042|Famille C|Vrac|2.00|4.00|||", "05-02-2024|00042|| Total du ticket |||7.00||-37.00",
        "10-02-2024|43||Règlement de crédit : CRE ||||10.00|-27.00",
        "15-02-2024|50||Acompte facture 12||||5.00|-22.00", "||||||||"},
       "30.00|0.00|-30.00", "7.00|15.00|8.00", "8.00|12.00|4.00", "45.00|27.00|-18.00"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.figeage);
    // A frozen balance replaces both the 5.00 on the card and the January tickets, so the period
    // ends at -30.00 - 7.00 + 10.00 + 5.00 = -22.00.
    client(kClient, "Dupont Jean", "12 rue des Lilas", "", "75001 PARIS", "0102030405",
           std::string(94, ' ') + "5.00", std::string(90, ' ') + k.figeage);
    ouvre([&](comptcli& c, ui::Driver& d) {
      // An article stored with quantity 0 reads 1.00 in the grid, one without a reference shows
      // its family instead, and names are cut at 20 characters.
      for (size_t r = 0; r < k.lignes.size(); ++r) EXPECT_EQ(rangee(c, static_cast<int>(r) + 1), k.lignes[r]) << r + 1;
      EXPECT_EQ(somme(c, 1), k.avant);
      EXPECT_EQ(somme(c, 2), k.periode);
      EXPECT_EQ(somme(c, 3), k.apres);
      EXPECT_EQ(somme(c, 4), k.cumul);
      ferme(d);
    });
  }

  // The card is written again without a freeze, because the last case left one on it.
  client(kClient, "Dupont Jean", "12 rue des Lilas", "", "75001 PARIS", "0102030405", std::string(94, ' ') + "5.00");
  ouvre([&](comptcli& c, ui::Driver& d) {
    // Hidden columns: the total line, the row's kind, the article's family.
    for (auto [r, col, v] : {std::tuple{4, 11, "7"}, {4, 12, "C"}, {5, 10, "9"}, {5, 11, "9"}, {5, 12, "R"},
                             {2, 13, "B"}, {3, 13, "C"}, {2, 11, ""}, {1, 11, ""}})
      EXPECT_EQ(c.g1.text_matrix(r, col), v) << r << "," << col;
    // -1 is what an article row gives: no colour of its own. Columns 0 and 8 are the two ends of
    // the row as `rangee` reads it.
    for (auto [r, fond] : {std::pair{1, ui::rgb(255, 255, 192)}, {4, ui::rgb(255, 192, 192)},
                           {5, ui::rgb(192, 255, 192)}, {2, -1}}) {
      EXPECT_EQ(c.g1.cell_back_colour(r, 0), fond) << r;
      EXPECT_EQ(c.g1.cell_back_colour(r, 8), fond) << r;
    }
    EXPECT_EQ(c.g1.cell_alignment(1, 3), ui::flexAlignCenterCenter);
    EXPECT_EQ(c.g1.cell_alignment(5, 3), ui::flexAlignRightCenter);
    EXPECT_EQ(c.g1.cell_alignment(6, 3), ui::flexAlignLeftCenter);
    // These labels stop at the end of the period: 20.00 + 7.00 = 27.00 debit, 17.00 + 15.00 =
    // 32.00 credit, 5.00 left. The March tickets 47 and 48 are not in them.
    EXPECT_EQ(c.Label5.caption() + "|" + c.Label4.caption() + "|" + c.Label3.caption(), "27.00|32.00|5.00");
    EXPECT_EQ(c.Label6.caption(), "(Total des remises : 0.50 €)");
    EXPECT_EQ(c.Label11.caption() + "|" + c.Label12.caption() + "|" + c.Label13.caption(), "0.50|42|42");
    ASSERT_EQ(c.List1.list_count(), 2);
    // Each entry starts with the article's line number in the journal and keeps the name whole,
    // where the grid cuts it.
    EXPECT_EQ(c.List1.list(0), "5   " + txt::pad_right("Pain de campagne long", 40));
    EXPECT_EQ(c.List1.list(1), "6   " + txt::pad_right("Vrac", 40));
    EXPECT_EQ(c.Label9.caption(), "Dupont Jean 75001 PARIS  Tél:0102030405");
    EXPECT_EQ(c.Label10.caption(), "N");
    ferme(d);
  });
  // The journal is only read.
  EXPECT_EQ(ligne(5).quantite, 0);
}

// Starts from the base fixture alone, so a test that needs tickets lays down its own journal.
class CompteNeuf : public CompteClientTest {};

TEST_F(CompteNeuf, AnEmptyJournalGivesTheOpeningAloneAndABlankPeriodIsToday) {
  client(kClient, "Dupont Jean", "", "", "75001 PARIS", "", std::string(94, ' ') + "5.00");
  CAIS_INI::ecrit_parametre(40, "");
  ouvre([&](comptcli& c, ui::Driver& d) {
    // The field stays blank even though the statement is worked out for the current day.
    EXPECT_EQ(c.Text1.text(), "");
    EXPECT_EQ(rangee(c, 1), "|||Solde au 20-03-2024|||0.00|5.00|5.00");
    EXPECT_EQ(rangee(c, 2), "||||||||");
    EXPECT_EQ(somme(c, 1), "0.00|5.00|5.00");
    EXPECT_EQ(somme(c, 2), "0.00|0.00|0.00");
    EXPECT_EQ(somme(c, 4), "0.00|5.00|5.00");
    EXPECT_EQ(c.Label6.caption(), "");
    EXPECT_EQ(c.Label12.caption() + "|" + c.Label13.caption(), "0|0");
    ferme(d);
  });
}

// Row 1 is the opening, so R1 sits on row 2 and R999 on row 1000; R1000 would need row 1001. The
// March ticket comes before the period and takes no row.
TEST_F(CompteNeuf, AStatementNeedingRow1001StopsThereAndKeepsTheSummary) {
  std::vector<LigneJournal> l = {article("05-03-2024", 59, "P2", "Tarte", "B", 1, 8),
                                 fin("05-03-2024", 59, "CRE", 8, kClient)};
  for (int i = 1; i <= 1000; ++i) l.push_back(article("05-04-2024", 60, "R" + std::to_string(i), "Article", "B", 1, 1));
  l.push_back(fin("05-04-2024", 60, "CRE", 1000, kClient));
  journal(l);
  CAIS_INI::ecrit_parametre(40, "01-04-202430-04-2024");
  // Stopped at load, no final balance was worked out: "Fin" leaves the card's balance alone.
  const std::string carte = brut(kClient);
  ouvre([&](comptcli&, ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(brut(kClient), carte);
  EXPECT_FALSE(ui::the<comptcli>().loaded());

  bool periode_montree = false;
  host->respond("ch_perio", [&](ui::Driver& d) {
    periode_montree = true;
    g.texte_travail = "01-04-202430-04-2024";
    d.form().unload();
  }, -1);
  // The stop's message comes while the screen loads: a click on the period then does nothing.
  actions.push_back([](ui::Driver& d) {
    // Called while the message is still up; `periode_montree` staying false shows that no period
    // dialog opened.
    ui::the<comptcli>().change_periode();
    d.key(ui::vbKeyReturn);
  });
  ouvre([&](comptcli& c, ui::Driver& d) {
    EXPECT_FALSE(periode_montree);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), compte_client::texte_trop_de_lignes);
    EXPECT_EQ(rangee(c, 1000), "05-04-2024|00060|R999|Article|1.00|1.00|||");
    // The load stopped before the summary was filled in, so its three amounts are blank.
    EXPECT_EQ(somme(c, 4), "||");

    c.Text1.set_text("01-03-2024");
    c.Text2.set_text("31-03-2024");
    // With March as the period, ticket 59 (8.00) falls inside it and ticket 60 (1000.00) after it.
    // The sums therefore reach 1008.00, while Label3 stops at the end of March with -8.00.
    c.analyse_compte();
    const std::string avant = somme(c, 4), solde = c.Label3.caption();
    EXPECT_EQ(avant, "1008.00|0.00|-1008.00");
    EXPECT_EQ(solde, "-8.00");
    // The dialog's handler hands April back, which overflows the grid a second time. The rows are
    // then April's, but the sums and the balance stay those of March: a stopped analysis must not
    // touch them.
    d.click("Text1");
    EXPECT_TRUE(periode_montree);
    EXPECT_EQ(messages.back(), compte_client::texte_trop_de_lignes);
    EXPECT_EQ(c.g1.text_matrix(1000, 2), "R999");
    EXPECT_EQ(somme(c, 4), avant);
    EXPECT_EQ(c.Label3.caption(), solde);
    ferme(d);
  });
}

}  // namespace
