// The A5 invoice, formats 1 (framed) and 5 (over the background picture). Every X, boxes and
// picture included, is moved right by the left margin g.valeur_param_87.
#include <array>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/facture_page.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace GES_FACT {

namespace {

using page::a_droite;
using page::texte;

// Opposite corners of a box, without the margin, which debut_page adds to both X when drawing. x2
// and y2 are positions, not a width and height, so the entry whose two Y are both 9403.92 draws as
// a flat rule.
struct CadreA5 {
  double x1, y1, x2, y2;
};
// The twelve boxes of format 1: date, number, an empty box, customer, column heads band, body,
// quantity and total columns, payments, totals, the rule above the grand total, end lines.
constexpr std::array<CadreA5, 12> kCadresA5 = {{{321.75, 2012.1, 3217.5, 2329.8},
                                               {321.75, 2365.1, 3217.5, 2682.8},
                                               {321.75, 2718.1, 3217.5, 3035.8},
                                               {4290, 1588.5, 7829.25, 3035.8},
                                               {321.75, 3353.5, 7829.25, 3635.9},
                                               {321.75, 3353.5, 7829.25, 8719.1},
                                               {4790.5, 3353.5, 5541.25, 8719.1},
                                               {6506.5, 3353.5, 7507.5, 8719.1},
                                               {321.75, 8719.1, 3396.25, 9707.5},
                                               {3396.25, 8719.1, 7829.25, 9707.5},
                                               {3396.25, 9403.92, 7829.25, 9403.92},
                                               {321.75, 9707.5, 4754.75, 10647.892}}};

// Serves both as the advance after a line and as the step between note, detail and payment rows.
// With rows starting at 3700 and the 8900 limit, 25 one-row lines fill a page: 3700 + 25 x 210 =
// 8950 is the first value past the limit.
constexpr int kPasA5 = 210;

// Keeps no state of its own: the row, the current line and the totals are in g, so one object
// serves all copies. debut_page runs with the page's first line already in g.ligne_journal, ligne
// runs before the total line is reached, and fin_document expects the total line there.
class FactureA5 : public page::Disposition {
 public:
  int pas() const override { return kPasA5; }

  void debut_page() override {
    print::Printer& p = print::current();
    const double marge = g.valeur_param_87;
    if (g.format_facture == 5) {
      page::fond_facture(marge, 0, 8570, 12000);
    } else {
      p.set_draw_width(1);
      for (const CadreA5& c : kCadresA5) p.box(c.x1 + marge, c.y1, c.x2 + marge, c.y2, 0);
    }
    GESENTE::imprime_entete_document_marge();
    page::police("arial", 8);
    p.set_draw_width(1);
    const enr_fiche& fa = g.fiche_facture;
    long y = 1800;
    // A blank field still takes its 200, so the others keep their places: with adresse_2 empty,
    // adresse_3 is still printed at 2400.
    for (const std::string* champ : {&fa.nom, &fa.adresse_1, &fa.adresse_2, &fa.adresse_3, &fa.zone_06}) {
      texte(4450, y, txt::rtrim(*champ));
      y += 200;
    }
    texte(350, 2050, "Le : " + txt::left(g.ligne_journal.date, 10));
    texte(350, 2420, g.libelle_facture + " N°: " + page::numero_imprime());
    texte(2000, 3400, "Libellé");
    texte(6800, 3400, "Total");
    if (!page::remplacement()) {
      texte(400, 3400, "Ref");
      texte(5000, 3400, "Qté");
      texte(5900, 3400, "Unit");
      if (!g.sans_tva) {
        page::taille(5);
        texte(7550, 3420, g.libelle_taxe);
        page::taille(8);
      }
    }
    g.y_ligne_facture = 3700;
  }

  void ligne() override {
    const enr_journal_ventes& l = g.ligne_journal;
    const long y = g.y_ligne_facture;
    const bool sans_detail = !page::remplacement();
    // Needs both the marker and a non-zero switch 66. A masked line prints no label or amounts but
    // still reaches page::fin_ligne, so its VAT is counted.
    g.ligne_masquee = txt::instr(l.marques, "#µ") > 0 && m_switchi::lit_switch(66) != 0 ? -1 : 0;
    const std::string t = txt::trim(l.libelle);
    // Leaves before page::fin_ligne, which would clear the price and quantity just carried over
    // for the next line. The row does not advance either.
    if (l.montant == 0 && txt::starts_with(t, "(")) {
      imprime_reglement_credit(500);
      return;
    }
    std::string libelle = txt::rtrim(txt::left(t, 20));
    enr_article art;
    // Must come before page::quantite_prix: when the article is found, this line's own price and
    // quantity replace the carried ones, even those left by a bracketed line. The 20-character cut
    // applies to the line's label, not to the designation that may replace it.
    if (page::article_ligne(l, art, libelle)) {
      std::string reference = l.reference;
      // With switch 33 on, the article's code_alpha zone is preferred, then the article's own
      // reference; the line's reference is kept only when the switch is 0.
      if (m_switchi::lit_switch(33) != 0) {
        const std::string code = txt::trim(lit_sous_champ(art.zone_infos, infos_article::code_alpha));
        reference = code.empty() ? txt::trim(art.reference) : code;
      }
      if (sans_detail) petit_texte(350, y + 15, txt::rtrim(reference));
    }
    if (g.ligne_masquee == 0) {
      std::string reference, propre;
      if (page::reference_propre(l.marques, reference, propre)) {
        if (sans_detail) {
          texte(1500, y, propre);
          petit_texte(350, y, reference);
        }
      } else if (sans_detail) {
        texte(1500, y, libelle);
      }
      double quantite = 0, prix = 0;
      page::quantite_prix(l, quantite, prix);
      if (sans_detail) {
        a_droite(5440, y, page::sauf_zero(page::formate(quantite, g.format_prix_unitaire)));
        a_droite(6400, y, page::montant_page(prix));
        a_droite(7400, y, page::montant_page(l.montant));
        page::taille(5);
        a_droite(7780, y + 35, page::montant_page(g.tab_taux_tva[static_cast<size_t>(page::indice_taux(l))]));
        page::taille(8);
      }
      // Both blocks move g.y_ligne_facture down one step per row, and page::fin_ligne adds the
      // last step: two note rows under a line at 3700 put the next line at 4330.
      if (g.article_trouve >= 0 && art.no_memo_notes > 0) imprime_note_article(1500);
      if (g.article_trouve >= 0 && l.lien > 0) imprime_details_ligne(1500);
    }
    page::fin_ligne(kPasA5, 8900, 7750, 9300);
  }

  void fin_document() override {
    const enr_journal_ventes total = g.ligne_journal;
    if (page::remplacement()) {
      texte(1300, g.y_ligne_facture, txt::rtrim(g.libelle_sans_detail));
      a_droite(6900, g.y_ligne_facture, page::montant_page(g.montant_travail));
    }
    print::Printer& p = print::current();
    page::taille(11);
    p.set_font_bold(true);
    a_droite(7750, 9430, std::string(g.sans_tva ? "Total H.T....." : "Total T.T.C...") +
                             page::cadre_droite(page::formate(g.montant_travail, g.format_montant), 10) + " " +
                             g.devise_libelle);
    p.set_font_bold(false);
    page::taille(8);
    if (g.option_devise_2 == 0)
      a_droite(7750, 9800, "( Total en " + g.devise_2_libelle + "......" +
                               page::cadre_droite(page::formate(g.montant_travail * g.taux_devise_2, g.format_montant), 10) +
                               " " + g.devise_2_symbole + ")");
    texte(3500, 8770, "Total H.T.");
    // The total excluding VAT is the sum of the bases the table prints.
    const std::vector<CAISSE::LigneTva> tva = CAISSE::lignes_tva();
    double ht = 0;
    for (const CAISSE::LigneTva& l : tva) ht += l.base;
    a_droite(7750, 8770, page::formate(ht, g.format_montant) + " " + g.devise_libelle);
    // The row counter is reused for the VAT table, 200 per rate from 8970, so the discount total
    // further down lands one step under the last rate printed.
    g.y_ligne_facture = 8970;
    for (const CAISSE::LigneTva& l : tva) {
      // A rate without tax gets no row, yet its base is already in the Total H.T. above.
      if (l.taxe == 0) continue;
      texte(3500, g.y_ligne_facture, "H.T.:");
      a_droite(4500, g.y_ligne_facture, page::formate(l.base, g.format_montant) + " " + g.devise_libelle);
      texte(5000, g.y_ligne_facture, "Taux : " + page::formate(l.taux, "00.00") + "%   " + g.libelle_taxe + "... = ");
      a_droite(7750, g.y_ligne_facture, page::formate(l.taxe, g.format_montant) + " " + g.devise_libelle);
      g.y_ligne_facture += 200;
    }
    g.compteur_boucle = 8770;
    imprime_reglements_facture(350);
    if (total.prix_unitaire != 0)
      texte(350, g.y_ligne_facture, "(Total des remises : " +
                                        txt::right(std::string(12, ' ') + page::formate(total.prix_unitaire, g.format_montant), 9) +
                                        " " + g.devise_libelle + ")");
    page::police("Arial", 8, false, true);
    long y = 9820;
    page::pour_chaque_ligne_fin([&y](int, const std::string& t) {
      texte(350, y, t);
      y += 200;
    });
    // The next copy prints its document header before page::police sets the style again, so
    // italics are switched off here.
    p.set_font_italic(false);
  }

 private:
  // Goes back to size 8, that of the table rows, so it suits only callers already printing at 8.
  static void petit_texte(double x, double y, const std::string& t) {
    page::taille(7);
    texte(x, y, t);
    page::taille(8);
  }
};

}  // namespace

void imprime_facture_demi_a4() {
  FactureA5 d;
  page::imprime_copies(d);
}

}  // namespace GES_FACT
