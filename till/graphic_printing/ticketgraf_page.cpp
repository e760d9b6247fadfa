/*
 * Places receipt-width text on the current page printer and prints the header and footer lines
 * that the tickets share. The page helpers draw at g.y_graphique without moving it; the procedures
 * built on them add the height of what they printed, so the next block starts below. A document
 * starts with imprime_entete_graphique, which opens the header file, and ends with
 * termine_document_graphique, which closes it; the footer reads that same file and must come
 * between the two.
 */
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/entete_document.h"
#include "common/framework/images_ressources.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "till/graphic_printing/page_graphique.h"
#include "till/graphic_printing/ticketgraf.h"

namespace ticketgraf {

namespace page {

print::Printer& imprimante() { return print::current(); }

void texte_a(double x, const std::string& texte) {
  print::Printer& p = imprimante();
  p.set_current_x(x);
  p.set_current_y(g.y_graphique);
  p.print(texte, false);
}

// The width is measured in the current font, so size and bold must be set first. A text 600 wide
// ending at 4000 starts at 3400.
void texte_fin(double fin, const std::string& texte) { texte_a(fin - imprimante().text_width(texte), texte); }

void texte_centre(const std::string& texte) { texte_a(centre - imprimante().text_width(texte) / 2, texte); }

void regle(double x1, double x2) { imprimante().line(x1, g.y_graphique, x2, g.y_graphique); }

void taille(double points) { imprimante().set_font_size(points); }

void gras(bool actif) { imprimante().set_font_bold(actif); }

// Measures again after each character removed; a width of zero or less ends with an empty text.
std::string coupe_a_largeur(std::string texte, double largeur) {
  while (!texte.empty() && imprimante().text_width(texte) > largeur) texte = txt::left(texte, txt::len(texte) - 1);
  return texte;
}

int32_t y_imprimante() { return static_cast<int32_t>(std::lround(imprimante().current_y())); }

void rend_courante_imprimante_tickets() {
  // -1 means that the role has no printer: the current one is then kept.
  if (g.imprimante_redir_1 != -1) choix_printer::selectionne_position(g.imprimante_redir_1);
}

}  // namespace page

namespace {

// This record is no text line: its size field only tells whether the logo is printed.
constexpr long kLogoGraphique = 25;

// Lines `premier` to `premier + 7` of the header file, each in its own font, centred, each
// lower by its own height; a blank line takes no room.
void imprime_lignes_entete(long premier) {
  // The header passes 2 and reads records 2 to 9, the footer passes 10 and reads records 10 to 17.
  recfile::File& f = GESENTE::fichier_entete_graphique();
  for (long r = premier; r < premier + 8; ++r) {
    etapes::etape([&] {
      const enr_entete_document e = enr_entete_document::read(f, r);
      const std::string texte = txt::trim(e.texte);
      if (texte.empty()) return;
      print::Printer& p = page::imprimante();
      // The whole font is set before the text is centred and its height taken, as both depend on
      // it.
      p.set_font_name(txt::trim(e.police));
      p.set_font_size(e.taille);
      p.set_font_bold(e.gras != 0);
      p.set_font_italic(e.italique != 0);
      p.set_font_underline(e.souligne != 0);
      page::texte_centre(texte);
      g.y_graphique += static_cast<int32_t>(std::lround(p.text_height(texte)));
    });
  }
}

}  // namespace

void imprime_ligne_graphique(const std::string& texte) {
  // Only the test is trimmed: leading spaces of a text that is not blank are printed.
  if (txt::trim(texte).empty()) return;
  page::texte_a(marge_gauche, texte);
  g.y_graphique += 220;
}

void trace_separateur() {
  g.y_graphique += 320;
  page::regle();
  g.y_graphique += 100;
}

void cumule_tva_ligne() { GES_FACT::cumule_tva_ligne_journal(); }

void imprime_entete_graphique() {
  etapes::etape([] {
    if (g.garde_imprimante != -1) page::rend_courante_imprimante_tickets();
  });
  g.garde_imprimante = 0;
  etapes::etape([] { GESENTE::ouvre_entete_graphique(); });
  g.y_graphique = 0;
  etapes::etape([] {
    if (enr_entete_document::read(GESENTE::fichier_entete_graphique(), kLogoGraphique).taille != 1.0f) return;
    const pic::Picture logo = images_ressources::image("plogo");
    if (logo.empty()) return;
    // A picture is laid out at 15 twips a pixel.
    const double largeur = logo.width() * 15.0, hauteur = logo.height() * 15.0;
    // A logo of 200 x 80 pixels is 3000 x 1200 twips: it starts at X 650 and, from Y 0, leaves the
    // next line at 1300.
    page::imprimante().paint_picture(logo, centre - largeur / 2, g.y_graphique);
    g.y_graphique = static_cast<int32_t>(std::lround(g.y_graphique + hauteur + 100));
  });
  imprime_lignes_entete(2);
  print::Printer& p = page::imprimante();
  // Removes the styles of the last header line; its font name and size stay until the caller sets
  // its own.
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
}

void imprime_pied_graphique() { imprime_lignes_entete(10); }

bool termine_document_graphique() {
  print::Printer& p = page::imprimante();
  // The result is kept aside so that the printer is selected again and the header file closed even
  // when sending failed.
  const bool envoye = ges_usb::termine_document_page(p);
  page::rend_courante_imprimante_tickets();
  GESENTE::fichier_entete_graphique().close();
  return envoye;
}

}  // namespace ticketgraf
