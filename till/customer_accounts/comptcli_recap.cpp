// The article recap view of the account screen: the customer's credit sales of the period
// gathered by reference (or by family for lines without one) in g1, and its print on the
// receipt printer. The A4 print of the recap lives with the invoice statement.
#include <algorithm>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/rapport_outils.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/facture_page.h"
#include "common/framework/form97.h"
#include "common/peripherals/ges_usb.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/customers/colonnes_grille.h"
#include "till/customer_accounts/comptcli.h"
#include "till/customer_accounts/comptcli_recap.h"

namespace comptcli_recap {

// Adds one recap row to the document totals, for both the A4 and the receipt print. The caller
// must have reset the totals and the rate slots before the first row.
void cumule_rang(const std::string& famille, double montant) {
  // The tax accumulation takes no arguments: the rate index and the amount must be in these
  // globals before it is called.
  g.indice_taux_ligne = rapport::famille(famille);
  g.montant_ttc_ligne = montant;
  g.montant_travail += montant;
  CAISSE::cumule_tva();
  // The rounded bases of the rates, as the breakdown shows them.
  g.total_ht_document = 0;
  // The total before tax is summed afresh on each call instead of being added to, so it always
  // equals the sum of the bases in the breakdown.
  for (int k = 1; k <= g.nb_taux_presents; ++k) g.total_ht_document += g.cumul_tva_base[k];
}

}  // namespace comptcli_recap

void comptcli::analyse_boulange() {
  // The list print tests this caption to choose between four and nine columns, so it must change
  // together with the contents of g1.
  Label10.set_caption("R");
  Label5.set_visible(false);
  g1.set_rows(1);
  g1.clear();
  // The grid keeps all the statement's columns although four are titled, because each row stores
  // its tax family in colonne_famille for the prints.
  g1.set_cols(compte_client::nombre_colonnes);
  g1.set_rows(compte_client::lignes_maximum + 1);
  using colonnes_grille::Colonne;
  const Colonne colonnes[] = {{"Référence", 1650, ui::flexAlignLeftCenter},
                              {"Articles", 0, ui::flexAlignLeftCenter},
                              {"Nb", 1200, ui::flexAlignRightCenter},
                              {"Montant", 1200, ui::flexAlignRightCenter}};
  colonnes_grille::pose(g1, colonnes, 1);

  // The card is read again because the receipt print takes the name and address from
  // g.fiche_client.
  g.fiche_client = GES_CLI::lit_fiche_client(g.nb_clients);
  set_mouse_pointer(ui::vbHourglass);
  std::vector<compte_client::RangRecap> rangs;
  std::string erreur;
  compte_client::recap_articles(g.nb_clients, Text1.text(), Text2.text(), rangs, erreur);
  double nombre = 0, total = 0;
  bool trop = false;
  for (size_t i = 0; i < rangs.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    // Row 0 holds the titles, so the grid takes lignes_maximum articles. Those beyond are neither
    // shown nor counted in the totals, and the operator is told at the end.
    if (r > compte_client::lignes_maximum) {
      trop = true;
      break;
    }
    const compte_client::RangRecap& x = rangs[i];
    g1.set_text_matrix(r, 0, x.cle);
    g1.set_text_matrix(r, 1, txt::rtrim(x.texte));
    g1.set_text_matrix(r, 2, GES_FACT::page::formate(x.quantite, "0.00"));
    g1.set_text_matrix(r, 3, compte_client::montant(x.montant));
    g1.set_text_matrix(r, compte_client::colonne_famille, txt::trim(x.famille));
    // The totals add the figures as displayed, so they agree with the column: three quantities of
    // 0.333 show as 0.33 each and total 0.99.
    nombre += txt::val(g1.text_matrix(r, 2));
    total += txt::val(g1.text_matrix(r, 3));
  }
  // In this view Label4 holds the quantity and Label3 the amount. The list print puts them under
  // the third and fourth columns.
  Label4.set_caption(compte_client::montant(nombre));
  Label3.set_caption(compte_client::montant(total));
  set_mouse_pointer(ui::vbArrow);
  g.sous_titre_etat.clear();
  g.imp_sans_totaux = 0;
  // An error takes precedence: the warning about too many rows is shown only when the recap
  // reported none.
  if (!erreur.empty()) boite_message::message(erreur);
  else if (trop) boite_message::message(compte_client::texte_trop_de_lignes);
}

// Prints the recap already in g1 and does not rebuild it, unlike the A4 print, so analyse_boulange
// must have run before.
void comptcli::fact_tick() {
  boite_message::message("Confirmez l'impression d'un relevé de factures sur l'imprimante ticket ?", 4);
  if (g.msg_reponse != 6) return;
  // The rows below are added to these totals and rate slots, so a second print would include the
  // first without this reset.
  g.total_ht_document = 0;
  g.montant_travail = 0;
  GES_FACT::remet_slots_tva();
  const std::string marge(std::max<int>(0, g.marge_ticket), ' ');
  const std::string tirets(32, '-');
  auto ligne = [&](const std::string& t) { ges_usb::imprime_ligne(marge + t); };
  auto montant = [](double v) { return GES_FACT::page::formate(v, g.format_montant); };
  ges_usb::debut_impression();
  GES_FACT::imprime_entete_ticket();

  ligne(tirets);
  ligne("Compte: " + Text1.text() + " au " + Text2.text());
  const enr_fiche& f = g.fiche_client;
  for (const std::string* t : {&f.nom, &f.adresse_1, &f.adresse_2, &f.adresse_3})
    ligne(txt::pad_right(*t, 32));
  ligne(tirets);

  for (int r = 1; r <= compte_client::lignes_maximum && r < g1.rows(); ++r) {
    if (txt::trim(g1.text_matrix(r, 0)).empty()) break;
    const std::string designation = g1.text_matrix(r, 1);
    if (txt::trim(designation).empty()) continue;
    const double somme = txt::val(g1.text_matrix(r, 3));
    double nombre = txt::val(g1.text_matrix(r, 2));
    // A row with a quantity of 0 is printed as "1 x" its designation.
    if (nombre == 0) nombre = 1;
    ligne(txt::left(GES_FACT::page::formate(nombre, "0") + " x " + designation, 20) + (somme >= 0 ? "+" : "-") +
          txt::pad_left(montant(somme), 9));
    comptcli_recap::cumule_rang(g1.text_matrix(r, compte_client::colonne_famille), somme);
  }

  ligne(tirets);
  ligne(std::string(g.sans_tva ? "Total H.T.....      " : "Total T.T.C...      ") +
        txt::pad_left(montant(g.montant_travail), 10) + " " + g.devise_libelle);
  ligne(tirets);
  for (int k = 1; k <= g.nb_taux_presents; ++k) {
    // A rate whose tax sum is 0 gets no line in the breakdown, though its amounts are part of the
    // total above.
    if (g.cumul_tva_taxe[k] == 0) continue;
    ligne("HT: " + txt::pad_left(montant(g.cumul_tva_base[k]), 7) + " (" +
          GES_FACT::page::formate(g.taux_presents[k], "00.00") + "%) " + g.libelle_taxe + ":" +
          txt::pad_left(montant(g.cumul_tva_taxe[k]), 7));
  }
  ligne(tirets);
  // Building the recap leaves Label11 alone, so this is still the discount total set for the
  // statement.
  if (const double remises = txt::val(Label11.caption()); remises != 0)
    ligne("(Dont remises..      " + txt::pad_left(montant(remises), 10) + ")");
  ges_usb::fin_impression();
}
