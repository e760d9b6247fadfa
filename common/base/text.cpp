/*
 * Handles UTF-8 text by character while storing it as bytes: a character position is first turned
 * into a byte offset by stepping from lead byte to lead byte, then the bytes are sliced. Searches
 * go the other way, finding a byte position and counting the characters before it. Case changes
 * decode the text to code points, map them one for one and encode the result again. Numbers are
 * read in two ways, a lenient one that takes the leading number and a strict one that refuses
 * stray characters, and the last function tries the strict one first. No state is kept between
 * calls, so they need no order.
 */
#include "common/base/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/base/cp1252.h"

namespace txt {

namespace {

// Length in bytes of the UTF-8 sequence starting with `c` (1 for a stray byte).
int seq_len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// Byte offset of character `index` (0-based); s.size() past the end.
size_t byte_offset(std::string_view s, int index) {
  // An index of 0 or below is the start of the text, so callers may pass `start - 1` without a
  // test of their own.
  if (index <= 0) return 0;
  // Plain ASCII, as most texts are: one byte a character.
  if (const size_t n = std::min(s.size(), static_cast<size_t>(index)); cp1252::ascii(s.substr(0, n))) return n;
  // In "éa", character 1 starts at byte 2: the lead byte 0xC3 announces two bytes, so one step
  // moves `pos` from 0 to 2.
  size_t pos = 0;
  while (index > 0 && pos < s.size()) {
    pos += seq_len(static_cast<unsigned char>(s[pos]));
    --index;
  }
  // A sequence cut off at the end of the text can carry `pos` beyond it; the clamp keeps a later
  // substr from throwing.
  return pos < s.size() ? pos : s.size();
}

// Maps ASCII, the Latin-1 letters and four letters outside that range; other code points come back
// unchanged. 0xF7 is the division sign, which sits among the letters but has no capital, and the
// capital of 0xFF lies outside Latin-1, so the distance of 32 does not apply to it.
char32_t upper_of(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x153) return 0x152;  // œ
  if (c == 0x161) return 0x160;  // š
  if (c == 0x17E) return 0x17D;  // ž
  return c;
}

// The reverse of `upper_of`, with 0xD7, the multiplication sign, left alone for the same reason.
char32_t lower_of(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x152) return 0x153;
  if (c == 0x160) return 0x161;
  if (c == 0x17D) return 0x17E;
  return c;
}

}  // namespace

// The range of `c` sets the number of bytes, six bits going in each byte after the first: 0xE9
// gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string to_u32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = seq_len(c);
    // The size test must come before the loop below, which reads s[i + k] without checking the
    // end.
    if (n == 1 || i + n > s.size()) {
      out += static_cast<char32_t>(c);
      ++i;
      continue;
    }
    // The mask keeps the data bits of the lead byte. For 0xC3 0xA9 that is 3, then (3 << 6) | 0x29
    // = 0xE9.
    char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Just the lead byte is consumed, so the bytes after it are decoded afresh: 0xE9 followed by
    // "ab" gives three code points.
    if (!ok) {
      out += static_cast<char32_t>(c);
      ++i;
      continue;
    }
    out += cp;
    i += n;
  }
  return out;
}

std::string from_u32(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

int len(std::string_view s) {
  if (cp1252::ascii(s)) return static_cast<int>(s.size());
  int n = 0;
  for (size_t i = 0; i < s.size(); i += seq_len(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::string mid(std::string_view s, int start, int n) {
  if (start < 1) start = 1;
  size_t b = byte_offset(s, start - 1);
  if (n < 0) return std::string(s.substr(b));
  // The end is counted from `b`, not from the start of the text. For "été", start 2 and n 1, `b`
  // is 2 and `e` is 3, which gives "t". A start past the end gives an empty text.
  size_t e = b + byte_offset(s.substr(b), n);
  return std::string(s.substr(b, e - b));
}

std::string left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, byte_offset(s, n)));
}

std::string right(std::string_view s, int n) {
  int l = len(s);
  if (n <= 0) return {};
  if (n >= l) return std::string(s);
  // With 5 characters and n = 2 the start is 4, and characters 4 and 5 are taken.
  return mid(s, l - n + 1);
}

int instr(std::string_view s, std::string_view what, int start) {
  if (start < 1) start = 1;
  size_t b = byte_offset(s, start - 1);
  // An empty text is found where the search starts, up to one place past the last character.
  if (what.empty()) return start <= len(s) + 1 ? start : 0;
  size_t p = s.find(what, b);
  if (p == std::string_view::npos) return 0;
  // Turns the byte position back into characters: "t" in "été" is at byte 2, one character
  // precedes it, so the result is 2.
  return len(s.substr(0, p)) + 1;
}

int instr_rev(std::string_view s, std::string_view what) {
  size_t p = s.rfind(what);
  if (p == std::string_view::npos) return 0;
  return len(s.substr(0, p)) + 1;
}

std::string pad_right(std::string_view s, int width, char fill) {
  int l = len(s);
  // A text too long loses its end here, whereas `pad_left` drops its beginning.
  if (l >= width) return left(s, width);
  std::string out;
  out.reserve(s.size() + static_cast<size_t>(width - l));
  out.append(s).append(static_cast<size_t>(width - l), fill);
  return out;
}

std::string pad_left(std::string_view s, int width, char fill) {
  int l = len(s);
  if (l >= width) return right(s, width);
  std::string out;
  out.reserve(s.size() + static_cast<size_t>(width - l));
  out.append(static_cast<size_t>(width - l), fill).append(s);
  return out;
}

std::string ucase(std::string_view s) {
  std::u32string u = to_u32(s);
  for (auto& c : u) c = upper_of(c);
  return from_u32(u);
}

std::string lcase(std::string_view s) {
  std::u32string u = to_u32(s);
  for (auto& c : u) c = lower_of(c);
  return from_u32(u);
}

std::string ltrim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

// Looked for eight blanks at a time: record texts are mostly padding.
size_t rtrim_size(std::string_view s) {
  // The eight bytes are alike, so the comparison does not depend on byte order, and memcpy allows
  // any alignment. "AB" with 18 blanks goes from 20 to 12 to 4 by blocks, then to 2 byte by byte.
  constexpr uint64_t blancs = 0x2020202020202020ULL;
  size_t e = s.size();
  for (uint64_t w = 0; e >= 8; e -= 8) {
    std::memcpy(&w, s.data() + e - 8, 8);
    if (w != blancs) break;
  }
  while (e > 0 && s[e - 1] == ' ') --e;
  return e;
}

std::string rtrim(std::string_view s) { return std::string(s.substr(0, rtrim_size(s))); }

std::string trim(std::string_view s) {
  const size_t e = rtrim_size(s);
  const size_t b = s.find_first_not_of(' ');
  // For a text of blanks alone `b` is npos and `e` is 0, so the result is empty.
  return b >= e ? std::string() : std::string(s.substr(b, e - b));
}

double val(std::string_view s) {
  // The original skipped blanks, tabs and line feeds anywhere in the number.
  std::string clean;
  size_t i = 0;
  auto skip = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  };
  skip();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    clean += s[i++];
    skip();
  }
  bool dot = false, digits = false;
  while (i < s.size()) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      digits = true;
    } else if (c == '.' && !dot) {
      clean += c;
      // Blanks between digits are passed over, so "1 234" gives 1234; a second "." ends the
      // number, so "1.2.3" gives 1.2.
      dot = true;
    } else if (c != ' ') {
      break;
    }
    ++i;
  }
  if (digits && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    size_t k = j;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ex += s[k++];
    // The exponent is kept once a digit follows it, so "5e" stays 5. A "d" has become "e" because
    // strtod does not know it.
    if (k > j) clean += ex;
  }
  if (!digits) return 0.0;
  return std::strtod(clean.c_str(), nullptr);
}

std::string zeros(long v, int width) {
  // Negative numbers take the printf way, where the sign counts in the width: -5 on 3 gives "-05".
  if (v >= 0 && width >= 0 && width <= 20) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
  }
  char b[32];
  std::snprintf(b, sizeof b, "%0*ld", width, v);
  return b;
}

std::string str(double v) {
  // Negative zero also compares equal to 0, which avoids printing "-0".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string out(buf);
  // "%.15g" can choose an exponent for very large or small values; keep it as printed.
  return out;
}

std::string replace(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would match at `pos` for ever without moving it.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t p = s.find(from, pos);
    if (p == std::string_view::npos) break;
    out.append(s.substr(pos, p - pos));
    out.append(to);
    // The search resumes after the match in the source, so text just inserted is not replaced
    // again.
    pos = p + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::vector<std::string> split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  if (sep.empty()) {
    out.emplace_back(s);
    return out;
  }
  size_t pos = 0;
  while (true) {
    size_t p = s.find(sep, pos);
    if (p == std::string_view::npos) {
      out.emplace_back(s.substr(pos));
      return out;
    }
    // Empty pieces are kept: "a||b" cut at "|" gives "a", "" and "b".
    out.emplace_back(s.substr(pos, p - pos));
    pos = p + sep.size();
  }
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool iequals(std::string_view a, std::string_view b) { return ucase(a) == ucase(b); }

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::optional<double> nombre_saisi(std::string_view s) {
  std::string t(trim(s));
  bool chiffre = false, point = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      chiffre = true;
    } else if ((c == ',' || c == '.') && !point) {
      point = true;
      // strtod expects the point, so "12,5" is rewritten as "12.5". A blank inside the number is
      // refused here, unlike in `val`.
      t[i] = '.';
    } else if (!(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  if (!chiffre) return std::nullopt;
  return std::strtod(t.c_str(), nullptr);
}

// "12,5" gives 12.5 through the strict reading, where `val` alone would stop at 12.
double valeur_saisie(std::string_view s) { return nombre_saisi(s).value_or(val(s)); }

}  // namespace txt
