// "Imprimer" of the customer barcode cards: the credit-card sheet and the programmable labels.
#include <cmath>

#include "common/articles/format_etiquettes.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/carte_badge.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/customer_file/cartes_clients.h"
#include "till/customer_file/edicbcli.h"

namespace {

namespace cc = cartes_clients;
namespace fe = format_etiquettes;

// The credit-card sheet in twips: 18 cards of 63.5 x 46.6 mm.
fe::Planche planche_credit_impression() {
  // At 56.7 twips to the millimetre, a card 63.5 mm wide gives 3600.45 and one 46.6 mm high gives
  // 2642.22. The columns stand 2.5 mm (141.75) apart, while the rows touch.
  fe::Planche p;
  p.haut = 493.29;
  p.espacement_vertical = 0;
  p.hauteur = 2642.22;
  p.espacement_horizontal = 141.75;
  p.largeur = 3600.45;
  p.gauche = 408.24;
  p.lignes = 6;
  p.colonnes = 3;
  return p;
}

std::string numero_impression(const enr_fiche& f) { return "N°" + std::to_string(cc::numero_code(f.code)); }

}  // namespace

// Style 4 is a Yes/No box and 6 is its Yes; another answer leaves without saving or printing. The
// selection is saved first, whatever the print then does.
void edicbcli::imprime_selection() {
  boite_message::message("ON|Confirmez l'impression des cartes sélectionnées ?", 4);
  if (g.msg_reponse != 6) return;
  sauve_liste();
  if (format_credit()) imprime_credit();
  else imprime_cb_cli();
}

// Rebuilds List2 from List3 without the deleted cards, so the rows of the two lists need not
// match. The drawing takes the customer number from the item data; the text is only for display.
// Customer 42 shows as "00042" for credit cards, or as the name padded or cut to 15 characters
// plus ":42" for labels.
void edicbcli::prepare_liste(bool credit) {
  List2.clear();
  GES_CLI::nombre_clients();
  for (int i = 0; i < List3.list_count(); ++i) {
    const int32_t n = List3.item_data(i);
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    if (GES_CLI::fiche_supprimee(f)) continue;
    List2.add_item(credit ? txt::zeros(n, 5) : txt::left(txt::pad_right(f.nom, 15), 15) + ":" + std::to_string(n));
    List2.set_item_data(List2.list_count() - 1, n);
  }
}

int edicbcli::demande_utilisees() {
  boite_message::message(
      "Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0", 129);
  return static_cast<int>(std::lround(txt::val(g.msg_texte)));
}

namespace {

// Runs the pages of a print: each card of List2 in its cell, a new page between sheets, then the
// end of the document, whose failure is told.
template <class Dessin>
void imprime_pages(const ui::ListBox& liste, const fe::Planche& p, int utilisees, Dessin dessine) {
  print::Printer& imp = print::current();
  const cc::Disposition d = cc::dispose(liste.list_count(), utilisees, p.lignes, p.colonnes);
  // k indexes both d.places and the list, and carries over from one page to the next, so the
  // places must come in page order. With 18 places on page 1 and 2 on page 2, rows 0 to 17 are
  // drawn, then new_page, then rows 18 and 19.
  size_t k = 0;
  for (int page = 1; page <= d.pages; ++page) {
    if (page > 1) imp.new_page();
    for (; k < d.places.size() && d.places[k].page == page; ++k) {
      const cc::Place& c = d.places[k];
      dessine(liste.item_data(static_cast<int>(k)), p.x(c.colonne), p.y(c.ligne));
    }
  }
  if (!imp.end_doc())
    boite_message::message("Erreur d'impression des cartes clients !" +
                           (imp.error().empty() ? std::string() : " " + imp.error()));
}

}  // namespace

void edicbcli::imprime_credit() {
  // With -1 no selection is tried. The switch comes before print::current() so that fonts and
  // pages go to the chosen printer, and role remembers that it succeeded, since only then is the
  // invoice printer selected again at the end.
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  set_mouse_pointer(ui::vbHourglass);
  print::Printer& imp = print::current();
  imp.set_font_name("Arial");
  imp.set_font_size(12);
  prepare_liste(true);
  CBEAN13::init_planche_etiquettes();
  const int utilisees = demande_utilisees();
  const std::array<std::string, 4> lignes = carte_badge::entete();
  imprime_pages(List2, planche_credit_impression(), utilisees,
                [&](int32_t n, double x, double y) { carte_credit(n, x, y, lignes); });
  set_mouse_pointer(ui::vbDefault);
  if (role) choix_printer::selectionne_imprimante_factures();
}

void edicbcli::carte_credit(int32_t n, double x, double y, const std::array<std::string, 4>& entete) {
  const enr_fiche f = GES_CLI::lit_fiche_client(n);
  // The cell is already allotted by dispose, so a customer skipped here leaves a blank place on
  // the sheet and the next cards do not move up.
  if (txt::replace(f.code, " ", "") == "0000") return;
  // The stored code wins, cut to the 13 characters of an EAN-13; a blank one is replaced by a code
  // built from the customer's code.
  std::string code = txt::trim(cc::code_stocke(f)).empty() ? cc::code_construit(f.code) : txt::left(cc::code_stocke(f), 13);
  carte_badge::dessine({3600.45, 10, 2000}, x, y, entete, numero_impression(f), txt::trim(f.nom), code);
}

void edicbcli::imprime_cb_cli() {
  lit_format();
  const fe::Planche p = fe::planche_slot(fe::slot_articles);
  // A format without rows or columns has no cell: its pages would never end.
  if (p.lignes <= 0 || p.colonnes <= 0) {
    boite_message::message(fe::message_sans_cellules);
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  const std::string police = txt::trim(fe::texte_stocke(fe::slot_articles, fe::police).value_or(""));
  print::Printer& imp = print::current();
  imp.set_font_name(police);
  imp.set_font_size(fe::valeur(fe::slot_articles, fe::taille));
  prepare_liste(false);
  CBEAN13::init_planche_etiquettes();
  const int utilisees = demande_utilisees();
  imprime_pages(List2, p, utilisees, [&](int32_t n, double x, double y) { etiquette(n, x, y, p, police); });
  set_mouse_pointer(ui::vbDefault);
}

void edicbcli::etiquette(int32_t n, double x, double y, const fe::Planche& p, const std::string& police) {
  const enr_fiche f = GES_CLI::lit_fiche_client(n);
  print::Printer& imp = print::current();
  imp.set_font_name(police);
  imp.set_font_size(11);
  imp.set_font_bold(true);
  carte_badge::texte(" -", x + 20, y + 20);  // the mark before "-" carries nothing of the customer
  const std::string numero = numero_impression(f);
  // Right-aligned, 100 twips inside the label. The width depends on the current font, so bold 11
  // must be set before it is measured. On a label 3600 wide, a number 500 wide starts at x + 3000.
  carte_badge::texte(numero, x + p.largeur - 100 - imp.text_width(numero), y + 20);
  // The height is read while bold 11 is still set; after the change to size 7 the name would
  // overlap the number.
  double q = y + 20 + imp.text_height(numero);
  imp.set_font_bold(false);
  imp.set_font_size(7);
  const std::string nom = carte_badge::raccourci(txt::trim(f.nom), p.largeur - 100);
  carte_badge::texte(nom, x + 20, q);
  q += imp.text_height(nom);
  std::string code = cc::code_construit(f.code);
  CBEAN13::dessine_ean13(code, x + 20, q + 20, 0.67 * p.hauteur - 100, 0.9 * p.largeur, 200);
}
