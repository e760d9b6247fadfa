// The rental file of an article and its rental card: today's rental found or appended, and
// what the card's validation, cancel and erase leave in the file and for the sale.
#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/rentals/locadetail.h"
#include "till/rentals/locamodu.h"

namespace {

class Locadetail : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  int reponse_message = 6;
  long aujourdhui = dates::day_number({2024, 3, 5});

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 9, 0, 0}; });
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (d.visible("bt_prog", 6)) d.click("bt_prog", reponse_message);
      else d.key(ui::vbKeyReturn);
    }, -1);
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    article(1, "ROBE1", 20);
    g.article_trouve = 1;
  }
  void TearDown() override {
    locamodu::fichier_location().close();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
  }

  void article(int n, const std::string& reference, double prix) {
    enr_article a;
    a.reference = reference;
    a.designation = "Robe de soirée";
    a.prix_vente = prix;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  }
  enr_memo_court location(int i) { return enr_memo_court::read(locamodu::fichier_location(), i + 1); }

  // Opens the card on rental i in `mode`, lets `fait` act on it.
  void carte(int i, const std::string& mode, const std::function<void(ui::Driver&)>& fait) {
    g.num_location = i;
    g.texte_travail = mode;
    host->respond("locadetail", fait);
    ui::the<locadetail>().show_modal();
  }
};

TEST_F(Locadetail, TodaysRentalIsFoundFromTheLastBackOrAppended) {
  bool ajoutee = false;
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 1);
  EXPECT_TRUE(ajoutee);
  EXPECT_TRUE(txt::starts_with(location(0).texte, "#INIT#05-03-2024:"));
  EXPECT_EQ(location(1).zone_241, txt::zeros(aujourdhui, 5) + txt::zeros(aujourdhui, 5) + "01");
  EXPECT_EQ(location(1).couleur, 52479);

  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 1);
  EXPECT_FALSE(ajoutee);

  // Cancelled ("A"), or a period that does not cover today: a new rental.
  enr_memo_court l = location(1);
  l.zone_253 = "A";
  ASSERT_TRUE(l.write(locamodu::fichier_location(), 2));
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 2);
  l = location(2);
  l.zone_241 = txt::zeros(aujourdhui - 5, 5) + txt::zeros(aujourdhui - 1, 5) + "05";
  ASSERT_TRUE(l.write(locamodu::fichier_location(), 3));
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), 3);
  EXPECT_EQ(location(0).numero, 3);

  // A reference that cannot name a file of the data folder opens nothing.
  article(2, "../ROBE", 20);
  g.article_trouve = 2;
  messages.clear();
  EXPECT_EQ(locamodu::trouve_location_en_cours(&ajoutee), -1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Locadetail, ValidatingAStartLeavesTheTotalForTheSaleAndMarksTheRental) {
  const int i = locamodu::trouve_location_en_cours();
  carte(i, "LOC", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Validation d'une location");
    EXPECT_EQ(d.caption("Label8"), "05-03-2024");
    EXPECT_EQ(d.caption("Label17"), "20.00 ");
    d.control("Text1").set_text("Martin Anne");
    d.control("Text2").set_text("0601020304");
    d.click("bt_prog", 0);
  });
  EXPECT_TRUE(g.texte_travail.empty());
  EXPECT_DOUBLE_EQ(g.prix_impose, 20);
  const enr_memo_court l = location(i);
  EXPECT_EQ(txt::trim(txt::mid(l.texte, 1, 60)), "Martin Anne");
  EXPECT_EQ(txt::trim(txt::mid(l.texte, 61, 15)), "0601020304");
  EXPECT_EQ(txt::mid(l.texte, 140, 7), "20.00  ");
  EXPECT_EQ(txt::mid(l.texte, 148, 1), "L");
}

TEST_F(Locadetail, AReturnStampsTheArticleCancelWritesNothingAndEraseMarksTheRental) {
  const int i = locamodu::trouve_location_en_cours();
  carte(i, "RET", [](ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(txt::mid(location(i).texte, 148, 1), "R");
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  EXPECT_EQ(recfile::get_text(gesart::fichier_articles().read(2), 93, 10), "05/03/2024");

  const std::string avant = location(i).encode();
  carte(i, "LOC", [](ui::Driver& d) {
    d.control("Text1").set_text("Personne");
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "#Annuler#");
  EXPECT_EQ(location(i).encode(), avant);

  reponse_message = 4;  // erase refused: the card stays open, then cancelled
  carte(i, "LOC", [](ui::Driver& d) { d.click("bt_prog", 2).click("bt_prog", 1); });
  EXPECT_NE(location(i).zone_253, "A");
  reponse_message = 6;
  carte(i, "LOC", [](ui::Driver& d) { d.click("bt_prog", 2); });
  EXPECT_EQ(location(i).zone_253, "A");
  EXPECT_EQ(g.texte_travail, "LOC");
}

}  // namespace
