// Unit pressing_module: the slips of a dry-cleaning item, printed when the item is taken in, from
// the shop's template (record 71 of the editions memo file "wdecot61.wdo": "#I#" and the template
// lines, the paper width in millimetres in the second number, the copies in the first character
// of the last field).
#pragma once

#include <string>
#include <vector>

namespace pressing_module {

// Record of the editions memo file that holds the slip template.
constexpr int fiche_modele_pressing = 71;

// Prints copies x `nombre` slips of one item, one print job each, on the "IMP_BILL_AUT" printer
// when that role has one (the invoice printer is made current again afterwards, after an error
// too). `bordereau`: the deposit reference; `texte_article`: the item number, then " - Emp.: "
// and the place when there is one; `consignes`: the instructions; `nombre`: the count in digits.
// Throws std::runtime_error with a French text when a slip cannot be printed.
void imprime_modele_pressing(const std::string& bordereau, const std::string& texte_article,
                             const std::string& consignes, const std::string& nombre);

// The template lines of a stored text: from its fourth character, blanks trimmed, cut at each
// carriage return (the line feed after it skipped); text after the last carriage return is not a
// line.
std::vector<std::string> lignes_modele(const std::string& texte);

}  // namespace pressing_module
