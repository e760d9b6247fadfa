// The inventory on paper and in a file: its lines in file order through the A4 list engine, the
// family recap on a page of its own; the grid and the recap as a delimited text through the
// export file chooser.
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/Form7.h"
#include "common/dialogs/editxt.h"
#include "common/dialogs/format_export.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "settings/commun/quarn100.h"
#include "settings/stock/form19.h"

namespace {

// Heights and widths in the list engine's page units, the same as the column positions passed to
// pose_colonnes. The recap gets its own lower limit because it is a short table, while the article
// lines run down to 14500.
constexpr double kHautTableImpInv = 950;
constexpr double kBasLignesImpInv = 14500;
constexpr double kBasRecapImpInv = 8000;
constexpr double kDroiteImpInv = 11000;

// Entries 1 to n + 1 of the list engine's column table, entry 0 set to "1".
void pose_colonnes(const std::vector<std::string>& colonnes, double bas) {
  // In the lists passed here each column entry is a horizontal position padded to ten characters,
  // followed by the title.
  g.colonnes_impression[0] = "1" + std::string(19, ' ');
  for (size_t c = 0; c < colonnes.size(); ++c) g.colonnes_impression[c + 1] = colonnes[c];
  // The last entry, "fin ligne", only gives the right edge of the last column, so it is not
  // counted: the 8 entries of the article list make 7 columns, and the 10 of the recap make 9. The
  // rows given to imprime_rangee must have that many cells.
  g.imp_nb_colonnes = static_cast<int>(colonnes.size()) - 1;
  g.imp_y_entete_colonnes = kHautTableImpInv;
  g.imp_y_bas_page = bas;
  g.imp_sans_totaux = -1;
  IMP_LIST::imprime_entetes_colonnes();
}

// One row of cells: text and alignment (0 left, 1 right, 2 centred), then its rule.
void imprime_rangee(print::Printer& p, const std::vector<std::pair<std::string, int>>& cellules) {
  for (size_t c = 0; c < cellules.size(); ++c) {
    // The engine takes a cell through globals, so all four must be set before each
    // imprime_cellule. Its columns count from 1 because entry 0 of the table is reserved, hence
    // cell c goes to column c + 1.
    g.imp_colonne = static_cast<int>(c) + 1;
    g.imp_alignement = cellules[c].second;
    g.imp_largeur_colonne = g.tab_imp_valeurs[c + 1];
    g.texte_travail = cellules[c].first;
    IMP_LIST::imprime_cellule();
  }
  p.line(100, g.imp_y_ligne + 200, kDroiteImpInv, g.imp_y_ligne + 200, 1);
  IMP_LIST::saut_ligne_page();
}

// The test is on the number, not on its text: an exact zero prints as an empty cell, while a tiny
// non-zero value still shows its formatted text.
std::string vide_si_zero(double x, const std::string& texte) { return x == 0 ? std::string() : texte; }

// One field of the export. Without quotes, a text holding the separator or a double quote is
// quoted all the same, its quotes doubled, so that the file reads back as written.
std::string champ_inventaire(const format_export::Format& f, const std::string& v) {
  // With ";" as separator and no quote character set, the value a;b"c goes out as "a;b""c"; and a
  // value holding neither character takes the ordinary path below.
  if (f.guillemet.empty() && (v.find(f.separateur) != std::string::npos || v.find('"') != std::string::npos))
    return "\"" + txt::replace(v, "\"", "\"\"") + "\"" + f.separateur;
  return format_export::champ(f, v);
}

}  // namespace

void form19::imprime_inventaire() {
  boite_message::message(
      "Validez ou modifier le nom de l'impression ou cliquez sur 'Annuler' pour stopper l'impression ?|" + caption(), 1129);
  // The name can be edited in the message box and comes back in g.msg_texte. Any answer but 6, or
  // a name left blank, ends here before anything is saved or printed.
  if (g.msg_reponse != 6) return;
  const std::string titre = txt::trim(g.msg_texte);
  if (titre.empty()) return;
  // The article lines below are read from the inventory file and not from the grid, so the grid
  // has to be saved first; if that fails, nothing is printed.
  if (!sauve_tableau()) return;
  // The family recap follows the counts as typed, not as they stood when the screen opened.
  valorisation();
  // True only if a redirection is set and its printer could be selected. The current printer is
  // fetched after this, and the flag decides whether the former choice is restored at the end.
  const bool a4 = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  print::Printer& p = print::current();
  const int dec = CAISSE::decimales_format(g.format_montant);

  g.titre_etat = titre;
  g.sous_titre_etat.clear();
  pose_colonnes({"100       Code Article", "1800      Désignation", "6500      Famille",
                 "7200      " + txt::left(g.libelle_taxe, 3), "8200      Prix Achat", "9200      Quantité",
                 "10000     Montant", "11000     fin ligne"},
                kBasLignesImpInv);
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();
  recfile::File& inv = quarn100::fichier_inventaire();
  // Record 1 is the header and holds the number of lines, so line k sits in record k + 1.
  const long n = std::max<long>(0, enr_article::decode(inv.read(1)).nb_fiches);
  for (long k = 1; k <= n; ++k) {
    const enr_article l = enr_article::decode(inv.read(k + 1));
    const std::string famille = txt::trim(l.code_famille);
    // A family is a single letter from A to T: "C" gives index 2 in the rate table. Empty, longer
    // or out-of-range codes leave the rate cell blank instead of reading outside the table.
    const int f = famille.size() == 1 ? famille[0] - 'A' : -1;
    const std::string taux = f >= 0 && f < 20 ? money::text(g.tab_taux_tva[f], 2) + " %" : "";
    const double montant = l.stock * l.prix_achat;
    imprime_rangee(p, {{txt::trim(l.reference), 0},
                       {txt::trim(l.designation), 0},
                       {famille, 2},
                       {taux, 1},
                       {vide_si_zero(l.prix_achat, money::text(l.prix_achat, dec)), 1},
                       {vide_si_zero(l.stock, money::text(l.stock, 2)), 1},
                       {vide_si_zero(montant, money::text(montant, dec)), 1}});
  }
  p.new_page();
  IMP_LIST::imprime_entete_page();
  std::vector<std::string> recap = {"100       Code", "01000     Famille", "04000     Taux", "05000     Nb",
                                    "05800     Valeur"};
  const char* const places[] = {"07000     ", "08000     ", "09000     ", "10000     "};
  // The titles of columns 5 to 8 come from row 0 of the recap grid, because they depend on the VAT
  // rates in use; the first five are fixed.
  for (int c = 5; c <= 8; ++c) recap.push_back(places[c - 5] + txt::trim(g2.text_matrix(0, c)));
  recap.push_back("11000     fin ligne");
  pose_colonnes(recap, kBasRecapImpInv);
  // The recap restarts its page number at 1, as it is a table of its own with its own columns.
  g.imp_num_page = 1;
  for (int r = 1; r <= rang_total; ++r) {
    std::vector<std::pair<std::string, int>> cellules;
    for (int c = 0; c <= 8; ++c) {
      // A negative cell alignment means that none was set for the cell, so the column's alignment
      // applies. The grid constants are then turned into the 0, 1, 2 codes of imprime_rangee,
      // anything unknown becoming left.
      const int a = g2.cell_alignment(r, c) >= 0 ? g2.cell_alignment(r, c) : g2.col_alignment(c);
      cellules.push_back({g2.text_matrix(r, c), a == ui::flexAlignRightCenter    ? 1
                                                : a == ui::flexAlignCenterCenter ? 2
                                                                                 : 0});
    }
    imprime_rangee(p, cellules);
  }
  const bool imprime = p.end_doc();
  // The error text is copied before another printer is selected, and the engine's globals are
  // reset before the failure return, so a failed print leaves the same state as a successful one.
  const std::string erreur = p.error();
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  if (a4) choix_printer::selectionne_imprimante_factures();
  if (!imprime) {
    boite_message::message(erreur.empty() ? "L'impression de l'inventaire a échoué." : erreur);
    return;
  }
  // The date of the last print, once the print was sent.
  enr_article tete = enr_article::decode(inv.read(1));
  // The field is padded to 101 characters so that the date has its place even in a header whose
  // text is shorter.
  tete.zone_infos = txt::pad_right(tete.zone_infos, 101);
  ecrit_sous_champ(tete.zone_infos, sommaire_inventaire::imprime_le, dates::today());
  if (!tete.write(inv, 1) || !inv.flush())
    boite_message::message("L'inventaire est imprimé, mais sa date d'impression n'a pas pu être enregistrée : " +
                           inv.error());
}

void form19::export_inventaire() {
  g.format_export_ref = "EXP_INV_TAI";
  g.titre_dialogue = "Export_Stock.txt";
  ui::the<Form7>().show_modal();
  // The chooser hands the path back in g.msg_texte; a blank one means that no file was chosen.
  const std::string chemin = txt::trim(g.msg_texte);
  if (chemin.empty()) return;
  valorisation();
  const format_export::Format format = format_export::lit(g.format_export_ref);
  std::string texte;
  // Both helpers append to the same text in memory, and the file is written once at the end. A
  // line is converted to cp1252 after its fields are joined, and every field, the last included,
  // is followed by the separator.
  auto ligne = [&](const std::vector<std::string>& champs) {
    std::string l;
    for (const std::string& c : champs) l += champ_inventaire(format, c);
    texte += cp1252::encode(l) + "\r\n";
  };
  auto rangee = [&](const ui::Grid& grille, int r, int colonnes, bool titres) {
    std::vector<std::string> v;
    for (int c = 0; c < colonnes; ++c) v.push_back(titres ? txt::trim(grille.text_matrix(r, c)) : grille.text_matrix(r, c));
    ligne(v);
  };
  if (format.titres) rangee(g1, 0, 6, true);
  // Grid rows without a reference are left out. The cells are read from the grid itself, so counts
  // typed but not yet saved are exported too.
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, col_ref)).empty()) rangee(g1, r, 6, false);
  // This spacer bypasses the field formatting, so it carries neither separators nor quotes.
  texte += " \r\n";
  ligne(std::vector<std::string>(6, "---"));
  texte += " \r\n";
  if (format.titres) rangee(g2, 0, 8, true);
  for (int r = 1; r <= rang_total; ++r) rangee(g2, r, 8, false);
  if (!sys::write_file_synced(chemin, texte)) {
    boite_message::message("Mauvais repertoire ou nom de fichier, export impossible !", 0);
    return;
  }
  // The path is passed to the text viewer through the same global that held the suggested file
  // name above.
  g.titre_dialogue = chemin;
  ui::the<editxt>().show_modal();
}
