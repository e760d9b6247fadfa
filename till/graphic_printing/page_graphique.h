// What the graphic documents share to place their texts: the current page printer, a text at
// X on the line g.y_graphique, a text ending at X, a rule.
#pragma once

#include <string>

namespace print {
class Printer;
}

namespace ticketgraf::page {

print::Printer& imprimante();
// Makes the "IMP_DEF_FACT" printer current when that role has one.
void rend_courante_imprimante_tickets();
// The text with its top left at (x, g.y_graphique), staying on the line.
void texte_a(double x, const std::string& texte);
// The text ending at X fin (its left edge at fin minus its measured width).
void texte_fin(double fin, const std::string& texte);
// The text centred on X 2150.
void texte_centre(const std::string& texte);
// A line from (x1, g.y_graphique) to (x2, g.y_graphique).
void regle(double x1 = 300, double x2 = 4000);
// Font size and bold of the current printer.
void taille(double points);
void gras(bool actif);
// The text shortened from its end until its measured width is at most `largeur`.
std::string coupe_a_largeur(std::string texte, double largeur);
// The current printer's Y rounded to whole twips.
int32_t y_imprimante();

}  // namespace ticketgraf::page
