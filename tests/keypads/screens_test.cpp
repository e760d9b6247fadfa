/*
 * Plays a user on two modal keypad screens, `calc_num` and `saitact`, with no real display. A test
 * first queues a responder with `host->respond`, then calls `show_modal`. The responder presses
 * keys and reads captions while the screen is open, and the text handed back is read afterwards
 * from `g.texte_travail`. Input and result both travel through the globals `g`, so the fixture
 * resets the ones it uses before each test. The last test compares key positions, colours and
 * fonts in both orders of switch 10.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <array>
#include <functional>

#include "common/base/globals.h"
#include "common/keypads/calc_num.h"
#include "common/keypads/saitact.h"
#include "platform/ui/headless.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/support/tempdir.h"

namespace {

// The button pictures are drawn with fonts, which need a GUI application (offscreen here).
QGuiApplication& application() {
  // `QGuiApplication` keeps referring to `argc` and `argv` for its whole life, so they are static
  // like the application itself.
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
  void TearDown() override {
    // The styling test ends with switch 10 at 1; it goes back to 0 for whatever runs next.
    m_switchi::ecrit_switch(10, 0);
    CAIS_INI::ferme_parametres();
  }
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
    // A failed ASSERT leaves only `press`; the calling responder carries on with its next step.
    ASSERT_TRUE(found) << c;
  }
}

TEST_F(KeypadScreens, CalculatorValidatesItsTotalInTheAmountFormat) {
  host->respond("calc_num", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "0.00");
    press(d, {"2", "5", "+", "3", "0"});
    // "+" has moved 25 into the total, shown in the amount format, while the entry 30 is shown
    // exactly as typed.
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
    // Opening the screen keeps only what stands before the "|" of "Montant|reste".
    EXPECT_EQ(g.msg_texte, "Montant");
    d.type("8");
    press(d, {"+", "/"});
    // The entry 21 becomes 2 and the total stays 8.00; "=" then applies the pending "/" and gives
    // 8 / 2 = 4.00.
    d.type("21").key(ui::vbKeyBack);  // backspace removes the 1 and computes nothing
    EXPECT_EQ(d.caption("Label1"), "8.00");
    press(d, {"="});
    EXPECT_EQ(d.caption("Label1"), "4.00");
    d.type("c");
    d.click("bt_prog", 2);  // Effacer
    EXPECT_EQ(d.caption("Label1"), "0.00");
    // After the erase, 7 is a first operand again, so "7-" gives 7.00 and not -7.00.
    d.type("7-");
    EXPECT_EQ(d.caption("Label1"), "7.00");
    d.key(ui::vbKeyEscape);
  });
  ui::the<calc_num>().show_modal();
  EXPECT_EQ(g.texte_travail, "avant");  // cancel leaves the caller's text
  EXPECT_EQ(g.msg_texte, "");

  host->respond("calc_num", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "0.00");  // nothing kept from the last call
    // No operator follows 12, so it never enters the total and Return hands back "0.00".
    d.type("12").key(ui::vbKeyReturn);
  });
  ui::the<calc_num>().show_modal();
  EXPECT_EQ(g.texte_travail, "0.00");
}

TEST_F(KeypadScreens, ReferenceKeypadReturnsTheTextFollowedByX) {
  host->respond("saitact", [](ui::Driver& d) {
    // "C" removes one character: "12" becomes "1", then "3" makes "13", and validating appends the
    // "X".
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
  // An empty entry comes back empty, without the "X".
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

// Both screens take the keypad styling of the till's other keypads, and every row of keys keeps
// one height whichever way switch 10 orders the rows.
TEST_F(KeypadScreens, KeypadsAreStyledAndEachRowKeepsOneHeight) {
  struct Ecran {
    const char* nom;
    std::function<void()> montre;
    // Key indexes by place, switch 10 off; the bottom row last.
    std::array<std::array<int, 4>, 4> rangees;
  } ecrans[] = {
      {"calc_num", [] { ui::the<calc_num>().show_modal(); }, {{{1, 2, 3, 15}, {4, 5, 6, 13}, {7, 8, 9, 14}, {11, 0, 12, 10}}}},
      {"saitact", [] { ui::the<saitact>().show_modal(); }, {{{1, 2, 3, 15}, {4, 5, 6, 13}, {7, 8, 9, 14}, {10, 0, 11, 12}}}},
  };
  // Key 1 must take size 20 from this parameter on both screens, and the captions colour 255 from
  // the global below.
  CAIS_INI::ecrit_parametre(2038, "#I#20");
  g.couleur_texte_pave = 255;
  for (const Ecran& e : ecrans) {
    for (int sw : {0, 1}) {
      m_switchi::ecrit_switch(10, sw);
      host->respond(e.nom, [&](ui::Driver& d) {
        auto rangees = e.rangees;
        if (sw == 1)  // 7-8-9 and 1-2-3 change places; the fourth column stays
          for (int c = 0; c < 3; ++c) std::swap(rangees[0][c], rangees[2][c]);
        for (const auto& r : rangees) {
          for (int k : r) {
            const std::string ou = std::string(e.nom) + " switch " + std::to_string(sw) + " key " + std::to_string(k);
            EXPECT_EQ(d.control("Label17", k).top(), d.control("Label17", r[0]).top()) << ou;
            EXPECT_EQ(d.control("ifondc", k).top(), d.control("ifondc", r[0]).top()) << ou;
            EXPECT_EQ(d.control("Label17", k).fore_colour(), 255) << ou;
          }
        }
        // The comparison uses the rows as reordered: with the switch on, key 7 must stand above
        // key 4, with it off key 1.
        EXPECT_LT(d.control("ifondc", rangees[0][0]).top(), d.control("ifondc", rangees[1][0]).top());
        EXPECT_EQ(d.control("Label17", 1).font().size, 20);
        EXPECT_EQ(d.control("Label17", 10).font().size, e.nom == std::string("saitact") ? 14.25 : 36)
            << "key 10 keeps its own font";
        d.click("bt_prog", 1);  // Annuler
      });
      e.montre();
    }
  }
}

}  // namespace
