/*
 * Drives the period chooser, which fills a first and a last day from presets, month and year
 * lists, two calendars or typed text. Validation returns both dates joined without a separator in
 * g.texte_travail, twenty characters in all, and stores the same text in parameter 40, from which
 * the next opening fills its fields. A cancel returns an empty text and leaves the parameter
 * alone. Expected periods depend on the clock set before the form opens.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/ch_perio.h"
#include "common/stores/CAIS_INI.h"
#include "tests/dialogs/fixture.h"

namespace {

class ChPerio : public DialogsTest {
 protected:
  std::string choose(std::function<void(ui::Driver&)> act) {
    host->respond("ch_perio", std::move(act));
    ui::the<ch_perio>().show_modal();
    EXPECT_EQ(host->pending_responders("ch_perio"), 0);
    return g.texte_travail;
  }
  static ui::ListBox& list(ui::Driver& d, const char* name) { return static_cast<ui::ListBox&>(d.control(name)); }
  static ui::Calendar& calendar(ui::Driver& d, const char* name) {
    return static_cast<ui::Calendar&>(d.control(name));
  }
  static std::string period(ui::Driver& d) { return d.text("Text1") + " " + d.text("Text2"); }
};

TEST_F(ChPerio, PresetsOnAWednesday) {
  choose([](ui::Driver& d) {
    const std::pair<int, const char*> presets[] = {
        {0, "16-01-2024 16-01-2024"}, {1, "17-01-2024 17-01-2024"}, {2, "08-01-2024 14-01-2024"},
        {3, "15-01-2024 21-01-2024"}, {4, "01-01-2023 31-12-2023"}, {5, "01-01-2024 31-12-2024"},
    };
    for (auto [i, expected] : presets) {
      // Alternates between two control arrays, perii for even numbers and perij for odd ones, so
      // both are shown to trigger the presets; another test goes through minni.
      d.click(i % 2 ? "perij" : "perii", i);
      EXPECT_EQ(period(d), expected) << i;
    }
    EXPECT_EQ(d.caption("perij", 4), "2023");
    EXPECT_EQ(d.caption("perij", 5), "2024");
    // A preset writes the fields only.
    EXPECT_EQ(calendar(d, "MonthView1").value(), (ui::CalendarDate{2024, 1, 17}));
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChPerio, WeeksStartOnMondayAndYearsFollowTheClock) {
  // On a Monday the current week must begin that same day, not seven days earlier.
  today(2024, 1, 15);  // a Monday
  choose([](ui::Driver& d) {
    d.click("minni", 3);
    EXPECT_EQ(period(d), "15-01-2024 21-01-2024");
    d.click("minni", 2);
    EXPECT_EQ(period(d), "08-01-2024 14-01-2024");
    d.key(ui::vbKeyEscape);
  });
  // On the last day of 2024 the previous year is still 2023: the presets use calendar years, not
  // the last twelve months.
  today(2024, 12, 31);
  choose([](ui::Driver& d) {
    EXPECT_EQ(d.caption("perij", 4), "2023");
    d.click("perij", 4);
    EXPECT_EQ(period(d), "01-01-2023 31-12-2023");
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChPerio, EverythingStartsAtTheJournalsFirstLine) {
  choose([](ui::Driver& d) {
    d.click("perii", 6);  // no line yet: today
    EXPECT_EQ(period(d), "17-01-2024 17-01-2024");
    d.key(ui::vbKeyEscape);
  });
  {
    // The block ends the journal writer's life before the chooser opens and reads the first line.
    CAISSE::EcritureJournal j;
    ASSERT_TRUE(j.ok()) << j.erreur();
    // The second line is older on purpose: the period starts at 05-06-2022, the date of the first
    // line, and not at the earliest date, 01-01-2020.
    for (const char* date : {"05-06-2022", "01-01-2020"}) {
      const long n = j.reserve_ligne();
      enr_journal_ventes l;
      l.date = date;
      l.type = "L";
      ASSERT_TRUE(j.ecrit_ligne(n, l));
    }
    ASSERT_TRUE(j.termine());
  }
  choose([](ui::Driver& d) {
    d.click("perij", 6);
    EXPECT_EQ(period(d), "05-06-2022 17-01-2024");
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChPerio, ListsGiveTheWholeMonth) {
  choose([](ui::Driver& d) {
    // Opening: the lists on the current month, the fields from record 40 (blank here).
    EXPECT_EQ(list(d, "List1").list_index(), 0);
    EXPECT_EQ(list(d, "List2").list_count(), 12);
    // Twelve years ending with the current one: 2013 to 2024.
    EXPECT_EQ(list(d, "List2").list(0), "2013");
    EXPECT_EQ(list(d, "List2").text(), "2024");
    // Both fields are empty, which leaves just the space that period() puts between them.
    EXPECT_EQ(period(d), " ");
    list(d, "List1").set_list_index(1);
    // List positions count from 0, so 1 is February, and the last day follows the year: 29 in
    // 2024, 28 in 2013 further down.
    EXPECT_EQ(period(d), "01-02-2024 29-02-2024");
    list(d, "List1").set_list_index(3);
    EXPECT_EQ(period(d), "01-04-2024 30-04-2024");
    list(d, "List2").set_list_index(0);
    list(d, "List1").set_list_index(1);
    EXPECT_EQ(period(d), "01-02-2013 28-02-2013");
    d.key(ui::vbKeyEscape);
  });
}

TEST_F(ChPerio, ValidationIsRememberedInParameter40) {
  // A blank record validates as today twice.
  EXPECT_EQ(choose([](ui::Driver& d) { d.click("bt_prog", 0); }), "17-01-2024" "17-01-2024");

  // A last day before the first makes the period that one day.
  EXPECT_EQ(choose([](ui::Driver& d) {
              static_cast<ui::TextBox&>(d.control("Text1")).set_text("10-02-2024");
              // Typed text is normalised before the two days are compared: 050224 becomes
              // 05-02-2024, earlier than 10-02-2024, so the last day replaces the first.
              static_cast<ui::TextBox&>(d.control("Text2")).set_text("050224");
              d.key(ui::vbKeyReturn);
            }),
            "05-02-2024" "05-02-2024");
  // The stored record is the returned text itself, ten characters for each date.
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "05-02-202405-02-2024");

  choose([](ui::Driver& d) {
    EXPECT_EQ(period(d), "05-02-2024 05-02-2024");
    EXPECT_EQ(calendar(d, "MonthView1").value(), (ui::CalendarDate{2024, 2, 5}));
    EXPECT_EQ(calendar(d, "MonthView2").value(), (ui::CalendarDate{2024, 2, 5}));
    EXPECT_EQ(list(d, "List1").list_index(), 0);  // the lists stay on the current month
    EXPECT_EQ(list(d, "List2").text(), "2024");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(CAIS_INI::lit_parametre(40), "05-02-202405-02-2024");  // a cancel changes nothing
}

TEST_F(ChPerio, AnInvalidFieldKeepsTheScreenOpenOnToday) {
  EXPECT_EQ(choose([&](ui::Driver& d) {
              static_cast<ui::TextBox&>(d.control("Text1")).set_text("31-04-2024");
              static_cast<ui::TextBox&>(d.control("Text2")).set_text("30-04-2024");
              // One message is expected, for the first field; the last day, 30-04-2024, is valid
              // and must survive.
              answer_message(*host, "La date \r\n' 31-04-2024 '\r\n saisie est incorrecte !");
              d.click("bt_prog", 0);
              EXPECT_TRUE(d.form().loaded());
              // The bad date has been replaced by today, so the same button now succeeds.
              EXPECT_EQ(period(d), "17-01-2024 30-04-2024");
              d.click("bt_prog", 0);
            }),
            "17-01-2024" "30-04-2024");
}

TEST_F(ChPerio, CalendarsKeepTheFirstDayBeforeTheLast) {
  choose([](ui::Driver& d) {
    // The fields are still blank here while the calendars stand on 17 January, and the last day
    // has to follow the first to 10 March.
    calendar(d, "MonthView1").pick({2024, 3, 10});  // later than the last day: both move
    EXPECT_EQ(period(d), "10-03-2024 10-03-2024");
    EXPECT_EQ(calendar(d, "MonthView2").value(), (ui::CalendarDate{2024, 3, 10}));
    calendar(d, "MonthView2").pick({2024, 3, 20});
    EXPECT_EQ(period(d), "10-03-2024 20-03-2024");
    calendar(d, "MonthView2").pick({2024, 3, 1});  // before the first: that day alone
    EXPECT_EQ(period(d), "01-03-2024 01-03-2024");
    d.key(ui::vbKeyEscape);
  });
}

}  // namespace
