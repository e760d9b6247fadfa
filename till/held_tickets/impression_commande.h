// What the order prints share, on the receipt printer and on the kitchen printers: the order
// lines with their comments and components, the total line and the order's barcode digits.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace impression_commande {

// Label of document g.compteur_j: the trimmed first 19 characters of parameter 1290 + j.
std::string libelle_document();
// Every non-blank line of the ticket: its first 32 characters, then " - " + its "#?" comment
// (up to "|"), each non-blank "*"-separated component after "#K" (trimmed when asked: the
// kitchen copy), and each "~P~" text.
std::vector<std::string> lignes(const std::vector<std::string>& ticket, bool composants_rognes = false);
// "Total a payer         " + the total right-aligned in 7 + " " + the currency label.
std::string ligne_total();
// The 13 digits of a barcode: `chiffres` padded with zeros on the left to 12, then the check
// digit; "" when they cannot be encoded. g.texte_travail is left as it was.
std::string code_ean13(const std::string& chiffres);
// The order's digits: the 4-digit order prefix, the entry number read from the caption of
// `Label1` from its 40th character on 7 digits, and "0".
std::string chiffres_commande(const std::string& caption_label1);

}  // namespace impression_commande
