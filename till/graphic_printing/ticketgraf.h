// Unit ticketgraf: receipt-width documents drawn on a page printer (the "IMP_DEF_FACT" role's,
// CUPS or PDF) instead of the receipt channel: the graphic sales ticket, its receipt-size
// invoice and the exchange ticket. Every text is placed by setting the printer's current X and
// Y in twips and printed without a line feed; g.y_graphique is the top of the next line, kept
// here. The body runs from X 300 (left margin) to X 4000 (right edge), centred on X 2150.
#pragma once

#include <string>

namespace ticketgraf {

inline constexpr int marge_gauche = 300;
inline constexpr int bord_droit = 4000;
inline constexpr int centre = 2150;

// ---- Page procedures ----

// Prints the text unchanged at (300, g.y_graphique), then 220 lower; a blank text prints
// nothing and takes no room.
void imprime_ligne_graphique(const std::string& texte);
// 320 lower, a rule from X 300 to X 4000 in the current pen, 100 lower.
void trace_separateur();
// Adds g.ligne_journal to the per-family amounts, g.montant_travail and the rates present with
// their bases and taxes.
void cumule_tva_ligne();
// Begins a page: the "IMP_DEF_FACT" printer current (unless g.garde_imprimante is -1, which
// is then put back to 0), the graphic header file open, g.y_graphique 0, the logo (record 25 of
// size exactly 1) and header lines 1 to 8 centred, each lower by its own height. Every step
// that fails is passed over.
void imprime_entete_graphique();
// Footer lines 1 to 8, as the header's lines.
void imprime_pied_graphique();
// Ends the document (sends it), makes the "IMP_DEF_FACT" printer current again and closes the
// header file. False when the printer did not send it, told by a balloon.
bool termine_document_graphique();

// ---- Documents ----

// Prints the ticket g.num_ticket_document of g.date_document from the sales journal (from the
// provisional pair when g.mode_sous_ticket is "#OLS#"), g.nb_exemplaires copies, each its own
// document; "#SIGFFA#" in g.texte_travail asks for the receipt-size invoice of g.fiche_facture
// (number g.num_facture) and is emptied. Only the ticket's own lines are printed. Each copy
// raises the print counter of the ticket's total line and, for an invoice, writes the invoice
// number into that line, both under the journal's lock with the seal untouched. The
// replacement label g.libelle_sans_detail prints on every copy and is cleared after the last.
// A ticket absent from the journal prints and writes nothing. The request is cleared at the
// end and the real journal pair is the open one again.
void imprime_ticket_graphique();

// The exchange and guarantee ticket of the ticket g.num_ticket_document of g.date_document:
// boxed title, date and number, every article with its reference, note lines and details but
// no amount, the operator, the footer and the key's barcode. Reads only; the request is
// cleared at the end.
void imprime_ticket_echange();

}  // namespace ticketgraf
