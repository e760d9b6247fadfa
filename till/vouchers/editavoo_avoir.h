// The partial credit note of a recorded ticket: chosen lines of the ticket written again at the
// end of the sales journal under a new document number, each for the amount chosen, between a
// header line and a copy of the ticket's total line carrying the credit total; then the goods
// back in stock, the admission-ticket movements, the points and counters of the customer, the
// "B2" event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace CAISSE {
class EcritureJournal;
}

namespace editavoo_avoir {

// One chosen line: its journal line and the amount credited on it, with the line's own sign.
struct LigneCreditee {
  long ligne = 0;
  double montant = 0;
};

struct Resultat {
  bool ok = false;
  std::string erreur;   // French, when not ok
  int32_t numero = 0;   // the credit note's document number
  std::string date;     // its date "dd-mm-yyyy"
  long lignes = 0;      // credit lines written
  long premiere = 0;    // its header line and its total line in the journal
  long derniere = 0;
  // What could not follow once the credit note was counted (stock, multi-stock, event, customer),
  // each in French and recorded in the event journal: the screen tells them.
  std::vector<std::string> avertissements;
};

// The credit note of the ticket whose total line is journal line `total` (`numero_ticket` and
// `date_ticket` as listed) for `lignes`. Under the journal's lock: the quantity credited on each
// line over this and the earlier partial credit notes of the ticket must stay within the
// quantity sold (else refused); the points to take off are counted (points per unit of the
// articles, and the points the credited amount had earned by amount, parameter 1962); the block
// is reserved, then the document number taken, every line and its sealed extension written and
// the count published on disk. Only then the stock, the admission-ticket movements, the
// multi-stock, the event and the customer's counters, each under its own file's lock; what of
// them fails is in `avertissements`. A failure before the count changes nothing else and is told
// in `erreur`.
Resultat genere(long total, const std::string& numero_ticket, const std::string& date_ticket,
                const std::vector<LigneCreditee>& lignes);

// The companion text `texte` of a total credit note's total line with the tag naming the ticket
// it credits, whose total line is `total`: " ~X=AVT~" + its date and number "00000000" + "~". A
// text with no room for it is left as it is (the credit note's "B2" event then names the ticket).
std::string etiquette_avoir_total(const std::string& texte, const enr_journal_ventes& total);

// What the credit notes, total or partial, of the ticket whose total line is journal line `total` took off
// it: the amounts of their total lines and the points of their "#PTS" tags, both 0 or negative.
struct Repris {
  double montant = 0;
  double points = 0;
  bool entier = false;  // a total credit note took the whole ticket
};
Repris repris_par_avoirs(const CAISSE::EcritureJournal& ecriture, long total);

// "" when no credit note, total or partial, was made of the ticket whose total line is journal
// line `total`; else why a total credit note of it is refused.
std::string refus_avoir_total(const CAISSE::EcritureJournal& ecriture, long total);

// "" when the ticket whose total line is journal line `total` is a sale; else why it takes no
// credit note: a credit note, total (its total line names the ticket it credits, or its "B2"
// event does) or partial (its header "Avoir:<number> du <dd-mm>"), is not credited again.
std::string refus_avoir_d_avoir(const CAISSE::EcritureJournal& ecriture, long total);
inline constexpr const char* kRefusAvoirDAvoir =
    "Vous ne pouvez pas faire un avoir sur un avoir, vous devez saisir un ticket manuel !";

// Characters 22 to 29 of a line's text: the amount without its sign, in the amount format,
// right-justified in 8 characters; character 21 set to `signe`.
std::string texte_montant(const std::string& libelle, double montant, char signe);

// The total line's marks: the points tag "#PTS..." blanked up to the next blank, then, when
// `points` is not 0, the trimmed rest followed by " #PTS" and the points.
std::string marques_total(const std::string& marques, double points);

}  // namespace editavoo_avoir
