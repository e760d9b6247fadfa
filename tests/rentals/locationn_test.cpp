// The rentals list: which booking of which rental article each view shows, in what order, with
// which return date and state icon, and what a double click opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/rentals/locamodu.h"
#include "till/rentals/locationn.h"

namespace {

// Each test writes its articles and bookings to files in a temporary directory, opens the list
// through the headless driver and reads the grid from inside the modal call. The rental card is
// replaced by a callback that records what it was opened with and then marks the rental returned,
// so a test also sees how the list rebuilds itself.
class Locationn : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  const long aujourdhui = dates::day_number({2024, 3, 5});
  // The clock callback reads this on every call, so a test moves to another day by assigning it,
  // while `aujourdhui` stays the fixed origin of the booking dates.
  long jour = aujourdhui;
  // What the rental card was opened on: mode, article, rental.
  struct Carte {
    std::string mode;
    int32_t article, location;
  };
  std::vector<Carte> cartes;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    // The callback captures the fixture, which is why TearDown() has to take it out of the clock
    // again.
    dates::set_clock([this] { return dates::DateTime{dates::from_day_number(jour), 9, 0, 0}; });
    host->respond("form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); }, -1);
    CAISSE::enregistre_ecran("locadetail", [this] {
      cartes.push_back({g.texte_travail, g.article_trouve, g.num_location});
      // The card returns the rental: the rentals in progress no longer list it.
      enr_memo_court l = enr_memo_court::read(locamodu::fichier_location(), g.num_location + 1);
      // Booking n sits in record n + 1, because record 1 of the file is its header.
      locamodu::ecrit_zone(l, locamodu::zone::statut_location, "R");
      l.write(locamodu::fichier_location(), g.num_location + 1);
    });
    // The data path is set above, so the files opened here are the ones in this test's temporary
    // directory.
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
  }
  void TearDown() override {
    // Files are closed here, while `donnees` still exists; members are destroyed only after
    // TearDown().
    locamodu::fichier_location().close();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
  }

  void article(int n, const std::string& reference, const std::string& designation, const std::string& unite = "location") {
    enr_article a;
    a.reference = reference;
    a.designation = designation;
    a.code_famille = "B1";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e;
    e.reference = reference;
    ecrit_sous_champ(e.zone_complement, complement_article::unite, unite);
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    // The header count is the highest article number written so far, so articles can be added in
    // any order or rewritten without lowering it.
    tete.nb_fiches = std::max(tete.nb_fiches, n);
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
  // Appends a booking of `jours` days from `debut` to article `a`'s file; its number.
  int reservation(int a, long debut, int jours, const std::string& statut, const std::string& etat = " ",
                  const std::string& client = "") {
    // ouvre_location() opens the bookings of the article in `g.article_trouve`, so this must be
    // set first. Numbering starts again at 1 in each article's file, which is why the rows are
    // identified by article and rental together.
    g.article_trouve = a;
    EXPECT_TRUE(locamodu::ouvre_location());
    enr_memo_court l = locamodu::location_vierge();
    l.cle = client;
    // First day and last day on five digits each, then the number of days on two. The last day is
    // included: 3 days from `aujourdhui - 2` end on `aujourdhui`, not the day after.
    l.zone_241 = txt::zeros(debut, 5) + txt::zeros(debut + jours - 1, 5) + txt::zeros(jours, 2);
    l.zone_253 = etat;
    locamodu::ecrit_zone(l, locamodu::zone::nom, "Martin");
    locamodu::ecrit_zone(l, locamodu::zone::telephone, "0601");
    locamodu::ecrit_zone(l, locamodu::zone::statut_location, statut);
    return locamodu::ajoute_location(l);
  }

  // Shows the list for `demande` and lets `fait` look at it.
  void liste(const std::string& demande, const std::function<void(locationn&, ui::Driver&)>& fait) {
    // The request travels in this global: empty for the rentals in progress, "|C|CARN" for the day
    // book, "|F|" plus an article number, or "|N|" plus a customer.
    g.titre_dialogue = demande;
    host->respond("locationn", [&](ui::Driver& d) {
      fait(static_cast<locationn&>(d.form()), d);
      // The button is clicked after the checks so that show_modal() returns; `fait` and `demande`
      // are captured by reference and are still alive because the callback runs inside that call.
      d.click("bt_prog", 2);
    });
    ui::the<locationn>().show_modal();
  }
  // The rows shown: article number ":" rental number, from row 1 until a blank one.
  static std::vector<std::string> lignes(const locationn& f) {
    std::vector<std::string> v;
    // The grid is padded with blank rows, so the row count alone does not tell how many rentals
    // are listed; an empty rental number in column 14 ends them.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 14).empty(); ++r)
      v.push_back(f.g1.text_matrix(r, 12) + ":" + f.g1.text_matrix(r, 14));
    return v;
  }
  // The state icon of row r is picture `numero` of the shared list.
  static bool icone(const locationn& f, int r, int numero) {
    const pic::Picture* p = f.g1.cell_picture(r, 5);
    const pic::Picture& attendue = ressources().p11[numero].picture();
    // An empty expected picture is a failure, otherwise a picture that did not load would match a
    // cell holding an empty one.
    if (!p || attendue.empty() || p->width() != attendue.width() || p->height() != attendue.height()) return false;
    // Pixels are compared, so the check does not depend on whether the cell shares the picture or
    // holds a copy.
    for (int y = 0; y < p->height(); ++y)
      for (int x = 0; x < p->width(); ++x)
        if (p->point(x, y) != attendue.point(x, y)) return false;
    return true;
  }
};

// Article 1 has bookings 2 and 3 out and shows only the first; article 2 has just an erased and a
// returned one, article 4 has none, so neither gets a row.
TEST_F(Locationn, RentalsInProgressShowEachArticlesFirstRentalOutAndWhenItIsLate) {
  article(1, "ROBE", "Robe");
  article(2, "VELO", "Vélo");
  article(3, "SKI", "Ski");
  article(4, "PAIN", "Pain", "pièce");
  reservation(1, aujourdhui, 1, " ");
  reservation(1, aujourdhui - 2, 3, "L");  // planned back tomorrow
  reservation(1, aujourdhui - 1, 1, "L");
  reservation(2, aujourdhui, 1, "L", "A");
  reservation(2, aujourdhui, 1, "R");
  reservation(3, aujourdhui - 10, 2, "L");
  liste("", [&](locationn& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Gestion des Locations");
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"1:2", "3:1"}));
    EXPECT_EQ(f.g1.rows(), 31);
    // Booking 2 starts two days ago for 3 days, so its last day is today and the return date in
    // column 4 is the day after, tomorrow. It is not late yet (picture 42), while article 3, due
    // back eight days ago, is (picture 39).
    EXPECT_EQ(f.g1.text_matrix(1, 0), dates::format(dates::from_day_number(aujourdhui - 2)));
    EXPECT_EQ(f.g1.text_matrix(1, 1), "Robe");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "B");
    EXPECT_EQ(f.g1.text_matrix(1, 3), "Martin\nTél : 0601");
    EXPECT_EQ(f.g1.text_matrix(1, 4), dates::format(dates::from_day_number(aujourdhui + 1)));
    EXPECT_TRUE(icone(f, 1, 42));
    EXPECT_TRUE(icone(f, 2, 39));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(d.visible("Label3", k));
    EXPECT_EQ(d.caption("Label3", 2), "Article en Retard ");
  });
  // The day after the planned return it is late.
  jour = aujourdhui + 2;
  liste("", [&](locationn& f, ui::Driver&) { EXPECT_TRUE(icone(f, 1, 39)); });
}

// For article 1, booking 1 ended four days ago, 2 is erased, and 3 runs from yesterday to today;
// booking 4 also covers today but comes after 3. Article 2's booking started three days ago, so it
// sorts ahead of 1:3.
TEST_F(Locationn, DayBookShowsTheFirstBookingCoveringTodayWhateverItsState) {
  article(1, "ROBE1", "Robe");
  article(2, "ROBE2", "Robe");
  reservation(1, aujourdhui - 5, 2, "R");
  reservation(1, aujourdhui, 1, " ", "A");
  reservation(1, aujourdhui - 1, 2, "R");
  reservation(1, aujourdhui, 1, "L");
  reservation(2, aujourdhui - 3, 4, " ");
  liste("|C|CARN", [&](locationn& f, ui::Driver&) {
    EXPECT_EQ(f.vue(), "CARN");
    // Same designation: by first day.
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"2:1", "1:3"}));
    // Row 1 is a booking not yet started, row 2 a returned one: unlike the rentals in progress,
    // this view lists both, each with its own picture.
    EXPECT_TRUE(icone(f, 1, 41));
    EXPECT_TRUE(icone(f, 2, 67));
  });
}

TEST_F(Locationn, ArticleAndCustomerViewsCountTheFileAgainAndKeepTheirRestriction) {
  article(1, "ROBE", "Robe");
  article(2, "VELO", "Vélo");
  // The code is padded to 15 characters, so the search for "C001" must not pick up "C0011", which
  // starts the same way.
  const std::string client = txt::pad_right("C001", 15);
  reservation(1, aujourdhui + 3, 1, " ", " ", "C001");
  reservation(1, aujourdhui + 1, 1, " ", " ", "C002");
  reservation(1, aujourdhui, 1, "L", " ", "C001");
  reservation(1, aujourdhui + 2, 1, "R", " ", "C0011");
  reservation(1, aujourdhui + 9, 1, " ", "A", "C001");
  reservation(2, aujourdhui + 4, 1, " ", " ", "C001");
  // A stop before the count: the header says 3 of the 5 bookings.
  g.article_trouve = 1;
  ASSERT_TRUE(locamodu::ouvre_location());
  enr_memo_court tete = enr_memo_court::read(locamodu::fichier_location(), 1);
  tete.numero = 3;
  ASSERT_TRUE(tete.write(locamodu::fichier_location(), 1));

  liste("|F|1", [&](locationn& f, ui::Driver& d) {
    EXPECT_EQ(f.vue(), "UNIC");
    // Sorted by first day: today, +1, +2, +3. Booking 4 appears although the header count stops at
    // 3, the returned one is kept, and the erased booking 5 is left out.
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"1:3", "1:2", "1:4", "1:1"}));
    EXPECT_TRUE(d.visible("bt_prog", 0));
    // The card opened from this view consults; the view stays on its article afterwards.
    d.click_cell("g1", 1, 0).dbl_click("g1");
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"1:3", "1:2", "1:4", "1:1"}));
  });
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(cartes[0].mode, "");
  EXPECT_EQ(cartes[0].location, 3);
  g.article_trouve = 1;
  ASSERT_TRUE(locamodu::ouvre_location());
  // Showing the list also repaired the header: it holds 5 again, the erased booking included,
  // since its record still takes up a number.
  EXPECT_EQ(enr_memo_court::read(locamodu::fichier_location(), 1).numero, 5);

  liste("|N|00007:" + client, [&](locationn& f, ui::Driver& d) {
    EXPECT_EQ(f.vue(), "CLIENT");
    // Bookings of both articles are merged by first day: today, +3, +4. Rental 3 is still listed
    // although the card has just marked it returned.
    EXPECT_EQ(lignes(f), (std::vector<std::string>{"1:3", "1:1", "2:1"}));
    EXPECT_FALSE(d.visible("bt_prog", 0));
    EXPECT_FALSE(d.visible("bt_prog", 1));
    EXPECT_TRUE(d.visible("bt_prog", 2));
  });
}

// Both bookings are out, but only the first has a row, so row 2 is blank and a double click on it
// must not reach the card.
TEST_F(Locationn, ReturnOpensTheCardInReturnModeAndBlankRowsOpenNothing) {
  article(1, "ROBE", "Robe");
  reservation(1, aujourdhui, 2, "L");
  reservation(1, aujourdhui + 3, 2, "L");
  liste("", [&](locationn& f, ui::Driver& d) {
    d.click_cell("g1", 2, 0).dbl_click("g1");
    EXPECT_TRUE(cartes.empty());
    // This button arms the return mode for a single card: the first double click passes "RET", the
    // second passes an empty mode.
    d.click("bt_prog", 0);
    EXPECT_EQ(f.mode_carte(), "RET");
    d.click_cell("g1", 1, 0).dbl_click("g1");
    ASSERT_EQ(cartes.size(), 1u);
    EXPECT_EQ(cartes[0].mode, "RET");
    EXPECT_EQ(cartes[0].article, 1);
    // Rebuilt after the card: the returned rental gives way to the next one out; the next card
    // consults.
    EXPECT_EQ(lignes(f), std::vector<std::string>{"1:2"});
    d.click_cell("g1", 1, 0).dbl_click("g1");
    ASSERT_EQ(cartes.size(), 2u);
    EXPECT_EQ(cartes[1].mode, "");
  });
  EXPECT_TRUE(g.texte_travail.empty());
}

// 30 bookings fill the 30 rows kept under the heading, giving 31 in all; with 32 bookings the grid
// grows to 33.
TEST_F(Locationn, TheGridKeepsThirtyRowsBlankOrGrowsPastThem) {
  article(1, "ROBE", "Robe");
  for (int i = 0; i < 30; ++i) reservation(1, aujourdhui + i, 1, " ");
  liste("|F|1", [&](locationn& f, ui::Driver&) { EXPECT_EQ(f.g1.rows(), 31); });
  reservation(1, aujourdhui + 40, 1, " ");
  reservation(1, aujourdhui + 41, 1, " ");
  liste("|F|1", [&](locationn& f, ui::Driver&) {
    EXPECT_EQ(f.g1.rows(), 33);
    EXPECT_EQ(lignes(f).size(), 32u);
  });
}

}  // namespace
