// The A4 invoice, formats 2 (framed) and 3 (over the background picture).
#include <array>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/facture_page.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace GES_FACT {

namespace {

using page::a_droite;
using page::texte;

// Two opposite corners; equal y values, as in the eleventh entry, draw a single rule.
struct CadreA4 {
  int x1, y1, x2, y2;
};
// The twelve boxes of format 2: date, number, information line, customer, column heads band,
// body, quantity and total columns, payments, totals, the rule above the grand total, end lines.
constexpr std::array<CadreA4, 12> kCadresA4 = {{{450, 2850, 4500, 3300},
                                               {450, 3350, 4500, 3800},
                                               {450, 3850, 4500, 4300},
                                               {6000, 2250, 10950, 4300},
                                               {450, 4750, 10950, 5150},
                                               {450, 4750, 10950, 12350},
                                               {6700, 4750, 7750, 12350},
                                               {9100, 4750, 10500, 12350},
                                               {450, 12450, 4650, 13750},
                                               {4750, 12450, 10950, 13750},
                                               {4750, 13320, 10950, 13320},
                                               {450, 13850, 6650, 15082}}};

// The first row starts 50 under the column heads band, which ends at 5150.
constexpr int kPasA4 = 270;
constexpr int kPremiereLigneA4 = 5200;

// Any value other than 0 counts as on. Switch 180 is read directly instead, because there only the
// value 1 counts.
bool switch_a4(int n) { return m_switchi::lit_switch(n) != 0; }

// The A4 layout, handed to page::imprime_copies as a page::Disposition. It holds no data of its
// own: the journal line, the invoice customer, the total and the current row g.y_ligne_facture all
// pass through the globals. Starting a page resets the row, and the helpers that print notes,
// details and criteria move it down.
class FactureA4 : public page::Disposition {
 public:
  int pas() const override { return kPasA4; }

  void debut_page() override {
    print::Printer& p = print::current();
    // The background or the frames are drawn before any text, so the letterhead and customer block
    // print over them.
    if (g.format_facture == 3) {
      page::fond_facture(0, 0, 12000, 17000);
    } else {
      p.set_draw_width(1);
      for (const CadreA4& c : kCadresA4) p.box(c.x1, c.y1, c.x2, c.y2, 0);
    }
    HOR_MES::imprime_entete_document();
    imprime_entete_facture_a4();
    g.y_ligne_facture = kPremiereLigneA4;
    // The customer block leaves size 12, while the body lines rely on 10.
    page::taille(10);
  }

  void ligne() override {
    const enr_journal_ventes& l = g.ligne_journal;
    // Kept because notes, details and criteria move the current row down, while the amounts must
    // print level with the start of the line.
    const long y0 = g.y_ligne_facture;
    // True when page::remplacement() is false, the case in which lines print their own labels and
    // amounts.
    const bool sans_detail = !page::remplacement();
    // -1 needs both the mark in the line and switch 66. It holds back the amounts, and also the
    // label of a line that has neither article nor reference.
    g.ligne_masquee = txt::instr(l.marques, "#µ") > 0 && switch_a4(66) ? -1 : 0;
    // A zero amount with a label opening with "(" is handled as a credit settlement and leaves
    // before the amounts and page::fin_ligne.
    if (l.montant == 0 && txt::starts_with(txt::trim(l.libelle), "(")) {
      imprime_reglement_credit(2000);
      return;
    }
    // With switch 33 on, the column waits for the article, since the code to print comes from its
    // record.
    if (sans_detail && !switch_a4(33)) texte(500, y0, txt::rtrim(l.reference));
    const std::string libelle_ligne = txt::rtrim(txt::left(l.libelle, 20));
    enr_article art;
    std::string designation = libelle_ligne;
    if (page::article_ligne(l, art, designation)) {
      if (switch_a4(33)) {
        // An article without an alphabetic code falls back to its own reference.
        const std::string code = txt::trim(lit_sous_champ(art.zone_infos, infos_article::code_alpha));
        texte(500, y0, code.empty() ? txt::trim(art.reference) : code);
      }
      if (sans_detail) texte(2300, y0, m_switchi::lit_switch(180) == 1 ? libelle_ligne : designation);
      if (art.no_memo_notes > 0) imprime_note_article(2300);
      if (l.lien > 0) imprime_details_ligne(2300);
      if (txt::instr(l.marques, "#_") > 0) imprime_criteres_ligne(2300);
    } else if (!txt::trim(l.reference).empty()) {
      // A reference without an article: the label goes one row lower, while the reference and
      // amounts stay at y0.
      g.y_ligne_facture += kPasA4;
      if (sans_detail) texte(2300, g.y_ligne_facture, libelle_ligne);
    } else if (g.ligne_masquee == 0) {
      // A line with neither article nor reference may carry its own pair in its marks; otherwise
      // its label is printed alone.
      std::string reference, libelle;
      if (page::reference_propre(l.marques, reference, libelle)) {
        texte(2300, y0, libelle);
        texte(500, y0, reference);
      } else if (sans_detail) {
        texte(2300, y0, libelle_ligne);
      }
    }
    if (g.ligne_masquee == 0 && sans_detail) imprime_montants(l, y0);
    page::fin_ligne(kPasA4, 12000, 10200, 13500);
  }

  void fin_document() override {
    // A copy, so the values used further down do not depend on what the helpers leave in the
    // global line. In this record quantite is the customer's number and prix_unitaire the total of
    // discounts.
    const enr_journal_ventes total = g.ligne_journal;
    imprime_lignes_client(total);
    // One label with the whole amount stands in for the lines that were held back.
    if (page::remplacement()) {
      texte(2300, g.y_ligne_facture, txt::rtrim(g.libelle_sans_detail));
      a_droite(10400, g.y_ligne_facture, page::montant_page(g.montant_travail));
    }
    const std::string somme = page::formate(g.montant_travail, g.format_montant);
    page::police("Arial", 14, true);
    a_droite(10700, 13400, std::string(g.sans_tva ? "Total H.T..." : "Total T.T.C...") + page::cadre_droite(somme, 10) +
                               "  " + g.devise_libelle);
    page::police("Arial", 12);
    // Here 0 is the value that prints the second currency. A total of 100 at a rate of 1.1 shows
    // 110.
    if (g.option_devise_2 == 0)
      page::centre(8800, 14300, "( Total en " + g.devise_2_libelle + "......" +
                                    page::cadre_droite(page::formate(g.montant_travail * g.taux_devise_2, g.format_montant), 10) +
                                    " )");
    page::taille(10);
    texte(5000, 12500, "Total H.T.:");
    // The total excluding VAT is the sum of the bases the table prints.
    const std::vector<CAISSE::LigneTva> tva = CAISSE::lignes_tva();
    double ht = 0;
    // Untaxed bases count here although the table below skips them: bases of 100 at 20 % and 50 at
    // 0 % give a total of 150 and a single row, for the 100.
    for (const CAISSE::LigneTva& l : tva) ht += l.base;
    a_droite(10400, 12500, page::formate(ht, g.format_montant));
    // Rows fall at 12750, 12970 and 13190, above the rule at 13320.
    long y = 12750;
    for (const CAISSE::LigneTva& l : tva) {
      if (l.taxe == 0) continue;
      texte(5000, y, "H.T.:");
      a_droite(7000, y, page::formate(l.base, g.format_montant) + "     Taux:");
      a_droite(9200, y, page::formate(l.taux, "00.00") + "%     Montant :");
      a_droite(10400, y, page::formate(l.taxe, g.format_montant));
      y += 220;
    }
    // g.compteur_boucle serves as a vertical position: it starts near the top of the payments box,
    // and the discount line prints wherever it stands after the payments.
    g.compteur_boucle = 12500;
    imprime_reglements_facture(500);
    // Padding on the left and keeping the last 9 characters gives a fixed width: "12.50" gets four
    // blanks before it.
    if (total.prix_unitaire != 0)
      texte(500, g.compteur_boucle, "(Total des remises : " +
                                        txt::right(std::string(12, ' ') + page::formate(total.prix_unitaire, g.format_montant), 9) +
                                        " " + g.devise_libelle + ")");
    page::police("Arial", 10);
    // Number 10 lands at 13930, which is 80 under the top of the last frame, and each following
    // number 270 lower.
    page::pour_chaque_ligne_fin([](int n, const std::string& t) { texte(500, 11230 + 270 * n, t); });
  }

 private:
  // Prints quantity, unit price, amount and rate on row y0, and leaves the rate in g.taux_ligne.
  void imprime_montants(const enr_journal_ventes& l, long y0) {
    double quantite = 0, prix = 0;
    page::quantite_prix(l, quantite, prix);
    g.taux_ligne = g.tab_taux_tva[static_cast<size_t>(page::indice_taux(l))];
    a_droite(7700, y0, page::sauf_zero(page::formate(quantite, g.format_prix_unitaire)));
    double montant = l.montant;
    // With this setting at 0, price and amount are shown without tax: 120 at 20 % becomes 120 /
    // 1.2 = 100. The division is not rounded; only the formatting shortens the figure.
    if (g.montant_ttc_factures == 0) {
      prix /= 1 + g.taux_ligne / 100;
      montant /= 1 + g.taux_ligne / 100;
    }
    a_droite(9000, y0, page::montant_page(prix));
    a_droite(10400, y0, page::montant_page(montant));
    // The rate goes in small type beside the amount, 50 lower. Size 10 must come back afterwards,
    // as the next line does not set it.
    page::taille(5);
    const std::string taux = page::montant_page(g.taux_ligne);
    // An empty rate text drops the percent sign too.
    a_droite(10920, y0 + 50, taux.empty() ? "" : taux + " %");
    page::taille(10);
  }

  // The customer data lines of parameters 450-454 / 460-464, for the ticket's customer; the
  // customer buffer of the sale is given back afterwards.
  void imprime_lignes_client(const enr_journal_ventes& total) {
    // 0 means the ticket has no customer.
    if (total.quantite == 0) return;
    recfile::File& clients = GES_CLI::fichier_clients();
    // The file is opened only if it is not already open; when that fails, the invoice goes on
    // without these lines.
    if (!clients.is_open() && !GES_CLI::ouvre_clients()) return;
    const enr_fiche garde = g.fiche_client;
    // Customer n is record n + 1, so customer 12 is read from record 13. The record goes into the
    // global because X_CAIS_22::compose_zone_client is given only the definition.
    g.fiche_client = enr_fiche::read(clients, static_cast<long>(total.quantite) + 1);
    for (int i = 0; i < 5; ++i) {
      // Each half is padded to 20 characters, so the second always starts at character 21 of the
      // definition.
      const std::string definition =
          txt::pad_right(CAIS_INI::lit_parametre(450 + i), 20) + txt::pad_right(CAIS_INI::lit_parametre(460 + i), 20);
      if (txt::trim(definition).empty()) continue;
      const std::string t = X_CAIS_22::compose_zone_client(definition);
      if (i == 0) texte(400, 2500, t);
      else texte(7200, 13660 + 270 * i, t);
    }
    g.fiche_client = garde;
  }
};

}  // namespace

// Needs g.fiche_facture and g.ligne_journal filled beforehand, the latter for the date. Ends in
// Arial 12.
void imprime_entete_facture_a4() {
  const enr_fiche& fa = g.fiche_facture;
  page::police("Arial", 12);
  texte(6200, 2750, txt::rtrim(fa.nom));
  texte(6200, 3000, txt::rtrim(fa.adresse_1));
  texte(6200, 3250, txt::rtrim(fa.adresse_2));
  texte(6200, 3500, txt::rtrim(fa.adresse_3));
  // Characters 11 to 35 of the identity zone hold the country and 36 to 50 the tax number; the
  // padding below keeps that second cut within the text.
  const std::string pays = txt::trim(txt::mid(fa.zone_identite, 11, 25));
  if (!pays.empty()) texte(6200, 3750, pays);
  page::taille(10);
  const std::string numero_tva = txt::mid(txt::pad_right(fa.zone_identite, 62), 36, 15);
  if (!txt::trim(numero_tva).empty()) texte(500, 4450, "N° " + g.libelle_taxe + " : " + numero_tva);
  // One legal mention: the one the information line asks for, else reverse charge for a
  // customer with a tax number.
  const std::string info = txt::ucase(txt::pad_right(fa.zone_06, 30));
  std::string mention;
  // Export is tested first, so it wins even when the customer has a tax number. The next test
  // compares four characters, so it can match only a tax label of three letters followed by a
  // colon.
  if (txt::left(info, 4) == "EXP:" || txt::left(info, 7) == "EXPORT:") mention = "TXLTVAEXPORT";
  else if (txt::left(info, 4) == txt::ucase(g.libelle_taxe) + ":") mention = "TXLIQUIDTVA";
  else if (!txt::trim(numero_tva).empty()) mention = "TXLIQUIDTVA";
  if (!mention.empty()) a_droite(11000, 4450, txt::trim(Module1::lit_reglage(mention)));
  page::taille(12);
  texte(500, 2950, "Date : " + txt::left(g.ligne_journal.date, 10));
  texte(500, 3450, g.libelle_facture + " N°: " + page::numero_imprime());
  texte(500, 3950, txt::rtrim(fa.zone_06));
  // With a replacement label there are no references, quantities or rates to head, so two titles
  // are enough.
  if (page::remplacement()) {
    texte(2500, 4830, "Libellé");
    texte(9500, 4830, "Total");
  } else {
    texte(700, 4830, "Ref");
    texte(2500, 4830, "Libellé");
    texte(7050, 4830, "Qté");
    texte(8200, 4830, "Unit");
    texte(9500, 4830, "Total");
    texte(10500, 4830, g.libelle_taxe);
  }
}

// Expects "#_" in the line's marks, which the caller has checked. Each criterion printed moves the
// current row down first, so it lands under what was printed before.
void imprime_criteres_ligne(int x) {
  const int p = txt::instr(g.ligne_journal.marques, "#_");
  // Six digits make three two-digit values, and the added zeros complete a short mark. "#_020013"
  // gives 2, 0 and 13.
  const std::string valeurs = txt::mid(g.ligne_journal.marques, p + 2, 6) + "000000";
  for (int c = 0; c < 3; ++c) {
    const int v = static_cast<int>(txt::val(txt::mid(valeurs, 2 * c + 1, 2)));
    if (v == 0) continue;
    g.y_ligne_facture += g.pas_ligne_facture;
    // The name comes from parameter 1601 + c and the value from 1610 + 100 * c + v: with the
    // values above, 1612 for the first criterion and 1823 for the third. The first three
    // characters of the value's parameter are not printed.
    texte(x, g.y_ligne_facture, txt::trim(CAIS_INI::lit_parametre(1601 + c)) + " : " +
                                     txt::trim(txt::mid(CAIS_INI::lit_parametre(1610 + 100 * c + v), 4)));
  }
}

// Serves both formats; the choice between frames and picture is made at the start of each page.
void imprime_facture_a4() {
  FactureA4 d;
  page::imprime_copies(d);
}

}  // namespace GES_FACT
