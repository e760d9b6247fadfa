// Unit ean13: the check digit of an EAN-13 code and the refusal of a code whose last digit is not
// it, for every place that takes a code as an article's (its creation first of all).
#pragma once

#include <string>
#include <string_view>

namespace ean13 {

// The check digit of twelve digits: weights 1 and 3 from the left, the digit that brings the sum
// to a multiple of 10.
char chiffre_cle(std::string_view douze);

// A reference of thirteen digits whose last is not the check digit of the first twelve: the
// French refusal naming the code with its check digit corrected; "" for any other reference
// (shorter, longer, not all digits, or a sound EAN-13).
std::string refus_cle(std::string_view reference);

}  // namespace ean13
