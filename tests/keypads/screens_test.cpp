#include <gtest/gtest.h>

#include <QGuiApplication>

#include "common/base/globals.h"
#include "common/keypads/calc_num.h"
#include "common/keypads/saitact.h"
#include "platform/ui/headless.h"
#include "common/stores/CAIS_INI.h"
#include "tests/support/tempdir.h"

namespace {

// The button pictures are drawn with fonts, which need a GUI application (offscreen here).
QGuiApplication& application() {
  static int argc = 1;
  static char arg0[] = "test_keypads";
  static char* argv[] = {arg0, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

class KeypadScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    g.chemin_donnees = data.path();
    CAIS_INI::ouvre_parametres();
    g.format_montant = "0.00";
    g.texte_travail.clear();
    g.msg_texte.clear();
  }
  void TearDown() override { CAIS_INI::ferme_parametres(); }
  testsupport::TempDir data;
  ui::HeadlessScope host;
};

// Presses keys by caption on the touch keypad: digits, operators, "Effacer Tout", "C"...
void press(ui::Driver& d, std::initializer_list<std::string_view> captions) {
  for (std::string_view c : captions) {
    bool found = false;
    for (int i = 0; i < 16 && !found; ++i) {
      if (d.caption("Label17", i) == c) {
        // Caption and key picture act alike; alternate to cover both.
        d.click(i % 2 ? "Label17" : "ifondc", i);
        found = true;
      }
    }
    ASSERT_TRUE(found) << c;
  }
}

TEST_F(KeypadScreens, CalculatorValidatesItsTotalInTheAmountFormat) {
  host->respond("calc_num", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "0.00");
    press(d, {"2", "5", "+", "3", "0"});
    EXPECT_EQ(d.caption("Label1"), "25.00");
    EXPECT_EQ(d.caption("Label2"), "30");
    press(d, {"+"});
    d.click("li_prog", 0);
  });
  ui::the<calc_num>().show_modal();
  EXPECT_EQ(g.texte_travail, "55.00");
}

TEST_F(KeypadScreens, CalculatorKeyboardAndButtons) {
  g.texte_travail = "avant";
  g.msg_texte = "Montant|reste";
  host->respond("calc_num", [](ui::Driver& d) {
    EXPECT_EQ(g.msg_texte, "Montant");
    d.type("8");
    press(d, {"+", "/"});
    d.type("21").key(ui::vbKeyBack);  // backspace removes the 1 and computes nothing
    EXPECT_EQ(d.caption("Label1"), "8.00");
    press(d, {"="});
    EXPECT_EQ(d.caption("Label1"), "4.00");
    d.type("c");
    d.click("bt_prog", 2);  // Effacer
    EXPECT_EQ(d.caption("Label1"), "0.00");
    d.type("7-");
    EXPECT_EQ(d.caption("Label1"), "7.00");
    d.key(ui::vbKeyEscape);
  });
  ui::the<calc_num>().show_modal();
  EXPECT_EQ(g.texte_travail, "avant");  // cancel leaves the caller's text
  EXPECT_EQ(g.msg_texte, "");

  host->respond("calc_num", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "0.00");  // nothing kept from the last call
    d.type("12").key(ui::vbKeyReturn);
  });
  ui::the<calc_num>().show_modal();
  EXPECT_EQ(g.texte_travail, "0.00");
}

TEST_F(KeypadScreens, ReferenceKeypadReturnsTheTextFollowedByX) {
  host->respond("saitact", [](ui::Driver& d) {
    press(d, {"1", "2", "C", "3"});
    d.click("bt_prog", 0);
  });
  ui::the<saitact>().show_modal();
  EXPECT_EQ(g.texte_travail, "13X");

  host->respond("saitact", [](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "");
    press(d, {"4", "Effacer Tout"});
    d.focus("Text1").key(ui::vbKeyReturn);
  });
  ui::the<saitact>().show_modal();
  EXPECT_EQ(g.texte_travail, "");

  host->respond("saitact", [](ui::Driver& d) {
    d.focus("Text1").type("AB-7");
    press(d, {"."});
    EXPECT_EQ(d.text("Text1"), "AB-7.");
    d.key(ui::vbKeyEscape);
  });
  ui::the<saitact>().show_modal();
  EXPECT_EQ(g.texte_travail, "");
}

}  // namespace
