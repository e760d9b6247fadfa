// The turnover comparisons: the screen's lists and timer, the tickets that count, the periods
// each comparison sets side by side, the projection and cumulation, the scale, the drawing on
// the picture box, the daily turnover of a year, the date chooser and the print.
#include "settings/sales_statistics/sstat2.h"

#include <algorithm>
#include <filesystem>

#include "common/base/text.h"
#include "common/printers/choix_printer.h"
#include "settings/sales_statistics/comparaison_ca.h"
#include "tests/sales_statistics/fixture.h"

namespace {

using comparaison_ca::Mode;
using DessinImage = ui::PictureBox::Drawn;

// Fixture for the comparison screen: it seeds the family label, drives the screen through a queued
// responder, and turns what the picture box recorded into lists the tests can compare. The drawing
// helpers see something only after recording was switched on, which lance does just before it
// draws.
class Comparaisons : public StatistiquesVentes {
 protected:
  void SetUp() override {
    StatistiquesVentes::SetUp();
    // Parameter 101 comes back as the label of family B in the family list, while C, left unset
    // here, shows an empty label.
    CAIS_INI::ecrit_parametre(101, "Boulangerie");
  }
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::function<void(sstat2&, ui::Driver&)>& geste) {
    // The responder has to be queued before show_modal, since the modal call returns only once the
    // screen is closed, and the final click on button 0 is what closes it.
    host->respond("sstat2", [&](ui::Driver& d) {
      geste(ui::the<sstat2>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<sstat2>().show_modal();
    // A responder still pending would mean that the screen never ran the gesture, and the
    // expectations inside it would have been skipped without a failure.
    EXPECT_EQ(host->pending_responders("sstat2"), 0);
  }
  // Builds a journal line of type "T", a ticket's total, with the payment code in the place where
  // article lines carry their family letter.
  static enr_journal_ventes total(const std::string& date, double montant, const std::string& code = "ESP") {
    return ligne(date, "10:00", montant, code, "", 0, "T");
  }
  // The mark of a ticket settled on account: an "L" line without amount whose text starts with
  // "(Regl:CREDIT". The next total is then left out of the turnover.
  static enr_journal_ventes credit(const std::string& date) {
    return ligne(date, "10:00", 0, "", "", 0, "L", "(Regl:CREDIT");
  }
  // The drawing's texts whose top is `y`, left to right.
  static std::vector<std::string> textes_a(const sstat2& f, int y) {
    // Pairing the left edge with the text makes the sort follow the position on the drawing, not
    // the order in which the texts were drawn.
    std::vector<std::pair<int, std::string>> t;
    for (const DessinImage& d : f.p1.recorded())
      if (d.kind == DessinImage::Kind::text && d.y1 == y) t.push_back({d.x1, d.text});
    std::sort(t.begin(), t.end());
    std::vector<std::string> out;
    for (auto& [x, s] : t) out.push_back(s);
    return out;
  }
  // Solid boxes of one colour. Table cells painted in a series' colour come back along with its
  // bars, so a caller must tell them apart by position or by count.
  static std::vector<DessinImage> boites(const sstat2& f, ui::Colour couleur) {
    std::vector<DessinImage> out;
    for (const DessinImage& d : f.p1.recorded())
      if (d.kind == DessinImage::Kind::box && d.colour == couleur && d.fill == couleur) out.push_back(d);
    return out;
  }
  static std::vector<DessinImage> lignes(const sstat2& f, ui::Colour couleur) {
    std::vector<DessinImage> out;
    for (const DessinImage& d : f.p1.recorded())
      if (d.kind == DessinImage::Kind::line && d.colour == couleur) out.push_back(d);
    return out;
  }
  // The three arguments are list indexes, not values: epaisseur 4 selects "05 Pixels", so the
  // drawn width is the index plus one. Display 0 draws curves and 1 draws bars.
  static void lance(sstat2& f, int analyse, int affichage = 0, int epaisseur = 4) {
    f.Combo3.pick(analyse);
    f.Combo4.pick(affichage);
    f.Combo5.pick(epaisseur);
    f.p1.set_recording(true);
    f.lance_analyse();
  }
};

TEST_F(Comparaisons, ListsAtLoadFourYearsDrawnAndTheTimerOnce) {
  ecrit_journal({total("14-05-2024", 100)});
  ecran([this](sstat2& f, ui::Driver&) {
    EXPECT_EQ(f.Combo3.list_count(), 6);
    EXPECT_EQ(f.Combo3.list_index(), 2);
    EXPECT_EQ(f.mode_analyse, comparaison_ca::annees);
    // Row 1 is the most recent year and column 5 is May, where the single ticket of 14-05-2024
    // falls. The analysis has therefore already run when the screen opens.
    EXPECT_EQ(f.tableau.valeurs[1][5], 100);
    EXPECT_EQ(g.tab_libelles_stat[13], "Total");
    EXPECT_EQ(f.Combo5.list_count(), 20);
    EXPECT_EQ(f.Combo5.list(0), "01 Pixels");
    EXPECT_EQ(f.Combo5.text(), "05 Pixels");
    EXPECT_EQ(f.Combo2.list_count(), 9);
    EXPECT_EQ(f.Combo2.list(0), "2024");
    EXPECT_EQ(f.Combo2.list(8), "2016");
    // One entry for all families, then twenty families, which puts family B at index 2.
    EXPECT_EQ(f.Combo1.list_count(), 21);
    EXPECT_EQ(f.Combo1.list(0), "- : Toutes les familles");
    EXPECT_EQ(f.Combo1.list(2), "B : Boulangerie");
    EXPECT_EQ(f.Combo1.list(3), "C : ");
    EXPECT_FALSE(f.Combo2.visible());
    EXPECT_TRUE(f.Combo5.visible());
    // The click hint waits off the left edge of the screen until a choice is made.
    EXPECT_LT(f.souris_clic.left(), 0);

    // The daily analysis shows its year and family, hides the width; a choice only shows the hint.
    f.Combo3.pick(5);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label3, &f.Label6, &f.Combo2, &f.Combo1})
      EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_FALSE(f.Label5.visible());
    EXPECT_FALSE(f.Combo5.visible());
    // Picking an analysis changes the controls but not the mode; the four years stay current until
    // the analysis is launched.
    EXPECT_EQ(f.mode_analyse, comparaison_ca::annees);
    EXPECT_EQ(f.souris_clic.left(), f.bt_prog[3].left() - 100);

    // The timer fires once: after one second its own handler sets the interval to 0, which stops
    // it.
    EXPECT_EQ(f.Timer1.interval(), 1000);
    host->advance(1000);
    EXPECT_EQ(f.Timer1.interval(), 0);
  });
}

TEST_F(Comparaisons, TicketTotalsCountButNotOnAccountNorCashMovements) {
  ecrit_journal({
      ligne("14-05-2024", "10:00", 5, "A"), total("14-05-2024", 10), total("14-05-2024", 20, "SCA"),
      credit("14-05-2024"), total("14-05-2024", 40), total("14-05-2024", 80),
      // An "SCA" total still clears the mark.
      credit("15-05-2024"), total("15-05-2024", 160, "SCA"), total("15-05-2024", 320),
  });
  ecran([](sstat2& f, ui::Driver&) {
    // With 15 May as the reference, both 14 and 15 May fall inside the current period of all five
    // analyses.
    f.date_reference = {2024, 5, 15};
    for (int analyse : {0, 1, 2, 3, 4}) {
      lance(f, analyse);
      double somme = 0;
      for (int c = 1; c <= f.tableau.cadre.M; ++c) somme += f.tableau.valeurs[1][c];
      // Analysis 3 is cumulated, so column 12 already holds the whole sum and adding up the
      // columns would count the same tickets several times.
      EXPECT_EQ(analyse == 3 ? f.tableau.valeurs[1][12] : somme, 410) << analyse;
    }
  });
}

TEST_F(Comparaisons, PeriodsAroundTheReferenceDate) {
  struct Cas {
    Mode mode;
    dates::Date reference;
    std::vector<std::string> series;
  };
  // 15 May 2024 is a Wednesday, 19 May a Sunday and 13 May a Monday: the two ends of a week must
  // give the same four weeks as its middle, with Monday as the first day.
  const Cas cas[] = {
      {comparaison_ca::semaines, {2024, 5, 15}, {"13/05 au 19/05", "06/05 au 12/05", "29/04 au 05/05", "22/04 au 28/04"}},
      {comparaison_ca::semaines, {2024, 5, 19}, {"13/05 au 19/05", "06/05 au 12/05", "29/04 au 05/05", "22/04 au 28/04"}},
      {comparaison_ca::semaines, {2024, 5, 13}, {"13/05 au 19/05", "06/05 au 12/05", "29/04 au 05/05", "22/04 au 28/04"}},
      {comparaison_ca::meme_semaine, {2024, 5, 15}, {"13/05/2024", "08/05/2023", "09/05/2022", "10/05/2021"}},
      {comparaison_ca::annees, {2024, 5, 15}, {"2024", "2023", "2022", "2021"}},
      {comparaison_ca::dix_jours, {2024, 5, 15}, {"Chiffre d'Affaire", "Nb de tickets", "Ticket Moyen", ""}},
  };
  for (const Cas& c : cas) {
    const comparaison_ca::Tableau t = comparaison_ca::prepare(c.mode, c.reference);
    std::vector<std::string> series;
    for (int i = 1; i <= 4; ++i) series.push_back(t.libelles[i][0]);
    EXPECT_EQ(series, c.series) << c.mode << " " << c.reference.day;
  }
  // The earlier years start on the Monday of the week that holds 13 May. 13-05-2023 is a Saturday,
  // so that week starts on 08-05-2023, although 15-05-2023 is itself a Monday.
  const comparaison_ca::Tableau semaine = comparaison_ca::prepare(comparaison_ca::meme_semaine, {2024, 5, 15});
  // Slots 1 and 2 of a series hold its first and last day as yyyymmdd, a form in which text order
  // is also date order.
  EXPECT_EQ(semaine.libelles[2][1] + semaine.libelles[2][2], "2023050820230514");
  EXPECT_EQ(semaine.colonnes[1] + semaine.colonnes[7] + semaine.colonnes[8], "LundiDimancheTotal");
  const comparaison_ca::Tableau annees = comparaison_ca::prepare(comparaison_ca::annees, {2024, 5, 15});
  EXPECT_EQ(annees.libelles[4][1] + annees.libelles[4][2], "2021010120211231");
  // The ten days end on the reference date and include it, so 15 May goes back to 6 May.
  const comparaison_ca::Tableau dix = comparaison_ca::prepare(comparaison_ca::dix_jours, {2024, 5, 15});
  EXPECT_EQ(dix.colonnes[1], "06/05/2024");
  EXPECT_EQ(dix.colonnes[10], "15/05/2024");
  EXPECT_EQ(dix.colonnes[11], "Total");
  // Series 2 is the ticket count, the one that the drawing tests below expect in the table but not
  // in the chart.
  EXPECT_EQ(dix.libelles[2][4], "NON");
  // Frames: row height and column width from the table's height and the plot's width.
  for (auto [mode, R, C] : {std::tuple{comparaison_ca::semaines, 280, 1671}, {comparaison_ca::meme_semaine, 280, 1671},
                            {comparaison_ca::annees, 280, 975}, {comparaison_ca::cumul, 280, 975},
                            {comparaison_ca::dix_jours, 350, 1170}}) {
    // The plot is 11700 wide and the table 1400 high. Seven days give 11700 / 7 = 1671 after
    // truncation, twelve months 975, ten days 1170. Five rows give 280, and the ten days, with one
    // series fewer, have four rows of 350.
    const comparaison_ca::Cadre k = comparaison_ca::cadre(mode);
    EXPECT_EQ(k.R, R) << mode;
    EXPECT_EQ(k.C, C) << mode;
  }
}

TEST_F(Comparaisons, ProjectionOfTheCurrentYearThenCumulation) {
  // Builds two years of a cumulated table by hand, without a journal. Today's date is passed
  // separately from the reference because the projection depends on both.
  const auto annee = [](const dates::Date& reference, const dates::Date& aujourdhui, double mars, double mars_avant) {
    comparaison_ca::Tableau t = comparaison_ca::prepare(comparaison_ca::cumul, reference);
    t.valeurs[1][3] = mars;
    t.valeurs[2][3] = mars_avant;
    t.valeurs[2][4] = 4000;
    t.valeurs[2][12] = 1000;
    comparaison_ca::termine(t, aujourdhui);
    return t;
  };
  comparaison_ca::Tableau t = annee({2024, 3, 10}, {2024, 3, 10}, 3100, 5000);
  EXPECT_DOUBLE_EQ(t.valeurs[1][3], 3100);                 // March keeps its sum so far
  // The columns are cumulated, so April alone is the difference between columns 4 and 3: 1.04 x
  // 4000 = 4160.
  EXPECT_DOUBLE_EQ(t.valeurs[1][4] - t.valeurs[1][3], 4160);  // April 1.04 x last April
  // April and December are the months of last year still to come, 4000 + 1000, so the year ends at
  // 3100 + 5200 = 8300.
  EXPECT_DOUBLE_EQ(t.valeurs[1][12], 3100 + 1.04 * 5000);
  EXPECT_DOUBLE_EQ(t.valeurs[2][12], 10000);               // each year's total in column 12
  // Last year's month at 0: ratio 1.
  t = annee({2024, 3, 10}, {2024, 3, 10}, 3100, 0);
  // A division by last year's empty March is avoided by the ratio of 1, and April repeats last
  // year's 4000 unchanged.
  EXPECT_DOUBLE_EQ(t.valeurs[1][4] - t.valeurs[1][3], 4000);
  // December, or a reference in an earlier year: nothing projected.
  for (auto [reference, aujourdhui] : {std::pair{dates::Date{2024, 12, 10}, dates::Date{2024, 12, 10}},
                                       {dates::Date{2023, 3, 10}, dates::Date{2024, 3, 10}}}) {
    t = annee(reference, aujourdhui, 3100, 5000);
    // March is merely carried forward to column 12, with nothing added from the previous year's
    // April and December.
    EXPECT_DOUBLE_EQ(t.valeurs[1][12], 3100) << reference.year;
  }
}

// The expected tops are 1, 2 or 5 times a power of ten and never below 10, even for zero or a
// negative value. 999.6 skips 1000 and takes 2000, so a value that close under a step moves to the
// next one.
TEST_F(Comparaisons, ScaleTopFromTheLargestValue) {
  for (auto [plus_grand, haut] : {std::pair{0.0, 10.0}, {7.0, 10.0}, {12.4, 20.0}, {250.0, 500.0}, {480.0, 500.0},
                                  {512.0, 1000.0}, {999.6, 2000.0}, {49000.0, 50000.0}, {-5.0, 10.0}}) {
    const comparaison_ca::Echelle e = comparaison_ca::echelle(plus_grand);
    EXPECT_EQ(e.haut, haut) << plus_grand;
    // The scale has ten steps whatever its top.
    EXPECT_EQ(e.pas, haut / 10) << plus_grand;
  }
}

TEST_F(Comparaisons, TableAndChartOnThePictureBox) {
  // Ten days: 06-05 two tickets for 30.00, 15-05 one of 0.004.
  ecrit_journal({total("06-05-2024", 10), total("06-05-2024", 20), total("15-05-2024", 0.004)});
  ecran([](sstat2& f, ui::Driver&) {
    f.date_reference = {2024, 5, 15};
    lance(f, 4, 1);
    // The analysis also leaves its row height and column width in the shared slots 7 and 8, the
    // same figures as the ten-day frame.
    EXPECT_EQ(g.tab_entiers[7], 350);
    EXPECT_EQ(g.tab_entiers[8], 1170);
    // B is the base line of the plot, with the table below it. Row n has its texts at B + n x R -
    // 90, the header being row 1, so series 1 is read at 7500 + 700 - 90 = 8110.
    const int B = 7500, R = 350;
    // Row of series 1 (turnover): 30.00 on day 1, blank on day 10 (0.004), total 30.00.
    EXPECT_EQ(textes_a(f, B + 2 * R - 90), (std::vector<std::string>{"Chiffre d'Affaire", "30.00", "30.00"}));
    EXPECT_EQ(textes_a(f, B + 3 * R - 90), (std::vector<std::string>{"Nb de tickets", "2", "1", "3"}));
    // The average ticket's total is the turnover over the tickets, not the sum of the days'.
    EXPECT_EQ(textes_a(f, B + 4 * R - 90), (std::vector<std::string>{"Ticket Moyen", "15.00", "10.00"}));
    // Label cells in the colour slots, header row in slot 3 (slot 11 is slot 9).
    EXPECT_EQ(g.tab_couleurs_stat[1], 12632319);
    EXPECT_EQ(g.tab_couleurs_stat[11], g.tab_couleurs_stat[9]);
    EXPECT_EQ(g.tab_couleurs_stat[20], 192);
    // Bars: series 1 only ("Nb de tickets" is listed, not drawn), in quarter 4, from B - 50;
    // the scale top 50 comes from the largest cell, 30.00.
    const std::vector<DessinImage> barres = boites(f, g.tab_couleurs_stat[1]);
    // Finds a bar by its left edge, because the label and total cells share its colour. With no
    // match it returns an empty box, so the expectations on it fail instead of reading past the
    // list.
    const auto barre = [&barres](int x1) {
      for (const DessinImage& d : barres)
        if (d.x1 == x1) return d;
      return DessinImage{};
    };
    // Column 1: 1800 + 40 + 3 quarters of 1170; 30.00 of a top of 50 is 4200 twips high.
    EXPECT_EQ(barre(2718).x2, 1800 - 40 + 1170);
    EXPECT_EQ(barre(2718).y1, B - 50);
    // 30 / 50 of the 7000 twips of the plot is 4200. On day 10, 0.004 gives 0.56 twip, and 7499.44
    // cut to a whole number is 7499, hence the bar of 1 twip.
    EXPECT_EQ(barre(2718).y2, B - 4200);
    // Column 10 holds 0.004: blank in the table, a bar of 1 twip.
    EXPECT_EQ(barre(2718 + 9 * 1170).y2, B - 1);
    EXPECT_EQ(barre(2718 + 9 * 1170).draw_width, 5);
    EXPECT_TRUE(boites(f, g.tab_couleurs_stat[2]).size() == 2u);  // its label and total cells only
    EXPECT_EQ(textes_a(f, B - 7000 - 80).back(), "50");
    // The scale says what it counts, above its top.
    EXPECT_EQ(textes_a(f, B - 7000 - 400), std::vector<std::string>{"C.A. T.T.C. en €"});
  });
}

// In curves the ten days draw the turnover and the average ticket, both amounts on the euro
// scale; the ticket count is a figure of the table only.
TEST_F(Comparaisons, TenDaysCurvesLeaveTheTicketCountOut) {
  ecrit_journal({total("06-05-2024", 10), total("06-05-2024", 20), total("15-05-2024", 40)});
  ecran([](sstat2& f, ui::Driver&) {
    f.date_reference = {2024, 5, 15};
    lance(f, 4, 0);
    // Series n is drawn in colour slot n, which lets the three checks tell turnover, ticket count
    // and average ticket apart.
    EXPECT_FALSE(lignes(f, g.tab_couleurs_stat[1]).empty());
    EXPECT_TRUE(lignes(f, g.tab_couleurs_stat[2]).empty());
    EXPECT_FALSE(lignes(f, g.tab_couleurs_stat[3]).empty());
  });
}

TEST_F(Comparaisons, CurvesStartFlatReachTheEdgeAndDotTheProjectedMonths) {
  // The clock is set to 10 March 2024 before the screen opens, so that March is the current month
  // and the projection starts in April.
  dates::set_clock([] { return dates::DateTime{{2024, 3, 10}, 10, 0, 0}; });
  ecrit_journal({total("05-01-2024", 100), total("05-03-2024", 200), total("05-03-2023", 100), total("05-12-2023", 50)});
  ecran([](sstat2& f, ui::Driver&) {
    lance(f, 2, 0, 19);
    // 2023 reaches December: its curve goes on to the plot's right edge; 2024 stops at March.
    std::vector<DessinImage> an2023 = lignes(f, g.tab_couleurs_stat[2]);
    ASSERT_FALSE(an2023.empty());
    // The first segment is flat, from the left edge of the plot to the middle of January's column,
    // since there is no earlier month to come from.
    EXPECT_EQ(an2023.front().x1, 1800);
    EXPECT_EQ(an2023.front().x2, 1800 + 975 / 2);
    EXPECT_EQ(an2023.front().y1, an2023.front().y2);
    EXPECT_EQ(an2023.back().x2, 1800 + 11700);
    EXPECT_EQ(an2023.back().draw_width, 20);
    const std::vector<DessinImage> an2024 = lignes(f, g.tab_couleurs_stat[1]);
    // Without cumulation nothing is projected: the curve of 2024 ends in the middle of March's
    // column, 1800 + 2925 - 487 = 4238.
    EXPECT_EQ(an2024.back().x2, 1800 + 3 * 975 - 975 / 2);
    EXPECT_TRUE(lignes(f, g.tab_couleurs_stat[3]).empty());  // 2022 holds nothing: nothing drawn
    // A year without sales keeps its row in the table, with its label and a total of 0.00 but
    // blank months.
    EXPECT_EQ(textes_a(f, 7500 + 4 * 280 - 30), (std::vector<std::string>{"2022", "0.00"}));
    EXPECT_EQ(f.p1.draw_width(), 1);

    // Cumulated: the months after March 2024 are dotted and 1 pixel wide.
    lance(f, 3, 0, 9);
    // avant gathers the verdict of all the segments up to mid-March, while pointille keeps that of
    // the last projected one. It starts false, so a curve that stops in March fails the test.
    bool pointille = false, avant = true;
    for (const DessinImage& d : lignes(f, g.tab_couleurs_stat[1])) {
      if (d.x2 <= 1800 + 3 * 975 - 975 / 2)
        avant = avant && d.draw_style == ui::vbSolid && d.draw_width == 10;
      else
        pointille = d.draw_style == ui::vbDot && d.draw_width == 1;
    }
    EXPECT_TRUE(avant);
    EXPECT_TRUE(pointille);
    // The dotted style must not outlast the curve, or whatever is drawn next would be dotted too.
    EXPECT_EQ(f.p1.draw_style(), ui::vbSolid);
  });
}

// The daily view adds up article lines, not ticket totals: on 29-02-2024 it takes 10 + 5 = 15, or
// 10 for family B alone, and leaves out the "T" line of 99 and the credit line of 7. The line
// dated 29-02-2023, a day that does not exist, adds nothing to day 60 of 2023, which is 1 March.
TEST_F(Comparaisons, DailyTurnoverOfAYear) {
  ecrit_journal(chacune_son_ticket({
      ligne("29-02-2024", "10:00", 10, "B"), ligne("29-02-2024", "10:00", 5, "A"),
      ligne("29-02-2024", "10:00", 99, "B", "", 1, "T"), ligne("29-02-2024", "10:00", 7, "B", "", 1, "L", "(Regl:CREDIT"),
      ligne("01-03-2023", "10:00", 3, "B"), ligne("29-02-2023", "10:00", 3, "B"),
  }));
  ecran([](sstat2& f, ui::Driver& d) {
    comparaison_ca::Annee a = comparaison_ca::prepare_annee("2024");
    EXPECT_EQ(a.nombre_jours, 366);
    // The keys lie end to end, 11 characters apart, and the key of day n starts at offset 11 x n -
    // 1. Day 60 of a leap year is 31 + 29, so 29 February.
    EXPECT_EQ(a.cles.substr(11 * 60 - 1, 10), "29-02-2024");
    EXPECT_EQ(comparaison_ca::prepare_annee("2023").nombre_jours, 365);

    struct Cas {
      const char* annee;
      int famille;
      int jour;
      double somme;
    };
    for (const Cas& c : {Cas{"2024", 0, 60, 15}, Cas{"2024", 2, 60, 10}, Cas{"2023", 0, 60, 3}}) {
      // Should the wanted year be missing from the list, the oldest one stays selected and the
      // title check below fails.
      f.Combo2.pick(f.Combo2.list_count() - 1);
      for (int i = 0; i < f.Combo2.list_count(); ++i)
        if (f.Combo2.list(i) == c.annee) f.Combo2.pick(i);
      f.Combo1.pick(c.famille);
      f.p1.set_recording(true);
      d.click("Label2");
      EXPECT_EQ(f.mode_analyse, comparaison_ca::quotidien);
      const std::vector<DessinImage> barres = boites(f, 0x0000FF);
      // A day without sales still gets its flat bar, so the number of bars is the number of days
      // in the year.
      ASSERT_EQ(barres.size(), c.annee == std::string("2024") ? 366u : 365u);
      const double largeur = 14000.0 / barres.size();
      const DessinImage& b = barres[static_cast<size_t>(c.jour - 1)];
      // A day is a fraction of a twip off a whole number, 14000 / 366 = 38.25, hence the tolerance
      // of 1.
      EXPECT_NEAR(b.x1, 800 + (c.jour - 1) * largeur, 1) << c.annee;
      EXPECT_EQ(b.y1, 8000);
      const double haut = comparaison_ca::echelle(c.somme).haut;
      // For 15 the scale top is 20: 15 x 7000 / 20 = 5250, so the bar ends at 8000 - 5250 = 2750.
      EXPECT_EQ(b.y2, static_cast<int>(8000 - c.somme * 7000 / haut)) << c.annee << " " << c.famille;
      bool titre = false;
      for (const DessinImage& t : f.p1.recorded())
        titre |= t.kind == DessinImage::Kind::text && t.size == 14 &&
                 t.text == "Analyse - Année : " + std::string(c.annee) + "  - Sélection : " + f.Combo1.text();
      EXPECT_TRUE(titre);
      // The title is drawn in size 14, and the font has to be back at 10 for the next drawing.
      EXPECT_EQ(f.p1.font().size, 10);
    }
    // A year without sales: scale 0 to 10, flat bars.
    f.Combo2.pick(8);
    f.p1.set_recording(true);
    f.analyse_ca_quotidien(f.p1);
    for (const DessinImage& b : boites(f, 0x0000FF)) EXPECT_EQ(b.y2, 8000);
    EXPECT_EQ(textes_a(f, 8000 - 7000 - 80), std::vector<std::string>{"10"});
    EXPECT_EQ(textes_a(f, 8000 - 7000 - 400), std::vector<std::string>{"C.A. T.T.C. en €"});
  });
}

TEST_F(Comparaisons, ReferenceDateFromTheChooserForTheNextAnalysis) {
  ecran([this](sstat2& f, ui::Driver& d) {
    // The chooser answers through the shared work text. An empty one means that no date was
    // chosen, and the reference must stay as it was.
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "";
      c.form().unload();
    });
    f.date_reference = {2024, 5, 14};
    d.click("bt_prog", 1);
    EXPECT_EQ(f.date_reference, (dates::Date{2024, 5, 14}));
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "15-05-2021";
      c.form().unload();
    });
    // The menu entry opens the same chooser as button 1.
    d.click("li_prog", 1);
    EXPECT_EQ(f.date_reference, (dates::Date{2021, 5, 15}));
    EXPECT_EQ(f.tableau.libelles[1][0], "2024");  // nothing redrawn
    // Button 3 launches the analysis, and only then does the new reference reach the table.
    d.click("bt_prog", 3);
    EXPECT_EQ(f.tableau.libelles[1][0], "2021");
  });
}

TEST_F(Comparaisons, PrintedAsACopyUnderItsBanner) {
  std::vector<std::string> choisies;
  // Stands in for the platform call that makes a printer current and records the names asked for,
  // so the test changes no real printer setting.
  choix_printer::plateforme().rend_courante = [&choisies](const std::string& nom) {
    choisies.push_back(nom);
    return true;
  };
  g.liste_imprimantes = {print::kPdfPrinter, "Factures"};
  g.imprimante_redir_1 = 1;
  ecran([&](sstat2& f, ui::Driver& d) {
    const size_t copies = host->grabs().size();
    // The refusal serves for one question only; the next click on print goes through.
    reponses = {"#NON#"};
    d.click("bt_prog", 2);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'impression du tableau ?");
    EXPECT_EQ(host->grabs().size(), copies);

    // No A4 printer: the current one is used and stays.
    d.click("bt_prog", 2);
    ASSERT_EQ(host->grabs().size(), copies + 1);
    EXPECT_TRUE(choisies.empty());
    EXPECT_EQ(f.Label7.caption(), "Edition du\r\n14-05-2024");
    EXPECT_EQ(f.Label8.caption(), "Comparaison : Les 4 dernières Années");
    // The list was taken at the moment of the copy. The banner must be in it, yet hidden again
    // once the print is over, so both states are checked.
    const auto& vus = host->grabs().back().visible;
    EXPECT_TRUE(std::any_of(vus.begin(), vus.end(), [](const std::string& n) { return n.find("cache_ps") != std::string::npos; }))
        << testing::PrintToString(vus);
    EXPECT_TRUE(std::any_of(vus.begin(), vus.end(), [](const std::string& n) { return n.find("Label8") != std::string::npos; }));
    EXPECT_FALSE(f.cache_ps.visible());
    EXPECT_FALSE(f.Label8.visible());
    EXPECT_FALSE(std::filesystem::exists(dossier.file("ScreenShot.bmp")));

    g.imprimante_redir_2 = 0;
    d.click("bt_prog", 2);
    // Redirection 2 now points to entry 0, the PDF printer. It is made current for the print, then
    // entry 1, "Factures", is put back, in that order.
    EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
  });
  // The real platform must be restored before the test ends: the hook is shared, and it refers to
  // the local list choisies, which disappears with this test.
  choix_printer::plateforme_reelle();
}

}  // namespace
