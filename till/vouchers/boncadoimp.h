// Unit boncadoimp, as far as the receipt needs it now: the EAN-13 barcode printed under a
// receipt. The voucher printouts come with the vouchers' own step.
#pragma once

#include <string>

namespace boncadoimp {

// Prints the 13-digit code as an EAN-13 barcode on the receipt printer. Serial or USB: left
// margin (GS L, 48 dots or 25 with switch 53), bar height 80 (GS h), module width 3 (GS w),
// the barcode (GS k 2, the digits, NUL), then the margin blanks and the digits as a text line,
// and the left margin back to 0. Page printer and on-screen printer: the digits as a line.
void imprime_code_barre_bon(std::string& code);

}  // namespace boncadoimp
