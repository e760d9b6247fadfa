/*
 * Lays a quote out on A4 pages from a copy of the editor's content. imprime picks the printer,
 * walks the rows and starts a page only when a row needs one, then lets the totals follow on the
 * last page. The drawing helpers write to whichever printer is current, so it must be selected
 * before they run. Row prices include VAT and are reduced by the rate of the row's family letter,
 * whereas the totals arrive already computed.
 */
#include "till/quotes_pressing/devis_impression.h"

#include <exception>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/entete_document.h"
#include "common/documents/facture_page.h"
#include "common/framework/form97.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "till/quotes_pressing/devismod.h"

namespace impression_devis {

namespace {

namespace page = GES_FACT::page;

// Two opposite corners of a box. Equal y values, as in the entry at 13320, give a horizontal rule.
struct CadreDevis {
  int x1, y1, x2, y2;
};
// Date, number, delay, address, column titles, line area, quantity and total columns, free
// zones, totals, the rule above the total including VAT, footer lines.
constexpr CadreDevis kCadresDevis[] = {{450, 2850, 4500, 3300},    {450, 3350, 4500, 3800},
                                       {450, 3850, 4500, 4300},    {6000, 2250, 10950, 4300},
                                       {450, 4750, 10950, 5150},   {450, 4750, 10950, 12350},
                                       {6700, 4750, 7750, 12350},  {9100, 4750, 10500, 12350},
                                       {450, 12450, 4650, 13750},  {4650, 12450, 10950, 13750},
                                       {4650, 13320, 10950, 13320}, {450, 13850, 6650, 15082}};
constexpr int kCouleurCadreDevis = 1;
constexpr int kPremiereLigneDevis = 5200;
constexpr int kPasDevis = 270;
// Tested after each row has moved y down. Rows start at 5200 and step by 270, so the 26th stands
// at 11950 and the next position, 12220, ends the page: 26 rows per page.
constexpr int kBasPageDevis = 12000;
constexpr int kLignesTvaCadre = 3;  // what the totals box holds
constexpr int kPasTvaDevis = 220;

void debut_page_devis(const Devis& d) {
  print::Printer& p = print::current();
  // The background or the frames are drawn first, so that the texts come on top of them.
  if (g.format_facture == 3) {
    page::fond_facture(0, 0, 12000, 17000);
  } else {
    p.set_draw_width(1);
    for (const CadreDevis& c : kCadresDevis) p.box(c.x1, c.y1, c.x2, c.y2, kCouleurCadreDevis);
  }
  HOR_MES::imprime_entete_document();
  imprime_adresse(d);
}

void ligne_devis(const std::array<std::string, 6>& l, double y) {
  page::taille(9);
  page::texte(500, y, l[0]);
  page::taille(10);
  page::texte(2000, y, l[1]);
  const double quantite = txt::val(l[2]);
  // Free text and note rows have no quantity and end here, without amounts or rate.
  if (quantite == 0) return;
  const double taux = taux_famille_devis(l[5]);
  page::a_droite(7700, y, page::sauf_zero(page::formate(quantite, g.format_prix_unitaire)));
  // The cells hold prices including VAT: 12.00 at 20 % prints as 12.00 / 1.2 = 10.00.
  page::a_droite(9000, y, page::montant_page(txt::val(l[3]) / (1 + taux / 100)));
  page::a_droite(10400, y, page::montant_page(txt::val(l[4]) / (1 + taux / 100)));
  page::taille(5);
  const std::string t = page::montant_page(taux);
  page::a_droite(10920, y + 50, t.empty() ? "" : t + " %");
  page::taille(10);
}

void page_suivante_devis() {
  // Written before the page feed, because the notice belongs on the page being left.
  page::a_droite(10200, 13500, "Page suivante...");
  print::current().new_page();
}

// The totals, VAT lines, footer lines and free zones. More VAT lines than the totals box holds
// get a page of their own, the excluding-VAT total and the VAT lines raised to end where the
// box's third line would.
void fin_devis(const Devis& d, bool page_commencee) {
  int lignes_tva = 0;
  for (int k = 1; k <= d.taux.nb; ++k)
    if (d.taux.taxe[k] != 0) ++lignes_tva;
  double montee = 0;
  if (lignes_tva > kLignesTvaCadre) {
    // When no page is under way, the printer already stands on a fresh one, and another feed would
    // put out a blank sheet.
    if (page_commencee) page_suivante_devis();
    // With five VAT lines the block rises by 2 x 220 = 440: the first is at 12310 and the last at
    // 13190, where the third stands when nothing is raised, just above the rule at 13320.
    montee = kPasTvaDevis * (lignes_tva - kLignesTvaCadre);
  }
  page::police("Arial", 14, true);
  page::a_droite(10700, 13400,
                 "Total T.T.C..." + page::cadre_droite(page::formate(d.total_ttc, g.format_montant), 10) + "  " +
                     g.devise_libelle);
  page::police("Arial", 10);
  page::texte(5000, 12500 - montee, "Total H.T.:");
  page::a_droite(10400, 12500 - montee, page::formate(d.total_ht, g.format_montant));
  double y = 12750 - montee;
  for (int k = 1; k <= d.taux.nb; ++k) {
    // Slots without tax are skipped before y advances, so they leave no gap; the count above uses
    // the same test, and the two must agree.
    if (d.taux.taxe[k] == 0) continue;
    page::texte(5000, y, "H.T.:");
    page::a_droite(7000, y, page::formate(d.taux.base[k], g.format_montant) + "     Taux:");
    page::a_droite(9200, y, page::formate(d.taux.taux[k], "00.00") + "%     Montant :");
    page::a_droite(10400, y, page::formate(d.taux.taxe[k], g.format_montant));
    y += kPasTvaDevis;
  }
  page::pour_chaque_ligne_fin([](int n, const std::string& t) { page::texte(500, 11230 + 270 * n, t); });
  // A zone the shop gave no label and the quote no text prints nothing, not a lone ":".
  for (int z = 0; z < 3; ++z) {
    if (txt::trim(d.libelles[z]).empty() && txt::trim(d.zones[z]).empty()) continue;
    page::texte(500, 12500 + 300 * z, d.libelles[z]);
    page::texte(1700, 12500 + 300 * z, " : " + d.zones[z]);
  }
}

}  // namespace

// "C" gives slot 2. "Z" (25) and lowercase "a" (32) fall outside 0 to 19 and use slot 0. The blank
// test must come first, since f[0] is read right after it.
double taux_famille_devis(const std::string& famille) {
  const std::string f = txt::trim(famille);
  if (f.empty()) return 0;
  int slot = static_cast<unsigned char>(f[0]) - 65;
  if (slot < 0 || slot > 19) slot = 0;
  return g.tab_taux_tva[static_cast<size_t>(slot)];
}

// Used for every page head and also on its own by the editor; it neither opens nor ends the
// document.
void imprime_adresse(const Devis& d) {
  page::police("Arial", 12);
  for (int i = 0; i < 4; ++i) page::texte(6200, 2750 + 250 * i, d.adresse[i]);
  page::texte(500, 2950, "Date : " + d.date);
  page::texte(500, 3450, txt::trim(CAIS_INI::lit_parametre(devismod::p_nom_document)) + " N° : " + d.numero);
  page::texte(500, 3950, "Délai : " + d.delai);
  if (!txt::trim(d.utilisateur).empty()) page::texte(500, 4420, "Code : " + d.utilisateur);
  const int x[] = {700, 2500, 7050, 8200, 9500, 10500};
  const std::string titres[] = {"Ref", "Libellé", "Qté", "Unit", "Total", g.libelle_taxe};
  for (int i = 0; i < 6; ++i) page::texte(x[i], 4830, titres[i]);
}

bool imprime(const Devis& d) {
  // True only when a printer is named and could be selected, so the invoice printer is restored
  // only after a real switch. The current printer is fetched after this for the same reason.
  const bool redirige = g.imprimante_redir_2 != -1 && choix_printer::selectionne_position(g.imprimante_redir_2);
  print::Printer& p = print::current();
  bool fait = false;
  try {
    GESENTE::ouvre_entete_document();
    p.set_orientation(print::Orientation::portrait);
    bool commencee = false;
    double y = kPremiereLigneDevis;
    for (const auto& l : d.lignes) {
      // A row with a blank label is skipped and takes no space, even if its other cells are
      // filled.
      if (txt::trim(l[1]).empty()) continue;
      // The page head waits for a row to print. A quote of exactly 26 rows therefore does not
      // start a second set of column titles with nothing beneath.
      if (!commencee) {
        debut_page_devis(d);
        y = kPremiereLigneDevis;
        commencee = true;
      }
      ligne_devis(l, y);
      y += kPasDevis;
      if (y > kBasPageDevis) {
        page_suivante_devis();
        commencee = false;
      }
    }
    fin_devis(d, commencee);
    fait = ges_usb::termine_document_page(p);
  } catch (const std::exception& e) {
    // Drops the unfinished document. Execution then continues below, so the printer is restored
    // after a failure as well.
    p.abort_doc();
    boite_message::message("L'impression du devis a échoué : " + std::string(e.what()));
  }
  if (redirige) choix_printer::selectionne_imprimante_factures();
  return fait;
}

}  // namespace impression_devis
