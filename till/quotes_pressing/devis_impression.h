// The A4 quote on the page printer: each page its frame (or, in invoice layout 3, the background
// picture), the shop's letterhead, the address block and the lines excluding VAT; the last page
// the totals, the VAT lines, the footer lines of the letterhead store and the three free zones.
// Positions are twips; every text goes through TIROIR::imprime_a_position (left margin added).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/tillservices/CAISSE_services.h"

namespace impression_devis {

// The quote as its editor shows it.
struct Devis {
  std::vector<std::array<std::string, 6>> lignes;  // grid rows 1 to 200, cells as shown
  std::string date, numero, delai, utilisateur;
  std::array<std::string, 4> adresse;
  std::array<std::string, 3> libelles;  // the captions of the free zones
  std::array<std::string, 3> zones;
  double total_ttc = 0;
  double total_ht = 0;
  CAISSE::CumulTva taux;  // the editor's VAT slots of its last totals
};

// The rate of a line's family cell: slot = first letter - "A", slot 0 outside "A" to "T"; an
// empty cell has no rate (0), as the quote's totals count it.
double taux_famille_devis(const std::string& famille);

// The address block and the column titles of one page, in Arial 12.
void imprime_adresse(const Devis& d);

// Prints the quote as one document on the A4-forms printer when that role names one (the invoice
// printer made current again afterwards), else on the current printer. False when the printer
// could not take the document (told to the user).
bool imprime(const Devis& d);

}  // namespace impression_devis
