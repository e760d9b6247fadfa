// The statement on screen printed as an A4 landscape list through the list engine, and as a
// 32-column account summary on the receipt printer. Both read the grid and the labels only.
#include <cmath>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/customer_accounts/comptcli.h"

namespace {

using boite_message::message;

constexpr double kHautListe = 950;
// A page is turned once the next row would start below 10400, that is this limit less 200. The
// totals line at 10800 therefore stays clear of the rows.
constexpr double kBasListe = 10600;
constexpr double kPasListe = 180;
constexpr double kDroiteListe = 15000;
constexpr double kYTotauxListe = 10800;

// List alignment of a cell: its own, then its column's, which wins.
int alignement_liste(const ui::Grid& g1, int r, int c) {
  int a = 0;
  const int cellule = ui::grid_horizontal(g1.cell_alignment(r, c));
  if (g1.cell_alignment(r, c) >= 0 && cellule != ui::vbLeftJustify) a = cellule == ui::vbCenter ? 2 : 1;
  const int colonne = ui::grid_horizontal(g1.col_alignment(c));
  if (g1.col_alignment(c) >= 0 && colonne != ui::vbLeftJustify) a = colonne == ui::vbCenter ? 2 : 1;
  return a;
}

// Prints at the current g.imp_y_ligne, which the caller must set beforehand, and takes its width
// from the values the list engine holds for that column.
void total_liste(int colonne, const std::string& texte) {
  g.imp_colonne = colonne;
  g.imp_alignement = 1;
  g.imp_largeur_colonne = g.tab_imp_valeurs[colonne];
  g.texte_travail = texte;
  IMP_LIST::imprime_cellule();
}

}  // namespace

void comptcli::imprimer_liste() {
  message("Confirmez l'impression du tableau ?", 4);
  // Any answer but 6 leaves here, before the printer, the pointer or the list engine's settings
  // have been touched.
  if (g.msg_reponse != 6) return;
  const bool autre_imprimante = g.imprimante_redir_2 != -1;
  if (autre_imprimante) choix_printer::selectionne_position(g.imprimante_redir_2);
  print::Printer& p = print::current();
  p.set_orientation(print::Orientation::landscape);
  set_mouse_pointer(ui::vbHourglass);

  // The view decides how g1 is read: nine columns for the account, four for the article recap. The
  // same flag chooses the totals at the end.
  const bool compte = Label10.caption() == "N";
  const int n = compte ? 9 : 4;
  g.imp_taille_police = 9;
  g.imp_sans_totaux = -1;
  g.imp_nb_colonnes = n;
  g.imp_y_entete_colonnes = kHautListe;
  g.imp_y_bas_page = kBasListe;
  // Stretches the grid's columns over the paper width. With a grid 10280 wide the scale is 15000 /
  // 10000 = 1.5, so a first column of 1200 takes 1800 and the second begins at 1900. The minimum
  // of 1 prevents a division by zero.
  const double echelle = kDroiteListe / std::max(1, g1.width() - 280);
  double x = 100;
  g.colonnes_impression[0] = "1";
  for (int c = 1; c <= n; ++c) {
    // Each entry holds the left edge on five digits, five blanks and the title, for example "00100
    // Date". Entries count from 1 and grid columns from 0, hence c - 1.
    g.colonnes_impression[c] = txt::zeros(std::lround(x), 5) + "     " + txt::trim(g1.text_matrix(0, c - 1));
    x += echelle * std::max(0, g1.col_width(c - 1));
  }
  // A closing entry after the last column: the shading of column c ends at the edge of column c +
  // 1, so the last one needs it too.
  g.colonnes_impression[n + 1] = "15000     fin ligne";

  IMP_LIST::imprime_entetes_colonnes();
  g.titre_etat = "Compte : " + Label9.caption();
  g.sous_titre_etat = " du " + Text1.text() + " au " + Text2.text();
  g.imp_num_page = 1;
  IMP_LIST::imprime_entete_page();

  for (int r = 1; r <= compte_client::lignes_maximum && r < g1.rows(); ++r) {
    // Column 3 is the text in the account view and the amount in the recap. A row blank there is
    // passed over, and the rows after it are still printed.
    if (txt::trim(g1.text_matrix(r, 3)).empty()) continue;
    for (int c = 1; c <= n; ++c) {
      g.imp_colonne = c;
      g.imp_alignement = alignement_liste(g1, r, c - 1);
      const ui::Colour fond = g1.cell_back_colour(r, c - 1);
      // Only a colour above 0 and other than white is painted. The box is drawn before the text of
      // its cell, which would otherwise be covered.
      if (fond > 0 && fond != ui::rgb(255, 255, 255))
        p.box(g.imp_x_colonnes[c] + 30, g.imp_y_ligne + 15, g.imp_x_colonnes[c + 1] - 45, g.imp_y_ligne + 145, fond,
              true);
      g.imp_largeur_colonne = g.tab_imp_valeurs[c];
      g.texte_travail = g1.text_matrix(r, c - 1);
      IMP_LIST::imprime_cellule();
    }
    g.imp_y_ligne += kPasListe;
    // The new page gets its column headings and page header before the next row. The rule between
    // rows is drawn only when the page goes on.
    if (g.imp_y_ligne > kBasListe - 200) {
      p.new_page();
      IMP_LIST::imprime_entetes_colonnes();
      ++g.imp_num_page;
      IMP_LIST::imprime_entete_page();
    } else {
      p.line(100, g.imp_y_ligne - 15, kDroiteListe, g.imp_y_ligne - 15, 1);
    }
  }

  g.imp_y_ligne = kYTotauxListe;
  if (compte) {
    total_liste(7, Label5.caption());
    total_liste(8, Label4.caption());
    total_liste(9, Label3.caption());
  } else {
    // The article recap's quantity and amount totals under its "Nb" and "Montant" columns.
    total_liste(3, Label4.caption());
    total_liste(4, Label3.caption());
  }

  // The outcome is read before the orientation and the printer are changed back, and reported
  // last, once the pointer and the engine's settings are restored.
  const bool imprime = p.end_doc();
  const std::string erreur = p.error();
  p.set_orientation(print::Orientation::portrait);
  set_mouse_pointer(ui::vbArrow);
  g.imp_taille_police = 0;
  g.imp_sans_totaux = 0;
  if (autre_imprimante) choix_printer::selectionne_imprimante_factures();
  if (!imprime) message(erreur.empty() ? "L'impression du tableau a échoué." : erreur);
}

// Expects g1 to hold the account view, since it reads the date, ticket, text, debit, credit and
// balance from columns 0, 1, 3, 6, 7 and 8.
void comptcli::recap_tick() {
  using compte_client::montant;
  message("Confirmez l'impression du compte client sur l'imprimante ticket ?", 4);
  if (g.msg_reponse != 6) return;
  const std::string marge(std::max<int>(0, g.marge_ticket), ' ');
  const std::string tirets(32, '-');
  auto ligne = [&](const std::string& t) { ges_usb::imprime_ligne(marge + t); };
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();

  ligne(tirets);
  ligne("Compte: " + Text1.text() + " au " + Text2.text());
  const enr_fiche& f = g.fiche_client;
  for (const std::string* t : {&f.nom, &f.adresse_1, &f.adresse_2, &f.adresse_3}) ligne(txt::pad_right(*t, 32));
  ligne(tirets);
  // Row 1 carries the opening balance, so the loop below starts at row 2. The sign is printed
  // apart from the absolute value: 22 characters of text, 1 of sign and 9 of amount fill the 32
  // columns.
  const double ouverture = txt::val(g1.text_matrix(1, 8));
  ligne(txt::pad_right(g1.text_matrix(1, 3), 22) + (ouverture >= 0 ? "+" : "-") +
        txt::pad_left(montant(std::fabs(ouverture)), 9));

  for (int r = 2; r <= compte_client::lignes_maximum && r < g1.rows(); ++r) {
    const std::string debit = g1.text_matrix(r, 6);
    const std::string credit = g1.text_matrix(r, 7);
    // Rows that move neither debit nor credit are left off the receipt.
    if (txt::val(debit) == 0 && txt::val(credit) == 0) continue;
    const std::string signe = txt::val(credit) != 0 ? "+" : "-";
    const std::string texte = g1.text_matrix(r, 3);
    const std::string date = txt::left(g1.text_matrix(r, 0), 5);
    // The kind of row is recognised by its wording in the grid, so these texts must match those
    // the statement writes. A row with neither wording prints its text without an amount.
    if (txt::instr(texte, "Total du ticket") > 0) {
      ligne(txt::pad_right(date + " Ticket " + g1.text_matrix(r, 1), 22) + signe + txt::pad_left(txt::trim(debit), 9));
    } else if (txt::instr(texte, "Règlement de crédit") > 0) {
      ligne(txt::pad_right(date + " Crédit : " + txt::mid(texte, 22) + "     ", 22) + signe +
            txt::pad_left(txt::trim(credit), 9));
    } else {
      ligne((date.empty() ? "" : date + " | ") + txt::trim(texte));
    }
  }

  ligne(tirets);
  // A balance of 0 or more is credit left to the customer, a negative one is what the customer
  // owes. The amount is printed without its own sign because the label already ends with it.
  const double reste = txt::val(Label3.caption());
  ligne(std::string(reste >= 0 ? "Crédit restant        +" : "Reste du              -") +
        txt::pad_left(montant(std::fabs(reste)), 9));
  if (const double remises = txt::val(Label11.caption()); remises != 0) {
    ligne(tirets);
    ligne("(Dont remises..      " + txt::pad_left(montant(remises), 10) + ")");
  }
  ges_usb::fin_impression();
}
