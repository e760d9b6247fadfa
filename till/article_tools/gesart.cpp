/*
 * Prints a ticket text as whole pages, one document per copy: the text is split into fields, laid
 * out in bold from the top margin, and sent before the next copy starts.
 */
#include "till/article_tools/gesart.h"

#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/peripherals/logoimp.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"

namespace gesart {

namespace {

constexpr int kChampsBilletPage = 4;
constexpr double kMargeBilletPage = 567;  // 1 cm

bool imprime_page_billet(const std::vector<std::string>& champs) {
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_bold(true);
  p.set_font_size(14);
  p.set_current_y(kMargeBilletPage);
  for (const std::string& champ : champs) {
    p.set_current_x(kMargeBilletPage);
    p.print(txt::trim(champ));
  }
  p.set_font_bold(false);
  return p.end_doc();
}

}  // namespace

bool imprime_texte_libre() {
  std::string texte = g.texte_travail;
  const int copies = logoimp::copies_billet(texte);
  // Stays false when no printer is set for the role or it cannot be selected, and the invoice
  // printer is then not reselected.
  const bool role = g.imprimante_redir_8 != -1 && choix_printer::selectionne_position(g.imprimante_redir_8);
  bool ok = true;
  for (int k = 0; k < copies && ok; ++k) {
    // The four added bars and the resize give exactly four fields: "A|B" becomes A, B and two
    // empty ones.
    std::vector<std::string> champs = txt::split(logoimp::dates_billet(texte + "||||"), "|");
    champs.resize(kChampsBilletPage);
    ok = imprime_page_billet(champs);
  }
  if (role) choix_printer::selectionne_imprimante_factures();
  if (!ok) boite_message::message("Erreur d'impression de billet !");
  return ok;
}

}  // namespace gesart
