// The customer statistics: by customer (walk-in sales, credit tickets, order, limits, an empty
// period), by postal code with the towns, by postal code for one article, and the screen.
#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/journal_records.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "settings/statistiques/stat_clients.h"
#include "platform/print/printer.h"
#include "settings/statistiques/statcli.h"
#include "tests/support/tempdir.h"
#include "tests/statistiques/fixture.h"
#include "tests/support/journee_genres.h"

namespace {

using stat_clients::Cle;

using L = LigneBrute;

// Encodes the lines as stored records, so the searches parse the same layout as the journal's. On
// a total line `quantite` holds the customer's number, with 0 for a walk-in sale; on an article
// line (type "L") it is the quantity sold.
std::vector<std::string> journal_stat(const std::vector<L>& lignes) {
  std::vector<std::string> v;
  for (const L& l : lignes) v.push_back(l.encode());
  return v;
}

// Searches March 2026 in an in-memory journal. Lines are numbered from 1 while the vector starts
// at 0, hence `i - 1`. The views point into `j`, which must stay alive and unchanged during the
// search.
stat_clients::Resultat cherche(Cle cle, const std::vector<std::string>& j, bool passage = false) {
  return stat_clients::recherche(cle, static_cast<long>(j.size()), [&j](long i) { return std::string_view(j[i - 1]); },
                                 "01-03-2026", "31-03-2026", passage);
}

// Same March period and same numbering as `cherche`, for one article reference.
stat_clients::Resultat cherche_article(const std::vector<std::string>& j, const std::string& ref = "ART1") {
  return stat_clients::recherche_article(static_cast<long>(j.size()),
                                         [&j](long i) { return std::string_view(j[i - 1]); }, "01-03-2026",
                                         "31-03-2026", ref);
}

// Stands in for the card file with two known customers; another number gets an empty card, which
// must not stop the table.
stat_clients::Fiche fiche_stat(int32_t c) {
  if (c == 5) return {"Dupont Jean", "75001 PARIS", "VIP"};
  if (c == 9) return {"Martin Paul", "69000 LYON", "PRO"};
  return {};
}

// Ends a cell with a bar, the last one included, so trailing empty cells remain visible in the
// expected text.
std::string rangee(const stat_clients::Rangee& r) {
  std::string s;
  for (const std::string& c : r) s += c + "|";
  return s;
}

// Needs no file or screen: the searches take their lines and cards through callbacks. Only the
// global amount format has to be set, because the tables format their sums with it.
class StatClients : public ::testing::Test {
 protected:
  void SetUp() override { g.format_montant = "0.00"; }
};

TEST_F(StatClients, WalkInSalesCountInThePeriodAndInTheTableOnlyWhenAsked) {
  const auto j = journal_stat({{.montant = 30, .quantite = 5}, {.montant = 20, .quantite = 0},
                               {.montant = 50, .quantite = 9}, {.date = "01-04-2026", .montant = 7, .quantite = 5}});
  // The period's turnover is 30 + 20 + 50 = 100, the April sale being out. The table's base is 80,
  // as the walk-in 20 is left aside.
  const stat_clients::Resultat sans = cherche(Cle::client, j);
  EXPECT_DOUBLE_EQ(sans.chiffre_periode, 100);
  EXPECT_DOUBLE_EQ(sans.chiffre_compte, 80);
  stat_clients::Table t = stat_clients::table_clients(sans, false, "", fiche_stat);
  ASSERT_EQ(t.rangees.size(), 4u);
  // The last two cells are shares of different bases: 50 / 80 = 62.50 % of the sales counted in
  // the table and 50 / 100 = 50.00 % of the period. The highest turnover comes first.
  EXPECT_EQ(rangee(t.rangees[0]), "Martin Paul 69000 LYON|PRO|50.00|1|50.00|05-03-2026|62.50 %|50.00 %|");
  EXPECT_EQ(rangee(t.rangees[1]), "Dupont Jean 75001 PARIS|VIP|30.00|1|30.00|05-03-2026|37.50 %|30.00 %|");
  EXPECT_EQ(t.rangees[2][0], std::string(150, '-'));
  EXPECT_EQ(rangee(t.rangees[3]), "Cumul||80.00|2.00|40.00||||");

  const stat_clients::Resultat avec = cherche(Cle::client, j, true);
  t = stat_clients::table_clients(avec, true, "", fiche_stat);
  // Here the second argument is true and rows go by name, so the bracket of "(Clients de passage)"
  // puts the smallest turnover first. With walk-in sales counted both bases are 100, and the two
  // shares agree.
  EXPECT_EQ(rangee(t.rangees[0]), "(Clients de passage) ||20.00|1|20.00|05-03-2026|20.00 %|20.00 %|");
  EXPECT_EQ(t.rangees[1][0], "Dupont Jean 75001 PARIS");
  // A chosen category hides the others and the walk-in row; shares keep the whole base.
  t = stat_clients::table_clients(avec, false, txt::pad_right("VIP", 15), fiche_stat);
  ASSERT_EQ(t.rangees.size(), 3u);
  EXPECT_EQ(t.rangees[0][6], "30.00 %");
  EXPECT_EQ(t.rangees[2][2], "30.00");
}

TEST_F(StatClients, ACreditTicketCountsNowhereAndTheNextOneCounts) {
  // The "(Regl:CREDIT:" line marks only the ticket it belongs to. The total of 40 closes that
  // ticket and must clear the mark, or the 12 that follows would be lost too. The last total, with
  // code "SCA", adds nothing either.
  const auto j = journal_stat({{.type = "L", .montant = 40, .libelle = "(Regl:CREDIT:40.00)"},
                               {.montant = 40, .quantite = 5},
                               {.montant = 12, .quantite = 5},
                               {.montant = 9, .quantite = 9, .code = "SCA"}});
  // Both keys go through the same exclusions, so both must find 12 and a single ticket.
  for (Cle cle : {Cle::client, Cle::code_postal}) {
    const stat_clients::Resultat r = cherche(cle, j);
    EXPECT_DOUBLE_EQ(r.chiffre_periode, 12);
    ASSERT_EQ(r.cumuls.size(), 1u);
    EXPECT_EQ(r.cumuls[0].tickets, 1);
  }
}

// The day of every kind of line: the settlement's and the payout's tickets count nowhere, though
// they name a customer; the sale and the credit note's ticket are walk-in sales.
TEST_F(StatClients, TheDayOfEveryLineKindCountsItsSalesAlone) {
  std::vector<std::string> j;
  for (const enr_journal_ventes& l : journee_genres::lignes("05-03-2026")) j.push_back(l.encode());
  // Walk-in sales are asked for, so that tickets wrongly attached to a customer would appear as a
  // second total beside number 0.
  const stat_clients::Resultat r = cherche(Cle::client, j, true);
  EXPECT_DOUBLE_EQ(r.chiffre_periode, 27);
  ASSERT_EQ(r.cumuls.size(), 1u);
  EXPECT_EQ(r.cumuls[0].client, 0);
  EXPECT_EQ(r.cumuls[0].tickets, 2);
  // Without walk-in sales nothing is left, which confirms that no customer received any part of
  // the 27.
  EXPECT_TRUE(cherche(Cle::client, j).cumuls.empty());
}

TEST_F(StatClients, EqualWholeTurnoversFollowTheCustomerNumberAndNamesOn25Characters) {
  // 100.40 and 99.60 both round to 100, a tie for the ranking, so customer 5 precedes customer 9
  // although the latter bought more.
  auto j = journal_stat({{.montant = 100.40, .quantite = 9}, {.montant = 99.60, .quantite = 5}});
  stat_clients::Table t = stat_clients::table_clients(cherche(Cle::client, j), false, "", fiche_stat);
  EXPECT_EQ(t.rangees[0][0], "Dupont Jean 75001 PARIS");
  const std::string nom(25, 'A');
  // The names differ only at character 26, "Z" for customer 5 and "B" for customer 9. A comparison
  // of whole names would put 9 first; one of 25 characters finds them equal and falls back on the
  // number.
  auto meme = [&nom](int32_t c) { return stat_clients::Fiche{nom + (c == 5 ? "Z" : "B"), "", ""}; };
  t = stat_clients::table_clients(cherche(Cle::client, j), true, "", meme);
  EXPECT_EQ(t.rangees[0][0], nom + "Z ");
  // Sums have no upper limit: a turnover past 99,999,999 still ranks first, whole.
  j = journal_stat({{.montant = 100, .quantite = 5}, {.montant = 150000000.25, .quantite = 9}});
  // Checks both the rank and the digits: 150000000.25 keeps its cents, and the Cumul in row 3,
  // after two customers and the dashes, adds 100 to it.
  t = stat_clients::table_clients(cherche(Cle::client, j), false, "", fiche_stat);
  EXPECT_EQ(t.rangees[0][2], "150000000.25");
  EXPECT_EQ(t.rangees[3][2], "150000100.25");
  // "Dernier" is the last counted ticket in journal order.
  j = journal_stat({{.date = "20-03-2026", .montant = 1, .quantite = 5}, {.date = "10-03-2026", .montant = 1, .quantite = 5}});
  // The ticket of the 10th is recorded after that of the 20th, so the later line wins and not the
  // later date.
  EXPECT_EQ(cherche(Cle::client, j).cumuls[0].dernier, "10-03-2026");
}

TEST_F(StatClients, TheGridGrowsPastFiftyAndStopsBeyond9990Keys) {
  // Gives `n` customers one sale each. The number passes through a float, which holds whole
  // numbers of this size exactly, so no two customers merge.
  auto clients = [](int n) {
    std::vector<L> v;
    for (int c = 1; c <= n; ++c) v.push_back({.montant = 1, .quantite = static_cast<float>(c)});
    return journal_stat(v);
  };
  // The grid has 50 rows for customers at the least, plus three: 49 and 50 customers both give 53,
  // and 51 gives 54.
  for (const auto& [n, lignes] : {std::pair{49, 53}, std::pair{50, 53}, std::pair{51, 54}})
    EXPECT_EQ(stat_clients::table_clients(cherche(Cle::client, clients(n)), false, "", fiche_stat).lignes_grille, lignes)
        << n;
  // The limit itself is accepted: 9990 distinct customers fit, and the next one sets `trop`.
  EXPECT_FALSE(cherche(Cle::client, clients(stat_clients::limite)).trop);
  EXPECT_EQ(cherche(Cle::client, clients(stat_clients::limite)).cumuls.size(), 9990u);
  EXPECT_TRUE(cherche(Cle::client, clients(stat_clients::limite + 1)).trop);
}

// A ticket counts on the day of its first line: one begun on the last day of February is
// February's, one begun on the 31st of March is March's, whatever its total's date.
TEST_F(StatClients, ATicketCountsOnTheDayOfItsFirstLine) {
  // Both tickets cross an end of the period. If the total's date decided, the result would be 7 in
  // place of 9, and "Dernier" could not read 31-03-2026.
  const auto j = journal_stat({
      {.date = "28-02-2026", .type = "L", .montant = 7, .libelle = "Pain", .reference = "ART1"},
      {.date = "01-03-2026", .montant = 7, .quantite = 5, .libelle = "Total"},
      {.date = "31-03-2026", .type = "L", .montant = 9, .libelle = "Pain", .reference = "ART1"},
      {.date = "01-04-2026", .montant = 9, .quantite = 5, .libelle = "Total"},
  });
  const stat_clients::Resultat r = cherche(Cle::client, j);
  EXPECT_DOUBLE_EQ(r.chiffre_periode, 9);
  ASSERT_EQ(r.cumuls.size(), 1u);
  EXPECT_EQ(r.cumuls[0].dernier, "31-03-2026");
  // The article search follows the same day rule, so the two tables agree on which tickets belong
  // to March.
  EXPECT_DOUBLE_EQ(cherche_article(j).chiffre_compte, 9);
}

TEST_F(StatClients, AnEmptyPeriodShowsTheDashRowAndAZeroCumul) {
  // One line is announced but its record is empty, and both dates are blank; the search must get
  // through this and return zero sums.
  const stat_clients::Resultat r = stat_clients::recherche(
      Cle::client, 1, [](long) { return std::string_view(); }, "", "", false);
  const stat_clients::Table t = stat_clients::table_clients(r, false, "", fiche_stat);
  ASSERT_EQ(t.rangees.size(), 2u);
  EXPECT_EQ(t.rangees[0][7], std::string(150, '-'));
  // The average of the Cumul is left empty here: with no ticket there is nothing to divide by.
  EXPECT_EQ(rangee(t.rangees[1]), "Cumul||0.00|0.00|||||");
  // Blank dates count nothing.
  const auto j = journal_stat({{.montant = 5, .quantite = 5}});
  EXPECT_DOUBLE_EQ(stat_clients::recherche(Cle::client, 1, [&j](long) { return std::string_view(j[0]); }, "", "", false)
                       .chiffre_periode,
                   0);
}

TEST_F(StatClients, PostalCodesShowTheirTownsAndShares) {
  struct Cas {
    std::string marques, code;
  };
  // Five characters are taken after the "#\" mark and padded if short. The closing bar is not
  // treated as an end, so "FR|" gives "FR|" and two blanks. Without a mark the code is "00000".
  for (const Cas& c : {Cas{"xx #\\75001|", "75001"}, Cas{"", "00000"}, Cas{" #\\FR|", "FR|  "}, Cas{" #\\FR", "FR   "}})
    EXPECT_EQ(stat_clients::code_postal(c.marques), c.code) << c.marques;

  // Lays out 600 records of 80 characters, the code in the first five and the town after it. Two
  // records share 75001, so their towns must be joined.
  std::string fichier(600 * 80, ' ');
  fichier.replace(80 * 3, 10, "75001PARIS");
  fichier.replace(80 * 7, 11, "75001LOUVRE");
  const stat_clients::Villes villes(fichier);
  EXPECT_EQ(villes.pour("75001"), "PARIS /LOUVRE");
  EXPECT_EQ(villes.pour("00000"), "Non classés");
  // The shorter file still contains both 75001 records, yet at 500 records no town is taken from
  // it and the bare code is shown.
  EXPECT_EQ(stat_clients::Villes(fichier.substr(0, 500 * 80)).pour("75001"), "Code postal : 75001");

  // The last sale has no mark and is grouped under "00000". The sum is 30 + 10 + 10.20 + 50 =
  // 100.20, hence 50 / 100.20 = 49.90 % and an average of 100.20 / 4 = 25.05.
  const auto j = journal_stat({{.montant = 30, .marques = " #\\75001|"}, {.montant = 10, .marques = " #\\69000|"},
                               {.montant = 10.2, .marques = " #\\13000|"}, {.montant = 50}});
  const stat_clients::Table t =
      stat_clients::table_codes(cherche(Cle::code_postal, j), [&villes](const std::string& c) { return villes.pour(c); });
  ASSERT_EQ(t.rangees.size(), 6u);
  EXPECT_EQ(rangee(t.rangees[0]), "Non classés|00000|50.00|1|50.00|49.90 %  |||");
  EXPECT_EQ(rangee(t.rangees[1]), "PARIS /LOUVRE|75001|30.00|1|30.00|29.94 %  |||");
  EXPECT_EQ(t.rangees[2][1] + t.rangees[3][1], "1300069000");
  EXPECT_EQ(rangee(t.rangees[5]), "Cumul||100.20|4.00|25.05||||");
}

// A ticket the till noted no code on takes its customer's card's code; the code typed at the
// till comes first; a walk-in sale or a card without its line stays "00000".
TEST_F(StatClients, ACustomersPostalCodeComesFromItsCard) {
  struct Fiche {
    std::string cp_ville, code;
  };
  // Leading blanks are skipped, then five characters are taken as they stand, digits or not:
  // "B-1000" gives "B-100". An empty town line gives an empty code, which the search later files
  // under "00000".
  for (const Fiche& f : {Fiche{"69003 Lyon", "69003"}, Fiche{"  13001   Marseille", "13001"}, Fiche{"", ""},
                         Fiche{"B-1000 Bruxelles", "B-100"}})
    EXPECT_EQ(stat_clients::code_postal_fiche(f.cp_ville), f.code) << f.cp_ville;
  // Any number other than 5 and 6 answers 99999, customer 0 included. That code must be absent
  // from the result, which shows that walk-in sales are not looked up in the cards.
  const stat_clients::CodeClient cartes = [](int32_t c) {
    return stat_clients::code_postal_fiche(c == 5 ? "69003 Lyon" : c == 6 ? "" : "99999 Ailleurs");
  };
  const auto j = journal_stat({{.montant = 30, .quantite = 5},
                               {.montant = 10, .quantite = 5, .marques = " #\\75001|"},
                               {.montant = 7, .quantite = 6},
                               {.montant = 3},
                               {.type = "L", .montant = 4, .reference = "ART1"},
                               {.montant = 4, .quantite = 5}});
  const stat_clients::Resultat r =
      stat_clients::recherche(Cle::code_postal, static_cast<long>(j.size()),
                              [&j](long i) { return std::string_view(j[i - 1]); }, "01-03-2026", "31-03-2026", false,
                              cartes);
  std::map<std::string, double> par_code;
  for (const stat_clients::Cumul& c : r.cumuls) par_code[c.code] = c.chiffre;
  // 69003 collects 30 + 4 from customer 5's card, 75001 keeps the 10 typed at the till for the
  // same customer, and "00000" takes 7 from the card without a code and 3 from the walk-in sale,
  // even though `passage` is false.
  EXPECT_EQ(par_code, (std::map<std::string, double>{{"69003", 34}, {"75001", 10}, {"00000", 10}}));
  // The ticket holding ART1 has no typed code, so the article search must also turn to the card of
  // the customer named on its total.
  const stat_clients::Resultat a =
      stat_clients::recherche_article(static_cast<long>(j.size()), [&j](long i) { return std::string_view(j[i - 1]); },
                                      "01-03-2026", "31-03-2026", "ART1", cartes);
  ASSERT_EQ(a.cumuls.size(), 1u);
  EXPECT_EQ(a.cumuls[0].code, "69003");
}

TEST_F(StatClients, AnArticleCountsOncePerTicketWithItsRoundedQuantities) {
  const std::string cp = " #\\75001|";
  // The code is known only from the total line, so article lines have to be held until their
  // ticket closes. The final article of 50 has no total after it and must stay out of the sums.
  const auto j = journal_stat({
      // Twice in one ticket, paid on credit.
      {.type = "L", .montant = 5, .quantite = 1, .reference = "ART1"},
      {.type = "L", .montant = 5, .quantite = 1, .reference = "ART1"},
      {.type = "L", .montant = 10, .libelle = "(Regl:CREDIT:10.00)"},
      {.montant = 10, .marques = cp},
      // Sold and taken back.
      {.type = "L", .montant = 5, .quantite = 1, .reference = "ART1"},
      {.type = "L", .montant = -5, .quantite = -1, .reference = "ART1"},
      {.montant = 0, .marques = cp},
      // By weight.
      {.type = "L", .montant = 3.5, .quantite = 0.35f, .reference = "ART1"},
      {.type = "L", .montant = 3.5, .quantite = 0.35f, .reference = "ART1"},
      {.montant = 7, .marques = cp},
      // A return elsewhere.
      {.type = "L", .montant = -5, .quantite = -1, .reference = "ART1"},
      {.montant = -5, .marques = " #\\69000|"},
      // The last ticket, not closed yet.
      {.type = "L", .montant = 50, .quantite = 1, .reference = "ART1"},
  });
  const stat_clients::Resultat r = cherche_article(j);
  // The last argument selects the article layout: the fifth cell is then a quantity without
  // decimals, where the turnover layout shows an average.
  const stat_clients::Table t = stat_clients::table_codes(r, [](const std::string& c) { return c; }, true);
  ASSERT_EQ(t.rangees.size(), 4u);
  // The amounts are 10 + 0 + 7 = 17, so the credit ticket counts here, unlike in the turnover
  // search. The quantity is 2: two sold, one sold and taken back, and the two weighings of 0.35
  // adding nothing.
  EXPECT_EQ(rangee(t.rangees[0]), "75001|75001|17.00|2|2|141.67 %  |||");
  // A return gives a negative row, ranked last. The base is 17 - 5 = 12, so the shares are 17 / 12
  // = 141.67 % and -5 / 12 = -41.67 %, which still add up to 100 %.
  EXPECT_EQ(rangee(t.rangees[1]), "69000|69000|-5.00|1|-1|-41.67 %  |||");
  EXPECT_EQ(t.rangees[2][0], std::string(200, '-'));
  EXPECT_EQ(rangee(t.rangees[3]), "Cumul||12.00|3|2||||");
}

// Drives the real form through the test host. `g.rg_compteur_import` chooses its mode before
// opening, and searches wait on a timer, so a test must advance the host by 500 ms before it reads
// the grid.
class Statcli : public StatistiquesTest {
 protected:
  // The form, the mode and the registered article picker are shared by the whole program; they are
  // cleared so that the next test opens in customer mode with no picker left behind.
  void TearDown() override {
    ui::the<statcli>().unload();
    g.rg_compteur_import = 0;
    CAISSE::enregistre_ecran("lit_art", nullptr);
    StatistiquesTest::TearDown();
  }
};

TEST_F(Statcli, TheCustomerModeSearchesHalfASecondAfterItsSetUp) {
  client(12, "Zoe Bernard", "", "", "13000 MARSEILLE", "", "");
  journal({fin("05-03-2026", 1, "ESP", 30, 0)});
  statcli& s = ui::the<statcli>();
  host->respond("statcli", [this, &s](ui::Driver& d) {
    EXPECT_EQ(s.Combo1.text(), "Classés par C.A.");
    // The set-up's own selections started no search.
    EXPECT_EQ(s.g1.text_matrix(2, 0), "");
    host->advance(500);
    EXPECT_EQ(s.g1.text_matrix(0, 6), "% Client");
    // The only sale is a walk-in one, so row 1 has the dashes and row 2 the Cumul.
    EXPECT_EQ(s.g1.text_matrix(2, 0), "Cumul");
    s.Check1.user_click();
    // No time is advanced after the click: the walk-in row has to appear at once.
    EXPECT_EQ(s.g1.text_matrix(1, 0), "(Clients de passage) ");
    d.click("bt_prog", 0);
  });
  g.rg_compteur_import = 0;
  s.show_modal();
  EXPECT_EQ(g.rg_compteur_import, 0);
  EXPECT_EQ(CAIS_INI::lit_parametre(40).substr(0, 20), "01-03-202631-03-2026");
}

TEST_F(Statcli, TheTableIsExportedAndPrintedUnderItsNames) {
  LigneJournal t = fin("05-03-2026", 1, "ESP", 30, 0);
  // The customer search reads the buyer's number from the total line's quantity, so it is set
  // directly on the line.
  t.l.quantite = kClient;
  journal({t});
  testsupport::TempDir sortie;
  exporte(sortie.path(), 2, false, true);
  imprimante_page(data.path());
  print::current().set_recording(true);
  statcli& s = ui::the<statcli>();
  host->respond("statcli", [this](ui::Driver& d) {
    // The export and the print take what the grid holds, so the search must have run before the
    // buttons are clicked.
    host->advance(500);
    d.click("bt_prog", 1);
    d.click("bt_prog", 2);
    d.click("bt_prog", 0);
  });
  s.show_modal();
  const std::string texte = cp1252::decode(testsupport::read_all(sortie.file("statistiques_clients.txt")));
  // Only the title line is compared; a separator follows the last column too.
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "Nom;Categ;C.A.;Nb Tic.;Moyenne;Dernier;% Client;% Total;");
  // The title and the right-most column are looked for separately, so a print cut off before "%
  // Total" is noticed.
  bool titre = false, dernier = false;
  for (const print::Drawn& d : print::current().recorded()) {
    if (d.text == "Statistiques Clients") titre = true;
    if (d.text == "% Total") dernier = true;
  }
  EXPECT_TRUE(titre);
  EXPECT_TRUE(dernier);
  // The printer is shared, so its document, orientation and recording are put back before the test
  // ends.
  print::current().end_doc();
  print::current().set_orientation(print::Orientation::portrait);
  print::current().set_recording(false);
}

TEST_F(Statcli, CategoriesOfLiveCardsAndAChosenPeriodStartAgainFromTheTurnoverOrder) {
  // Rewrites a stored card with a category. Card `n` lies in record `n + 1`. The assertion leaves
  // only this lambda when it fails, and the test goes on.
  auto categorie = [](int32_t n, const std::string& c) {
    enr_fiche f = GES_CLI::lit_fiche_client(n);
    f.categorie = c;
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), n + 1));
  };
  // Card 12 carries the mark of a deleted one. Its category "ANCIENS" is used by no other card and
  // must therefore be missing from the list.
  client(12, "(NUL)Zoe Bernard", "", "", "", "");
  client(13, "Alain Petit", "", "", "", "");
  categorie(kClient, "VIP");
  categorie(kAutre, "PRO");
  categorie(12, "ANCIENS");
  categorie(13, "VIP");
  LigneJournal ancien = fin("05-03-2026", 1, "ESP", 30, 0);
  ancien.l.quantite = 12;
  journal({ancien});
  statcli& s = ui::the<statcli>();
  host->respond("statcli", [this, &s](ui::Driver& d) {
    std::vector<std::string> items;
    for (int i = 0; i < s.Combo2.list_count(); ++i) items.push_back(s.Combo2.list(i));
    // "VIP" is on two cards but is offered once, the entries are sorted, and they are padded to 15
    // characters, the form the table's filter expects.
    EXPECT_EQ(items, (std::vector<std::string>{"(Toutes)", "PRO            ", "VIP            "}));
    host->advance(500);
    // A deleted card's past sales show under its stored name.
    EXPECT_EQ(s.g1.text_matrix(1, 0), "(NUL)Zoe Bernard ");
    // Moves the order, the category and the walk-in box away from their opening state, so that
    // what the new period resets can be told from what it keeps.
    s.Combo1.set_list_index(0);
    s.Combo2.set_list_index(2);
    s.Check1.user_click();
    // This chooser also stores the period in parameter 40, besides returning it in
    // `g.texte_travail`.
    host->respond("ch_perio", [](ui::Driver& c) {
      g.texte_travail = "01-02-202628-02-2026";
      CAIS_INI::ecrit_parametre(40, g.texte_travail);
      c.form().unload();
    });
    s.Label3.user_click();
    EXPECT_EQ(s.Text1.text() + s.Text2.text(), "01-02-202628-02-2026");
    // The order returns to turnover and the category to "(Toutes)", while the walk-in box stays
    // ticked.
    EXPECT_EQ(s.Combo1.text(), "Classés par C.A.");
    EXPECT_EQ(s.Combo2.list_index(), 0);
    EXPECT_EQ(s.Check1.value(), ui::vbChecked);
    host->advance(500);
    // February has no sale, so the table is reduced to its dashes and the Cumul, and the user is
    // told so by the message looked for below.
    EXPECT_EQ(s.g1.text_matrix(2, 0), "Cumul");
    d.click("bt_prog", 0);
  });
  s.show_modal();
  EXPECT_NE(std::find(messages.begin(), messages.end(), stat_clients::sans_ventes), messages.end());
}

// A journal that cannot be opened is told, in both modes, not shown as a period without sales.
TEST_F(Statcli, AJournalThatCannotBeOpenedIsToldNotShownAsNoSales) {
  journal_illisible();
  statcli& s = ui::the<statcli>();
  // The mode is set again for each pass because the screen puts `g.rg_compteur_import` back to 0,
  // and the messages are cleared so that exactly one is counted per mode.
  for (const int mode : {0, static_cast<int>(statcli::mode_codes_postaux)}) {
    messages.clear();
    g.rg_compteur_import = mode;
    host->respond("statcli", [this, &s](ui::Driver& d) {
      host->advance(500);
      // Even the Cumul row is missing, which separates a failed read from an empty period, where
      // that row would show zeros.
      EXPECT_EQ(s.g1.text_matrix(2, 0), "");
      d.click("bt_prog", 0);
    });
    s.show_modal();
    ASSERT_EQ(messages.size(), 1u) << mode;
    // `rfind` from position 0 tests the start of the message only; what follows it is free to
    // vary.
    EXPECT_EQ(messages[0].rfind("Impossible d'ouvrir le journal des ventes", 0), 0u) << messages[0];
  }
}

TEST_F(Statcli, ThePostalCodeModeChoosesAnArticleAndOffersNoDownload) {
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  LigneJournal a = article("05-03-2026", 1, "000000001", "Article", "A", 2, 8);
  LigneJournal t = fin("05-03-2026", 1, "ESP", 8, 0, 0, " #\\75001|");
  journal({a, t});
  std::error_code ec;
  // The postal-code file is created in this folder when it is opened, so the folder must exist
  // first. An existing one is no error, hence the ignored code.
  std::filesystem::create_directories(g.chemin_programme + "biblio_caisse", ec);
  // The picker returns its choice through `g.texte_travail`, with the ":1" after 80 characters of
  // display text. The screen turns it into the reference 000000001.
  CAISSE::enregistre_ecran("lit_art", [] { g.texte_travail = std::string(80, ' ') + ":1"; });
  g.rg_compteur_import = statcli::mode_codes_postaux;
  g.rg_selection_stat.clear();
  statcli& s = ui::the<statcli>();
  host->respond("statcli", [this, &s](ui::Driver& d) {
    EXPECT_EQ(s.caption(), "Statistiques par code postaux");
    EXPECT_FALSE(s.Combo2.visible());
    host->advance(500);
    EXPECT_EQ(s.g1.text_matrix(0, 0), "Code postal / Villes");
    // The town file is empty, so the code itself stands in the towns' column.
    EXPECT_EQ(s.g1.text_matrix(1, 0), "Code postal : 75001");
    EXPECT_EQ(s.g1.text_matrix(1, 5), "100.00 %  ");
    d.click("bt_prog", 3);
    // The reference is kept padded to 15 characters, and its being non-empty is what moves the
    // next search to the article table.
    EXPECT_EQ(g.rg_selection_stat, txt::pad_right("000000001", 15));
    host->advance(500);
    EXPECT_EQ(s.g1.text_matrix(0, 4), "Nb Articles");
    // The quantity sold, 2, now fills the column that held the average.
    EXPECT_EQ(s.g1.text_matrix(1, 4), "2");
    actions = {[](ui::Driver& m) { m.click("bt_prog", 6); }};
    d.click("bt_prog", 4);
    // The picker left without a choice brings back the turnover search.
    CAISSE::enregistre_ecran("lit_art", [] { g.texte_travail.clear(); });
    d.click("bt_prog", 3);
    EXPECT_EQ(s.caption(), "Statistiques par code postaux");
    host->advance(500);
    EXPECT_EQ(s.g1.text_matrix(0, 4), "Moyenne");
    d.click("bt_prog", 0);
  });
  s.show_modal();
  // Opening the postal-code file made it, empty, where the screen reads it.
  EXPECT_TRUE(std::filesystem::exists(statcli::chemin_codes_postaux()));
  EXPECT_EQ(std::filesystem::file_size(statcli::chemin_codes_postaux()), 0u);
  // The size is asserted before indexing from the end; with fewer than two messages the
  // subtraction would wrap round.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2].find("executer"), std::string::npos);
  EXPECT_NE(messages.back().find("Aucune adresse du fichier des codes postaux"), std::string::npos);
  EXPECT_EQ(g.rg_compteur_import, 0);
}

}  // namespace
