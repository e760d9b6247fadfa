// The average basket of a year: which journal lines count, days, weeks and months, the
// variation bands, a year without data, the screen and its print.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/journal_records.h"
#include "platform/print/printer.h"
#include "settings/statistiques/panier_moyen.h"
#include "settings/statistiques/sttmoy.h"
#include "tests/statistiques/fixture.h"

namespace {

// By default the line is a ticket's total without a code, the kind that counts; a test changes the
// type or the code to have it left out.
std::string ligne_panier(const std::string& date, double montant, const std::string& type = "T",
                         const std::string& code = "") {
  return LigneBrute{.date = date, .type = type, .montant = montant, .code = code}.encode();
}

// Adds the lines without closing the year. Day counts and running totals can be read at once, but
// weeks, months, averages and the summary need panier_moyen::termine first.
panier_moyen::Tableau annee(int a, const std::vector<std::string>& lignes) {
  panier_moyen::Tableau t = panier_moyen::vide(a);
  for (const std::string& l : lignes) panier_moyen::ajoute(t, l);
  return t;
}

TEST(PanierMoyen, OnlyTicketTotalsOfTheYearWithAnAmountCount) {
  // `tickets` and `chiffre` are what the line should add to a first ticket of 10 on 3 January: a
  // total of 12.5 makes 2 tickets and 22.5, a line left out keeps 1 and 10.
  struct Cas {
    const char* nom;
    std::string ligne;
    int tickets;
    double chiffre;
  };
  const Cas cas[] = {
      {"total", ligne_panier("03-01-2023", 12.5), 1, 12.5},
      {"négatif", ligne_panier("03-01-2023", -4), 1, -4},
      {"montant nul", ligne_panier("03-01-2023", 0), 0, 0},
      {"SCA", ligne_panier("03-01-2023", 12.5, "T", "SCA"), 0, 0},
      {"ligne d'article", ligne_panier("03-01-2023", 12.5, "L", "A"), 0, 0},
      {"autre année", ligne_panier("03-01-2022", 12.5), 0, 0},
      {"date sans jour", ligne_panier("32-01-2023", 12.5), 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const panier_moyen::Tableau t = annee(2023, {ligne_panier("03-01-2023", 10), c.ligne});
    EXPECT_EQ(t.tickets, 1 + c.tickets);
    EXPECT_DOUBLE_EQ(t.chiffre, 10 + c.chiffre);
    EXPECT_EQ(t.cellule(1, 3), std::to_string(1 + c.tickets));
  }
}

TEST(PanierMoyen, WeeksCloseOnSundayAndMonthsOnTheirLastDay) {
  // These tests have no fixture, so the amount format that the cells depend on is set here.
  g.format_montant = "0.00";
  // 2023 begins on a Sunday: week 1 is that day alone.
  panier_moyen::Tableau t = annee(2023, {ligne_panier("01-01-2023", 10), ligne_panier("02-01-2023", 30),
                                         ligne_panier("02-01-2023", 10)});
  ASSERT_TRUE(panier_moyen::termine(t));
  EXPECT_EQ(t.jours, 365);
  EXPECT_EQ(t.cellule(0, 1), "01/01\nDimanche");
  EXPECT_EQ(t.fonds[1][1], panier_moyen::fond_dimanche);
  EXPECT_EQ(t.cellule(5, 1) + "|" + t.cellule(6, 1) + "|" + t.cellule(7, 1), "1|10.00|10.00");
  EXPECT_EQ(t.cellule(3, 2), "20.00");
  EXPECT_EQ(t.cellule(5, 8) + "|" + t.cellule(6, 8) + "|" + t.cellule(7, 8), "2|40.00|20.00");
  EXPECT_EQ(t.cellule(9, 31) + "|" + t.cellule(10, 31) + "|" + t.cellule(11, 31), "3|50.00|16.67");
  // Tickets, turnover, average ticket, days with sales and average per day: 50 / 3 = 16.67 and 50
  // / 2 = 25.
  EXPECT_EQ(t.resume, (std::array<std::string, 5>{"3 ", "50.00 ", "16.67 ", "2 ", "25.00 "}));

  // 2024: 366 days, 29 February closes February; the days after the last Sunday (29 December)
  // count in December and in no week.
  t = annee(2024, {ligne_panier("29-02-2024", 5), ligne_panier("30-12-2024", 7), ligne_panier("31-12-2024", 8)});
  ASSERT_TRUE(panier_moyen::termine(t));
  EXPECT_EQ(t.jours, 366);
  EXPECT_EQ(t.cellule(0, 60), "29/02\nJeudi");
  EXPECT_EQ(t.cellule(9, 60), "1");
  EXPECT_EQ(t.cellule(9, 59), "");
  EXPECT_EQ(t.cellule(0, 61), "01/03\nVendredi");
  EXPECT_EQ(t.cellule(10, 366), "15.00");
  // 29 December is day 364. Its week had no sale and shows 0, while the 7 and 8 of the last two
  // days appear in no week, though December's 15 includes them.
  for (int k = 364; k <= 366; ++k) EXPECT_EQ(t.cellule(5, k), k == 364 ? "0" : "") << k;
  EXPECT_EQ(t.cellule(8, 366), "Décembre");
}

TEST(PanierMoyen, VariationsAreDrawnInTheirBands) {
  struct Cas {
    double v;
    ui::Colour couleur;
  };
  // -39.5 and 39.5 fall between two bands and take the neutral colour, as do 0 and the
  // out-of-range 10001.
  const Cas cas[] = {{-40, ui::rgb(255, 128, 128)}, {-39.5, ui::rgb(255, 255, 192)}, {-20, ui::rgb(255, 192, 192)},
                     {0, ui::rgb(255, 255, 192)},    {15, ui::rgb(128, 255, 128)},    {39.5, ui::rgb(255, 255, 192)},
                     {40, ui::rgb(0, 255, 0)},       {10001, ui::rgb(255, 255, 192)}};
  for (const Cas& c : cas) EXPECT_EQ(panier_moyen::couleur_variation(c.v), c.couleur) << c.v;
  EXPECT_EQ(panier_moyen::texte_variation(12.5), "+12.50 %");
  EXPECT_EQ(panier_moyen::texte_variation(-3), "-3.00 %");

  // Two days at 10 and 30 against an average ticket of 20: -50 % and +50 %.
  g.format_montant = "0.00";
  panier_moyen::Tableau t = annee(2023, {ligne_panier("03-01-2023", 10), ligne_panier("04-01-2023", 30)});
  ASSERT_TRUE(panier_moyen::termine(t));
  // Each day's average is compared with the year's average ticket: (10 - 20) / 20 is -50 %. Row 13
  // has the text and row 14 the colour.
  EXPECT_EQ(t.cellule(13, 3) + "|" + t.cellule(13, 4), "-50.00 %|+50.00 %");
  EXPECT_EQ(t.fonds[14][3], ui::rgb(255, 128, 128));
  EXPECT_EQ(t.fonds[14][4], ui::rgb(0, 255, 0));
}

TEST(PanierMoyen, AYearWhoseTicketsCancelOutHasNoData) {
  // There are two tickets but their turnover is 0, so no variation can be measured against the
  // average. termine returns false and leaves the summary empty.
  panier_moyen::Tableau t = annee(2023, {ligne_panier("03-01-2023", 10), ligne_panier("04-01-2023", -10)});
  EXPECT_FALSE(panier_moyen::termine(t));
  EXPECT_EQ(t.resume, (std::array<std::string, 5>{}));
}

class Sttmoy : public StatistiquesTest {
 protected:
  // The screen goes first, then the print document is ended and the shared printer put back to
  // portrait without recording, even when a test stopped at a fatal failure.
  void TearDown() override {
    ui::the<sttmoy>().unload();
    print::current().end_doc();
    print::current().set_orientation(print::Orientation::portrait);
    print::current().set_recording(false);
    StatistiquesTest::TearDown();
  }
};

TEST_F(Sttmoy, TheScreenAnalysesTheYearAndPrintsTwelveDays) {
  journal({fin("03-03-2026", 1, "ESP", 20, 0), fin("04-03-2026", 2, "ESP", 40, 0), fin("04-03-2025", 3, "ESP", 7, 0)});
  imprimante_page(data.path());
  print::current().set_recording(true);
  sttmoy& s = ui::the<sttmoy>();
  host->respond("sttmoy", [this, &s](ui::Driver& d) {
    EXPECT_EQ(s.List1.list_count(), 5);
    EXPECT_EQ(s.List1.list(0), " 2022 ");
    EXPECT_EQ(s.List1.list(s.List1.list_index()), " 2026 ");
    // The host's time is moved on before the results are read. The 7 of 2025 must not enter the
    // totals of 2026: 20 + 40 = 60 over 2 tickets.
    host->advance(1000);
    EXPECT_EQ(s.Label2.caption(), "2 ");
    EXPECT_EQ(s.Label3.caption(), "60.00 ");
    EXPECT_EQ(s.g1.text_matrix(2, 63), "40.00");
    // Column 62 is 3 March (31 + 28 + 3). The clicked day becomes the first one printed, as the
    // heading "03/03 - Mar" in print column 2 confirms.
    s.g1.click_cell(2, 62);
    d.click("bt_prog", 1);
    // Another year without sales says so.
    s.List1.set_list_index(0);
    s.List1.on_dbl_click();
    d.click("bt_prog", 0);
  });
  s.show_modal();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Confirmez l'impression de l'état des Ventes ?");
  EXPECT_EQ(messages[1], panier_moyen::sans_donnees);

  // One column of titles and twelve days.
  EXPECT_EQ(g.imp_nb_colonnes, 13);
  EXPECT_EQ(g.imp_y_bas_page, 6000);
  EXPECT_EQ(g.imp_sans_totaux, 0);
  EXPECT_EQ(txt::left(g.colonnes_impression[2], 5) + txt::mid(g.colonnes_impression[2], 11), "0230003/03 - Mar");
  EXPECT_EQ(txt::left(g.colonnes_impression[14], 5), "14500");
  bool titre = false, chiffre = false, resume = false;
  for (const print::Drawn& d : print::current().recorded()) {
    EXPECT_EQ(d.orientation, print::Orientation::landscape);
    if (d.text == "03/03 - Mar") titre = true;
    if (d.text == "40.00") chiffre = true;
    // The text alone could also come from a cell of the table; the position, below the page bottom
    // of 6000, and the size single out the summary.
    if (d.text == "60.00" && d.y1 == 6900 && d.size == 11) resume = true;
  }
  EXPECT_TRUE(titre);
  EXPECT_TRUE(chiffre);
  EXPECT_TRUE(resume);
}

}  // namespace
