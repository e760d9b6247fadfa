/*
 * Turns a journal line number into an EAN-13 and draws it on the current printer.
 */
#include "till/graphic_printing/code_cle.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "platform/print/printer.h"

namespace ticketgraf::code_cle {

std::string code(long ligne) { return txt::left(g.prefixe_cb_2040, 4) + txt::zeros(ligne, 8); }

void dessine(long ligne) {
  std::string douze = code(ligne);
  // The completed code is picked up from g.texte_travail; when the calculation fails, nothing is
  // drawn.
  if (!CBEAN13::calcule_ean13(douze)) return;
  std::string treize = g.texte_travail;
  CBEAN13::dessine_ean13(treize, 800, print::current().current_y() + 300, 500, 2500, 0);
}

}  // namespace ticketgraf::code_cle
