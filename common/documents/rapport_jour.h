// The day X and Z report on the receipt channel: one walk of the sales journal per copy, then
// fixed sections (families, day total, VAT per rate, tickets, payment modes, sellers, credit
// notes, tables, discounts, cash drawer with the balance carried from the last closure, customer
// credit, analytic zones, supplier repayments, negative lines).
#pragma once

#include <string>

namespace IMP_LIST {

// Prints the report of g.date_etat under g.ligne_titre_etat (its fifth character "Z" marks a Z:
// two copies with switch 193), counting the kinds of g.lettres_familles as sales, on the virtual
// printer when g.ticket_virtuelle is -1 (then without the shop header). Switch 205, or
// "#RONBFMXDQAT#" in g.texte_travail (emptied), writes every printed line to "Z_du_" + day +
// ".txt" on the desktop (CP1252, CR LF). Switch 184 writes the negative lines to
// "ppcanuxx.txt" of the program folder and prints them at the end. Leaves in g.dernier_total_jour
// the line of the day's last ticket total (0 when none). In a Z only, a ticket total recorded
// twice is archived into "W_CAI028_117.WDO" and neutralised in the journal (resealed); an X
// counts it once and writes nothing. Returns why the journal or its extension could not be read
// whole (the report then shows blanks for what was not read, as the French text told), "" when
// every read was whole. A Z whose closure is recorded names `derniere_ligne`, the last line it
// covers: the walk stops there. A Z that a copy of did not reach the printer whole says so and
// how to print its duplicate (texte_z_non_imprime); the printer's own failure was told first.
std::string edite_rapport_jour(long derniere_ligne = 0);
std::string texte_z_non_imprime(const std::string& jour);

// The report's output for one report: the family letters counted as sales and, when `ecran`, the
// virtual printer; both are put back (letters empty, paper) when it ends, whatever happens, so a
// failed report never leaves the next receipts on the screen.
class SortieRapport {
 public:
  SortieRapport(bool ecran, const std::string& familles);
  ~SortieRapport();
  SortieRapport(const SortieRapport&) = delete;
  SortieRapport& operator=(const SortieRapport&) = delete;
};

}  // namespace IMP_LIST
