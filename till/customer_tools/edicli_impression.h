// The prints of the address file edition, on the current page printer: the A4 address listing
// and the list of the customers that have a note (both through the list engine), and the address
// labels drawn on the sheet format of the address-label slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace edicli_impression {

// The lines a note prints: the trimmed notepad without its trailing line breaks, cut at each
// CR LF.
std::vector<std::string> lignes_note(const std::string& bloc_notes);

// Each returns false when the printer refused the document (its error() tells why).
// The listing on the A4 printer when one is set; the fifth column holds the customer number
// ("00042", centred) when `numeros`, else the category.
bool imprime_listing(const std::vector<int32_t>& clients, bool numeros);
// The customers whose note is not blank, each followed by his note's lines and a rule.
bool imprime_liste_notes(const std::vector<int32_t>& clients);

// Whether the address-label format can place labels: saved once, with rows and columns.
bool format_etiquettes_complet();
// Five lines a label, row by row on each sheet, after `utilisees` places left empty.
bool imprime_etiquettes(const std::vector<int32_t>& clients, int utilisees);

}  // namespace edicli_impression
