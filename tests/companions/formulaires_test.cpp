// The in-form progress bar (on the archiving window) and the small message form in its modes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/base/globals.h"
#include "companions/formulaires/Module8_barre.h"
#include "companions/formulaires/mini_97.h"
#include "companions/tolv05/Form1.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

class Barre : public ::testing::Test {
 protected:
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = prog.path();
    f().show();
  }
  void TearDown() override { f().unload(); }
  static tolv05::Form1& f() { return ui::the<tolv05::Form1>(); }
  // The label after each of `n` advances.
  std::vector<std::string> avance(int n) {
    std::vector<std::string> vus;
    for (int i = 0; i < n; ++i) {
      Module8::avance_barre(f());
      vus.push_back(f().qzibbl.caption());
    }
    return vus;
  }
};

TEST_F(Barre, EachAdvanceAddsItsShareUpToAHundred) {
  Module8::installe_barre(f(), 4);
  EXPECT_EQ(f().qzibbl.caption(), "0 %");
  EXPECT_TRUE(f().qzibbf.visible());
  EXPECT_FALSE(f().qzibbim2.visible());  // the fill is still left of the frame
  // Centred on the form.
  EXPECT_EQ(f().qzibbf.left(), (f().width() - f().qzibbf.width()) / 2);
  EXPECT_EQ(avance(5), (std::vector<std::string>{"25 %", "50 %", "75 %", "100 %", "100 %"}));
  EXPECT_EQ(Module8::etat_barre().gauche, 0);
  EXPECT_EQ(f().qzibbim2.width(), f().qzibbim1.width());
  EXPECT_EQ(f().qzibbim2.left(), f().qzibbf.left());

  Module8::installe_barre(f(), 200);
  EXPECT_EQ(avance(4), (std::vector<std::string>{"0 %", "1 %", "1 %", "2 %"}));
  const int moitie = f().qzibbim2.width();
  EXPECT_GT(moitie, 0);
  EXPECT_LT(moitie, f().qzibbim1.width() / 10);

  // No steps: the bar starts again at 0 % with the step it had.
  Module8::installe_barre(f(), 0);
  EXPECT_EQ(f().qzibbl.caption(), "0 %");
  EXPECT_EQ(avance(2), (std::vector<std::string>{"0 %", "1 %"}));
}

// In a fresh program a bar set up for no steps has no step: however often advanced, "0 %". The
// test runs in a program of its own (the bar's state lives as long as the program).
TEST(BarreNeuve, NoStepsStaysAtZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ui::HeadlessScope host;
        testsupport::TempDir prog;
        g = Globals{};
        g.chemin_programme = prog.path();
        g.chemin_donnees = prog.path();
        tolv05::Form1& f = ui::the<tolv05::Form1>();
        f.show();
        Module8::installe_barre(f, 0);
        bool zero = f.qzibbl.caption() == "0 %";
        for (int i = 0; i < 5; ++i) {
          Module8::avance_barre(f);
          zero = zero && f.qzibbl.caption() == "0 %";
        }
        std::_Exit(zero ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Mini97, ModesShowTheirButtonsAndBoxAndAnswer) {
  ui::HeadlessScope host;
  testsupport::TempDir prog;
  g = Globals{};
  g.chemin_programme = prog.path();
  struct Cas {
    int mode;
    bool boite, annuler;
    bool valide;  // "Valider" clicked, else "Annuler"
    int reponse;
    const char* texte;
  } cas[] = {
      {0, false, false, true, 6, ""},   {4, false, true, true, 6, ""},   {4, false, true, false, 7, ""},
      {132, true, true, true, 6, "2013"}, {132, true, true, false, 7, ""}, {128, false, true, true, 6, ""},
      {129, true, true, false, 7, ""},    {129, true, true, true, 6, "2013"},
  };
  for (const Cas& c : cas) {
    bool boite = false, annuler = false;
    host->respond("mini_97", [&](ui::Driver& d) {
      EXPECT_EQ(d.caption("Label1"), "Le message");
      boite = d.visible("Text1");
      annuler = d.visible("btc", 3);
      if (boite) d.type("2013");
      d.click("btc", c.valide ? 2 : 3);
    });
    EXPECT_EQ(mini_97_message::demande("Le message", c.mode), c.reponse) << c.mode;
    EXPECT_EQ(g.msg_texte, c.texte) << c.mode;
    EXPECT_EQ(boite, c.boite) << c.mode;
    EXPECT_EQ(annuler, c.annuler) << c.mode;
  }
}

}  // namespace
