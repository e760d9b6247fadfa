// The remittance slip on A4, in two copies, from what the screen shows: the heading lines, the
// bank, the ticked cheques through the list engine, their count and total.
#include <string>
#include <utility>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/entete_document.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "platform/print/printer.h"
#include "till/till_management/remch.h"

namespace {

constexpr print::Colour kBandeRemise = 12640511;  // red 255, green 223, blue 192
constexpr print::Colour kFiletRemise = 1;
constexpr double kGaucheRemise = 500;
constexpr double kDroiteRemise = 11000;
constexpr double kHautListeRemise = 3000;
constexpr double kBasPageRemise = 14000;
// The totals sit 200 below the bottom limit given to the list, which keeps them clear of the
// cheque lines; move both values together.
constexpr double kYTotauxRemise = 14200;

// The leading numbers are horizontal positions: 500 and 11000 repeat kGaucheRemise and
// kDroiteRemise, so the columns and the frame have to be changed together.
constexpr const char* kColonnesRemise[] = {"1                  ", "500       N°",        "1500      Référence Règlement",
                                           "5500      Nom",        "9500      Montant",   "11000     Fin ligne"};

// The list engine takes its cell through globals, so all of them are set again for each cell. This
// overwrites g.texte_travail, which imprime_bordereau saves and puts back.
void cellule_remise(int colonne, int alignement, const std::string& texte) {
  g.imp_colonne = colonne;
  g.imp_alignement = alignement;
  g.imp_largeur_colonne = g.tab_imp_valeurs[colonne];
  g.texte_travail = texte;
  IMP_LIST::imprime_cellule();
}

}  // namespace

void remch::imprime_bordereau() {
  boite_message::message("Confirmez l'impression du bordereau ?", 4);
  if (g.msg_reponse != 6) return;
  // True only if a redirected printer is set (-1 means none) and could be selected; the same flag
  // decides at the end whether to switch back to the invoice printer.
  const bool a4 = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  GESENTE::ouvre_entete_document();
  print::Printer& p = print::current();
  const std::string titre = "Remise de chèque N° " + txt::trim(Text6.text()) + "  du  " + txt::trim(Text7.text());
  const std::string texte_travail = g.texte_travail;

  for (int copie = 1; copie <= 2; ++copie) {
    for (int k = 0; k < 4; ++k) {
      p.set_font_size(k == 0 ? 16 : 12);
      // The first line is larger and raised by 100: the four lines fall at 300, 700, 1000 and
      // 1300.
      IMP_LIST::ecrit(p, kGaucheRemise, 300 * k + 400 - (k == 0 ? 100 : 0), txt::trim(Text2[k].text()));
    }
    p.set_font_name("Arial");
    p.set_font_size(12);
    g.imp_num_page = 1;
    g.titre_etat = titre;
    g.sous_titre_etat.clear();

    p.set_draw_width(3);
    p.box(5500, 300, kDroiteRemise, 700, kBandeRemise, true);
    // 8250 is the middle of the band from 5500 to 11000; a title 4000 wide starts at 6250. The
    // font is set beforehand because the width depends on it.
    IMP_LIST::ecrit(p, 8250 - p.text_width(titre) / 2, 350, titre);
    p.set_draw_width(1);

    const std::pair<const char*, const ui::TextBox*> banque[] = {
        {"Nom banque ", &Text1}, {"CP + ville", &Text3}, {"Nom Compte", &Text4}, {"N° Compte", &Text5}};
    const double ys[] = {800, 1100, 1800, 2100};
    for (int k = 0; k < 4; ++k) {
      IMP_LIST::ecrit(p, 5500, ys[k], banque[k].first);
      IMP_LIST::ecrit(p, 7000, ys[k], ": " + banque[k].second->text());
    }
    p.box(kGaucheRemise, kHautListeRemise, kDroiteRemise, 3320, kBandeRemise, true);

    for (int c = 0; c <= 5; ++c) g.colonnes_impression[static_cast<size_t>(c)] = kColonnesRemise[c];
    g.imp_nb_colonnes = 4;
    g.imp_y_entete_colonnes = kHautListeRemise;
    g.imp_y_bas_page = kBasPageRemise;
    g.imp_taille_police = 11;
    g.imp_sans_totaux = -1;
    IMP_LIST::imprime_entetes_colonnes();

    for (int r = 1; r < g1.rows(); ++r) {
      // Columns 8, 4 and 6 are literal here and must follow the grid layout used in remch.cpp. The
      // number printed is the grid row, so with row 2 unticked the slip shows 1 and 3.
      if (txt::trim(g1.text_matrix(r, 8)) != "1") continue;
      // The page header of a new page leaves its own size: the cheques keep the list's.
      p.set_font_name("Arial");
      p.set_font_size(11);
      cellule_remise(1, 2, std::to_string(r));
      cellule_remise(2, 0, txt::trim(g1.text_matrix(r, 1)));
      cellule_remise(3, 0, txt::trim(g1.text_matrix(r, 4)));
      cellule_remise(4, 1, txt::trim(g1.text_matrix(r, 6)));
      g.imp_y_ligne += 50;
      IMP_LIST::saut_ligne_page();
      // Drawn after the line or page change, so the rule lands 50 above the next line on the page
      // now current.
      p.line(kGaucheRemise, g.imp_y_ligne - 50, kDroiteRemise, g.imp_y_ligne - 50, kFiletRemise);
    }

    g.imp_y_ligne = kYTotauxRemise;
    p.set_font_name("Arial");
    p.set_font_size(14);
    cellule_remise(1, 0, "");
    cellule_remise(2, 0, "Nb de chèques : " + txt::trim(Text9.text()));
    cellule_remise(3, 1, "Montant Total :");
    cellule_remise(4, 1, Text8.text());
    // The break comes only between the copies; end_doc closes the second, so no blank page
    // follows.
    if (copie == 1) p.new_page();
  }
  const bool imprime = p.end_doc();
  // The error text is fetched before the printer is switched back, as p refers to the printer used
  // for this job.
  const std::string erreur = p.error();
  g.texte_travail = texte_travail;
  g.imp_taille_police = 0;
  if (a4) choix_printer::selectionne_imprimante_factures();
  g.imp_sans_totaux = 0;
  if (!imprime) boite_message::message(erreur.empty() ? "L'impression du bordereau a échoué." : erreur);
}
