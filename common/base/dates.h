// Dates and times as the records and screens hold them: "dd-mm-yyyy" shown and stored,
// compared through the key "yyyymmdd"; day numbers counted from 30-12-1899; header stamps in
// month-day-year with dashes and "hh:mm:ss".
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace dates {

struct Date {
  int year = 1899, month = 12, day = 30;
  bool valid() const;
  friend bool operator==(const Date&, const Date&) = default;
};

struct DateTime {
  Date date;
  int hour = 0, minute = 0, second = 0;
};

// The current local date and time. Tests may replace the clock; nullptr restores the real one.
DateTime now();
void set_clock(std::function<DateTime()> clock);

bool is_leap(int year);
int days_in_month(int year, int month);

// "dd-mm-yyyy".
std::string format(const Date& d);
// Reads "dd-mm-yyyy" (also "/" or "." as separator); false when it is not a real date.
bool parse(std::string_view text, Date& out);
// "yyyymmdd" of a "dd-mm-yyyy" text; "" when the text is not a date.
std::string key(std::string_view ddmmyyyy);
std::string key(const Date& d);

// Day number counted from 30-12-1899 (day 0), as the original's date serials.
long day_number(const Date& d);
Date from_day_number(long n);
Date add_days(const Date& d, long n);
// 1 = Monday ... 7 = Sunday.
int weekday(const Date& d);

// Header stamps: "mm-dd-yyyy" and "hh:mm:ss".
std::string stamp_date(const Date& d);
std::string stamp_time(const DateTime& t);
// "hh:mm" as the day log and journals write the hour.
std::string hour_minute(const DateTime& t);

std::string today();  // "dd-mm-yyyy" of now()

}  // namespace dates
