/*
 * A code is judged by recomputing its last digit from the first twelve; nothing is corrected in
 * place, the caller only gets a message.
 */
#include "common/base/ean13.h"

#include "common/base/text.h"

namespace ean13 {

char chiffre_cle(std::string_view douze) {
  int s = 0;
  for (size_t i = 0; i < douze.size(); ++i) s += (douze[i] - '0') * (i % 2 == 0 ? 1 : 3);
  // The outer remainder turns 10 into 0 when the sum is already a multiple of 10; 400638133393
  // sums to 89 and gives 1.
  return static_cast<char>('0' + (10 - s % 10) % 10);
}

std::string refus_cle(std::string_view reference) {
  const std::string code = txt::trim(reference);
  if (code.size() != 13) return {};
  for (char c : code)
    if (c < '0' || c > '9') return {};
  const std::string juste = code.substr(0, 12) + chiffre_cle(code.substr(0, 12));
  if (juste == code) return {};
  return "Le code barre " + code + " n'est pas un EAN-13 valide : son dernier chiffre (clé de contrôle) devrait être " +
         juste.substr(12) + ", soit " + juste +
         ". Il ne serait pas reconnu au passage du lecteur, il n'est pas enregistré !";
}

}  // namespace ean13
