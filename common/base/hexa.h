// Bytes written as hexadecimal text, two capital digits a byte, for the small notes that must keep
// any byte of a text on one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexa {

std::string encode(std::string_view octets);
// Nothing for a text that is not hexadecimal (a damaged note).
std::optional<std::string> decode(std::string_view texte);

}  // namespace hexa
