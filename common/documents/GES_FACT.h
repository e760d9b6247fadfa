// Unit GES_FACT: the text documents of the receipt printer: the shop's header and footer, the
// VAT accumulator of a document's journal lines, and the reprint of a recorded ticket from the
// sales journal. Everything prints through ges_usb, one call per line, each line starting with
// g.marge_ticket blanks and laid out for 32 columns.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct enr_journal_ventes;
struct enr_journal_ventes_ext;

namespace GES_FACT {

// The logo, then header lines 1 to 5 (parameters 300/301 to 308/309), each centred on 30
// columns, with its bold and italic flags: ESC/POS sequences on a direct printer, the font on
// a page printer. A line whose first 20 characters are blank is skipped.
void imprime_entete_ticket();
// The footer lines (parameters 320/321 to 328/329) between two frames of 32 "*"; nothing at
// all when the five lines are blank.
void imprime_pied_ticket();

// Adds g.ligne_journal (family = first letter of its kind, "A" for anything but "A" to "T";
// amount VAT included) into the per-family amounts, g.montant_travail, the rates present with
// their bases and taxes (each line rounded on its own) and g.total_ht_document.
void cumule_tva_ligne_journal();
// Sets the per-family amounts, the rates present, their bases and taxes to 0.
void remet_slots_tva();

// Prints the ticket g.num_ticket_document of g.date_document again from the sales journal
// (from the provisional pair when g.mode_sous_ticket is "#OLS#"), or hands over to the graphic
// ticket when switch 160 is on. Only the ticket's own lines are printed and counted. Raises
// the print counter of the ticket's total line (under the journal's lock, seal untouched),
// clears g.libelle_sans_detail and leaves the real journal pair open. A failure shows balloon
// "3" and still ends the receipt. A ticket absent from the journal prints nothing and is told
// by a balloon.
void imprime_ticket();
// The graphic ticket imprime_ticket hands over to (the program's graphic printing, set by its
// wiring). Until set, it only takes a "#SIGFFA#" request in g.texte_travail (empties it) and
// prints nothing.
std::function<void()>& ticket_graphique();
// Reprint of a recorded ticket: the reprint chooser, then, when g.date_document is empty, the
// last journal line that is not a cash movement ("SCA") names the ticket. "#TIK" prints the
// ticket again, "#CAD" its exchange ticket, anything else its invoice.
void reimprime_document();
// Opens the invoice file of the month of g.date_document (its header written when the file is
// new) and leaves its count in g.nb_factures. False, with a balloon "3", for a date that is not
// "dd-mm-yyyy" in digits or a file that cannot be opened. With `lecture` (a report that only
// reads) a missing file is neither made nor written: it counts 0 invoices.
bool ouvre_fichier_factures(bool lecture = false);
// The invoice of the ticket g.num_ticket_document of g.date_document: found in its month's
// file, or created there under the file's lock (one number per invoice, one invoice per
// ticket); the customer dialog unless g.sans_dialogue_client; a change of customer journalled
// ("B1Facture:"); then printed: the graphic receipt with switch 160 ("#SIGFFA#"), otherwise the
// text invoice, g.nb_exemplaires copies. The text invoice writes the invoice number at offset
// 82 of the ticket's total line (under the journal's lock, seal untouched) and the total into
// the invoice record. A failure shows balloon "3", ends the receipt, clears
// g.libelle_sans_detail and reopens the journal.
void imprime_facture();
// The customer dialog of the invoice, editing g.fiche_facture ("##ANNUL##" in g.texte_travail
// when cancelled; set by the program's wiring). Until set, it changes nothing.
std::function<void()>& dialogue_client_facture();
// The exchange and guarantee ticket of the ticket g.num_ticket_document of g.date_document: its
// lines without any price (designation, or the reference of an unknown article), under the title
// of "LIBCADGAR1"/"LIBCADGAR2" or the default one; no totals, no key line, print counter
// unchanged. With switch 160, the graphic form (ticket_echange_graphique). A failure shows
// balloon "3", ends the receipt and reopens the journal.
void imprime_ticket_echange();
// The graphic exchange ticket (set by the program's wiring); until set, nothing is printed.
std::function<void()>& ticket_echange_graphique();
inline constexpr const char* nom_index_factures = "W_Ind943.WDO";
// Rebuilds the monthly journal index "W_Ind943.WDO" from the whole sales journal under the
// index's lock: record 1 "#INIT#" + mm-dd-yyyy, the number of months and 0; then one record per
// month ("mm-yyyy", first and last line dated in it) in the order the months first occur. A
// failure is told by a balloon and keeps the previous record 1.
void reconstruit_index_factures();
// The journal lines to read for the period g.debut_periode_index .. g.fin_periode_index (both
// left as their last seven characters) into g.bornes_periode: 1 and `nb_lignes` unless the index
// (g.index_factures on) holds the start month (its first line) or the end month (its last
// line). The index's last month and the current month end at `nb_lignes`.
void bornes_factures_mois(long nb_lignes);
// ---- What the text and graphic documents share ----

// True for a line of the ticket g.num_ticket_document of g.date_document.
bool ligne_du_ticket(const enr_journal_ventes& l);
// The first and last lines of that ticket in the open journal ({0, 0} when absent), searched
// from line 1 with `depuis_le_debut` (a sub-ticket's own pair), else from cherche_debut_ticket.
// Sets g.nb_lignes_journal and g.ligne_debut_ticket.
std::pair<long, long> lignes_du_ticket(bool depuis_le_debut);
// The balloon of a ticket the journal does not hold.
void signale_ticket_absent();

// A ticket put on a customer's account ("CRE") or settling it ("RCR"), from its total line: its
// receipts name the customer and give the account's balance whatever switches 39 and 152 say,
// since the receipt is the customer's record of the debt.
bool sur_compte_client(const enr_journal_ventes& total);

// The table of a ticket as every receipt prints it, from its designation ("#N" + the table on 3
// characters + the covers): the table designation itself or the total line's details, which
// carry it. `presente` when "#N" is followed by a table number; `imprimee` when the receipt
// prints its table line: the ticket has a table, or switch 15 is on and `vide_avec_switch` (the
// receipt of the ticket just validated prints blanks then).
struct TableTicket {
  bool presente = false;
  bool imprimee = false;
  std::string table;     // the 3 characters after "#N"
  std::string couverts;  // the 3 characters after the table, untrimmed
};
TableTicket table_du_ticket(const std::string& texte, bool vide_avec_switch = false);

// The name a receipt prints for a sale line of article `reference` whose name column holds
// `nom_ligne` (the 20 characters the journal keeps): the article's whole designation, trimmed,
// when the article file still holds that reference and the designation's first 20 characters
// are the line's; otherwise the line's own name, trimmed (an article deleted or renamed since:
// a reprint prints what was sold). The key index's look-up state (g.article_trouve,
// g.fiche_index, g.position_cle) is left as it was.
std::string nom_article_ligne(const std::string& reference, const std::string& nom_ligne);
// The 32-column lines of a sale line `w` whose first 20 columns are the name column: `w` as it
// stands when `nom` fits there; otherwise `nom` cut to 32 on a line of its own, then
// `w` with its name column blank, so that the amounts stay in their columns.
std::vector<std::string> lignes_avec_nom(const std::string& w, const std::string& nom);

// The texts of the `balise` segments ("~A~", "~P~") of a line's extension text, in order; with
// `marque`, a leading "?", character, "?" is dropped. A segment without its closing "~" runs to
// the end of the text.
std::vector<std::string> segments_texte(const std::string& texte, const std::string& balise, bool marque);
// True for a blank detail and for those an exchange ticket leaves out, the amounts:
// "(Montant: ", "(Remise : ", "(Soit   : " after the leading blanks.
bool detail_de_prix(const std::string& detail);
// The number after `balise` in `texte` ("~X=RDM~20.00~") and the one after the next
// `separateur` ("~X=PTS~120/8~" with "/").
struct DeuxNombres {
  bool present = false;
  double premier = 0;
  double second = 0;
};
DeuxNombres lit_balise(const std::string& texte, const std::string& balise, const std::string& separateur);
// Raises by one the print counter of the extension record of journal line n, under the
// journal's lock (the pair open on channels 8 and 118), seal untouched; the record as written
// into `apres`. False when the lock or the write failed.
bool leve_compteur_impressions(long n, enr_journal_ventes_ext* apres = nullptr);
// Writes g.num_facture (a Single at offset 82) into journal line n under the journal's lock;
// the seal leaves that field out, so it stays valid. False when the lock or the write failed.
bool ecrit_numero_facture(long n);

// From g.nb_lignes_journal and the named ticket: the line from which its lines are searched,
// into g.ligne_debut_ticket (1 when the ticket is not found). Reads the open journal.
void cherche_debut_ticket();

}  // namespace GES_FACT
