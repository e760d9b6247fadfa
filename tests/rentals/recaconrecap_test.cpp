// The recap of all rental articles over 24 days: the window's days and moves, one row per
// rental article, the bookings painted, and the article planning a double click opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/ch_date.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/rentals/locamodu.h"
#include "till/rentals/recaconrecap.h"

namespace {

// Runs the recap screen against a temporary data folder, with today held at 10 March 2025.
// Articles and bookings are written first, then recap() shows the screen and works it from a
// responder. The planning and the date chooser are replaced by handlers that read the fixture's
// fields when called, so a test can change their answer between two clicks.
class Recap : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  // What the planning was opened on (article, mode) and what it answers.
  std::vector<std::string> plannings;
  std::string signal_planning;
  std::string date_choisie;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{dates::Date{2025, 3, 10}, 9, 0, 0}; });
    host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
    // Takes the place of the article planning: opening article 1 with an empty mode adds "1:", and
    // the answer goes back to the recap through g.reponse_location.
    CAISSE::enregistre_ecran("recacon", [this] {
      plannings.push_back(std::to_string(g.no_article) + ":" + g.texte_travail);
      g.reponse_location = signal_planning;
    });
    // The date chooser picks `date_choisie`, or is cancelled when it is empty.
    host->respond("ch_date", [this](ui::Driver&) {
      ch_date& c = ui::the<ch_date>();
      if (date_choisie.empty()) {
        c.annule();
        return;
      }
      c.Label7.set_caption(date_choisie);
      c.valide();
    }, -1);
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
  }
  // The files and the clock are global state, so they are released here, before the members are
  // destroyed and the temporary folder with them.
  void TearDown() override {
    locamodu::fichier_location().close();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
  }

  // Record 1 is the header, so article n lives in record n + 1 of both the article file and its
  // extension: article 1 is record 2.
  void article(int n, const std::string& designation, const std::string& unite = "location") {
    enr_article a;
    a.reference = "LOC" + std::to_string(n);
    a.designation = designation;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    ecrit_sous_champ(e.zone_complement, complement_article::unite, unite);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    // The count only grows, so rewriting article 1 when 30 exist leaves 30.
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  // g.article_trouve must be set before ouvre_location(), as each article has its own rental file.
  void reservation(int a, dates::Date debut, int jours, int32_t couleur, const std::string& etat = " ") {
    g.article_trouve = a;
    ASSERT_TRUE(locamodu::ouvre_location());
    const long d = dates::day_number(debut);
    enr_memo_court l = locamodu::location_vierge();
    l.couleur = couleur;
    l.zone_253 = etat;
    // First day, last day and length are packed as 5 + 5 + 2 digits. The last day is included: 3
    // days from the 14th end on the 16th, hence d + jours - 1.
    l.zone_241 = txt::zeros(d, 5) + txt::zeros(d + jours - 1, 5) + txt::zeros(jours, 2);
    ASSERT_GT(locamodu::ajoute_location(l), 0);
  }
  void recap(const std::function<void(recaconrecap&, ui::Driver&)>& fait) {
    host->respond("recaconrecap", [&](ui::Driver& d) {
      fait(ui::the<recaconrecap>(), d);
      // A test may already have made the screen close itself; otherwise this click ends the modal
      // display.
      if (ui::the<recaconrecap>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<recaconrecap>().show_modal();
  }
};

TEST_F(Recap, TheWindowStartsYesterdayAndMovesBy24DaysOrToAChosenDate) {
  article(1, "Robe");
  recap([&](recaconrecap& r, ui::Driver& d) {
    auto jours = [&] { return r.g3.text_matrix(1, 1) + "/" + r.g3.text_matrix(1, 24); };
    // Columns 1 to 24 are the days: 9 March plus 23 days is 1 April.
    EXPECT_EQ(jours(), "09/01");
    EXPECT_EQ(r.g3.text_matrix(0, 0), " Mars - Avril 2025");
    // Label18 holds the day number of the window's first day, which gives the tests an exact date
    // where the grid shows only the day of the month.
    EXPECT_EQ(r.Label18.caption(), std::to_string(dates::day_number({2025, 3, 9})));
    d.click("label16");
    EXPECT_EQ(r.Label18.caption(), std::to_string(dates::day_number({2025, 4, 2})));
    d.click("label19");
    EXPECT_EQ(jours(), "09/01");
    d.click("label19");
    // 24 days back from 9 March crosses the 28 days of February: 9 + 28 - 24 = 13.
    EXPECT_EQ(r.Label18.caption(), std::to_string(dates::day_number({2025, 2, 13})));
    // The day row's colours come from the strip, at 60 twips a day of the month.
    EXPECT_EQ(r.g3.cell_back_colour(1, 1), ressources().Picture3.point(13 * 60, 1));
    // The last column is 13 February plus 23 days, 8 March, so its colour is read at 8 * 60 = 480
    // twips.
    EXPECT_EQ(r.g3.cell_back_colour(1, 24), ressources().Picture3.point(8 * 60, 1));
    // Weekday letters: 13 February 2025 is a Thursday.
    EXPECT_EQ(r.g3.text_matrix(2, 1), "J");
    EXPECT_EQ(r.g3.text_matrix(2, 3), "S");
    // Columns 3 and 4 are Saturday 15 and Sunday 16 February, whose cells get the weekend grey.
    EXPECT_EQ(r.g3.cell_back_colour(2, 3), 14737632);
    EXPECT_EQ(r.g3.cell_back_colour(2, 4), 14737632);

    date_choisie = "";
    d.click("bt_prog", 1);
    EXPECT_EQ(r.Label18.caption(), std::to_string(dates::day_number({2025, 2, 13})));
    date_choisie = "24-12-2025";
    d.click("bt_prog", 1);
    // A chosen date is itself the first day, without the step back to the day before: 24 December
    // to 16 January.
    EXPECT_EQ(jours(), "24/16");
    EXPECT_EQ(r.g3.text_matrix(0, 0), " Décembre 2025 - Janvier 2026");
    date_choisie = "02-05-2025";
    d.click("bt_prog", 1);
    // 2 to 25 May stays within one month, so the title names it once.
    EXPECT_EQ(r.g3.text_matrix(0, 0), " Mai 2025");
  });
}

TEST_F(Recap, OneRowPerRentalArticleInDesignationOrderAtLeast25Rows) {
  for (const auto& c : {std::pair{24, 27}, std::pair{22, 25}}) {
    const int articles = c.first, lignes = c.second;
    SCOPED_TRACE(articles);
    // Names run against the numbers: with 24 rental articles, number 24 is "Article 07" and sorts
    // first, number 1 is "Article 30" and sorts last. The remaining articles have another unit and
    // must get no row.
    for (int n = 1; n <= 30; ++n)
      article(n, "Article " + txt::zeros(31 - n, 2), n <= articles ? "location" : "Prestat.");
    recap([&](recaconrecap& r, ui::Driver& d) {
      // Two header rows, the articles and one blank row: 24 + 3 = 27 and 22 + 3 = 25.
      EXPECT_EQ(r.g3.rows(), lignes);
      EXPECT_EQ(r.g3.text_matrix(2, 0), " Article " + txt::zeros(31 - articles, 2));
      // Column 39 carries the article number of the row, needed because the rows are not in number
      // order.
      EXPECT_EQ(r.g3.text_matrix(2, 39), std::to_string(articles));
      EXPECT_EQ(r.g3.text_matrix(articles + 1, 0), " Article 30");
      EXPECT_EQ(r.g3.text_matrix(articles + 2, 0), "");
      // Below the last article and on the header rows a double click opens nothing.
      d.click_cell("g3", articles + 2, 3).dbl_click("g3");
      d.click_cell("g3", 1, 3).dbl_click("g3");
      EXPECT_TRUE(plannings.empty());
    });
  }
  // Each rental article got its (empty) rental file.
  EXPECT_TRUE(std::filesystem::exists(donnees.file("P_LOC1.wdd")));
}

TEST_F(Recap, BookingsAreColouredLaterOverEarlierAndErasedOnesNot) {
  article(1, "Robe");
  article(2, "Costume");
  reservation(1, {2025, 3, 14}, 3, 255);           // 14 to 16 March
  reservation(1, {2025, 3, 15}, 1, 65280);         // a Saturday, later in the file
  reservation(1, {2025, 3, 20}, 2, 16711680, "A");  // erased
  // 28 days of February and 12 of March make the 40 days; only the part from 9 March on can show.
  reservation(1, {2025, 2, 1}, 40, 33023);         // from before the window to 12 March
  reservation(2, {2025, 4, 1}, 5, 128);            // past the window's last day
  recap([&](recaconrecap& r, ui::Driver&) {
    const int robe = 3, costume = 2;  // sorted by designation
    EXPECT_EQ(r.g3.text_matrix(robe, 0), " Robe");
    // Column 1 is 9 March, so the day of March less 8 is the column.
    auto couleur = [&](int ligne, int jour) { return r.g3.cell_back_colour(ligne, jour - 8); };  // day of March
    EXPECT_EQ(couleur(robe, 9), 33023);
    EXPECT_EQ(couleur(robe, 12), 33023);
    EXPECT_NE(couleur(robe, 13), 33023);
    EXPECT_EQ(couleur(robe, 14), 255);
    EXPECT_EQ(couleur(robe, 15), 65280);
    EXPECT_EQ(couleur(robe, 16), 255);
    // The other article is free on 20 March, so its cell gives the unbooked colour to compare
    // with.
    EXPECT_EQ(couleur(robe, 20), r.g3.cell_back_colour(costume, 20 - 8));
    EXPECT_EQ(couleur(robe, 22), 14737632);
    // Column 24 is 1 April, the only day of this five-day booking inside the window.
    EXPECT_EQ(r.g3.cell_back_colour(costume, 24), 128);
    EXPECT_NE(r.g3.cell_back_colour(costume, 23), 128);
  });
}

TEST_F(Recap, TheArticlePlanningOpensAndAnInvoicingClosesTheRecap) {
  article(1, "Robe");
  article(2, "Costume");
  // A mode left over from elsewhere must not reach the planning: the entries recorded below end
  // with an empty mode.
  g.texte_travail = "#NOFFF";
  recap([&](recaconrecap& r, ui::Driver& d) {
    date_choisie = "01-06-2025";
    d.click("bt_prog", 1);
    d.click_cell("g3", 3, 5).dbl_click("g3");
    EXPECT_EQ(plannings, std::vector<std::string>{"1:"});
    EXPECT_TRUE(r.loaded());
    // With an empty answer the recap stays open and keeps the window chosen before, still starting
    // on 1 June.
    EXPECT_EQ(r.g3.text_matrix(1, 1), "01");
    signal_planning = "#RRC#RECUPRS#";
    d.click_cell("g3", 2, 0).dbl_click("g3");
    // The invoicing answer closes the recap at once, and it is left in g.reponse_location for
    // whoever opened the screen.
    EXPECT_FALSE(r.loaded());
  });
  EXPECT_EQ(plannings, (std::vector<std::string>{"1:", "2:"}));
  EXPECT_EQ(g.reponse_location, "#RRC#RECUPRS#");
}

}  // namespace
