// Unit montant_lettres: an amount written in French words, as a cheque carries it. Compound
// words take a blank, never a hyphen; the result is in upper case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace montant_lettres {

// The amount text ("1575.98", "17", "1.5": digits and at most one "." as decimal point) in
// words followed by the currency word, then " ET " and the cents in words with the cents word
// when there are cents: "MILLE CINQ CENT SOIXANTE QUINZE EUROS ET QUATRE VINGT DIX HUIT
// CENTIMES". Beyond two decimals the cents are rounded half up on the third. Both words are
// taken trimmed and take an "s" in the plural. Nothing for an empty text, any other character
// (sign, comma, blank) or an integer part over 15 digits.
std::optional<std::string> en_lettres(std::string_view montant, std::string_view devise, std::string_view centime);

}  // namespace montant_lettres
