// The credit sales of the account printed on A4 paper: the invoice statement of the journal lines
// listed in List1 (one "BL/Facture" heading per ticket, the lines with their detail zones), and
// the article recap of the recap view. Both share the page beginning (background, letterhead,
// frame) and the closing block (totals, breakdown by rate, second currency, footer lines).
// Nothing is written to any file.
#include <cctype>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/entete_document.h"
#include "common/documents/facture_page.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/form97.h"
#include "common/printers/choix_printer.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "till/customer_accounts/comptcli.h"
#include "till/customer_accounts/comptcli_recap.h"

namespace {

namespace pg = GES_FACT::page;

// Rows start at 5200 and step by 270. The statement breaks once y reaches 11900, so 25 rows fit:
// row 25 is at 5200 + 24 x 270 = 11680, and the next position, 11950, turns the page.
constexpr long kHautFacture = 5200;
constexpr long kPasFacture = 270;

std::string montant_facture(double v) { return pg::formate(v, g.format_montant); }

// The rate of a line in size 5 under its total, blank for a rate of 0.
void taux_facture(double y, double taux) {
  // Size 5 is used for this small text only. Size 10 is set again because the callers go on
  // printing their rows without setting a size themselves.
  pg::taille(5);
  const std::string t = pg::montant_page(taux);
  pg::a_droite(10920, y + 50, t.empty() ? "" : t + " %");
  pg::taille(10);
}

// What the print changed and gives back at its end.
struct DocumentFacture {
  // Set by ouvre() and read by ferme(), so the invoice printer is selected again only when another
  // one was chosen.
  bool autre_imprimante = false;

  // The A4 forms printer when one is set, the letterhead store, the totals at 0.
  void ouvre() {
    autre_imprimante = g.imprimante_redir_2 != -1;
    if (autre_imprimante) choix_printer::selectionne_position(g.imprimante_redir_2);
    print::current().set_orientation(print::Orientation::portrait);
    GESENTE::ouvre_entete_document();
    g.fiche_facture = GES_CLI::lit_fiche_client(g.nb_clients);
    // The accumulation during the rows only adds to these totals and rate slots, so amounts left
    // by an earlier document would be counted in this one without the reset.
    g.total_ht_document = 0;
    g.montant_travail = 0;
    GES_FACT::remet_slots_tva();
    // 0 means that no page has been begun. The row loops test it and draw the background and frame
    // just before their first row, since the frame needs the client card read above.
    g.page_facture_commencee = 0;
    g.y_ligne_facture = kHautFacture;
  }

  // Totals, breakdown by rate, discounts and footer lines at their fixed places, then the
  // document is sent and the invoice printer made current again.
  void ferme(const comptcli& c) {
    print::Printer& p = print::current();
    pg::police("Arial", 14, true);
    pg::a_droite(10700, 13400,
                 std::string(g.sans_tva ? "Total H.T..." : "Total T.T.C...") +
                     txt::pad_left(montant_facture(g.montant_travail), 10) + "  " + g.devise_libelle);
    p.set_font_bold(false);
    pg::taille(12);
    // The second currency is printed when the option is 0, not when it is set. The amount is the
    // document total multiplied by the currency's rate.
    if (g.option_devise_2 == 0)
      pg::centre(8800, 14300, "( Total en " + g.devise_2_libelle + "......" +
                                  txt::pad_left(montant_facture(g.montant_travail * g.taux_devise_2), 10) + " )");
    pg::taille(10);
    pg::texte(5000, 12500, "Total H.T.:");
    pg::a_droite(10400, 12500, montant_facture(g.total_ht_document));
    // Each rate with tax takes one row of 220 from 12750 down: a second one lands at 12970. A rate
    // whose tax sum is 0 is skipped without using up a row, so the block has no gaps.
    double y = 12750;
    for (int k = 1; k <= g.nb_taux_presents; ++k) {
      if (g.cumul_tva_taxe[k] == 0) continue;
      pg::texte(5000, y, "H.T.:");
      pg::a_droite(7000, y, montant_facture(g.cumul_tva_base[k]) + "     Taux:");
      pg::a_droite(9200, y, pg::formate(g.taux_presents[k], "00.00") + "%     Montant :");
      pg::a_droite(10400, y, montant_facture(g.cumul_tva_taxe[k]));
      y += 220;
    }
    // The discount total is not accumulated here. It is read back from the caption of Label11, and
    // a caption worth 0 prints nothing.
    if (const double remises = txt::val(c.Label11.caption()); remises != 0)
      pg::texte(500, 12500,
                "(Total des remises : " + txt::pad_left(montant_facture(remises), 9) + " " + g.devise_libelle + ")");
    pg::police("Arial", 10);
    // Line n of the footer is placed at 11230 + 270n, for example 11500 for n = 1.
    pg::pour_chaque_ligne_fin([](int n, const std::string& t) { pg::texte(500, 11230 + 270.0 * n, t); });
    // The result and the error text are taken before the invoice printer is selected again, so
    // they belong to the document just sent. The message waits until the printer has been given
    // back.
    const bool imprime = p.end_doc();
    const std::string erreur = p.error();
    if (autre_imprimante) choix_printer::selectionne_imprimante_factures();
    if (!imprime)
      boite_message::message(erreur.empty() ? "L'impression du relevé de factures a échoué." : erreur);
  }
};

// Background, letterhead and frame of a page; the rows start at 5200 in size 10.
void debut_page_facture(comptcli& c) {
  // The background comes first so that the letterhead, frame and rows are drawn over it. The frame
  // leaves the font at size 12, hence the return to size 10 at the end, which the rows rely on.
  g.page_facture_commencee = -1;
  pg::fond_facture(0, 0, 12000, 17000);
  HOR_MES::imprime_entete_document();
  c.imprime_cadre_fond_recap();
  g.y_ligne_facture = kHautFacture;
  pg::taille(10);
}

// The journal line index of a List1 entry: the digits before its first blank.
long index_entree_facture(const std::string& entree) {
  // An entry "1520   Baguette" gives 1520. An entry that does not begin with a digit gives -1,
  // which the print loop skips.
  std::string chiffres;
  for (char ch : entree) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) break;
    chiffres += ch;
  }
  return chiffres.empty() ? -1 : std::stol(chiffres);
}

}  // namespace

// Draws the client block, the period, the ticket range and the column titles from g.fiche_facture
// and the screen's own fields. DocumentFacture::ouvre must have loaded that card first. It runs
// again for each page that is begun, so every one carries the same heading.
void comptcli::imprime_cadre_fond_recap() {
  const enr_fiche& f = g.fiche_facture;
  pg::police("Arial", 12);
  pg::texte(6200, 2750, txt::rtrim(f.nom));
  pg::texte(6200, 3000, txt::rtrim(f.adresse_1));
  pg::texte(6200, 3250, txt::rtrim(f.adresse_2));
  pg::texte(6200, 3500, txt::rtrim(f.adresse_3));
  // The zone is padded to 62 so that both fields can be cut from a short card: 25 characters from
  // position 11, then 15 from position 36, directly after them.
  const std::string zone = txt::pad_right(f.zone_identite, 62);
  const std::string sous_adresse = txt::trim(txt::mid(zone, 11, 25));
  if (!sous_adresse.empty()) {
    pg::texte(6200, 3750, sous_adresse);
    if (txt::ucase(txt::left(sous_adresse, 4)) == "TVA:")
      pg::a_droite(11000, 4450, txt::trim(Module1::lit_reglage("TXLIQUIDTVA")));
  }
  if (const std::string numero = txt::trim(txt::mid(zone, 36, 15)); !numero.empty()) {
    pg::taille(10);
    pg::texte(500, 4450, "N° TVA : " + txt::mid(zone, 36, 15));
    pg::a_droite(11000, 4450, txt::trim(Module1::lit_reglage("TXLIQUIDTVA")));
    pg::taille(12);
  }
  pg::texte(500, 2950, "Date : " + Text2.text());
  pg::texte(500, 3450, "Récap/Facture : " + txt::left(Text1.text(), 5) + " au " + txt::left(Text2.text(), 5));
  pg::texte(500, 3950, "N° " + Label12.caption() + "-" + Label13.caption());
  // These are the left edges of the titles. The figures below are right-aligned instead, at 7700,
  // 9000 and 10400, so moving a column means changing both places.
  const std::pair<double, std::string> titres[] = {{700, "Ref"},  {2500, "Libellé"}, {7050, "Qté"},
                                                   {8200, "Unit"}, {9500, "Total"},   {10500, g.libelle_taxe}};
  for (const auto& [x, t] : titres) pg::texte(x, 4830, t);
}

// To be called after each advance of g.y_ligne_facture. When it turns the page it sets that
// position back to 5200, so a y copied before the call is out of date and must be read again.
void comptcli::verifi_saut_page() {
  if (g.y_ligne_facture < 11900) return;
  pg::a_droite(10200, 13500, "Page suivante...");
  print::current().new_page();
  debut_page_facture(*this);
}

void comptcli::imp_fact_a4_II() {
  DocumentFacture doc;
  doc.ouvre();
  CAISSE::ouvre_journal();
  bbignote::ouvre_editions();
  // With this switch on, the reference column shows the article's alphabetic code from its card,
  // so nothing can be printed there until the article has been found.
  const bool code_alpha = m_switchi::lit_switch(33) != 0;
  std::string derniere_cle;
  for (int i = 0; i < List1.list_count(); ++i) {
    const long n = index_entree_facture(List1.list(i));
    if (n < 0) continue;
    // Journal line n is stored in record n + 1, the same shift as in the other reads of the
    // journal by line number.
    const enr_journal_ventes l = enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1);
    if (g.page_facture_commencee == 0) debut_page_facture(*this);

    // The date is part of the key, so ticket 000012 of two different days gets two headings. Only
    // the previous key is remembered: the lines of a ticket must follow one another in List1, or
    // its heading is repeated.
    const std::string cle = txt::left(l.date, 10) + txt::zeros(l.num_ticket, 6);
    if (cle != derniere_cle) {
      derniere_cle = cle;
      // One row is left blank above the heading. On the first page the heading therefore falls at
      // 5470 and the first line at 5740. If this advance turns the page, the heading starts at
      // 5200 instead.
      g.y_ligne_facture += kPasFacture;
      verifi_saut_page();
      print::current().set_font_underline(true);
      pg::texte(2300, g.y_ligne_facture,
                "BL/Facture du " + txt::left(l.date, 10) + " N° " + txt::zeros(l.num_ticket, 6));
      print::current().set_font_underline(false);
      g.y_ligne_facture += kPasFacture;
      verifi_saut_page();
    }
    // Taken after the heading, whose advances may have turned the page. It stays the row of the
    // main line while the details below move g.y_ligne_facture on.
    const double y = g.y_ligne_facture;
    // A bracketed information line of no amount is not part of the invoice.
    if (txt::starts_with(txt::trim(l.libelle), "(") && l.montant == 0) continue;

    const std::string reference = txt::rtrim(l.reference);
    if (!code_alpha) pg::texte(500, y, reference);
    const int famille = pg::indice_taux(l);
    // A family index outside the rate table counts as a rate of 0 instead of reading past the
    // table.
    const double taux = famille >= 0 && famille < static_cast<int>(g.tab_taux_tva.size()) ? g.tab_taux_tva[famille] : 0;
    // Amounts are shown as stored when montant_ttc_factures is set, otherwise the tax is taken out
    // of them. With a rate of 20 the divisor is 1.2, and a line of 12.00 is shown as 10.00.
    const double diviseur = g.montant_ttc_factures != 0 ? 1 : 1 + taux / 100;
    const bool article = !txt::trim(reference).empty() && !txt::starts_with(reference, "378");
    if (article) {
      const int32_t a = GES_ART::cherche_article(txt::pad_right(l.reference, 15));
      if (a < 0) {
        g.y_ligne_facture += kPasFacture;
        pg::texte(2300, g.y_ligne_facture, txt::left(l.libelle, 20));
      } else {
        const enr_article art = enr_article::read(gesart::fichier_articles(), a + 1L);
        if (code_alpha) {
          const std::string code = txt::trim(lit_sous_champ(art.zone_infos, infos_article::code_alpha));
          pg::texte(500, y, code.empty() ? txt::trim(art.reference) : code);
        }
        // An article whose designation is "*" has no fixed name, so the label recorded on the sale
        // is printed in its place.
        const std::string designation = txt::trim(art.designation) == "*" ? txt::left(l.libelle, 20) : art.designation;
        pg::texte(2300, y, txt::rtrim(designation));
        pg::a_droite(7700, y, pg::montant_page(l.quantite));
        pg::a_droite(9000, y, pg::montant_page(l.prix_unitaire / diviseur));
        pg::a_droite(10400, y, pg::montant_page(l.montant / diviseur));
        taux_facture(y, taux);
        // On an article line a link other than 0 leads to its details. Each is printed on a row of
        // its own below, with a page check after it.
        if (l.lien != 0)
          pg::pour_chaque_detail(l.lien, [this](const std::string& nom, const std::string& valeur) {
            g.y_ligne_facture += kPasFacture;
            pg::texte(2300, g.y_ligne_facture, nom + " : " + valeur);
            verifi_saut_page();
          });
      }
    } else {
      std::string propre, libelle = txt::left(l.libelle, 20);
      if (pg::reference_propre(l.marques, propre, libelle)) pg::texte(500, y, propre);
      pg::texte(2300, y, txt::rtrim(libelle));
      pg::a_droite(10400, y, pg::montant_page(l.montant / diviseur));
      taux_facture(y, taux);
    }
    // The accumulation takes no argument and works on g.ligne_journal, so the line must be put
    // there first. It receives the stored line, not the amounts divided for display.
    g.ligne_journal = l;
    GES_FACT::cumule_tva_ligne_journal();
    g.y_ligne_facture += kPasFacture;
    verifi_saut_page();
  }
  doc.ferme(*this);
}

void comptcli::imprime_boulang() {
  // The recap is rebuilt first because the rows are printed from g1. The screen is left in the
  // recap view afterwards.
  analyse_boulange();
  DocumentFacture doc;
  doc.ouvre();
  print::Printer& p = print::current();
  for (int r = 1; r <= compte_client::lignes_maximum && r < g1.rows(); ++r) {
    // The recap fills its rows from 1 without gaps and always writes a quantity, so the first
    // blank one marks the end.
    if (txt::trim(g1.text_matrix(r, 2)).empty()) break;
    if (g.page_facture_commencee == 0) debut_page_facture(*this);
    const double somme = txt::val(g1.text_matrix(r, 3));
    double nombre = txt::val(g1.text_matrix(r, 2));
    // A quantity of 0 is printed as 1, which avoids dividing by zero: an amount of 12.50 then
    // shows a unit price of 12.50.
    if (nombre == 0) nombre = 1;
    const double y = g.y_ligne_facture;
    pg::texte(500, y, txt::rtrim(g1.text_matrix(r, 0)));
    pg::texte(2300, y, txt::rtrim(g1.text_matrix(r, 1)));
    pg::a_droite(7700, y, pg::montant_page(nombre));
    pg::a_droite(9000, y, pg::montant_page(somme / nombre));
    pg::a_droite(10400, y, pg::montant_page(somme));
    const std::string famille = g1.text_matrix(r, compte_client::colonne_famille);
    const int f = rapport::famille(famille);
    taux_facture(y, f >= 0 && f < static_cast<int>(g.tab_taux_tva.size()) ? g.tab_taux_tva[f] : 0);
    comptcli_recap::cumule_rang(famille, somme);
    g.y_ligne_facture += kPasFacture;
    // This limit differs from verifi_saut_page: the row at 11950 is still printed, so 26 rows fit.
    // Clearing the flag lets the top of the loop draw the next page's frame and return y to 5200.
    if (g.y_ligne_facture > 12000) {
      pg::a_droite(10200, 13500, "Page suivante...");
      p.new_page();
      g.page_facture_commencee = 0;
    }
  }
  doc.ferme(*this);
}
