// Unit facture_location: a booking of the reservation planning turned into a prepared ticket,
// as the tagged lines the sales screen loads from the transfer list (`List1` of `icc`): the tax
// recap, customer, label, user and total tags, "#okpli:Ok pour les lignes", then the ticket
// lines. An instalment is an annotation line and a deposit line of the amount; the last
// invoicing takes back the deposits already cashed and sells the article for the whole rental.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace facture_location {

struct Facture {
  std::string designation;   // the article's, 40 characters as stored
  std::string reference;     // the article's, 15 characters as stored
  std::string code_famille;  // the article's family code
  double taux = 0;           // tax rate of the family, percent
  double prix_jour = 0;      // P
  std::string jours;         // D, the number of days as the days list shows it
  double total = 0;          // T = days x price per day
  double encaisse = 0;       // C, cashed before this invoicing
  double montant = 0;        // A, invoiced now
  int32_t client = 0;        // index k of the renter in the customer file, 0 when none
  int utilisateur = 0;
  std::string date;          // "dd-mm-yyyy"
};

// The family letter of a family code; a code that does not begin with "A" to "T" (which has no
// tax rate of its own) counts as family "A".
char lettre_famille(std::string_view code_famille);

// The prepared ticket; empty, with a French message in `erreur`, when an amount does not fit its
// column (8 characters on a ticket line, 10 in the tax recap). The invoice is an instalment when
// `montant` differs from the balance `total - encaisse`.
std::vector<std::string> lignes_ticket(const Facture& f, std::string& erreur);

// The base without tax of `montant` at `taux` percent, rounded as the amount format shows it.
double base_hors_taxe(double montant, double taux);

// Two customer codes are the same customer: equal once trimmed, or, when both are all digits,
// of the same value ("0012" is "12"). A blank code matches nothing.
bool meme_client(std::string_view a, std::string_view b);

// The index k of the first customer of the open customer file whose code is `cle`; 0 when none.
int32_t rang_client(std::string_view cle);

}  // namespace facture_location
