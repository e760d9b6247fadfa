/*
 * Checks the date functions directly, mostly without a form: normalise_date turns typed text into
 * dd-mm-yyyy and updates companion values in g, date_valide judges such text, and verifie_date
 * adds an error message. Normalising does not validate, so an impossible date can come out of it
 * and has to be checked afterwards.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/dialogs/DATE2000.h"
#include "tests/dialogs/fixture.h"

namespace {

class Date2000 : public DialogsTest {};

TEST_F(Date2000, NormalisesTypedDatesWithTheCenturyOfTheCurrentYear) {
  // Two-digit years run up to 20 years after the current one: in 2025, 45 gives 2045 and 46 gives
  // 1946.
  today(2025, 3, 10);
  struct Case {
    const char* typed;
    const char* expected;
  } cases[] = {
      {"010215", "01-02-2015"},     {"010221", "01-02-2021"}, {"010245", "01-02-2045"},
      {"010246", "01-02-1946"},     {"311299", "31-12-1999"}, {"01.02.2024", "01-02-2024"},
      {"01022024", "01-02-2024"},   {"1/2/2024", "12-20-2024"}, {"", "10-03-2025"},
      {"0", "10-03-2025"},          {"00-00-0000", "10-03-2025"}, {"sans chiffre", "10-03-2025"},
      {"1234", "1234"},             {" 7-3-25 ", "7325"},
  };
  for (const Case& c : cases) EXPECT_EQ(DATE2000::normalise_date(c.typed), c.expected) << c.typed;
}

TEST_F(Date2000, TheCenturyWindowMovesWithTheClock) {
  // The window now covers 2011 to 2110, so 10 and 11 fall a century apart.
  today(2090, 6, 1);
  EXPECT_EQ(DATE2000::normalise_date("010110"), "01-01-2110");
  EXPECT_EQ(DATE2000::normalise_date("010111"), "01-01-2011");
  EXPECT_EQ(DATE2000::annee_complete(99), 2099);
}

TEST_F(Date2000, KeepsTheCompanionFormsAndTheDateValue) {
  EXPECT_EQ(DATE2000::normalise_date("31/12/85"), "31-12-1985");
  EXPECT_EQ(g.date_ddmmyy, "311285");
  EXPECT_EQ(g.date_ddmmyyyy, "31121985");
  EXPECT_EQ(g.date_calcul, (dates::Date{1985, 12, 31}));

  // Out of the calendar: carried over, day 32 of January is the first of February.
  DATE2000::normalise_date("32012024");
  EXPECT_EQ(g.date_calcul, (dates::Date{2024, 2, 1}));
  // Month 13 is January 2025 and day 0 is the day before its first, hence 31-12-2024. Month 0 is
  // likewise December of the previous year.
  EXPECT_EQ(DATE2000::date_serie(2024, 13, 0), (dates::Date{2024, 12, 31}));
  EXPECT_EQ(DATE2000::date_serie(2024, 0, 15), (dates::Date{2023, 12, 15}));
}

TEST_F(Date2000, ChecksRealDatesOfTheYears1900To2040) {
  for (const char* ok : {"29-02-2024", "31-12-2040", "01-01-1900", "29-02-2000", "30-04-2024"})
    EXPECT_TRUE(DATE2000::date_valide(ok)) << ok;
  for (const char* bad : {"29-02-2023", "31-04-2024", "01-01-2041", "31-12-1899", "29-02-1900", "12-20-2024",
                          "00-01-2024", "", "ab-cd-efgh", "1234"})
    EXPECT_FALSE(DATE2000::date_valide(bad)) << bad;
}

TEST_F(Date2000, AnInvalidDateIsToldOnThreeLinesWithPicture57) {
  // A valid date returns -1 and shows nothing; an invalid one returns 0 once the message is
  // closed.
  EXPECT_EQ(DATE2000::verifie_date("29-02-2024"), -1);
  EXPECT_TRUE(host->modal_log().empty());

  host->respond("form97", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("text1"), "La date \r\n' 31-04-2024 '\r\n saisie est incorrecte !");
    EXPECT_TRUE(d.visible("Image4"));
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(DATE2000::verifie_date("31-04-2024"), 0);
  EXPECT_EQ(host->pending_responders("form97"), 0);
}

}  // namespace
