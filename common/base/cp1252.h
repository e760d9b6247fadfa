// Windows-1252, the one-byte code page of the record files. Conversion happens at the record
// boundary only: inside the program every text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace cp1252 {

// UTF-8 to Windows-1252 bytes; a character with no Windows-1252 form becomes "?".
std::string encode(std::string_view utf8);

// Windows-1252 bytes to UTF-8; the five unassigned bytes map to the C1 control of that value.
std::string decode(std::string_view bytes);

// No byte above 127: the same text in both codes.
bool ascii(std::string_view bytes);

// A line of a text file written on this post or on Windows: valid UTF-8 kept as it is,
// otherwise read as Windows-1252.
std::string utf8_or_decode(std::string_view line);

// The Windows-1252 byte of one code point, or -1 when it has none.
int byte_of(char32_t c);
char32_t char_of(unsigned char b);

}  // namespace cp1252
