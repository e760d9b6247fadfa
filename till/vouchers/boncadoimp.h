// Unit boncadoimp: the voucher printouts on the receipt printer and the visit and loyalty
// counters a validated ticket adds to its customer.
#pragma once

#include <string>

namespace boncadoimp {

// Prints the 13-digit code as an EAN-13 barcode under what the receipt printer printed last.
// Serial or USB: left margin (GS L, 48 dots or 25 with switch 53), bar height 80 (GS h), module
// width 3 (GS w), the barcode (GS k 2, the digits, NUL), then the margin blanks and the digits as
// a text line, and the left margin back to 0. Page printer: the bars without digits at left 0,
// 50 twips below the current position, 1000 high and 2500 wide, the position then under them.
// On-screen printer: the digits as a line.
void imprime_code_barre_bon(std::string& code);

// Prints voucher g.num_bon (read again into g.bon) in the form its kind's article asks for. With
// "#BILGAF#" + a design number 01 to 49 in its fifth condition line: the graphic voucher on the
// "IMP_BILL_AUT" printer (when the role has one), its document ended, then the invoice printer
// current again. Otherwise the text voucher boxed with "*" on the receipt printer: the shop
// header, the name, the condition lines, the amount, the uses, the expiry and the barcode. A kind
// whose article is missing is told ("Fiche bon : " + reference + " pas trouvée !") and printed as
// a text voucher without condition lines; a design number outside 1 to 49 is told and the text
// voucher printed.
void imprime_bon_cadeau();

// The graphic voucher of design `numero_dessin` on the current page printer, zones 1 to 8 from
// `champs` (name, four condition lines, expiry, uses, value, each followed by "|"), the bars of
// `code`; the page ends, the job stays open and the printer is left as it is.
void imprime_bon_graphique(std::string& champs, std::string& code, std::string& numero_dessin);

// Adds one ticket to the counters of customer `client` under the customer file's lock: first
// visit (when none), visits + 1, purchases + `montant`, last visit today, last amount; unless
// g.credit_fidelite_utilise, the loyalty visit counter + 1 and the loyalty total +
// `montant_fidelite`; points + `points` when positive. A card marked "#E#" is left as it is. The
// texts are read as numbers. Leaves the card in g.fiche_client; false when the file was busy or
// could not be written (told by the locked update). The loyalty visit counter stops at 99.
bool enregistre_utilisation_carte(const std::string& client, const std::string& montant,
                                  const std::string& points, const std::string& montant_fidelite);

// Takes one ticket off the counters of customer `client` (the caller has already detached the
// ticket's total line in the journal), under the customer file's lock, "#E#" or not: visits - 1,
// purchases - `montant`; unless g.credit_fidelite_utilise, the loyalty visit counter - 1 (not
// below "#00#") and the loyalty total - `montant_fidelite`; points - `points` when positive. The
// last visit and its amount come from the customer's newest total line left in the journal,
// blank when there is none. A number below 1 or past the file's cards changes nothing.
bool recalcule_utilisation_carte(const std::string& client, const std::string& montant,
                                 const std::string& points, const std::string& montant_fidelite);

}  // namespace boncadoimp
