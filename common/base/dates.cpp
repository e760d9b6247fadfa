/*
 * Date arithmetic goes through a signed day count: a date becomes a number, is shifted or reduced,
 * then becomes a date again, so add_days needs no case of its own for month ends or leap years.
 * Texts are read at fixed positions by parse, on which the text form of key relies. The current
 * time comes from now(), whose clock can be replaced for the whole process.
 */
#include "common/base/dates.h"

#include <cstdio>
#include <ctime>

namespace dates {

namespace {

std::function<DateTime()>& clock_override() {
  // Built on the first call, so it is ready even for another file's static initialiser.
  static std::function<DateTime()> c;
  return c;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long days_from_civil(int y, int m, int d) {
  // The year is taken to start on 1 March, so that the leap day comes last and shifts no other
  // month.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are lowered first to round eras down: year
  // -1 gives -400 / 400 = -1.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

Date civil_from_days(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March: doy 306 gives 1532 / 153 = 10, so month 1, and day 306 - 306 +
  // 1 = 1.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const long kEpoch = days_from_civil(1899, 12, 30);

int two(std::string_view s, size_t at) {
  if (at + 2 > s.size()) return -1;
  if (s[at] < '0' || s[at] > '9' || s[at + 1] < '0' || s[at + 1] > '9') return -1;
  return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

}  // namespace

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

bool Date::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= days_in_month(year, month);
}

DateTime now() {
  if (clock_override()) return clock_override()();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateTime{Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min,
                  tm.tm_sec};
}

void set_clock(std::function<DateTime()> clock) { clock_override() = std::move(clock); }

std::string format(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.day, d.month, d.year);
  return buf;
}

// Only the first ten characters count, so a time after the date is ignored; the two separators may
// differ. `out` is written only on success.
bool parse(std::string_view s, Date& out) {
  if (s.size() < 10) return false;
  auto sep = [](char c) { return c == '-' || c == '/' || c == '.'; };
  if (!sep(s[2]) || !sep(s[5])) return false;
  int d = two(s, 0), m = two(s, 3), y1 = two(s, 6), y2 = two(s, 8);
  if (d < 0 || m < 0 || y1 < 0 || y2 < 0) return false;
  Date r{y1 * 100 + y2, m, d};
  if (!r.valid()) return false;
  out = r;
  return true;
}

std::string key(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

std::string key(std::string_view ddmmyyyy) {
  Date d;
  if (!parse(ddmmyyyy, d)) return {};
  return key(d);
}

long day_number(const Date& d) { return days_from_civil(d.year, d.month, d.day) - kEpoch; }

Date from_day_number(long n) { return civil_from_days(n + kEpoch); }

Date add_days(const Date& d, long n) { return from_day_number(day_number(d) + n); }

int weekday(const Date& d) {
  // 30-12-1899 was a Saturday (6).
  long n = day_number(d);
  // Remainders keep the sign, so 7 is added for days before the epoch: n = -6 gives -1, then 6, a
  // Sunday.
  long w = ((n + 5) % 7 + 7) % 7;  // 0 = Monday
  return static_cast<int>(w) + 1;
}

std::string stamp_date(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
  return buf;
}

std::string stamp_time(const DateTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

std::string hour_minute(const DateTime& t) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
  return buf;
}

std::string today() { return format(now().date); }

}  // namespace dates
