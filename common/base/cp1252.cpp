#include "common/base/cp1252.h"

#include <cstdint>
#include <cstring>

#include "common/base/text.h"

namespace cp1252 {

namespace {

// Code points of bytes 0x80 to 0x9F; the unassigned ones keep their own value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t char_of(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

int byte_of(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

// Tested eight bytes at a time.
bool ascii(std::string_view b) {
  size_t i = 0;
  for (; i + 8 <= b.size(); i += 8) {
    uint64_t w = 0;
    std::memcpy(&w, b.data() + i, 8);
    if ((w & 0x8080808080808080ULL) != 0) return false;
  }
  for (; i < b.size(); ++i)
    if (static_cast<unsigned char>(b[i]) >= 0x80) return false;
  return true;
}

std::string encode(std::string_view utf8) {
  if (ascii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (char32_t c : txt::to_u32(utf8)) {
    int b = byte_of(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string decode(std::string_view bytes) {
  // Most record texts are plain ASCII, the same bytes in both codes.
  if (ascii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    if (b < 0x80)
      out += static_cast<char>(b);
    else
      txt::append_utf8(out, char_of(b));
  }
  return out;
}

std::string utf8_or_decode(std::string_view line) {
  // Valid UTF-8 round-trips through the code-point decoder unchanged.
  std::string u = txt::from_u32(txt::to_u32(line));
  return u == line ? u : decode(line);
}

}  // namespace cp1252
