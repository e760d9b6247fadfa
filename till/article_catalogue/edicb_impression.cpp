// "Imprime" of the barcode labels: the list on the label sheets of format slot 0, after the cells
// already used, on the label printer when one is chosen.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/carte_badge.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/article_catalogue/edicb.h"
#include "till/article_catalogue/etiquettes_codes.h"

namespace {

namespace fe = format_etiquettes;
namespace ec = etiquettes_codes;

// What stays the same for all the labels of one print, gathered once before the first is drawn.
// choix holds combo indexes, while taille is the size in points.
struct Impression {
  fe::Planche planche;
  std::string police;
  ec::Choix choix;
  double taille = 6;
  std::array<std::string, 20> familles;
};

// Draws one label with its top left corner at x, y: the two zones on the left, the price on the
// right, then the designation and the barcode below. Each position depends on text measured in the
// font in force, so font changes and measurements must keep their order.
void etiquette_edicb(const Impression& p, const ec::Etiquette& e, double x, double y) {
  const ec::Article a = ec::article(e.article, e.code);
  print::Printer& imp = print::current();
  // The barcode's digits leave the printer in Arial: each label sets the format's font again.
  imp.set_font_name(p.police);
  imp.set_font_size(p.taille);
  imp.set_font_bold(false);
  carte_badge::texte(ec::zone_1(p.choix.zone_1, a, p.familles), x + 20, y + 20);
  carte_badge::texte(ec::zone_2(p.choix.zone_2, a), x + 20, y + 150);
  imp.set_font_size(11);
  imp.set_font_bold(true);
  const std::string prix = ec::texte_prix(a);
  // Right-aligned 100 units inside the edge: on a label 3000 wide, a price 600 wide starts at x +
  // 2300. The width is only right once the 11-point bold font is set.
  carte_badge::texte(prix, x + p.planche.largeur - 100 - imp.text_width(prix), y + 20);
  // Measured before the font drops to 7 points, so that the designation starts below the taller
  // price.
  const double d = y + 20 + imp.text_height(prix);
  imp.set_font_bold(false);
  imp.set_font_size(7);
  const std::string designation = carte_badge::raccourci(a.designation, p.planche.largeur - 100);
  carte_badge::texte(designation, x + 20, d);
  const double b = d + imp.text_height(designation);
  std::string code = CBEAN13::code_etiquette(a.reference);
  CBEAN13::dessine_ean13(code, x + 20, b + 20, 0.67 * p.planche.hauteur - 100, 0.9 * p.planche.largeur, 200);
}

}  // namespace

// Prints the grid as it stands on screen, without needing it saved. The printer is chosen first,
// then the settings and labels are gathered, and the end restores the pointer, orientation and
// printer on each path that got past the confirmation.
void edicb::imprime_codes_barres() {
  boite_message::message("Confirmez l'impression des code-barres ?", 4);
  if (g.msg_reponse != 6) return;
  // Remembers whether the label printer was really selected, so that the invoice printer is put
  // back only in that case.
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  set_mouse_pointer(ui::vbHourglass);
  Impression p;
  // A combo without a selection gives -1; it is raised to 0 because each index is later saved as a
  // single digit.
  p.choix = {std::max(Combo1.list_index(), 0), std::max(Combo2.list_index(), 0), std::max(Combo3.list_index(), 0)};
  // Reads the number at the start of the entry: "10 points" gives 10.
  p.taille = txt::val(Combo3.text());
  p.familles = ec::libelles_familles();
  p.planche = fe::planche_slot(fe::slot_articles);
  // A landscape format ticks the box, but a portrait one does not untick it, so a choice made by
  // hand is kept.
  if (fe::paysage(fe::slot_articles)) Check1.set_value(ui::vbChecked);
  p.police = txt::trim(fe::texte_stocke(fe::slot_articles, fe::police).value_or(""));
  print::Printer& imp = print::current();
  imp.set_font_name(p.police);

  std::vector<ec::Ligne> lignes;
  for (int r = 1; r < g1.rows(); ++r) lignes.push_back({g1.text_matrix(r, 0), g1.text_matrix(r, 2)});
  const std::vector<ec::Etiquette> liste = ec::liste_travail(lignes);
  List2.clear();
  for (const ec::Etiquette& e : liste) {
    List2.add_item(e.code);
    List2.set_item_data(List2.list_count() - 1, e.article);
  }

  // A format without rows or columns has no cell to place a label in, so nothing is drawn; the
  // choices are still saved below.
  if (p.planche.lignes <= 0 || p.planche.colonnes <= 0) {
    boite_message::message(fe::message_sans_cellules);
  } else {
    boite_message::message(
        "Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0", 129);
    // Cancelling the question counts as a new sheet, with 0 cells used.
    const int utilisees = g.msg_reponse == 6 ? static_cast<int>(std::lround(txt::val(g.msg_texte))) : 0;
    const bool paysage = Check1.value() == ui::vbChecked;
    const fe::Disposition d =
        fe::dispose(static_cast<int>(liste.size()), utilisees, p.planche.lignes, p.planche.colonnes);
    // k runs on from page to page and indexes both d.places and liste, which must stay in the same
    // order.
    size_t k = 0;
    for (int page = 1; page <= d.pages && !liste.empty(); ++page) {
      if (paysage) imp.set_orientation(print::Orientation::landscape);
      if (page > 1) imp.new_page();
      for (; k < d.places.size() && d.places[k].page == page; ++k)
        etiquette_edicb(p, liste[k], p.planche.x(d.places[k].colonne), p.planche.y(d.places[k].ligne));
    }
    if (!imp.end_doc())
      boite_message::message("Erreur d'impression des étiquettes code-barres !" +
                             (imp.error().empty() ? std::string() : " " + imp.error()));
  }
  if (!ec::ecrit_choix(p.choix)) boite_message::message("Les choix d'impression n'ont pas pu être enregistrés !");
  set_mouse_pointer(ui::vbDefault);
  // Reset while the label printer is still selected, before the switch back, so that landscape
  // does not carry over to a later print.
  imp.set_orientation(print::Orientation::portrait);
  if (role) choix_printer::selectionne_imprimante_factures();
}
