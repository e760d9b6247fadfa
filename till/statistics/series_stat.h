// The turnover series of the chart screen, read from the sales journal over a period given by
// its keys "yyyymmdd" (both ends included): the averages by weekday, day of the month and month,
// the monthly average of one family, the turnover by family and by ten-minute slot of the day.
// Each reads the line count of record 1 once; a walk inside a ticket never goes past it.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace series_stat {

// The progress bar: opened with the journal's line count, advanced once per line of the outer
// walk.
struct Avance {
  std::function<void(long lignes)> ouvre;
  std::function<void()> pas;
};

// The bucket of the three averages.
enum class Repartition { jour_semaine, jour_mois, mois };
inline constexpr int nombre_seaux(Repartition r) {
  return r == Repartition::jour_semaine ? 7 : r == Repartition::jour_mois ? 31 : 12;
}

// Values 1 to N (weekday 1 Sunday ... 7 Saturday, day 1 to 31, month 1 to 12; entry 0 unused).
using Moyennes = std::array<double, 32>;

// Average turnover per bucket: each ticket counts once, through its total line "T", unless it
// is a cash movement "SCA", its total is 0, or its last "L" line before the total is a credit
// settlement "(Regl:CREDIT"; a bucket's total is divided by the number of distinct days (weekday
// and day of the month) or distinct months (month) on which it counted a ticket.
Moyennes moyennes(Repartition r, const std::string& debut, const std::string& fin, const Avance& avance = {});

// Average turnover per month of the "L" lines of family `lettre` ("A" to "T"), or of every "L"
// line for "*", divided by the number of distinct months on which the month counted a line.
Moyennes moyennes_famille(const std::string& lettre, const std::string& debut, const std::string& fin);

// Turnover by family, A at 0 to T at 19: every record of a ticket whose first line falls in the
// period, up to its total line; a kind code outside "A" to "T" counts for family A.
std::array<double, 20> repartition_familles(const std::string& debut, const std::string& fin,
                                            const Avance& avance = {});

// Turnover by ten-minute slot (0 for 00:00-00:09 ... 143 for 23:50-23:59; 144 stays 0): every
// record of a ticket whose first line falls in the period and, unless `jour` is 8, on weekday
// `jour` (1 Sunday ... 7 Saturday), up to its total line.
std::array<double, 145> horaire(const std::string& debut, const std::string& fin, int jour,
                                const Avance& avance = {});

// Weekday of a journal date "dd-mm-yyyy", 1 Sunday ... 7 Saturday.
int jour_semaine(const std::string& date);

}  // namespace series_stat
