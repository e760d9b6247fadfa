// Unit du_clients: what every customer owes on credit over a period, read from the sales journal.
//
// A ticket counts when its first line falls in the period, its total line names a customer and
// it holds a credit sale (payment code "CRE": a debit) or a repayment ("(Regl:CREDIT:" line: a
// credit). A deleted customer ("(NUL)" in the name) is left out. A frozen account skips its
// tickets up to the freeze day and starts from the frozen balance (negative when owed).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/selection_clients.h"

namespace du_clients {

// One whole ticket of the journal: its first line (which decides its period), its total line,
// the journal line of that total, the sum of its "(Regl:CREDIT:" lines, and the texts of the
// article lines just before the total (first 20 characters, trimmed), in journal order.
struct TicketCredit {
  enr_journal_ventes premiere;
  enr_journal_ventes total;
  long ligne_total = 0;
  double reglement = 0;
  std::vector<std::string> articles;
};
// How a walk through the journal ended: `lignes_manquantes` when the file holds fewer lines than
// its count (the first missing line in `ligne_manquante`); the lines after the last total line,
// not yet closed, are left out.
struct Parcours {
  bool lignes_manquantes = false;
  long ligne_manquante = 0;
};
// Walks the `n` counted lines of journal `f` ticket by ticket, calling `ticket` for each whole
// one and `avance` once per line read.
Parcours parcourt_tickets(const recfile::File& f, long n, const std::function<void(const TicketCredit&)>& ticket,
                          const std::function<void()>& avance = nullptr);
// The message for a journal shorter than its count.
std::string texte_journal_court(long ligne);

inline constexpr const char* nom_export = "Export_Du_Clients.txt";
inline constexpr const char* reference_export = "REF_DU_CLI";
inline constexpr const char* titre_impression = "Du Clients";
// Rows of the list below its title row, at least.
inline constexpr int lignes_minimum = 24;

// One customer of the list.
struct Compte {
  int32_t client = 0;
  double debit = 0;   // put on credit
  double credit = 0;  // paid back
  double solde() const { return debit - credit; }
};

// The two filters of the list.
struct Filtres {
  bool non_soldes = true;
  bool soldes = true;
};

// The customers with credit movements from `debut` to `fin` (typed dates, normalised; a blank
// one reads as today), filtered and sorted by decreasing balance (equal balances keep the order
// of their first ticket). `avance` is called once per journal line read.
std::vector<Compte> analyse(const std::string& debut, const std::string& fin, const Filtres& filtres,
                            const std::function<void()>& avance = nullptr);
// Number of journal lines the analysis reads.
long nombre_lignes();

// One row as shown: "Code", "Nom", "Débit", "Crédit", "Solde" (empty amount cells for zero).
struct Rangee {
  std::string code, nom, debit, credit, solde;
};
Rangee rangee(const Compte& c);
// The name and the three address lines of customer `client`, runs of blanks collapsed.
std::string nom_adresse(int32_t client);

// The totals under the list: sums of the amounts as shown, never empty.
struct Totaux {
  std::string debit, credit, solde;
};
Totaux totaux(const std::vector<Rangee>& rangees);

// The selection handed to the mailing: rows with a code and a balance, in list order.
std::vector<selection_clients::Ligne> selection_mailing(const std::vector<Rangee>& rangees);
inline constexpr const char* texte_mailing = " Fiches exportées dans le module mailing.";
inline constexpr const char* texte_selection_impossible =
    "Impossible d'écrire la liste des clients sélectionnés (qzliscll.wdo) : vérifiez le dossier du programme !";

}  // namespace du_clients
