// The day comparison: the four compared days and their weekday, the families' amounts, averages,
// rates and colours, the lines left out, the arrows and the date chooser, the print and the export.
#include "settings/sales_statistics/statjour.h"

#include "common/base/text.h"
#include "common/dialogs/ch_date.h"
#include "common/peripherals/icc.h"
#include "tests/sales_statistics/fixture.h"

namespace {

constexpr ui::Colour kVertStatjourTest = ui::rgb(192, 255, 192);
constexpr ui::Colour kRoseStatjourTest = ui::rgb(255, 192, 192);
constexpr ui::Colour kOrangeStatjourTest = ui::rgb(255, 192, 128);

class ComparaisonJour : public StatistiquesVentes {
 protected:
  // Shows the screen, moves it to `jour`, runs `geste` on it, then closes it with "fin".
  void ecran(const std::string& jour, const std::function<void(statjour&, ui::Driver&)>& geste) {
    dates::Date d;
    ASSERT_TRUE(dates::parse(jour, d));
    host->respond("statjour", [&](ui::Driver& dr) {
      // It opens on today.
      EXPECT_EQ(dr.text("Label1"), std::to_string(dates::day_number(dates::now().date)));
      ui::the<statjour>().change_jour(dates::day_number(d));
      geste(ui::the<statjour>(), dr);
      dr.click("bt_prog", 0);
    });
    ui::the<statjour>().show_modal();
    EXPECT_EQ(host->pending_responders("statjour"), 0);
  }
  static std::vector<std::string> rangee(const statjour& f, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < statjour::colonnes; ++c) v.push_back(f.g1.text_matrix(r, c));
    return v;
  }
};

TEST_F(ComparaisonJour, AmountsAveragesRatesAndColoursOfTheFourDays) {
  CAIS_INI::ecrit_parametre(101, "Boissons");
  CAIS_INI::charge_familles();
  ecrit_journal(chacune_son_ticket({
      ligne("13-05-2024", "10:00", 100, "B"), ligne("13-05-2024", "11:00", 20, "B  "),
      ligne("06-05-2024", "10:00", 80, "B"),
      // Left out: a total line, a zero amount, another day.
      ligne("13-05-2024", "10:00", 500, "B", "", 1, "T"), ligne("15-04-2024", "10:00", 0, "B"),
      ligne("14-05-2024", "10:00", 9, "B"),
      // Family C at its average on two days; a kind outside "A" to "T" counts in family A.
      ligne("15-04-2024", "10:00", 30, "C"), ligne("15-05-2023", "10:00", 30, "C"),
      ligne("13-05-2024", "10:00", -4, "Z"), ligne("13-05-2024", "10:00", 4, " "),
      ligne("13-05-2024", "10:00", 1.5, "A"),
  }));
  ecran("13-05-2024", [](statjour& f, ui::Driver&) {
    EXPECT_EQ(f.caption(), "Comparaison du C.A. d'une journée");
    EXPECT_EQ(rangee(f, 0), (std::vector<std::string>{"Lundi", "13/05", "/2024", "06/05", "/2024", "15/04", "/2024",
                                                        "15/05", "/2023", ""}));
    EXPECT_EQ(rangee(f, 1), (std::vector<std::string>{"Famille", "Date Ref", "%", "1 semaine", "%", "1 mois", "%",
                                                        "1 an", "%", "Moyenne"}));
    EXPECT_EQ(rangee(f, 3), (std::vector<std::string>{"Boissons", "120.00", "120.00 %", "80.00", "80.00 %", "0.00", "",
                                                        "0.00", "", "100.00"}));
    EXPECT_EQ(f.g1.cell_back_colour(3, 2), kVertStatjourTest);
    EXPECT_EQ(f.g1.cell_back_colour(3, 4), kRoseStatjourTest);
    EXPECT_EQ(f.g1.cell_font(3, 2)->size, 10);
    // Blank rates keep their row's stripe.
    EXPECT_EQ(f.g1.cell_back_colour(3, 6), -1);
    EXPECT_EQ(f.g1.cell_picture(3, 6)->width(), ressources().lisbar[1].picture().width());
    EXPECT_EQ(rangee(f, 4), (std::vector<std::string>{"", "0.00", "", "0.00", "", "30.00", "100.00 %", "30.00",
                                                        "100.00 %", "30.00"}));
    EXPECT_EQ(f.g1.cell_back_colour(4, 6), kVertStatjourTest);
    EXPECT_EQ(f.g1.text_matrix(2, 1), "1.50");
    EXPECT_EQ(rangee(f, statjour::rangee_cumul),
              (std::vector<std::string>{"Cumul Journée", "121.50", "185.85 %", "80.00", "122.37 %", "30.00",
                                        "45.89 %", "30.00", "45.89 %", "65.38"}));
    EXPECT_EQ(f.g1.cell_back_colour(statjour::rangee_cumul, 0), kOrangeStatjourTest);
    EXPECT_EQ(f.g1.cell_back_colour(statjour::rangee_cumul, 2), kVertStatjourTest);
    EXPECT_EQ(f.g1.cell_back_colour(statjour::rangee_cumul, 6), kRoseStatjourTest);
    EXPECT_TRUE(f.g1.redraw());
  });
  // A week later: the day has no sales, its rate cells light orange on the totals row.
  ecran("20-05-2024", [](statjour& f, ui::Driver&) {
    EXPECT_EQ(rangee(f, 3), (std::vector<std::string>{"Boissons", "0.00", "", "120.00", "100.00 %", "0.00", "",
                                                        "0.00", "", "120.00"}));
    EXPECT_EQ(f.g1.cell_back_colour(3, 2), -1);
    EXPECT_EQ(f.g1.cell_back_colour(statjour::rangee_cumul, 4), kVertStatjourTest);
    for (int c : {2, 6, 8}) EXPECT_EQ(f.g1.cell_back_colour(statjour::rangee_cumul, c), kOrangeStatjourTest);
  });
}

// Three days of 0.10: their average is 0.10 to the rounding of the division, so all are green.
TEST_F(ComparaisonJour, AmountsAtTheAverageAfterRoundingAreGreen) {
  ecrit_journal(chacune_son_ticket({ligne("13-05-2024", "10:00", 0.1, "A"), ligne("06-05-2024", "10:00", 0.1, "A"),
                 ligne("15-04-2024", "10:00", 0.1, "A")}));
  ecran("13-05-2024", [](statjour& f, ui::Driver&) {
    for (int c : {2, 4, 6}) {
      EXPECT_EQ(f.g1.text_matrix(2, c), "100.00 %");
      EXPECT_EQ(f.g1.cell_back_colour(2, c), kVertStatjourTest) << c;
    }
  });
}

TEST_F(ComparaisonJour, ArrowsAndChooserMoveTheDay) {
  ecrit_journal({ligne("01-01-2024", "10:00", 5, "A")});
  int choix = 0;
  host->respond("ch_date", [&](ui::Driver& d) {
    g.texte_travail = choix == 0 ? "" : "02-01-2024";
    dates::parse("02-01-2024", g.date_calcul);
    ++choix;
    d.form().unload();
  }, -1);
  struct Cas {
    const char* jour;
    const char* nom;
    const char* date;
  };
  ecran("31-12-2023", [&](statjour& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.text_matrix(0, 0), "Domanche");
    // Escape does nothing.
    d.key(ui::vbKeyEscape);
    EXPECT_TRUE(f.loaded());
    d.click("fll", 3);
    EXPECT_EQ(f.g1.text_matrix(0, 0), "Lundi");
    EXPECT_EQ(f.g1.text_matrix(0, 1) + f.g1.text_matrix(0, 2), "01/01/2024");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "5.00");
    d.click("fll", 2);
    d.click("fll", 2);
    EXPECT_EQ(f.g1.text_matrix(0, 1) + f.g1.text_matrix(0, 2), "30/12/2023");
    EXPECT_EQ(f.g1.text_matrix(0, 7) + f.g1.text_matrix(0, 8), "31/12/2022");
    // A cancelled chooser changes nothing; a chosen date jumps to it.
    d.click("bt_prog", 3);
    EXPECT_EQ(f.g1.text_matrix(0, 1), "30/12");
    d.click("bt_prog", 3);
    EXPECT_EQ(f.g1.text_matrix(0, 0), "mardi");
    EXPECT_EQ(f.g1.text_matrix(0, 1) + f.g1.text_matrix(0, 2), "02/01/2024");
  });
  EXPECT_EQ(choix, 2);
}

TEST_F(ComparaisonJour, PrintAndExport) {
  ecrit_journal({ligne("13-05-2024", "10:00", 12, "A")});
  testsupport::TempDir sortie;
  ecran("13-05-2024", [&](statjour&, ui::Driver& d) {
    print::current().set_recording(true);
    d.click("bt_prog", 1);
    ASSERT_EQ(messages.back(), "Confirmez l'impression du tableau ?");
    bool titre = false;
    for (const print::Drawn& t : textes()) titre |= t.text == "Comparaison : Lundi - 13/05/2024";
    EXPECT_TRUE(titre);
    print::current().set_recording(false);
    exporte_vers(sortie.path());
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(propose, "Comparaison Période.txt");
  // Rows 1 to 22: headers, 20 families and the totals.
  EXPECT_EQ(messages.back(), "22 lignes exportées !");
}

}  // namespace
