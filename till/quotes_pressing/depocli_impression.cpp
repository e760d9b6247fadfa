// "Imprime" of `depocli`: the A4 deposit slip of the ticked rows for the depositor to sign, or,
// with the document "Etiquettes codes barres", their barcode labels on the sheets of label
// format slot 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/articles/depocc.h"
#include "common/articles/format_etiquettes.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/CBEAN13.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/carte_badge.h"
#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "till/quotes_pressing/depocli.h"
#include "till/quotes_pressing/depocli_fiches.h"

namespace {

namespace fe = format_etiquettes;

// The slip's rows run between these two heights. The totals are printed 50 under the lower one, at
// 13550, so a move of the bottom moves them too.
constexpr double kHautTableauDepocli = 4500;
constexpr double kBasTableauDepocli = 13500;

// The slip's columns: start, title, grid column printed, alignment (0 left, 1 right, 2 centre).
struct ColonneBordereauDepocli {
  // `colonne` is a column of the grid g1. The slip's own columns are numbered by their place in
  // the table below, from 1.
  int x;
  const char* titre;
  int colonne;
  int alignement;
};
// Grid column 2 is not printed, so slip and grid numbers differ at places: slip column 2 takes
// grid column 1, while slip column 3 takes grid column 3. A column added or moved here shifts the
// numbers used for the totals and kColonnePrixVenteDepocli.
constexpr std::array<ColonneBordereauDepocli, 8> kColonnesBordereauDepocli = {{
    {100, "Référence", 0, 0},
    {1800, "Désignation", 1, 0},
    {5200, "P.Achat", 3, 1},
    {6200, "Statut", 4, 1},
    {7200, "Date", 5, 2},
    {8100, "P.Vente", 6, 1},
    {9100, "Echeance", 7, 2},
    {10000, "Limite", 8, 1},
}};
constexpr int kFinLigneDepocli = 11000;
// Counted from 1, hence the tests on c + 1: the price sits at index 5 of the table.
constexpr int kColonnePrixVenteDepocli = 6;  // slip column of the sale price

// The cell's column, alignment, width and text go to IMP_LIST through globals, so all four are set
// again before the call. `colonne` is the slip column from 1, which also indexes the widths.
void cellule_bordereau_depocli(int colonne, int alignement, const std::string& texte) {
  g.imp_colonne = colonne;
  g.imp_alignement = alignement;
  g.imp_largeur_colonne = g.tab_imp_valeurs[static_cast<size_t>(colonne)];
  g.texte_travail = texte;
  IMP_LIST::imprime_cellule();
}

struct EtiquetteDepocli {
  std::string reference, designation, prix;
};

// Reads back the fixed layout built by entree_etiquette: characters 1-15 are the reference, 16 a
// bar, 17-56 the designation, 57 a bar, and the price runs from 58 to the end.
EtiquetteDepocli lit_entree_etiquette_depocli(const std::string& entree) {
  return {txt::left(entree, 15), txt::trim(txt::mid(entree, 17, 40)), txt::trim(txt::mid(entree, 58))};
}

// Stacks the label from its top left corner (x, y): quick code and price on one line, the
// designation under it, then the barcode. Each height is measured from the text just placed, so
// the barcode follows the font size.
void dessine_etiquette_depocli(const EtiquetteDepocli& e, const fe::Planche& planche, const std::string& police,
                             double taille, double x, double y) {
  print::Printer& p = print::current();
  // The barcode's digits leave the printer in their own font: each label sets the format's again.
  p.set_font_name(police);
  if (taille > 0) p.set_font_size(taille);
  p.set_font_bold(false);
  carte_badge::texte(depocc::code_rapide(e.reference), x + 20, y + 20);
  const std::string prix = e.prix + " " + g.devise_libelle;
  // The price ends 100 before the right edge: on a label 4000 wide, a price 500 wide starts at x +
  // 3400.
  carte_badge::texte(prix, x + planche.largeur - 100 - p.text_width(prix), y + 20);
  const double y_designation = y + 20 + p.text_height(prix);
  const std::string designation = carte_badge::raccourci(e.designation, planche.largeur - 100);
  carte_badge::texte(designation, x + 20, y_designation);
  // An EAN-13 has 13 digits, while the reference field is 15 characters wide, so the rest is cut
  // off.
  std::string code = txt::left(e.reference, 13);
  // The bars scale with the label: a height of 2000 gives 0.67 * 2000 - 100 = 1240, and a width of
  // 4000 gives 3600.
  CBEAN13::dessine_ean13(code, x + 20, y_designation + p.text_height(designation) + 20, 0.67 * planche.hauteur - 100,
                         0.9 * planche.largeur, 200);
}

}  // namespace

void depocli::imprime_bordereau() {
  // The fourth document of Combo3 is the labels, which have their own confirmation and printer, so
  // the choice is made before the slip asks anything.
  if (Combo3.list_index() == 3) {
    imprime_etiquettes();
    return;
  }
  boite_message::message("Confirmez l'impression du borderau pour les articles sélectionnés ?", 4);
  if (g.msg_reponse != 6) return;
  // -1 means no redirection, and the position is then not tried. `role` is true only when the
  // switch succeeded, and decides whether the invoice printer is selected again at the end.
  const bool role = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  // Taken once, so the number shown in Label4 and the one printed on the slip are the same moment.
  const std::string reference = depocli_fiches::reference_bordereau(dates::now());
  Label4.set_caption(reference);
  print::Printer& p = print::current();
  HOR_MES::imprime_entete_document();

  // The address of the ticked rows' one depositor; none when they mix depositors.
  p.set_font_name("Arial");
  p.set_font_size(12);
  if (const int32_t client = deposant_des_coches(); client > 0) {
    const enr_fiche f = GES_CLI::lit_fiche_client(client);
    TIROIR::imprime_a_position(5500, 2450, txt::trim(f.nom));
    TIROIR::imprime_a_position(5500, 2700, txt::trim(f.adresse_1));
    TIROIR::imprime_a_position(5500, 3050, txt::trim(f.adresse_2));
    TIROIR::imprime_a_position(5500, 3300, txt::trim(f.adresse_3));
  }
  p.set_font_bold(true);
  p.set_font_underline(true);
  TIROIR::imprime_a_position(100, 4000, Combo3.text() + " le : " + dates::today());
  const std::string numero = "N° : " + reference;
  // Measured in the bold 12-point font just set, so that the number ends on the table's right edge
  // at 11000.
  TIROIR::imprime_a_position(kFinLigneDepocli - p.text_width(numero), 4000, numero);
  p.set_font_bold(false);
  p.set_font_underline(false);

  set_mouse_pointer(ui::vbHourglass);
  // Without prices, the sale price loses its title, its cells and its total, but the column keeps
  // its place and the others do not move.
  const bool sans_prix = Check1.value() == ui::vbChecked;
  g.imp_nb_colonnes = static_cast<int>(kColonnesBordereauDepocli.size());
  g.imp_y_entete_colonnes = kHautTableauDepocli;
  g.imp_y_bas_page = kBasTableauDepocli;
  g.imp_sans_totaux = -1;
  // Entries 1 to 8 describe the columns as a position padded to 10 characters followed by the
  // title, and entry 9 closes the row at 11000. They must be filled before the headings are
  // printed.
  g.colonnes_impression[0] = "1";
  for (size_t c = 0; c < kColonnesBordereauDepocli.size(); ++c) {
    const bool vide = sans_prix && c + 1 == kColonnePrixVenteDepocli;
    g.colonnes_impression[c + 1] =
        txt::pad_right(std::to_string(kColonnesBordereauDepocli[c].x), 10) + (vide ? "" : kColonnesBordereauDepocli[c].titre);
  }
  g.colonnes_impression[kColonnesBordereauDepocli.size() + 1] = txt::pad_right(std::to_string(kFinLigneDepocli), 10) + "fin ligne";
  IMP_LIST::imprime_entetes_colonnes();
  // Row 0 holds the grid's titles. The rows printed are those marked "*", in the order the grid
  // shows them.
  for (int r = 1; r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, colonne_marque)) != "*") continue;
    for (size_t c = 0; c < kColonnesBordereauDepocli.size(); ++c) {
      const bool vide = sans_prix && c + 1 == kColonnePrixVenteDepocli;
      cellule_bordereau_depocli(static_cast<int>(c + 1), kColonnesBordereauDepocli[c].alignement,
                        vide ? std::string() : txt::trim(g1.text_matrix(r, kColonnesBordereauDepocli[c].colonne)));
    }
    IMP_LIST::saut_ligne_page();
  }
  // The line height is forced under the table, so the totals land at the same place whether one
  // row or many were printed.
  g.imp_y_ligne = kBasTableauDepocli + 50;
  cellule_bordereau_depocli(1, 1, g2.text_matrix(0, 1));
  cellule_bordereau_depocli(3, 1, g2.text_matrix(0, 3));
  if (!sans_prix) cellule_bordereau_depocli(kColonnePrixVenteDepocli, 1, g2.text_matrix(0, 6));
  TIROIR::imprime_a_position(100, 14500, "Date :   __ / __ / ____");
  TIROIR::imprime_a_position(7000, 14500, "Signature :");
  const bool imprime = p.end_doc();
  // The error text is copied before the invoice printer is selected again, and the message comes
  // last, once the globals and the pointer are restored.
  const std::string erreur = p.error();
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  set_mouse_pointer(ui::vbDefault);
  if (role) choix_printer::selectionne_imprimante_factures();
  if (!imprime)
    boite_message::message("Le bordereau n'a pas pu être imprimé" + (erreur.empty() ? std::string(" !") : " : " + erreur));
}

void depocli::imprime_etiquettes() {
  boite_message::message("ON|Confirmez l'impression des etiquettes ?", 4);
  if (g.msg_reponse != 6) return;
  const bool role = g.imprimante_redir_3 != -1 && choix_printer::selectionne_position(g.imprimante_redir_3);
  set_mouse_pointer(ui::vbHourglass);
  print::Printer& p = print::current();
  // The sheet's measures, font and orientation come from one label slot. An empty font name or a
  // size of 0 leaves the printer's own setting.
  const fe::Planche planche = fe::planche_slot(fe::slot_articles);
  const std::string police = txt::trim(fe::texte_stocke(fe::slot_articles, fe::police).value_or(""));
  const double taille = fe::valeur(fe::slot_articles, fe::taille);
  const bool paysage = fe::paysage(fe::slot_articles);
  if (!police.empty()) p.set_font_name(police);
  if (taille > 0) p.set_font_size(taille);

  // List2 is the print queue, one entry per ticked row. It is emptied first, or the labels of an
  // earlier run would be printed again.
  List2.clear();
  for (int r = 1; r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, colonne_marque)) != "*") continue;
    List2.add_item(depocli_fiches::entree_etiquette(g1.text_matrix(r, 0), g1.text_matrix(r, 1), g1.text_matrix(r, 6)));
  }

  // Common way out once the printer may have been switched: a return below that skipped it would
  // leave the hourglass, the landscape setting or the label printer in force.
  auto fin = [&] {
    set_mouse_pointer(ui::vbDefault);
    p.set_orientation(print::Orientation::portrait);
    if (role) choix_printer::selectionne_imprimante_factures();
  };
  if (planche.lignes <= 0 || planche.colonnes <= 0) {
    boite_message::message(fe::message_sans_cellules);
    fin();
    return;
  }
  boite_message::message(
      "Entrez le nb d'étiquettes déja utilisées sur la planche (0 si planche neuve ou étiquetteuse) ?|0", 129);
  if (g.msg_reponse != 6) {
    fin();
    return;
  }
  // An answer that is no number counts as 0, and so does a negative one. A fraction is rounded:
  // 2.6 gives 3 used labels.
  const int utilisees = std::max(0, static_cast<int>(std::lround(txt::nombre_saisi(g.msg_texte).value_or(0))));
  const int nombre = List2.list_count();
  const fe::Disposition d = fe::dispose(nombre, utilisees, planche.lignes, planche.colonnes);
  size_t k = 0;
  // `k` runs on from page to page, so the places must come in page order: the inner loop stops at
  // the first one that belongs to another page.
  for (int page = 1; page <= d.pages && nombre > 0; ++page) {
    if (paysage) p.set_orientation(print::Orientation::landscape);
    if (page > 1) p.new_page();
    for (; k < d.places.size() && d.places[k].page == page; ++k)
      dessine_etiquette_depocli(lit_entree_etiquette_depocli(List2.list(static_cast<int>(k))), planche, police, taille,
                              planche.x(d.places[k].colonne), planche.y(d.places[k].ligne));
  }
  // With no ticked row nothing was drawn, and end_doc is not called at all.
  if (nombre > 0 && !p.end_doc())
    boite_message::message("Erreur d'impression des étiquettes code-barres !" +
                           (p.error().empty() ? std::string() : " " + p.error()));
  // One digit per list, an unselected list (-1) counting as 0: indexes 2, -1 and 3 are stored as
  // "203".
  const std::string choix = std::to_string(std::max(Combo1.list_index(), 0)) +
                            std::to_string(std::max(Combo2.list_index(), 0)) +
                            std::to_string(std::max(Combo3.list_index(), 0));
  if (!Module1::ecrit_reglage("EDITCBFOR", choix))
    boite_message::message("Les choix d'impression n'ont pas pu être enregistrés !");
  fin();
}
