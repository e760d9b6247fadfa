// Unit sous_tickets: the rules of the split screen `sepatic`. A recorded ticket of the sales journal
// is shared out between up to 30 sub-tickets (lines, units, amounts or a division by persons),
// each sub-ticket paid on the till's first twelve payment modes, the sharing kept in the month's
// split store "W_FS" + mmyy + ".WDO", the payments written back into the ticket's total line and
// the payment annex, and a sub-ticket printed through the provisional journal pair.
//
// Amounts are held as the screen shows them: formatted with g.format_montant, sometimes followed
// by one blank, and read back with txt::val. Items: "[" + key + ":" + amount + "]" for a share
// (key = ticket line on three digits, or "#A#" for a share by amount), "[" + payment code + "|" +
// amount + "]" for a payment.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace sous_tickets {

constexpr int nb_sous_tickets = 30;
constexpr int nb_modes = 12;
// A saved packet (and so a piece) stays under this length to fit the store's 450-character text.
constexpr int longueur_paquet = 430;
inline constexpr const char* libelle_repas = "1 Repas Complet";
constexpr int parametre_libelle_defaut = 1961;

inline constexpr const char* texte_credit =
    "Vous ne pouvez pas faire d'avoir partiel sur ce ticket (Gestion de crédit ou règlement multiples), faites des "
    "retours manuels d'articles !";
inline constexpr const char* texte_division_trop = "Division impossible au dela de 30 !";
inline constexpr const char* texte_somme_entiere = "Vous devez regler la somme en entier !";
inline constexpr const char* texte_trop_paye =
    "Problème constaté, règlement supérieur au montant du ticket, reprenez les reglements !";
inline constexpr const char* texte_incomplet = "Règlement incomplet, mis en attente !";
inline constexpr const char* texte_maximum = "Vous avez atteint le maximum de division pour ce ticket !";
inline constexpr const char* texte_libelle_refuse =
    "Le libellé ne peut pas contenir les caractères [ ] { } : corrigez-le.";

// A ticket line as the lines grid shows it.
struct LigneTicket {
  std::string quantite;  // Format(quantity, "0")
  std::string libelle;
  std::string montant;   // formatted + " "
  std::string reste;     // what is not yet given to a sub-ticket; blank when nothing can go
  std::string famille;   // first letter of the line's kind
};

struct SousTicket {
  std::string montant;     // sum of the shares
  std::string paye;        // sum of the payments, blank when 0
  std::string libelle;
  std::string lignes;      // share items
  std::string reglements;  // payment items
  bool libre() const;
};

struct Repartition {
  // The ticket as read from the journal.
  std::string date;    // "dd-mm-yyyy"
  std::string numero;  // as handed in
  std::vector<LigneTicket> lignes;
  std::string total;       // formatted + " "
  long derniere = 0;       // journal line index of the total line; 0 when the ticket was not found
  std::string marque;      // index + " - " + the total line's seal
  std::string table;       // three characters after "#N", untrimmed
  std::string couverts;
  bool credit = false;     // a line begins "(Regl:CREDIT"
  enr_journal_ventes ligne_total;
  int impressions = 0;     // print counter of the total line's extension record
  // The sharing; sous[0] is unused so that row k is sous[k].
  std::array<SousTicket, nb_sous_tickets + 1> sous;
  std::string libelle_defaut = libelle_repas;
  // Bottom band.
  std::string a_diviser, deja_divise, total_paye, reste_a_payer;
};

// ---- Texts ----------------------------------------------------------------------------------

std::string formate(double montant);
// The items of a run, each cut at its "]" (kept) and trimmed.
std::vector<std::string> elements(std::string_view texte);
// Amount of an item: the number from its sixth character.
double montant_element(std::string_view element);
// The message for a label that cannot be stored ("[", "]", "{", "}"), "" when it can.
std::string libelle_refuse(std::string_view libelle);

// ---- The ticket ---------------------------------------------------------------------------

// Parameter 1961 trimmed; a blank one is written "1 Repas Complet" first; one holding "[", "]",
// "{" or "}" gives "1 Repas Complet" and is left as it is.
std::string libelle_par_defaut();
// Reads the ticket `numero` of `date` from the sales journal (scanned from its last line back)
// into a fresh sharing: lines, total, index and mark of the total line, table, covers, credit
// flag and print counter. A ticket absent from the journal leaves no line and derniere 0.
Repartition lit_ticket(const std::string& date, const std::string& numero);

// ---- Transfers and the balance --------------------------------------------------------------

// Amounts offered for line `ligne` (1-based): the whole line, and one unit (the line over its
// quantity, 0 counting as 1), the remainder when it is smaller.
std::string montant_ligne(const Repartition& r, int ligne);
std::string une_unite(const Repartition& r, int ligne);
// A specific amount typed on the keypad: "" when not above 0, one unit when above it.
std::string montant_specifique(double saisi, const std::string& unite);
// Gives `montant` of line `ligne` to sub-ticket `sous` (default label when it has none) and
// runs the balance.
void transfere(Repartition& r, int ligne, int sous, const std::string& montant);
// Empties every column of a sub-ticket, then the balance.
void vide_sous_ticket(Repartition& r, int sous);
// Removes the first occurrence of `element` from the sub-ticket's shares, then the balance.
void retire_element(Repartition& r, int sous, const std::string& element);
// All sub-tickets emptied (the store is not touched).
void vide_repartition(Repartition& r);
// Recomputes the remainders, the sub-ticket amounts and the bottom band.
void verifie_solde(Repartition& r);

enum class Division { faite, annulee, trop };
// Division between `personnes` persons as typed: every sub-ticket emptied, then one "#A#" share
// each, the rounding difference on the first.
Division divise(Repartition& r, const std::string& personnes);
// The first free sub-ticket takes every remainder of the lines; its row, or 0 when none is free.
int solde(Repartition& r);

// A row of the detail of a sub-ticket (and of its printed ticket).
struct LigneDetail {
  std::string libelle;
  double montant = 0;
  std::string famille;
  std::string element;  // the share item itself
};
// One row per share, in order.
std::vector<LigneDetail> detail(const Repartition& r, int sous);
// The lines printed for a sub-ticket: a share of a line as in detail(), a share by amount as one
// line per family of the ticket, in proportion to the family totals (rounding difference on the
// largest), under the sub-ticket's label, so that the printed VAT follows the ticket's.
std::vector<LigneDetail> lignes_imprimees(const Repartition& r, int sous);

// ---- The split store ------------------------------------------------------------------------

// "W_FS" + mm + yy + ".WDO" of the ticket date ("dd-mm-yyyy"); of today for a ticket not dated yet.
std::string nom_store(const std::string& date);
// The pieces of a sub-ticket, each under 430 characters and ending with its label; a sub-ticket
// without shares has none.
std::vector<std::string> pieces(const SousTicket& s, int ligne);
// The packets of the whole sharing, pieces of successive rows joined while under 430 characters.
std::vector<std::string> paquets(const Repartition& r);
// Loads a saved sharing into the sub-tickets (pieces of one row append their items).
void charge(Repartition& r, std::string texte);
// Opens the store of `date` (a file of 500 bytes or less gets its header, key "0"), reads the
// saved sharing of `numero`; "" when none. `erreur` tells a file that could not be opened.
std::string cherche_storage(const std::string& date, const std::string& numero, std::string* erreur = nullptr);
// Saves the sharing under the ticket number, under the store's lock: the ticket's records are
// rewritten (surplus ones blanked), new ones appended after the count is raised. A sharing
// without any share leaves the store as it was. False with `erreur` on a failure.
bool ecrit_storage(const Repartition& r, std::string& erreur);

// ---- Payment of a sub-ticket ----------------------------------------------------------------

struct CadreReglement {
  std::array<std::string, nb_modes> codes;     // first three characters of modes 1 to 12
  std::array<std::string, nb_modes> montants;  // amount cells
  std::string total;        // "Total à règler"
  std::string a_attribuer;  // "A attribuer"
};
// Codes of payment modes 1 to 12 (records 2 to 13 of "W_CAI064.WDO").
std::array<std::string, nb_modes> codes_modes();
// The frame opened for a sub-ticket: its stored payments in their modes' cells (a code not among
// the twelve is skipped; the first mode of a code receives it).
CadreReglement ouvre_cadre(const std::array<std::string, nb_modes>& codes, const SousTicket& s);
void analyse(CadreReglement& c);
// A click on mode m (0 to 11): the mode takes "A attribuer" while it is not 0; a mode without a
// code (not set up) takes nothing.
void clic_mode(CadreReglement& c, int m);
// True when mode m (0 to 11) has a code.
bool mode_defini(const CadreReglement& c, int m);
// A typed amount for "A attribuer": taken when above 0 and not above it.
void saisit_a_attribuer(CadreReglement& c, double saisi);
void efface(CadreReglement& c);
// The frame validated into the sub-ticket: false (nothing changed) while part of the amount is
// unassigned. Items in row order, left mode before right (modes 1, 7, 2, 8 ...).
bool valide(CadreReglement& c, SousTicket& s);
// Icon of the payments: 110 "CB ", 112 "CHQ", 115 "ESP", 114 "XXX", 117 "TIR", 114 for anything
// else or several payments; -1 when there is none.
int icone_reglement(const std::string& reglements);

// ---- Write-back into the recorded ticket ----------------------------------------------------

enum class Ecriture {
  ecrite,       // paid in full: "#M#" and its breakdown in the annex
  en_attente,   // paid in part: "XXX"
  trop_paye,    // nothing written
  sans_reglement,  // no sub-ticket paid: nothing written
  cloturee,     // the ticket's day is closed: nothing written
  interdite,    // the user may not replace a payment: nothing written
  echec,        // a file could not be read or written (erreur)
};
// Breakdown per code in order of first appearance: "CB 20.00|ESP5.00|".
std::string ventilation(const Repartition& r);
// Writes the sub-tickets' payments into the ticket's total line through the till's one writer of
// a recorded ticket's payment (reglement_ticket::ecrit_reglement), against the total line as
// lit_ticket read it: a line changed since by another post is refused (echec). `droit_correction`
// says whether the user may replace a payment other than "XXX".
Ecriture valide_le_reglement(const Repartition& r, bool droit_correction, std::string& erreur);

// ---- Printing a sub-ticket ------------------------------------------------------------------

// What a sub-ticket's printed total line names of its payments: the code of its payments when
// they are all of one mode; "#M#" and the breakdown by mode ("CB 5.00|ESP4.50|", the text a
// recorded ticket's total line holds) when they are of several; "XXX" (a payment still to be
// given) when it has none, or when the breakdown does not fit the line's 28-character field.
struct ReglementSousTicket {
  std::string code;
  std::string detail;
};
constexpr int longueur_detail_reglement = 28;
ReglementSousTicket reglement_sous_ticket(const Repartition& r, int sous);
// Raises the ticket's print counter (locked, seal untouched) into r.impressions, writes the
// sub-ticket into the provisional pair and prints it: divided under `libelle` when it is not
// blank, detailed otherwise. The sales journal pair is open again afterwards.
bool imprime_sous_ticket(Repartition& r, int sous, const std::string& libelle, std::string& erreur);

}  // namespace sous_tickets
