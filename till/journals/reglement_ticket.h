// The change of payment of a recorded ticket: its total line takes the payment modes chosen in
// the multi-mode payment window, or moves the whole ticket onto its customer's credit account.
// The sale lines, the amounts and the ticket's seal stay as they were.
//
// Every write holds the journal's lock from reading the total line again to writing it: a line
// changed by another post since it was read is refused, never overwritten. Kind, codes and
// customer link are outside the seal and written in place; a change of the sealed text goes
// through the journal's reseal. Each change leaves one "D2" event.
#pragma once

#include <string>

#include "common/datafiles/journal_records.h"

namespace reglement_ticket {

struct Resultat {
  bool ok = false;
  std::string erreur;  // French, when not ok
};

// Why the payment of this total line may not be changed ("" when it may): a ticket on customer
// credit, a ticket of a closed day.
std::string refus(const enr_journal_ventes& total);

// How the new payment goes onto the total line.
enum class Forme {
  selon_modes,      // one entry: that mode; several: "#M#" with the annex
  plusieurs_modes,  // "#M#" with the annex, even for one entry
  en_attente,       // "XXX": the codes field and the text kept
};

inline constexpr const char* texte_date_cloturee = "Vous ne pouvez pas modifier une date cloturée !";

// The payment text `nouveau` ("CB 12.50|ESP7.50|") written onto total line k, read earlier as
// `lu`. One entry (selon_modes): the kind and characters 31-33 of the text take its code and the
// codes field is blanked. Several, or plusieurs_modes: the kind becomes "#M#" and the list goes to
// the payment annex, into the entry the line already links to, else into a new entry ("Caisse", k,
// colour 0) linked by "##FICA:nnnnnn##". en_attente: the kind becomes "XXX", nothing else changes
// (`nouveau` is only the event's text). The event "D2Modif Règlem: N°..." follows.
Resultat ecrit_reglement(long k, const enr_journal_ventes& lu, const std::string& nouveau,
                         Forme forme = Forme::selon_modes);

// The whole ticket of total line k moved onto the credit account of its customer (the line's
// quantity): the balance in characters 1-10 of the account zone raised by the amount, then the
// kind "CRE" and the customer link on the line, and the "D2" event. Refused without customer.
Resultat transfere_credit(long k, const enr_journal_ventes& lu);

// The event text of a change: "D2Modif Règlem: N°00042 du 06-03-2024 : CB 20.00| > ESP20.00|".
std::string texte_evenement(const enr_journal_ventes& total, const std::string& ancien, const std::string& nouveau);

}  // namespace reglement_ticket

namespace X_CAIS_22 {

// The change of payment of the ticket whose total line is g.ligne_ticket_choisi: refusals before
// any dialog, the multi-mode payment window (without its card and meal-voucher panels, which
// only a sale may debit), then the write-back or the credit transfer after its confirmation.
// g.ligne_ticket_choisi becomes 0 after a change of modes; it is left as it was otherwise.
void modifie_reglement_ticket();

}  // namespace X_CAIS_22
