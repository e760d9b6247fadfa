// Text helpers on UTF-8 strings that count characters, not bytes, with 1-based positions as the
// system's texts describe them ("characters 4 to 7").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

// Number of characters (code points) of a UTF-8 text.
int len(std::string_view s);

// `n` characters from position `start` (1-based); n < 0 means to the end.
std::string mid(std::string_view s, int start, int n = -1);
std::string left(std::string_view s, int n);
std::string right(std::string_view s, int n);

// Position (1-based, in characters) of `what` in `s` from character `start`; 0 when absent.
int instr(std::string_view s, std::string_view what, int start = 1);
int instr_rev(std::string_view s, std::string_view what);

// Blank-padded or cut to exactly `width` characters.
std::string pad_right(std::string_view s, int width, char fill = ' ');
std::string pad_left(std::string_view s, int width, char fill = ' ');

std::string ucase(std::string_view s);
std::string lcase(std::string_view s);

std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// The length of `s` without its trailing blanks.
size_t rtrim_size(std::string_view s);

// Leading number of a text as the original language read it: blanks skipped, a sign, blanks
// after the sign skipped, digits with one "." for decimals, an exponent; "12abc" gives 12,
// "" gives 0, "1,5" gives 1.
double val(std::string_view s);

// The number as the original language printed it: no leading blank, "." for decimals, no
// trailing zeros ("12", "-0.5", "3.25").
std::string str(double v);

// v written with leading zeros on `width` digits ("%0*ld": a wider number stays whole).
std::string zeros(long v, int width);

std::string replace(std::string_view s, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view s, std::string_view sep);
bool starts_with(std::string_view s, std::string_view prefix);
bool iequals(std::string_view a, std::string_view b);
std::string repeat(std::string_view s, int n);

// Decodes the code points of a UTF-8 text (an invalid byte stands for itself as Latin-1).
std::u32string to_u32(std::string_view s);
std::string from_u32(std::u32string_view s);
void append_utf8(std::string& out, char32_t c);

// A typed number: an optional leading "-", digits and at most one decimal point, "," or ".";
// blanks around it are ignored. Anything else, or no digit at all, is not a number.
std::optional<double> nombre_saisi(std::string_view s);

// A typed amount or count: a number as `nombre_saisi` reads it; a text that is not one gives the
// number it begins with, as `val` does ("12 %" is 12, a word is 0).
double valeur_saisie(std::string_view s);

}  // namespace txt
