/*
 * Draws one badge from top to bottom on the current printer, each position below the number
 * following from measured text heights. The header lines are read separately and passed in, so one
 * reading can serve several badges. Widths and heights are measured in the font set at that
 * moment, so each font change must come before the measuring that depends on it.
 */
#include "common/documents/carte_badge.h"

#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/entete_document.h"
#include "platform/print/printer.h"

namespace carte_badge {

// Gives an empty string when not even one character fits.
std::string raccourci(std::string s, double limite) {
  print::Printer& imp = print::current();
  while (!s.empty() && imp.text_width(s) > limite) s = txt::left(s, txt::len(s) - 1);
  return s;
}

void texte(const std::string& s, double x, double y) {
  print::Printer& imp = print::current();
  imp.set_current_x(x);
  imp.set_current_y(y);
  imp.print(s);
}

std::array<std::string, 4> entete() {
  std::array<std::string, 4> lignes;
  // The four strings are still empty here, so a closed store gives a badge without header text.
  if (!GESENTE::ouvre_entete_document()) return lignes;
  for (int k = 0; k < 4; ++k)
    lignes[static_cast<size_t>(k)] = txt::trim(enr_entete_document::read(GESENTE::fichier_entete_document(), k + 2).texte);
  return lignes;
}

void dessine(const Carte& c, double x, double y, const std::array<std::string, 4>& entete, const std::string& numero,
             const std::string& nom, std::string code) {
  print::Printer& imp = print::current();
  imp.set_font_name("Arial");
  // The first line 13 points bold at y - 250; the others 9 points, 220 then 200 twips apart.
  constexpr std::array<double, 4> hauts = {-250, -30, 170, 370};
  for (size_t k = 0; k < entete.size(); ++k) {
    imp.set_font_size(k == 0 ? 13 : 9);
    imp.set_font_bold(k == 0);
    texte(raccourci(entete[k], c.largeur - 500), x + 20, y + hauts[k]);
  }
  imp.set_font_size(9);
  imp.set_font_bold(false);
  texte(numero, x + c.largeur - 500 - imp.text_width(numero), y + 1800);
  // Measured while the number's 9 point font is still set; the name's size comes after.
  double h = y + 20 + imp.text_height(numero);
  imp.line(x - 20, h + 400, x + c.largeur, h + 400, 1);
  imp.set_font_size(c.taille_nom);
  const std::string court = raccourci(nom, c.largeur - 500);
  texte(court, x + 20, h + 450);
  // The code moves down by the height of the name, measured in the name's own size.
  h += imp.text_height(court);
  if (!code.empty()) CBEAN13::dessine_ean13(code, x + 20, h + 520, 1000, c.largeur_code, 200);
}

}  // namespace carte_badge
