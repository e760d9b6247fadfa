/*
 * Checks the date helpers and the money helpers against fixed expected values, with no files or
 * fixtures involved. The date cases cover text, sortable keys, day numbers and a replaceable
 * clock, which is shared state and has to be put back after use. The money cases first pin down
 * rounding, then use that rounding as the reference for the text form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "common/base/dates.h"
#include "common/base/money.h"

using dates::Date;

TEST(Dates, FormatParseAndKey) {
  EXPECT_EQ(dates::format(Date{2026, 3, 7}), "07-03-2026");
  EXPECT_EQ(dates::key("07-03-2026"), "20260307");
  EXPECT_EQ(dates::key("31-02-2026"), "");
  EXPECT_EQ(dates::key("garbage"), "");
  // Year-first keys sort as plain text: "20251231" comes before "20260101", whereas the day-first
  // texts would compare the other way round.
  EXPECT_LT(dates::key("31-12-2025"), dates::key("01-01-2026"));
  Date d;
  EXPECT_TRUE(dates::parse("29-02-2024", d));
  EXPECT_FALSE(dates::parse("29-02-2025", d));
}

// 1900 is not a leap year, so 1 March 1900 is 2 + 31 + 28 = 61; each case is also converted back
// from its number.
TEST(Dates, DayNumbersCountFrom30December1899) {
  struct Case { Date d; long n; } cases[] = {
      {{1899, 12, 30}, 0}, {{1899, 12, 31}, 1}, {{1900, 1, 1}, 2},
      {{1900, 3, 1}, 61}, {{2000, 1, 1}, 36526}, {{2026, 12, 16}, 46372},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dates::day_number(c.d), c.n) << dates::format(c.d);
    EXPECT_EQ(dates::from_day_number(c.n), c.d);
  }
  // The second date needs its own parentheses, because the preprocessor would split the macro's
  // arguments at the commas inside bare braces.
  EXPECT_EQ(dates::add_days(Date{2024, 2, 28}, 1), (Date{2024, 2, 29}));
  EXPECT_EQ(dates::weekday(Date{2026, 12, 16}), 3);  // a Wednesday
}

TEST(Dates, StampsUseMonthDayYearAndClockCanBeSet) {
  // On 5 January a swap of day and month shows: the stamp gives "01-05-2026" and today() gives
  // "05-01-2026".
  dates::set_clock([] { return dates::DateTime{{2026, 1, 5}, 9, 4, 3}; });
  auto t = dates::now();
  EXPECT_EQ(dates::stamp_date(t.date), "01-05-2026");
  EXPECT_EQ(dates::stamp_time(t), "09:04:03");
  EXPECT_EQ(dates::hour_minute(t), "09:04");
  EXPECT_EQ(dates::today(), "05-01-2026");
  dates::set_clock(nullptr);
}

// The double nearest 2.675 lies slightly below it, so rounding its exact binary value would give
// 2.67; the expected 2.68 follows the decimal value as written.
TEST(Money, RoundsHalfAwayFromZeroOnDecimalValues) {
  struct Case { double in; int dec; double out; } cases[] = {
      {2.675, 2, 2.68}, {1.005, 2, 1.01}, {-1.005, 2, -1.01}, {0.125, 2, 0.13},
      {10.0 / 3, 2, 3.33}, {1234567.885, 2, 1234567.89}, {2.5, 0, 3}, {-2.5, 0, -3},
      {0.1 + 0.2, 2, 0.3}, {-0.001, 2, 0}, {19.99 * 3, 2, 59.97}, {1.0005, 3, 1.001},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(money::round(c.in, c.dec), c.out) << c.in;
  // -0.0 compares equal to 0, so the table cannot catch a negative zero; only the sign bit tells.
  EXPECT_FALSE(std::signbit(money::round(-0.001, 2)));
  EXPECT_TRUE(money::same(0.1 + 0.2, 0.3));
  // Amounts of twelve whole digits keep their last cent.
  for (const double grand : {123456789012.0, -123456789012.0, 99999999999.99})
    EXPECT_DOUBLE_EQ(money::round(grand, 2), grand) << grand;
}

TEST(Money, TextHasExactlyTheDecimalsAndNoNegativeZero) {
  EXPECT_EQ(money::text(2.675, 2), "2.68");
  EXPECT_EQ(money::text(-0.004, 2), "0.00");
  EXPECT_EQ(money::text(-12.5, 0), "-13");
  EXPECT_EQ(money::text(1.5, 3), "1.500");
  EXPECT_EQ(money::text(123456789012.0, 2), "123456789012.00");
}

// The text is the C library's "%.*f" of the rounded amount, character for character, from cents to
// amounts past what an integer of the last decimal holds, for every number of decimals in use.
TEST(Money, TextIsThePrintfTextOfTheRoundedAmount) {
  // The reference rounds with money::round first, so this compares formatting only; a rounding
  // error has to be caught by the tests above.
  auto printf_text = [](double x, int d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, money::round(x, d));
    return std::string(buf);
  };
  // The fixed seed repeats the same draws on each run, so a mismatch can be reproduced.
  std::mt19937_64 hasard(2024);
  std::uniform_real_distribution<double> mantisse(-1, 1);
  std::uniform_int_distribution<int> exposant(-4, 17);
  const double bords[] = {0,
                          -0.0,
                          0.005,
                          -0.005,
                          0.015,
                          2.675,
                          1e15,
                          -1e15,
                          9.99999999e14,
                          1e16,
                          1e300,
                          -7.5,
                          0.5,
                          -0.5,
                          1e-9,
                          4503599627370496.0,
                          123.455};
  for (int d = 0; d <= 10; ++d) {
    for (double x : bords) EXPECT_EQ(money::text(x, d), printf_text(x, d)) << x << " " << d;
    for (int i = 0; i < 20000; ++i) {
      const double x = mantisse(hasard) * std::pow(10.0, exposant(hasard));
      ASSERT_EQ(money::text(x, d), printf_text(x, d)) << x << " " << d;
    }
  }
}
