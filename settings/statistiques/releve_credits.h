// Unit releve_credits: the credit statement of every customer over a period, read from the sales
// journal: per customer a header, the frozen balance of the card, the sales put on the account
// and the settlements, and a sub-total; then the grand total. The journal is only read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"
#include "platform/ui/keys.h"

namespace releve_credits {

inline constexpr int nombre_colonnes = 6;  // Nom, Date, Opération, Débit, Crédit, Solde
inline constexpr const char* titre_impression = "Du Clients";
inline constexpr const char* reference_export = "REF_DU_CLI";
inline constexpr const char* nom_export = "Export_Du_Clients.txt";

// One operation of the journal: a sale on the account ('C') or a settlement ('R') of ticket
// total line `ligne`; `reglement` the sum of the ticket's settlement lines.
struct Entree {
  int32_t client = 0;
  std::string cle;  // "yyyymmdd" of the total line
  long ligne = 0;
  char sorte = 'C';
  double reglement = 0;
  bool operator<(const Entree& o) const;
};

// One row of the grid from row 1: its six cells and the background of its coloured cells
// (columns 0 to 5 for a header, 2 to 5 for a sub-total and the grand total).
struct Rangee {
  enum class Fond { aucun, entete, doit, solde, total };
  std::array<std::string, nombre_colonnes> cellules;
  Fond fond = Fond::aucun;
};
ui::Colour couleur(Rangee::Fond fond);
// First coloured column of a row.
int premiere_colonne_coloree(Rangee::Fond fond);

// Which accounts are shown: those not settled (balance not 0) and those settled.
struct Filtres {
  bool non_soldes = true;
  bool soldes = true;
};

struct Releve {
  std::vector<Rangee> rangees;  // every row after the customers' blocks: an empty one, the total
  std::string erreur;           // French, when the journal or the customer file let the run down
};

// The entries of the journal from `debut` to `fin` (typed dates, normalised; a blank one reads as
// today), ordered by customer, date, line and kind. `avance` once per journal line read.
std::vector<Entree> entrees(const std::string& debut, const std::string& fin, std::string& erreur,
                            const std::function<void()>& avance = nullptr);
// The whole statement.
Releve etablit(const std::string& debut, const std::string& fin, const Filtres& filtres,
               const std::function<void()>& avance = nullptr);
// Number of journal lines a run reads (0 when the journal cannot be opened).
long nombre_lignes();

// The payment detail of a settlement's total line: for a "#M#" line, each part of its payment
// list ("CB 20.00|ESP 30.00|") as amount, blank, currency label, " par ", code; "" otherwise.
std::string detail_reglement(const enr_journal_ventes& total);

}  // namespace releve_credits
