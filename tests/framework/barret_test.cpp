// The progress bar of Module8 in the window barret: what it shows after each advance, where the
// full bar stands, when it redraws and when it lets pending events run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/framework/Module8.h"
#include "common/framework/barret.h"
#include "tests/framework/fixture.h"

namespace {

// The headless host, counting the pending-event runs and the redraws asked.
class HoteCompteur : public ui::Headless {
 public:
  int evenements = 0, redessins = 0;
  void do_events() override { ++evenements; }
  void refresh(ui::Form&) override { ++redessins; }
};

enum class Sorte { comptee, simple };

class Barre : public FrameworkTest {
 protected:
  HoteCompteur hote;
  ui::Form& ecran = ui::the<barret>();

  void SetUp() override {
    FrameworkTest::SetUp();
    ui::set_host(&hote);
  }
  void TearDown() override {
    Module8::ferme_barre_progression();
    dates::set_clock(nullptr);
    ui::set_host(&*host);
    FrameworkTest::TearDown();
  }
  static barret& b() { return ui::the<barret>(); }
  void ouvre(Sorte s, long n) {
    if (s == Sorte::comptee) Module8::ouvre_barre_progression(ecran, n);
    else Module8::ouvre_barre_progression_simple(n);
  }
  static void avance(Sorte s) {
    if (s == Sorte::comptee) Module8::avance_barre_progression();
    else Module8::avance_barre_progression_simple();
  }
  static std::string texte() { return b().qzibbl.caption(); }
};

TEST_F(Barre, EachAdvanceShowsTheWholePercentOfTheStepsDone) {
  struct Cas {
    long etapes;
    std::vector<std::string> apres;  // the label after each advance
  };
  const Cas cas[] = {
      {3, {"33 %", "66 %", "100 %"}},
      {6, {"16 %", "33 %", "50 %", "66 %", "83 %", "100 %"}},
      {7, {"14 %", "28 %", "42 %", "57 %", "71 %", "85 %", "100 %"}},
      {1, {"100 %", "100 %"}},  // past the count: stays full
  };
  for (Sorte s : {Sorte::comptee, Sorte::simple})
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.etapes);
      ouvre(s, c.etapes);
      EXPECT_EQ(texte(), "0 %");
      EXPECT_EQ(b().position_barre(), -8100);
      for (const std::string& attendu : c.apres) {
        avance(s);
        EXPECT_EQ(texte(), attendu);
      }
      EXPECT_EQ(b().position_barre(), 0);
    }
  // 13 and 1000 advances of floating steps once ended at 99 %.
  for (long n : {13L, 1000L}) {
    ouvre(Sorte::simple, n);
    for (long i = 0; i < n; ++i) avance(Sorte::simple);
    EXPECT_EQ(texte(), "100 %") << n;
  }
}

TEST_F(Barre, ManyStepsRedrawOnlyWhenTheWholePercentMoves) {
  ouvre(Sorte::comptee, 200);
  const int avant = hote.redessins;
  for (int i = 1; i <= 200; ++i) {
    avance(Sorte::comptee);
    EXPECT_EQ(texte(), std::to_string(i / 2) + " %") << i;
  }
  EXPECT_EQ(hote.redessins - avant, 100);
  EXPECT_EQ(hote.evenements, 0);  // neither opening nor advancing runs pending events
}

TEST_F(Barre, NoStepsStaysAtZeroWhateverTheAdvances) {
  for (Sorte s : {Sorte::comptee, Sorte::simple}) {
    ouvre(s, 3);
    avance(s);
    ouvre(s, 0);
    const int avant = hote.redessins;
    for (int i = 0; i < 5; ++i) avance(s);
    EXPECT_EQ(texte(), "0 %");
    EXPECT_EQ(b().position_barre(), -8100);
    EXPECT_EQ(hote.redessins, avant);
  }
}

TEST_F(Barre, TheFullBarSlidesInsideItsBox) {
  ouvre(Sorte::comptee, 100);
  EXPECT_EQ(b().width(), barret::largeur_ouverte);
  EXPECT_EQ(b().height(), barret::hauteur_ouverte);
  EXPECT_EQ(b().left(), ui::host().screen_width() / 2 - barret::largeur_ouverte / 2);
  EXPECT_EQ(b().qzibbim2.width(), 0);  // wholly out of view at 0 %
  for (int i = 0; i < 37; ++i) avance(Sorte::comptee);
  EXPECT_EQ(texte(), "37 %");
  EXPECT_EQ(b().position_barre(), -5103);
  // Only the bar's part inside the box shows: from the box's left to 37 % of the track.
  EXPECT_EQ(b().qzibbim2.left(), b().qzibbf.left());
  EXPECT_NEAR(b().qzibbim2.width(), 2997, 15);
  EXPECT_EQ(b().qzibbim1.width(), 8100);
  EXPECT_EQ(b().qzibbl.width(), 8100);
}

TEST_F(Barre, ClosingsHideByWidthAndLetEventsRun) {
  ouvre(Sorte::comptee, 2);
  Module8::ferme_barre_progression_forme(ecran);
  EXPECT_EQ(b().width(), 0);
  EXPECT_EQ(hote.evenements, 1);
  Module8::ferme_barre_progression();
  Module8::ferme_barre_progression();
  EXPECT_EQ(b().width(), 0);
  EXPECT_EQ(hote.evenements, 3);
  // An advance after the closing moves nothing into view.
  avance(Sorte::comptee);
  EXPECT_EQ(b().width(), 0);
}

TEST_F(Barre, TheTimedBarMovesAtMostOnceAClockSecond) {
  dates::DateTime maintenant{{2024, 3, 5}, 23, 59, 58};
  dates::set_clock([&] { return maintenant; });
  Module8::ouvre_barre_temps(10);
  const int avant = hote.redessins;
  for (int i = 0; i < 5; ++i) Module8::avance_barre_temps();
  EXPECT_EQ(texte(), "0 %");  // not during the second of its opening
  EXPECT_EQ(hote.redessins, avant);

  maintenant.second = 59;
  for (int i = 0; i < 2; ++i) Module8::avance_barre_temps();
  EXPECT_EQ(texte(), "60 %");
  EXPECT_EQ(hote.redessins, avant + 1);

  maintenant = {{2024, 3, 6}, 0, 0, 0};  // midnight: second 0 is a change too
  Module8::avance_barre_temps();
  EXPECT_EQ(texte(), "80 %");
  for (int i = 0; i < 10; ++i) Module8::avance_barre_temps();
  EXPECT_EQ(texte(), "80 %");
  EXPECT_EQ(hote.redessins, avant + 2);
  Module8::place_barre_temps();
  EXPECT_EQ(texte(), "100 %");
  EXPECT_EQ(hote.evenements, 0);
}

}  // namespace
