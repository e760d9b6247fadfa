// The on-screen keyboard: layers, one-shot keys, editing keys, cancel and validation.
#include "common/framework/clavv.h"
#include "fixture.h"

namespace {

class Clavv : public FrameworkTest {
 protected:
  clavv& k = ui::the<clavv>();
  std::string run(const std::string& in, std::function<void(ui::Driver&)> act, int mode = 0) {
    g.msg_texte = in;
    g.msg_reponse = mode;
    host->respond("clavv", std::move(act));
    k.show_modal();
    return g.msg_texte;
  }
  static void keys(ui::Driver& d, std::initializer_list<int> ks) {
    for (int i : ks) d.click("ttoc", i);
  }
};

TEST_F(Clavv, KeySequencesGiveTheirText) {
  struct Case {
    std::vector<int> keys;
    const char* expected;
    int mode = 0;
  } cases[] = {
      {{39, 15, 16}, "Az"},          // shift for one character
      {{26, 15, 16, 38}, "AZ"},      // caps lock stays
      {{56, 17, 15}, "€a"},          // Alt Gr for one character
      {{56, 27}, " "},               // Alt Gr then key 27 types a space
      {{3, 4, 2}, "''é"},            // no double quote in lower case
      {{13, 54, 54, 15, 55, 55, 16}, "az"},  // erase at the start and cursor keys stop at the ends
      {{15, 16, 54, 13, 14, 27}, "q"},
      {{15, 39, 39, 16}, "az"},      // a second shift cancels the first
      {{15}, "A", 1129},             // 1129 opens on capitals
  };
  for (auto& c : cases) {
    std::string out = run("", [&](ui::Driver& d) {
      for (int i : c.keys) d.click("ttoc", i);
      if (d.form().loaded()) d.click("ttoc", 38);
    }, c.mode);
    EXPECT_EQ(out, c.expected) << testing::PrintToString(c.keys);
  }
}

TEST_F(Clavv, OpensOnTheInitialTextAndCancelGivesItBack) {
  std::string out = run("Nom|Dupont", [this](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Nom");
    EXPECT_EQ(d.text("Text1"), "Dupont");
    EXPECT_EQ(k.Text1.sel_start(), 6);
    keys(d, {15, 14, 16});
    EXPECT_EQ(d.text("Text1"), "z");
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(out, "Dupont");
}

TEST_F(Clavv, EmptyPromptAndRealKeyboard) {
  std::string out = run("", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Saisissez le texte et appuyez sur (Entrée).");
    EXPECT_EQ(d.caption("ttoc", 15), "a");
    d.type("l\"a");  // typed on a real keyboard, the double quote becomes an apostrophe
    d.click("ttoc", 37);
    d.key(ui::vbKeyReturn);
  });
  EXPECT_EQ(out, "l'a*");
}

TEST_F(Clavv, LitKeyGoesOutAfterAQuarterSecond) {
  run("", [this](ui::Driver& d) {
    d.click("ttoc", 20);
    EXPECT_TRUE(k.ttoc[20].opaque());
    EXPECT_EQ(k.ttoc[20].back_colour(), 33023);
    d.wait(250);
    EXPECT_FALSE(k.ttoc[20].opaque());
    d.key(ui::vbKeyEscape);
  });
}

}  // namespace
