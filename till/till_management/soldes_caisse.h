// Unit soldes_caisse: what the till management screen shows for one payment mode over a period.
// For cash ("ESP") the cash movements with the running balance, which starts from the closing
// balance of the last day closure before the period and is set again at every closure inside
// it; for another mode its takings and manual movements with the running total carried from the
// start of the journal. Both only read the sales journal, its companion, the payment annex and
// the manual movements file "W_CAIC58.WDO"; the rows come back as the grid's texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace soldes_caisse {

// The display filter, as the entries of the screen's list.
enum Filtre { tous = 0, entrees = 1, sorties = 2 };

// The cash analysis stops beyond this many movements.
constexpr long lignes_max = 30000;

// One grid row from row 1: columns 0 to 4 and the reference of column 6 ("AU:" + the movement's
// number on the rows of manual movements of another mode). `cloture` marks a closing balance.
struct Rangee {
  std::string date, explication, debit, credit, solde, reference;
  bool cloture = false;
};

struct Analyse {
  // More than lignes_max movements: no row at all.
  bool trop_de_lignes = false;
  std::vector<Rangee> rangees;
};

// The cash movements of the days from `debut` to `fin` ("dd-mm-yyyy", both included): row 1 the
// previous closing balance ("Solde de caisse précédent"), then the movements by day (entries,
// takings, exits, closing balances), each with the balance after it.
Analyse analyse_especes(const std::string& debut, const std::string& fin, Filtre filtre);

// The movements of payment mode `code` (3 characters) over the period: with the filter `tous`,
// row 1 carries the amount of everything before it ("Caisse " + `libelle` + " au " + `debut`);
// then the journal's takings before the manual movements of each day.
Analyse liste_mode(const std::string& code, const std::string& libelle, const std::string& debut,
                   const std::string& fin, Filtre filtre);

// The payment list of a ticket total paid in several modes (its codes field, or the payment
// annex through "##FICA:"), trimmed and ended by "|"; empty when there is none.
std::string liste_reglements(std::string_view enregistrement);
// The amount of the first entry of `code` (3 characters, blanks included) in a payment list.
bool montant_du_code(const std::string& liste, const std::string& code, double& montant);

// The 40-character text of manual movement `numero` of "W_CAIC58.WDO"; false when it is not
// there.
bool lit_libelle_mouvement(long numero, std::string& libelle);
// Rewrites that text (blank-padded or cut to 40) under the file's lock, the record read again
// under the lock so that nothing else of it is lost; false with the French reason in `erreur`.
bool renomme_mouvement(long numero, const std::string& libelle, std::string& erreur);

}  // namespace soldes_caisse
