// Unit IMP_LIST, the A4 list page engine: column band and frame, page header, one cell, line
// advance with page break, and the continuation pages of documents that print their own header
// on the first page. It prints on the current printer (print::current()) in twips, from the page
// state in the globals: the column table g.colonnes_impression and g.imp_* (number of columns
// 1 to 30, band top, list bottom, current line, line step, title size, totals flag, page number,
// current column, alignment, width limit), g.titre_etat and g.sous_titre_etat. Also the VAT rate
// merger of the day reports and the payment text of a journal line.
#pragma once

#include <string>

namespace print {
class Printer;
}

namespace IMP_LIST {

// Prints `texte` with its left edge at x, top at y (twips), on printer p.
void ecrit(print::Printer& p, double x, double y, const std::string& texte);
// The same, ending at x_fin.
void ecrit_jusqua(print::Printer& p, double x_fin, double y, const std::string& texte);

// Reads each column's left edge from characters 1-5 of entries 1 to n + 1, writes each width
// right-aligned into characters 6-10 (and g.tab_imp_valeurs), sets entry 0 to "1"; draws the
// frame, the 350-twip title band, the inner rules and, while g.imp_sans_totaux is 0, the four
// total boxes under the list; prints the titles centred in Arial at the title size (0 = 8);
// the current line becomes the band top + 450.
void imprime_entetes_colonnes();
// The header box with its shadow, the title (16 pt bold italic, cut to 9500 twips), the
// sub-title ("Edition du dd/mm/yyyy à hh:mm" when blank, unless g.imp_sous_titre_libre) and
// "Page N° 001"; leaves Arial 8.
void imprime_entete_page();
// g.texte_travail, trimmed and shortened from the right to the width limit less 22 (one character
// stays whole), in column g.imp_colonne at the current line: 0 left, 1 right, other values
// centred. A column outside 1..n prints nothing and leaves the text as it is.
void imprime_cellule();
// Adds the line step (0 = 250); past the list bottom less 200, a new page with the same
// orientation, its column band, the next page number and the page header.
void saut_ligne_page();
// Adds the line step (no default); while the line stays above the list bottom less 200, a light
// grey rule across it. Past that: "Suite page N° " and the next number under the list, the job
// ended, then a new job whose page starts with the supplier's name (g.fiche_fournisseur) and
// "Page N° " in Arial 11 and the column band at 300; the page number goes up. False, with the
// printer's error(), when the job could not be sent: nothing more is printed.
bool imprime_entete_suite();

// Rebuilds g.taux_regroupes / g.montants_regroupes / g.nb_taux_regroupes from the 20 family
// rates and g.tab_montants_list: each distinct rate once, in family order, with the summed
// amounts of its families (a rate whose families sold nothing carries 0).
void regroupe_taux_tva();

// The payment text of g.ligne_journal into g.espece_code: the 28 characters of its payment
// field as they are, or for "##FICA:" + n the trimmed text of payment-annex entry n (record
// n + 1); a number below 1 gives "". False, with "", when the annex could not be opened.
bool lit_texte_fica();

}  // namespace IMP_LIST
