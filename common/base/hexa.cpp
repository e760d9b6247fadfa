#include "common/base/hexa.h"

#include <cctype>

namespace hexa {

std::string encode(std::string_view octets) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string h;
  h.reserve(octets.size() * 2);
  for (const char c : octets) {
    const auto o = static_cast<unsigned char>(c);
    h += chiffres[o >> 4];
    h += chiffres[o & 0x0F];
  }
  return h;
}

std::optional<std::string> decode(std::string_view texte) {
  if (texte.size() % 2 != 0) return std::nullopt;
  const auto valeur = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                       : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
  };
  std::string o;
  o.reserve(texte.size() / 2);
  for (size_t i = 0; i < texte.size(); i += 2) {
    if (!std::isxdigit(static_cast<unsigned char>(texte[i])) ||
        !std::isxdigit(static_cast<unsigned char>(texte[i + 1])))
      return std::nullopt;
    o += static_cast<char>(valeur(texte[i]) * 16 + valeur(texte[i + 1]));
  }
  return o;
}

}  // namespace hexa
