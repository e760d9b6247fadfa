// Unit DATE2000: typed dates to the system's form "dd-mm-yyyy", and their check. Used by the
// date and period choosers and by every screen where a date is typed, in both programs.
#pragma once

#include <string>
#include <string_view>

#include "common/base/dates.h"

namespace DATE2000 {

// Four-digit year of a two-digit year: the one century rule of every typed date and of every
// six-digit date read from a file name. The year lies within 20 years after the current year
// and 79 before it (in 2025: 00 to 45 give 2000 to 2045, 46 to 99 give 1946 to 1999).
int annee_complete(int deux_chiffres);

// The date of year y, month m, day d, carried over as calendar arithmetic gives it: month 13
// is January of the next year, day 32 the first of the next month, day 0 the last of the
// month before.
dates::Date date_serie(int annee, int mois, int jour);

// Keeps the digits of `texte`; six digits ddmmyy get their century, eight become
// "dd-mm-yyyy"; a text whose leading number is 0 (no digit, zeros, day "00") becomes today.
// Any other count of digits comes back as those digits. Also sets g.date_ddmmyy,
// g.date_ddmmyyyy and g.date_calcul (the date value, carried over when out of the calendar).
std::string normalise_date(std::string_view texte);

// True for a real "dd-mm-yyyy" date of the years 1900 to 2040 (Gregorian leap years).
bool date_valide(std::string_view date);

// -1 when the date is valid; 0 otherwise, after the message "La date ' date ' saisie est
// incorrecte !" on three lines with picture 57 (message box mode 0).
int verifie_date(std::string_view date);

}  // namespace DATE2000
