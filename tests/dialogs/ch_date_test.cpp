/*
 * Drives the date chooser without a screen: a test queues a lambda that acts on the form,
 * show_modal runs it, and the chosen day is read back from g.texte_travail as dd-mm-yyyy text,
 * empty after a cancel. Requests to the form travel through g as well (proposed date, title,
 * refusal of future days), while school holidays come from a switch and stylepar.txt. The expected
 * days, weekday letters and pictures rest on the fixture's clock, Wednesday 17-01-2024.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/dialogs/ch_date.h"
#include "common/framework/images_ressources.h"
#include "common/stores/m_switchi.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"

namespace {

class ChDate : public DialogsTest {
 protected:
  // Shows the chooser, acting on it with `act`; returns what it left in g.texte_travail.
  std::string choose(std::function<void(ui::Driver&)> act) {
    // The lambda is queued first because show_modal is what runs it; the zero count afterwards
    // proves that the form really opened.
    host->respond("ch_date", std::move(act));
    ui::the<ch_date>().show_modal();
    EXPECT_EQ(host->pending_responders("ch_date"), 0);
    return g.texte_travail;
  }
  static ui::Grid& grid(ui::Driver& d) { return static_cast<ui::Grid&>(d.control("g3")); }
  static ui::Calendar& calendar(ui::Driver& d) { return static_cast<ui::Calendar&>(d.control("MonthView1")); }
  // Prepares both holiday conditions, so it must run before the chooser is shown. Empty `lines`
  // leave the file as it is, which lets a test turn the switch on with no file present.
  void holidays(bool on, const std::string& lines) {
    m_switchi::ecrit_switch(194, on ? 1 : 0);
    if (!lines.empty()) testsupport::write_all(program.file("stylepar.txt"), lines);
  }
};

TEST_F(ChDate, CancelGivesNothingAndValidatingUntouchedGivesToday) {
  // A leftover value: the empty result then proves that Escape wipes the text instead of leaving
  // it alone.
  g.texte_travail = "avant";
  EXPECT_EQ(choose([](ui::Driver& d) { d.key(ui::vbKeyEscape); }), "");
  EXPECT_EQ(choose([](ui::Driver& d) {
              EXPECT_EQ(d.caption("Label7"), "17-01-2024");
              EXPECT_EQ(d.caption("Label1"), " Mercredi");
              EXPECT_EQ(d.caption("Label4"), "Saisissez la date en cliquant le calendrier mensuel ou annuel");
              d.click("bt_prog", 0);
            }),
            "17-01-2024");
  EXPECT_EQ(g.date_calcul, (dates::Date{2024, 1, 17}));
}

TEST_F(ChDate, AProposedDateIsChosenWhileGridAndCalendarStayOnToday) {
  // Six digits are enough: 150323 is expanded to 15-03-2023.
  g.date_proposee = "150323";
  g.titre_dialogue = "Date de naissance";
  EXPECT_EQ(choose([](ui::Driver& d) {
              EXPECT_EQ(d.caption("Label7"), "15-03-2023");
              EXPECT_EQ(d.caption("Label5"), "2024");
              EXPECT_EQ(calendar(d).value(), (ui::CalendarDate{2024, 1, 17}));
              EXPECT_EQ(d.caption("Label4"), "Date de naissance");
              d.key(ui::vbKeyReturn);
            }),
            "15-03-2023");
  EXPECT_EQ(g.date_proposee, "150323");  // read, never cleared

  // The settings program opens on today whatever is proposed.
  ch_date::version_reglages = true;
  EXPECT_EQ(choose([](ui::Driver& d) { d.click("li_prog", 0); }), "17-01-2024");
  // The flag is static and SetUp does not reset it, so leaving it true would make later tests
  // ignore their proposed date.
  ch_date::version_reglages = false;
}

TEST_F(ChDate, AFutureDayIsRefusedWhenAskedAndTheFlagIsClearedOnClosing) {
  g.refus_date_future = -1;
  // Queued before the chooser opens, and used by the first validation, the one made on 18-01-2024.
  answer_message(*host, "Vous ne pouvez pas choisir une date supérieure à la date du jour !");
  EXPECT_EQ(choose([](ui::Driver& d) {
              d.click("Label6", 2);  // Demain
              EXPECT_EQ(d.caption("Label7"), "18-01-2024");
              d.click("bt_prog", 0);
              EXPECT_TRUE(d.form().loaded());
              // The refusal puts the chosen day back to today, which is why the second validation
              // passes without another message.
              EXPECT_EQ(d.caption("Label7"), "17-01-2024");
              d.click("bt_prog", 0);
            }),
            "17-01-2024");
  EXPECT_EQ(g.refus_date_future, 0);

  // The flag is set again because the closing above cleared it; this time the form is left by a
  // cancel, which must clear it too.
  g.refus_date_future = -1;
  EXPECT_EQ(choose([](ui::Driver& d) { d.click("li_prog", 1); }), "");
  EXPECT_EQ(g.refus_date_future, 0);

  // Without the flag tomorrow is a day like another.
  EXPECT_EQ(choose([](ui::Driver& d) {
              d.click("perii", 2);
              d.click("bt_prog", 0);
            }),
            "18-01-2024");
}

TEST_F(ChDate, TheYearGridHoldsTheRealDaysOfItsYear) {
  choose([](ui::Driver& d) {
    ui::Grid& g3 = grid(d);
    EXPECT_EQ(g3.rows(), 13);
    EXPECT_EQ(g3.cols(), 32);
    EXPECT_EQ(g3.text_matrix(0, 31), "31");
    EXPECT_EQ(g3.text_matrix(4, 0), " Avril");
    // The month names get the width that the 31 day columns leave: 14925 - 13950 = 975.
    EXPECT_EQ(g3.col_width(0), 14925 - 31 * 450);
    EXPECT_EQ(g3.text_matrix(2, 29), "J");   // Thursday 29-02-2024
    EXPECT_EQ(g3.text_matrix(1, 1), "L");    // Monday 01-01-2024
    EXPECT_EQ(g3.text_matrix(4, 31), "");
    EXPECT_EQ(g3.cell_back_colour(1, 6), ui::rgb(0xE0, 0xE0, 0xE0));  // Saturday
    EXPECT_EQ(g3.cell_back_colour(1, 5), -1);
    ASSERT_NE(g3.cell_picture(1, 17), nullptr);  // today
    EXPECT_TRUE(testsupport::meme_image(*g3.cell_picture(1, 17), images_ressources::recaco()));

    d.click("bt_suite");
    EXPECT_EQ(d.caption("Label5"), "2025");
    // The same cell held "J" for 2024, so a change of year must also empty the cells of days that
    // no longer exist.
    EXPECT_EQ(g3.text_matrix(2, 29), "");
    EXPECT_EQ(g3.cell_picture(1, 17), nullptr);  // not the current year
    EXPECT_EQ(d.caption("Label7"), "17-01-2024");  // the chosen day does not move

    // Clicks that choose nothing: a day April lacks, the day numbers, a month name.
    for (auto [r, c] : {std::pair{4, 31}, {0, 5}, {3, 0}}) {
      g3.click_cell(r, c);
      EXPECT_EQ(d.caption("Label7"), "17-01-2024");
    }
    // A click takes its year from the grid and not from the chosen day: row 3, column 15 with 2025
    // displayed gives 15-03-2025.
    g3.click_cell(3, 15);
    EXPECT_EQ(d.caption("Label7"), "15-03-2025");
    EXPECT_EQ(d.caption("Label1"), " Samedi");

    // Two steps back from 2025 pass through 2024, which fills 29 February again, before 2023 must
    // empty it.
    d.click("bt_retour").click("bt_retour");
    EXPECT_EQ(d.caption("Label5"), "2023");
    EXPECT_EQ(g3.text_matrix(2, 29), "");
    d.click("bt_prog", 1);
  });
}

TEST_F(ChDate, CenturyYearsFollowTheGregorianRule) {
  choose([](ui::Driver& d) {
    // 2024 - 124 = 1900, divisible by 100 but not by 400, hence no 29 February.
    for (int k = 0; k < 124; ++k) d.click("bt_retour");
    EXPECT_EQ(d.caption("Label5"), "1900");
    EXPECT_EQ(grid(d).text_matrix(2, 29), "");
    EXPECT_EQ(grid(d).text_matrix(2, 28), "M");  // Wednesday 28-02-1900
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChDate, SchoolHolidaysMarkTheirZonesWhenTheSwitchIsOn) {
  // Each line gives a year, a zone digit, then the first and last day as serial numbers, both
  // included. Serial 45292 is 01-01-2024, so zone 0 runs from 15 to 29 January, zone 2 from 19 to
  // 21 January, and the ignored zone 7 would have covered 1 to 9 January.
  holidays(true,
           "{STYLE} lignes du style\r\n"
           "{VAC20240>45306:45320}\r\n"
           "{VAC20242>45310:45312}\r\n"
           "{VAC20247>45292:45300}\r\n"
           "{VAC20251>45700:45710}\r\n");
  choose([](ui::Driver& d) {
    ui::Grid& g3 = grid(d);
    EXPECT_TRUE(d.visible("Frame1"));
    EXPECT_TRUE(d.visible("p14", 3));
    ASSERT_NE(g3.cell_picture(1, 15), nullptr);
    EXPECT_TRUE(testsupport::meme_image(*g3.cell_picture(1, 15), images_ressources::p14(1)));  // zone A
    EXPECT_TRUE(testsupport::meme_image(*g3.cell_picture(1, 29), images_ressources::p14(1)));
    // The picture number adds 1 for zone A and 4 for zone C, so a day in both shows picture 5 and
    // not one zone hiding the other.
    EXPECT_TRUE(testsupport::meme_image(*g3.cell_picture(1, 20), images_ressources::p14(5)));  // zones A and C
    EXPECT_EQ(g3.cell_picture(1, 14), nullptr);
    EXPECT_EQ(g3.cell_picture(1, 30), nullptr);
    EXPECT_EQ(g3.cell_picture(1, 2), nullptr);  // zone 7 is no zone
    EXPECT_EQ(g3.cell_back_colour(1, 20), ui::rgb(0xE0, 0xE0, 0xE0));  // still a Saturday

    d.click("bt_suite");  // 2025 has zone B lines only: no holiday shown
    // The whole grid is scanned, which also confirms that today's picture does not appear in 2025.
    for (int m = 1; m <= 12; ++m)
      for (int j = 1; j <= 31; ++j) EXPECT_EQ(g3.cell_picture(m, j), nullptr) << m << " " << j;
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChDate, WithoutTheSwitchOrTheFileNoHolidayIsShown) {
  // The file is valid here and only the switch is off; the second half reverses this, with the
  // switch on and the file gone.
  holidays(false, "{VAC20240>45306:45320}\r\n");
  choose([](ui::Driver& d) {
    EXPECT_FALSE(d.visible("Frame1"));
    EXPECT_FALSE(d.visible("Label222", 0));
    EXPECT_FALSE(d.visible("p14", 1));
    EXPECT_EQ(grid(d).cell_picture(1, 15), nullptr);
    d.key(ui::vbKeyEscape);
  });

  // The first half wrote this file, so it has to go before the chooser opens again.
  std::remove(program.file("stylepar.txt").c_str());
  holidays(true, "");
  EXPECT_EQ(choose([](ui::Driver& d) {
              EXPECT_EQ(grid(d).cell_picture(1, 15), nullptr);
              d.key(ui::vbKeyReturn);
            }),
            "17-01-2024");
}

TEST_F(ChDate, TypedDatesAreNormalisedAndCheckedAgainstToday) {
  choose([&](ui::Driver& d) {
    // This box is the one that asks for the date; button 6 accepts what was typed.
    host->respond("form97", [](ui::Driver& m) {
      EXPECT_EQ(m.caption("text1"), "Entrez la date au format jj-mm-aaaa ?");
      m.type("05.03.2024").click("bt_prog", 6);
    });
    d.click("Label7");
    EXPECT_EQ(d.caption("Label7"), "05-03-2024");

    // Two form97 boxes follow one another on this click, the entry then the error message, so
    // their responders are queued in that order.
    host->respond("form97", [](ui::Driver& m) { m.type("310224").click("bt_prog", 6); });
    answer_message(*host, "La date \r\n' 31-02-2024 '\r\n saisie est incorrecte !");
    d.click("Label7");
    EXPECT_EQ(d.caption("Label7"), "17-01-2024");

    // Moves to yesterday first; otherwise the return to today after the cancel could not be told
    // from no change at all.
    d.click("Label6", 0);
    host->respond("form97", [](ui::Driver& m) { m.click("bt_prog", 5); });  // Annuler: today
    d.click("Label7");
    EXPECT_EQ(d.caption("Label7"), "17-01-2024");
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChDate, InTouchModeTheKeypadGivesTheDate) {
  g.mode_tactile = -1;
  // Digit keys of the keypad carry their own digit as index, so '3' clicks Label17(3).
  auto press = [](ui::Driver& k, std::string_view keys) {
    for (char c : keys) k.click("Label17", c - '0');
  };
  EXPECT_EQ(choose([&](ui::Driver& d) {
              // Yesterday is chosen beforehand to show that a cancelled keypad keeps the day,
              // unlike the cancelled text box, which goes back to today.
              d.click("Label6", 0);
              host->respond("datactile", [](ui::Driver& k) { k.click("bt_prog", 1); });
              d.click("Label7");
              EXPECT_EQ(d.caption("Label7"), "16-01-2024");  // a cancelled keypad changes nothing

              host->respond("datactile", [&](ui::Driver& k) {
                press(k, "310424");
                // Queued from inside the keypad's own lambda, since the message appears while the
                // keypad is still open.
                answer_message(*host, "La date \r\n' 31-04-2024 '\r\n saisie est incorrecte !");
                k.click("bt_prog", 0);
                EXPECT_EQ(k.text("Text1"), "");  // refused: cleared, still open
                press(k, "150324");
                k.click("li_prog", 0);
              });
              d.click("Label7");
              EXPECT_EQ(d.caption("Label7"), "15-03-2024");
              d.click("bt_prog", 0);
            }),
            "15-03-2024");
}

TEST_F(ChDate, TheMonthCalendarChoosesAndItsArrowsMoveByMonth) {
  EXPECT_EQ(choose([](ui::Driver& d) {
              ui::Calendar& cal = calendar(d);
              // The arrows land on the first of the month, not on the same day: 17-01-2024 gives
              // 01-12-2023, and two steps forward from there give 01-02-2024. The chosen day waits
              // for a pick.
              d.click("bt_retour1");
              EXPECT_EQ(cal.value(), (ui::CalendarDate{2023, 12, 1}));
              d.click("bt_suite1").click("bt_suite1");
              EXPECT_EQ(cal.value(), (ui::CalendarDate{2024, 2, 1}));
              EXPECT_EQ(d.caption("Label7"), "17-01-2024");
              cal.pick({2024, 2, 10});
              EXPECT_EQ(d.caption("Label7"), "10-02-2024");
              EXPECT_EQ(d.caption("Label1"), " Samedi");
              cal.pick({2024, 2, 12});
              // A double click on the calendar validates like the button, so the day picked just
              // before is returned.
              d.dbl_click("MonthView1");
            }),
            "12-02-2024");
}

}  // namespace
