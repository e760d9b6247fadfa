// Unit Module2222: the output of every kitchen ticket. When one of the three kitchen printer
// roles (IMP_CUIS_AUT, IMP_CUI2_AUT, IMP_CUI3_AUT) names an installed printer, kitchen tickets
// are pages on those printers, laid out by per-post record 214; otherwise they go as text to
// the one serial kitchen printer (icc.MSCuisine) set up in "w_imprc5.wdo" of the program
// folder. Calling order: ouvre_imprimante_cuisine, then imprime_ligne_cuisine (or
// envoie_ligne_cuisine_brute on the raw path) for each line, then termine_impression_cuisine.
// Nothing is told to the cashier here: a missing port or printer gives no output.
#pragma once

#include <string>

namespace Module2222 {

// What a kitchen ticket that did not print says.
inline constexpr const char* erreur_imprimante_cuisine = "Erreur sur l'imprimante cuisine !";

// Kitchen printers as the callers name them: " " (1), "IP2" (2) and "IP3" (3).
inline constexpr const char* cuisine_1 = " ";

// True when at least one kitchen role names an installed printer: every operation below then
// takes the page path.
bool imprime_par_windows();

// Name of kitchen printer k (1 to 3): the 20 characters of parameter 2379 + k followed by the
// first 10 of parameter 2382 + k, trailing blanks removed.
std::string nom_imprimante_cuisine(int k);

// Begins a kitchen print on that printer. Page path: the printer's role is made current when
// it names an installed printer (else the current printer stays and printer 1's name is used),
// record 214 is read (written "#I#8  :  1:1" first when it lacks "#I#") and kept in
// g.format_bon_cuisine. In the normal layout the header fields (g.tab_libelles_stat 1 number,
// 2 table, 3 server, 4 covers) are cleared, then taken out of the lines 1 to g.compteur_travail
// of g.colonnes_impression, whose header lines are emptied, and the graphic header is printed
// unless switch 197 is on. Raw path, whatever the identifier: "w_imprc5.wdo" is read anew and
// the port opened with its settings and sent its initialisation sequence.
void ouvre_imprimante_cuisine(const std::string& identifiant);

// Prints g.texte_travail as one ticket line; on the page path a text whose first 20 characters
// are "-" is a rule 4000 twips long.
void imprime_ligne_cuisine();

// Raw path: converts `ligne` in place by the accent mode (1 plain letters; 2 the printer's own
// code page, `ligne` then holding the bytes sent) and sends it, as Windows-1252 for the rest,
// followed by a line feed. Nothing is sent while the port is closed. False when nothing went
// out: the port is closed or the write failed.
bool envoie_ligne_cuisine_brute(std::string& ligne);

// Raw path: the left margin of the serial kitchen printer (record 19 of "w_imprc5.wdo"), as read
// by the last opening.
int marge_cuisine();

// Raw path: bytes sent as they are (no conversion, no line feed); false when the port is
// closed or the write fails.
bool envoie_octets_cuisine(const std::string& octets);

// Page path: the closing "." lines of record 214, the end of the document and the invoice
// printer current again. Raw path: the line feeds and the cut, then the port closed. False
// when the page printer could not print the document, or when a set-up port did not open or
// a write to it failed since the opening (a port never set up is not a failure).
bool termine_impression_cuisine();

}  // namespace Module2222
