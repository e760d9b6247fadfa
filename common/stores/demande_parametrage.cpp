#include "common/stores/demande_parametrage.h"

#include <sys/random.h>

#include <array>
#include <cstdint>

#include "common/base/text.h"
#include "common/stores/inter_logg.h"

namespace demande_parametrage {

namespace {

// 16 bytes of the kernel's random source as hexadecimal text; "" when none could be had.
std::string jeton_aleatoire() {
  std::array<unsigned char, 16> octets{};
  std::size_t lus = 0;
  while (lus < octets.size()) {
    const ssize_t n = getrandom(octets.data() + lus, octets.size() - lus, 0);
    if (n <= 0) return "";
    lus += static_cast<std::size_t>(n);
  }
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string r;
  for (unsigned char o : octets) {
    r += chiffres[o >> 4];
    r += chiffres[o & 15];
  }
  return r;
}

// Compares without stopping at the first difference.
bool egaux(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

}  // namespace

std::string ecrit(std::string_view requete) {
  const std::string jeton = jeton_aleatoire();
  if (jeton.empty()) return "";
  // The token first: a request is never found beside the token of an older one.
  if (!inter_logg::ecrit_message(cle_jeton, jeton)) return "";
  if (!inter_logg::ecrit_message(cle_demande, requete)) return "";
  return jeton;
}

std::optional<std::string> lit(std::string_view argument) {
  const std::string requete = inter_logg::lit_message(cle_demande);
  inter_logg::ecrit_message(cle_demande, "0");
  const std::string jeton = txt::trim(inter_logg::lit_message(cle_jeton));
  if (!jeton.empty()) inter_logg::ecrit_message(cle_jeton, "");
  if (jeton.empty() || !egaux(jeton, txt::trim(argument))) return std::nullopt;
  return requete;
}

}  // namespace demande_parametrage
