// Unit cloture_jour: the records of a day closure and the last closed date.
//
// A closure is recorded, before the Z prints, in four places: the day index ("Z" with the day's
// first and last ticket-total lines), parameter 5 (the last closed date), the closure slot of
// the protected store (record 17, column 5, 35 characters: the `marque_cloture`) and the
// closure tag " ~X=SOL" + the mark from its 4th character + "~" in the extension text of the
// day's last ticket-total line, from which the next closure reads its carried-over balance.
#pragma once

#include <string>

namespace cloture_jour {

constexpr int enregistrement_cloture = 17;
constexpr int colonne_cloture = 5;
constexpr int longueur_cloture = 35;
constexpr int parametre_derniere_cloture = 5;

// The last closed date "dd-mm-yyyy", as the journal reads it (CAISSE::derniere_cloture).
std::string derniere_cloture();
// True when a day is closed and `date` is not after it (an empty or blank date is then closed).
bool date_cloturee(const std::string& date);

// The checks' result for a day: "---" + date + the closing balance in the amount format + " ".
std::string resultat_controle(const std::string& date, double solde);
// "---" + date + balance + " " (from the checks) + "|" + user on two digits + "hh:nn".
std::string marque_cloture(const std::string& resultat_controle, int utilisateur, const std::string& heure);

// The extension text with the closure tag of `marque`: control characters become blanks, tags
// of other dates go (a credit note copies its ticket's tag), the tag is appended unless one of
// this date is there; the result is cut to 332 characters.
std::string texte_avec_etiquette(const std::string& texte, const std::string& marque);

// The action log's entry of a recorded Z: a normal event of level 1.
inline constexpr const char* code_evenement_z = "A1";

// What the recording found.
enum class Enregistrement { fait, ligne_differente, lignes_ajoutees, non_ecrite, echec };

// Records the closure described by `marque` before the Z prints, all under the journal's lock, so
// that from then on the journal takes no line of the closed date (EcritureJournal::date_ouverte):
// line `derniere` (the day's last ticket-total line found by the checks) must be a line of the
// closed date (else ligne_differente) and no ticket total of that date may follow it (else
// lignes_ajoutees: a post paid a ticket since the checks, whose figures are to be made again);
// nothing is written then, nor when the lock is not had (non_ecrite). Then the day index gets "Z"
// with `premiere` and `derniere`, parameter 5 and the slot the mark (neither moved back), and the
// tag goes into that line's extension record in place (its seal left as it is). A write that
// fails puts back those made before it: non_ecrite again, the day left open for a Z made anew;
// echec only when one of them could not be put back. `erreur` tells why.
Enregistrement enregistre(const std::string& marque, long premiere, long derniere, std::string& erreur);

}  // namespace cloture_jour
