// The customer photo album: only the customer's own photos, the thumbnails' shapes and scrolling,
// the large photo with its place and date, its memo added then changed, and its deletion.
#include <gtest/gtest.h>

#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/services/histophotos.h"
#include "till/services/memo_photos.h"

namespace {

class Histophotos : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.fiche_client.code = "12";
    photo("CH_12_001.jpg", 60, 40);
    photo("CH_12_002.jpg", 30, 60);
    photo("CH_123_001.jpg", 50, 50);
    // 5 March 2026, 14:07 local time.
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 14;
    tm.tm_min = 7;
    tm.tm_isdst = -1;
    const utimbuf t{std::mktime(&tm), std::mktime(&tm)};
    ASSERT_EQ(::utime(donnees.file("CH_12_002.jpg").c_str(), &t), 0);
  }

  void photo(const std::string& nom, int w, int h) {
    ASSERT_TRUE(pic::Picture(w, h, pic::rgb(200, 80, 40)).save_jpeg(donnees.file(nom)));
  }
  bool existe(const std::string& nom) { return std::filesystem::exists(donnees.file(nom)); }
  std::string memo(int n) {
    const std::string tout = testsupport::read_all(donnees.file(memo_photos::nom_memos));
    return tout.size() >= static_cast<size_t>(n) * 256 ? tout.substr((n - 1) * 256, 256) : "";
  }
  // Answers the memo question with `texte`.
  void repond_memo(const std::string& texte, std::vector<std::string>& questions) {
    host->respond("form97", [&questions, texte](ui::Driver& m) {
      questions.push_back(g.msg_texte);
      m.control("Text3").set_text(texte);
      m.click("bt_prog", 6);
    });
  }
};

TEST_F(Histophotos, OpensOnTheCustomersLastPhotoWithItsPlaceAndDate) {
  histophotos f;
  host->respond("histophotos", [&](ui::Driver& d) {
    EXPECT_EQ(f.List1.list_count(), 2) << "customer 123's photo is not customer 12's";
    EXPECT_EQ(d.caption("Label1", 0), "  2 / 2  ");
    EXPECT_EQ(d.caption("Label2", 1), "CH_12_002.jpg");
    EXPECT_EQ(d.caption("Label1", 1), " 05/03/2026 14:07 ");
    EXPECT_EQ(f.Image2[1].width(), 30 * 15);
    EXPECT_EQ(f.Image2[1].left(), 7680 - 30 * 15 / 2);
    // Landscape: 1035 wide; portrait: 1035 high, centred in its frame.
    EXPECT_EQ(f.Image4[1].width(), 1035);
    EXPECT_EQ(f.Image4[1].height(), 690);
    EXPECT_EQ(f.Image4[1].top(), 8010 + 590 - 345);
    EXPECT_EQ(f.Image4[2].height(), 1035);
    EXPECT_EQ(f.Image4[2].width(), 518);
    EXPECT_EQ(f.Image4[2].left(), 1100 + 1315 + 590 - 259);
    EXPECT_FALSE(f.Image4[3].visible());
    d.click("Image4", 1);
    EXPECT_EQ(d.caption("Label1", 0), "  1 / 2  ");
    EXPECT_EQ(d.caption("Label2", 1), "CH_12_001.jpg");
    // The strip scrolls until two past the photos.
    for (int i = 0; i < 6; ++i) d.click("gfld");
    EXPECT_EQ(f.offset(), 4);
    EXPECT_FALSE(f.Image4[1].visible());
    for (int i = 0; i < 6; ++i) d.click("gflg");
    EXPECT_EQ(f.offset(), 0);
    d.click("Image1");
  });
  f.show_modal();
}

TEST_F(Histophotos, AMemoIsAppendedOnceThenRewritten) {
  histophotos f;
  std::vector<std::string> questions;
  host->respond("histophotos", [&](ui::Driver& d) {
    repond_memo("Coupe courte", questions);
    d.dbl_click("Label3");
    repond_memo("Coupe courte, frange", questions);
    d.dbl_click("Label3");
    d.click("Image1");
  });
  f.show_modal();
  EXPECT_EQ(questions, (std::vector<std::string>{"Entrez votre mémo ?|", "Entrez votre mémo ?|Coupe courte"}));
  EXPECT_EQ(recfile::get_i32(memo(1), 233), 1);
  EXPECT_EQ(memo(2).substr(215, 18), txt::pad_right("ch_12_002.jpg", 18));
  EXPECT_EQ(txt::trim(memo(2).substr(15, 200)), "Coupe courte, frange");
  EXPECT_EQ(memo(3), "");
  // Found again at the next opening.
  host->respond("histophotos", [&](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label3"), "Coupe courte, frange");
    EXPECT_EQ(d.caption("Label4"), "1");
    d.click("Image1");
  });
  f.show_modal();
}

TEST_F(Histophotos, DeletionAsksThenDeletesOnlyTheShownPhotoKeepingItsMemo) {
  std::string erreur;
  ASSERT_EQ(memo_photos::ecrit_memo("CH_12_002.jpg", 0, "Avant", erreur), 1) << erreur;
  histophotos f;
  std::vector<std::string> questions;
  host->respond("histophotos", [&](ui::Driver& d) {
    host->respond("form97", [&](ui::Driver& m) {
      questions.push_back(g.msg_texte);
      m.click("bt_prog", 4);
    });
    d.dbl_click("Image2", 1);
    EXPECT_TRUE(existe("CH_12_002.jpg"));
    host->respond("form97", [&](ui::Driver& m) {
      questions.push_back(g.msg_texte);
      m.click("bt_prog", 6);
    }, 2);
    d.dbl_click("Image2", 1);
    EXPECT_FALSE(existe("CH_12_002.jpg"));
    EXPECT_EQ(d.caption("Label1", 0), "  1 / 1  ");
    EXPECT_EQ(d.caption("Label2", 1), "CH_12_001.jpg");
    d.dbl_click("Image2", 1);
    EXPECT_EQ(d.caption("Label2", 1), "");
    EXPECT_EQ(d.caption("Label1", 0), "");
    EXPECT_FALSE(f.Image4[1].visible());
    d.dbl_click("Image2", 1);  // the empty view: no question
    d.click("Image1");
  });
  f.show_modal();
  EXPECT_EQ(questions, std::vector<std::string>(3, "ON|Confirmez l'effacement définitif de cette photo ?"));
  EXPECT_TRUE(existe("CH_123_001.jpg"));
  EXPECT_EQ(txt::trim(memo(2).substr(15, 200)), "Avant");
}

}  // namespace
