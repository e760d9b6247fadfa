/*
 * Drives the touch keypad for dates, which builds its text from keypad clicks, keyboard characters
 * or a calendar pick. Separators are inserted during typing, and validation normalises the text,
 * checks it, then returns it in g.texte_travail. A wrong date empties the entry and keeps the form
 * open, while any of the cancels tried here returns an empty text.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/dialogs/datactile.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/dialogs/fixture.h"

namespace {

std::string refused(const std::string& date) { return "La date \r\n' " + date + " '\r\n saisie est incorrecte !"; }

class DatacTile : public DialogsTest {
 protected:
  std::string enter(std::function<void(ui::Driver&)> act) {
    // An old value is planted so that an empty result proves the cancel cleared it.
    g.texte_travail = "ancien";
    host->respond("datactile", std::move(act));
    ui::the<datactile>().show_modal();
    EXPECT_EQ(host->pending_responders("datactile"), 0);
    return g.texte_travail;
  }
  // Keypad script: digits, "C" the erase key (11), "E" "Effacer Tout" (10).
  static void press(ui::Driver& d, std::string_view keys) {
    // Keys 0 to 9 have their digit as index, so only the two erase keys need translating.
    for (char c : keys) d.click("Label17", c == 'C' ? 11 : c == 'E' ? 10 : c - '0');
  }
  static ui::Calendar& calendar(ui::Driver& d) { return static_cast<ui::Calendar&>(d.control("MonthView1")); }
};

TEST_F(DatacTile, TheKeypadTypesTheSeparatorsAndErasesThem) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"12052024", "12-05-2024"}, {"12052C", "12-05"},       {"120C", "12"},
      {"1205C2024", "12-052024"}, {"120520245", "12-05-2024"}, {"12052024C", "12-05-202"},
      {"12E3", "3"},              {"C", ""},
  };
  for (const Case& c : cases) {
    enter([&](ui::Driver& d) {
      press(d, c.keys);
      EXPECT_EQ(d.caption("Text1"), c.shown) << c.keys;
      d.click("bt_prog", 1);
    });
  }
}

TEST_F(DatacTile, ValidationNormalisesAndChecksTheDate) {
  // The text on screen is "12-052024" here; normalising restores the missing separator.
  EXPECT_EQ(enter([](ui::Driver& d) { press(d, "1205C2024"); d.click("bt_prog", 0); }), "12-05-2024");
  EXPECT_EQ(enter([](ui::Driver& d) { press(d, "29022024"); d.click("li_prog", 0); }), "29-02-2024");
  EXPECT_EQ(enter([](ui::Driver& d) { d.click("bt_prog", 0); }), "17-01-2024");  // empty: today

  // Two days that do not exist, then one year on each side of the accepted range, 1900 to 2040.
  for (const char* bad : {"31042024", "29022023", "01011899", "01012041"}) {
    EXPECT_EQ(enter([&](ui::Driver& d) {
                press(d, bad);
                const std::string date = std::string(bad).substr(0, 2) + "-" + std::string(bad).substr(2, 2) + "-" +
                                         std::string(bad).substr(4);
                answer_message(*host, refused(date));
                d.click("bt_prog", 0);
                EXPECT_EQ(d.caption("Text1"), "");  // emptied, still open
                // A new digit proves that the keypad still works after the refusal, and the cancel
                // then has something to discard.
                press(d, "1");
                d.click("bt_prog", 1);
              }),
              "")
        << bad;
  }
}

TEST_F(DatacTile, TheKeyboardTypesErasesValidatesAndCancels) {
  EXPECT_EQ(enter([](ui::Driver& d) {
              // Letters, slash, dot and space are dropped; the digits 1205 alone produce the text
              // and its separators.
              d.type("1a2/0.5 ");
              EXPECT_EQ(d.caption("Text1"), "12-05-");
              d.key(ui::vbKeyBack);
              EXPECT_EQ(d.caption("Text1"), "12-05");
              d.type("2024").key(ui::vbKeyReturn);
            }),
            "12-05-2024");
  EXPECT_EQ(enter([](ui::Driver& d) { d.type("1205").key(ui::vbKeyEscape); }), "");
  // Closing the window counts as a cancel even when a complete, valid date is displayed.
  EXPECT_EQ(enter([](ui::Driver& d) { d.type("12052024").form().user_close(); }), "");
}

TEST_F(DatacTile, ACalendarDayReplacesTheEntryAndTheArrowsOnlyMoveTheMonth) {
  EXPECT_EQ(enter([](ui::Driver& d) {
              ui::Calendar& cal = calendar(d);
              EXPECT_EQ(cal.value(), (ui::CalendarDate{2024, 1, 17}));
              EXPECT_EQ(d.caption("Text1"), "");
              // A partial entry shows the difference: the arrow leaves "01-02-" alone, whereas the
              // pick replaces it entirely.
              press(d, "0102");
              d.click("bt_retour1");
              EXPECT_EQ(cal.value(), (ui::CalendarDate{2023, 12, 1}));
              EXPECT_EQ(d.caption("Text1"), "01-02-");
              cal.pick({2024, 12, 5});
              EXPECT_EQ(d.caption("Text1"), "05-12-2024");
              d.click("bt_suite1");
              EXPECT_EQ(cal.value(), (ui::CalendarDate{2025, 1, 1}));
              EXPECT_EQ(d.caption("Text1"), "05-12-2024");
              d.click("bt_prog", 0);
            }),
            "05-12-2024");
}

TEST_F(DatacTile, TheKeypadTakesTheConfiguredLook) {
  // The 28 in this parameter comes back below as the font size of the digit keys.
  CAIS_INI::ecrit_parametre(2038, "#I#28");
  for (int order : {0, 1}) {
    m_switchi::ecrit_switch(10, order);
    enter([&](ui::Driver& d) {
      const int top = d.control("Picture2").top();
      // With switch 10 at 1, key 7 is in the top row and key 1 is 2370 lower; at 0 they trade
      // places. The row of key 4 is in the middle either way.
      EXPECT_EQ(d.control("ifondc", order == 1 ? 7 : 1).top(), top);
      EXPECT_EQ(d.control("Label17", order == 1 ? 1 : 7).top(), top + 2370);
      EXPECT_EQ(d.control("ifondc", 4).top(), top + 1110);
      EXPECT_EQ(d.control("Label17", 5).font().size, 28);
      EXPECT_EQ(d.control("Label17", 10).font().size, 14.25);  // "Effacer Tout" keeps its own
      EXPECT_FALSE(d.visible("Label17", 12));                  // outside the three-key panel
      // A key answers on its background as well as on its label, so one digit is typed through
      // each.
      d.click("ifondc", 7).click("Label17", 8);
      EXPECT_EQ(d.caption("Text1"), "78-");
      d.key(ui::vbKeyEscape);
    });
  }
}

}  // namespace
