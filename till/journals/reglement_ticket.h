// Unit X_CAIS_22, the write of a new payment into a recorded ticket: the one place where the
// payment code and payment detail of a ticket's total line change after its recording, for every
// screen that changes how a recorded ticket was paid.
#pragma once

#include <string>

struct enr_journal_ventes;

namespace X_CAIS_22 {

enum class EcritureReglement {
  ecrite,
  inchangee,  // a pending ticket ("XXX") left pending
  cloturee,   // the ticket's day is closed
  interdite,  // the payment to replace is not "XXX" and the user lacks the ticket-correction right
  echec,      // not a total line, or a file that could not be read or written (erreur)
};

inline constexpr const char* texte_date_cloturee = "Vous ne pouvez pas modifier une date cloturée !";

// The payment text of a total line: its annex entry or codes for "#M#", else code + amount + "|".
std::string texte_reglement(const enr_journal_ventes& total);

// Writes `code` ("#M#" with `texte` as its breakdown in the payment annex, or "XXX" pending) into
// the total line k of the sales journal. Under the journal's lock the line is read again and only
// its payment code and detail change (its seal and extension record untouched); a "#M#" ticket
// that links an annex entry has that entry rewritten in place, otherwise a new entry is appended
// and linked, on disk before the line points to it. A closed day is always refused; replacing a
// payment other than "XXX" needs `droit_correction`. The change is journalled
// "D2Modif Règlem: N°" + number + " du " + date + " : " + old text + " > " + new text.
EcritureReglement ecrit_reglement_ticket(long k, const std::string& code, const std::string& texte,
                                         bool droit_correction, std::string& erreur);

}  // namespace X_CAIS_22
