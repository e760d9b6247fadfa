// The barcode of a graphic document's record key: the ticket prefix (g.prefixe_cb_2040) and
// the journal line of the ticket's total on eight digits, completed to an EAN-13.
#pragma once

#include <string>

namespace ticketgraf::code_cle {

// The twelve digits before the check digit.
std::string code(long ligne);
// Draws the EAN-13 of that line at X 800, 300 below the printer's current Y: bars 500 high,
// 2500 wide in all, no digits.
void dessine(long ligne);

}  // namespace ticketgraf::code_cle
