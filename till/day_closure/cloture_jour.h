// Unit cloture_jour: the records of a day closure and the last closed date.
//
// A closure is recorded, before the Z prints, in the day index ("Z" with the day's first and last
// ticket-total lines), the closure tag " ~X=SOL" + the mark from its 4th character + "~" in the
// extension text of the day's last ticket-total line (from which the next closure reads its
// carried-over balance), the closure slot of the protected store (record 17, column 5, 35
// characters: the `marque_cloture`), parameter 5 (the last closed date) and the event journal.
// The slot decides: written, the day is closed; the records of a closure stopped before it are
// put back, those of one stopped after it are written, from the note of the closure under way.
#pragma once

#include <functional>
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

// The note of the closure under way in the data folder: what it writes and what it replaces,
// forced to disk before its first record and removed once every record is on the disk.
inline constexpr const char* nom_cloture_en_cours = "W_CLOTENC.TXT";

// What the recording found.
enum class Enregistrement { fait, deja_close, refusee, ligne_differente, lignes_ajoutees, non_ecrite, echec };

// Records the closure described by `marque` before the Z prints, all under the journal's lock, so
// that from then on the journal takes no line of the closed date (EcritureJournal::date_ouverte).
// A closure another post left half-made is first finished or put back (reprend_cloture). Then,
// nothing written: the date closed meanwhile gives deja_close; `refus` (the checks' refusals
// asked again, under the lock) answering a text, refusee with that text in `erreur`; line
// `derniere` (the day's last ticket-total line found by the checks) not of the closed date,
// ligne_differente; a ticket total of that date after it, lignes_ajoutees (a post paid a ticket
// since the checks, whose figures are to be made again); the lock not had, non_ecrite. A closure made without `refus`
// (the expert menu's, which may close a day before the last closed one) skips both the open-day
// check and the refusals. Then the note of the closure, the day index, the tag, the slot and
// parameter 5 (neither moved back) and the event `evenement` (code and text, none when empty).
// The slot decides, or the tag when the slot is not moved. A write that fails before it puts back
// those made before it: non_ecrite, the day left open for a Z made anew; echec when one of them
// could not be put back (the next start does it). After it the day is closed: fait, `erreur`
// naming what could not be written yet and what the next start finishes.
Enregistrement enregistre(const std::string& marque, long premiere, long derniere, const std::string& evenement,
                          const std::function<std::string()>& refus, std::string& erreur);

// The closure a stop left under way (its note in the data folder), under the journal's lock:
// finished when its slot holds its mark, else its records put back; the note then goes. "" when
// there was none or it was settled; else why not, in French (an unreadable note is left as it is).
std::string reprend_cloture();

}  // namespace cloture_jour
