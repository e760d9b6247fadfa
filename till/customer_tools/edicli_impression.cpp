/*
 * Prints lists and labels of customers on the current page printer. The two lists share one path:
 * debut_liste_edicli loads the list engine's settings into the global g and prints the headers,
 * cellule_edicli hands over one cell at a time through g, IMP_LIST::saut_ligne_page moves to the
 * next line, and fin_liste_edicli ends the document and resets the settings. The labels bypass the
 * engine and place their text directly from the sheet format. Customers come as record numbers and
 * are read from the file one by one while printing.
 */
#include "till/customer_tools/edicli_impression.h"

#include "common/articles/format_etiquettes.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/IMP_LIST.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/customer_file/cartes_clients.h"

namespace edicli_impression {

namespace {

namespace fe = format_etiquettes;

constexpr double kHautEnteteEdicli = 950;
constexpr double kBasPageEdicli = 14500;

// The list engine set up for `colonnes` (the column rows, the right edge last), the column band
// and the first page header.
void debut_liste_edicli(const std::vector<const char*>& colonnes, const std::string& titre) {
  // The last entry of colonnes marks the right edge and is no column: the six entries of the
  // address listing give five columns.
  g.imp_nb_colonnes = static_cast<int>(colonnes.size()) - 1;
  g.imp_y_entete_colonnes = kHautEnteteEdicli;
  g.imp_y_bas_page = kBasPageEdicli;
  g.imp_sans_totaux = -1;
  // The engine's table counts from 1, so colonnes[0] goes to slot 1 and the right edge to slot
  // imp_nb_colonnes + 1.
  for (size_t i = 0; i < colonnes.size(); ++i) g.colonnes_impression[i + 1] = colonnes[i];
  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = titre;
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();
}

// Counts columns from 1. The engine takes its arguments from g, so all four fields are set again
// for a cell; the line does not advance until the caller asks for it.
void cellule_edicli(int colonne, const std::string& texte, int alignement = 0) {
  g.imp_colonne = colonne;
  g.imp_alignement = alignement;
  g.imp_largeur_colonne = g.tab_imp_valeurs[colonne];
  g.texte_travail = texte;
  IMP_LIST::imprime_cellule();
}

// The result of end_doc is kept first, so the settings are reset even when the printer refuses the
// document.
bool fin_liste_edicli() {
  const bool ok = print::current().end_doc();
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  return ok;
}

void texte_edicli(double x, double y, const std::string& texte) {
  print::Printer& p = print::current();
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(texte);
}

}  // namespace

std::vector<std::string> lignes_note(const std::string& bloc_notes) {
  std::string t = txt::trim(bloc_notes);
  while (t.ends_with("\r\n")) t.resize(t.size() - 2);
  // One line break is put back so that the last line is cut like the others: "A", CR LF, "B" gives
  // "A" and "B". Blank lines inside the note are kept, and an empty note gives one empty line.
  t += "\r\n";
  std::vector<std::string> lignes;
  for (size_t debut = 0, fin; (fin = t.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(t.substr(debut, fin - debut));
  return lignes;
}

bool imprime_listing(const std::vector<int32_t>& clients, bool numeros) {
  // The printer must be chosen before debut_liste_edicli, which already prints headers. The flag
  // remembers whether a switch took place, so that the invoice printer is selected again at the
  // end just in that case.
  const bool autre_imprimante = choix_printer::selectionne_position(g.imprimante_redir_2);
  debut_liste_edicli({"100       Nom Client", "3000      Adresse", "6000      Code + Ville", "8500      Téléphone",
                      numeros ? "10000     N° Carte" : "10000     Catégorie", "11000     fin ligne"},
                     "Liste des ADRESSES");
  for (int32_t n : clients) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    cellule_edicli(1, f.nom);
    cellule_edicli(2, txt::rtrim(f.adresse_1) + " " + txt::rtrim(f.adresse_2));
    cellule_edicli(3, f.adresse_3);
    cellule_edicli(4, f.telephone);
    if (numeros) cellule_edicli(5, txt::zeros(n, 5), 2);
    else cellule_edicli(5, f.categorie);
    IMP_LIST::saut_ligne_page();
  }
  const bool ok = fin_liste_edicli();
  if (autre_imprimante) choix_printer::selectionne_imprimante_factures();
  return ok;
}

bool imprime_liste_notes(const std::vector<int32_t>& clients) {
  debut_liste_edicli({"100       Nom Client", "11000     fin ligne"}, "Liste des ADRESSES avec Notes");
  for (int32_t n : clients) {
    const enr_fiche f = GES_CLI::lit_fiche_client(n);
    // Needed because lignes_note returns one empty line for an empty note, which would print a
    // lone ">" under the name.
    if (txt::trim(f.bloc_notes).empty()) continue;
    cellule_edicli(1, txt::trim(f.nom) + " " + txt::trim(f.adresse_1) + " " + txt::trim(f.adresse_2) + " " +
                          txt::trim(f.adresse_3) + " (" + txt::trim(f.telephone) + ")");
    IMP_LIST::saut_ligne_page();
    for (const std::string& l : lignes_note(f.bloc_notes)) {
      cellule_edicli(1, "  >  " + l);
      IMP_LIST::saut_ligne_page();
    }
    print::current().line(100, g.imp_y_ligne - 20, 11000, g.imp_y_ligne - 20);
  }
  return fin_liste_edicli();
}

bool format_etiquettes_complet() {
  const fe::Planche p = fe::planche_slot(fe::slot_adresses);
  return fe::texte_stocke(fe::slot_adresses, fe::taille).has_value() && p.lignes > 0 && p.colonnes > 0;
}

bool imprime_etiquettes(const std::vector<int32_t>& clients, int utilisees) {
  const fe::Planche p = fe::planche_slot(fe::slot_adresses);
  print::Printer& imp = print::current();
  imp.set_font_name(txt::trim(fe::texte_stocke(fe::slot_adresses, fe::police).value_or("")));
  imp.set_font_size(fe::valeur(fe::slot_adresses, fe::taille));
  // Five lines share a label cut in six steps: with a height of 1800 they start at 20, 320, 620,
  // 920 and 1220 from the top, leaving a margin below.
  const double pas = p.hauteur / 6;
  const cartes_clients::Disposition d =
      cartes_clients::dispose(static_cast<int>(clients.size()), utilisees, p.lignes, p.colonnes);
  int page = 1;
  // Place k belongs to clients[k], so the order of the labels is the order of the list.
  for (size_t k = 0; k < d.places.size(); ++k) {
    const cartes_clients::Place& c = d.places[k];
    // Sheets whose places were all used come out blank, as the sheets in the printer go.
    for (; page < c.page; ++page) imp.new_page();
    const enr_fiche f = GES_CLI::lit_fiche_client(clients[k]);
    const double x = p.x(c.colonne) + 20, y = p.y(c.ligne) + 20;
    const std::string lignes[] = {f.nom, f.adresse_1, f.adresse_2, f.adresse_3, f.zone_06};
    for (int m = 0; m < 5; ++m) texte_edicli(x, y + m * pas, txt::trim(lignes[m]));
  }
  return imp.end_doc();
}

}  // namespace edicli_impression
