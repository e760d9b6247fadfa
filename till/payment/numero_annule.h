// Unit numero_annule: the end of a ticket number that leaves no ticket in the sales journal.
// Every number taken ends journalled, open in the power-cut journal, or voided here with its
// reason in the event journal, so that the numbering shows no unexplained gap. This is the one
// place where a numbered ticket ends without being journalled.
#pragma once

#include <cstdint>
#include <string>

#include "common/integrity/Modclclry.h"

namespace numero_annule {

// Event code of a voided ticket number in the event journal.
inline constexpr const char* code_evenement = Modclclry::code_numero_annule;
inline constexpr const char* raison_vide = "ticket vide";
inline constexpr const char* raison_coupure = "abandonné après coupure";
inline constexpr const char* raison_journal_perdu = "journal de coupure perdu";
inline constexpr const char* raison_avoir = "avoir non écrit";
inline constexpr const char* raison_facture = "facture non écrite";

// "Ticket n° 42 annulé : ticket vide".
std::string texte(int32_t numero, const std::string& raison);
// Writes the void event of `numero`, then closes its entries in the power-cut journal ("V").
// Nothing for number 0. False when the event could not be written: the entries stay open.
bool annule(int32_t numero, const std::string& raison);
// Voids `numero` as annule() does; "" when done, else the French text that tells the void could
// not be written and that the next start voids the number.
std::string annule_ou_dit(int32_t numero, const std::string& raison);

// The next document number for a document written straight to the sales journal (a credit note,
// an invoice's copy): as for a ticket, its header entry goes to the power-cut journal under the
// number store's lock before the number is given, so that a stop before the document is
// journalled leaves the number to the next start, which voids it. 0 when no number can be given
// (`erreur` says why, in French).
int32_t numero_document(std::string& erreur);
// Document `numero` whole in the sales journal: its power-cut entry is closed (an entry left open
// is closed at the next start, which finds the number journalled).
void document_journalise(int32_t numero);

// True when the event journal already voids `numero` on or after the day `depuis`
// ("dd-mm-yyyy", the day the ticket was opened): its entries were then left open by a failed
// write, and voiding it again would count it twice.
bool deja_annule(int32_t numero, const std::string& depuis);

}  // namespace numero_annule
