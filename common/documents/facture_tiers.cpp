// The one-third-page invoice, format 4: 4900 twips of text in the font the letterhead leaves,
// two boxes of its own. Every X is moved right by the left margin g.valeur_param_87.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/HOR_MES.h"
#include "common/documents/facture_page.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"

namespace GES_FACT {

namespace {

using page::a_droite;
using page::texte;

// The value pas() returns to page::Disposition for this format; the height of an item line is the
// separate kLigneTiers.
constexpr int kPasTiers = 220;
constexpr int kLigneTiers = 250;

// The object has no field: the vertical position lives in g.y_ligne_facture. debut_page sets it to
// 3300, just under the heading box that ends at 3200, and ligne and fin_document print from there.
class FactureTiers : public page::Disposition {
 public:
  int pas() const override { return kPasTiers; }

  void debut_page() override {
    GESENTE::imprime_entete_document_marge();
    imprime_entete_facture_tiers();
    g.y_ligne_facture = 3300;
  }

  void ligne() override {
    const enr_journal_ventes& l = g.ligne_journal;
    print::Printer& p = print::current();
    page::taille(9);
    const long y = g.y_ligne_facture;
    const bool sans_detail = !page::remplacement();
    const std::string t = txt::trim(l.libelle);
    // A zero amount whose label opens with "(" is handled as a credit settlement and leaves before
    // the article lookup and before fin_ligne.
    if (l.montant == 0 && txt::starts_with(t, "(")) {
      imprime_reglement_credit(100);
      return;
    }
    std::string libelle = txt::rtrim(txt::left(t, 20));
    enr_article art;
    // The width is measured in the 9-point font set above, so the size must be chosen first. A
    // label starting at 100 and at most 2500 wide stops by 2600, left of the quantity set against
    // 3200.
    if (page::article_ligne(l, art, libelle))
      while (!libelle.empty() && p.text_width(libelle) > 2500) libelle = txt::left(libelle, txt::len(libelle) - 1);
    double quantite = 0, prix = 0;
    page::quantite_prix(l, quantite, prix);
    if (sans_detail) {
      texte(100, y, libelle);
      a_droite(3200, y, page::sauf_zero(page::formate(quantite, g.format_prix_unitaire)));
      a_droite(4200, y, page::montant_page(prix));
      a_droite(5000, y, page::montant_page(l.montant));
    }
    if (g.article_trouve >= 0 && art.no_memo_notes > 0) imprime_note_article(100);
    if (g.article_trouve >= 0 && l.lien > 0) imprime_details_ligne(100);
    page::fin_ligne(kLigneTiers, 8900, 5000, 9300);
  }

  void fin_document() override {
    // A copy, so that total.prix_unitaire, read near the end, does not depend on what the calls in
    // between do to g.ligne_journal.
    const enr_journal_ventes total = g.ligne_journal;
    print::Printer& p = print::current();
    page::taille(9);
    // In this mode ligne() has printed no label, quantity or amount, so one replacement label and
    // the whole amount stand here instead.
    if (page::remplacement()) {
      texte(100, g.y_ligne_facture, txt::rtrim(g.libelle_sans_detail));
      a_droite(5000, g.y_ligne_facture, page::montant_page(g.montant_travail));
    }
    page::taille(11);
    p.set_font_bold(true);
    a_droite(4900, 9300, std::string(g.sans_tva ? "Total H.T....." : "Total T.T.C...") +
                             page::cadre_droite(page::formate(g.montant_travail, g.format_montant), 10) + " " +
                             g.devise_libelle);
    p.set_font_bold(false);
    page::taille(9);
    // The total at 9300 falls inside the lower box (9200 to 9600); y starts below it and grows by
    // 220 for each line really printed. A rate without tax takes no height.
    long y = 9700;
    if (g.option_devise_2 == 0) {
      a_droite(5000, y, "( Total en " + g.devise_2_libelle + "......" +
                            page::cadre_droite(page::formate(g.montant_travail * g.taux_devise_2, g.format_montant), 10) +
                            " )");
      y += 220;
    }
    for (const CAISSE::LigneTva& l : CAISSE::lignes_tva()) {
      if (l.taxe == 0) continue;
      texte(100, y, "H.T.:");
      a_droite(1500, y, page::formate(l.base, g.format_montant) + " " + g.devise_libelle);
      a_droite(2800, y, g.libelle_taxe + " : " + page::formate(l.taux, "00.00") + "% : ");
      a_droite(3500, y, page::formate(l.taxe, g.format_montant) + " " + g.devise_libelle);
      y += 220;
    }
    // The running height is left in g.compteur_boucle just before the call, whose argument 350
    // carries no height.
    g.compteur_boucle = y;
    imprime_reglements_facture(350);
    y += 220;
    if (total.prix_unitaire != 0) {
      texte(100, y, "(Total des remises : " +
                        txt::right(std::string(12, ' ') + page::formate(total.prix_unitaire, g.format_montant), 9) + " " +
                        g.devise_libelle + ")");
      y += 220;
    }
    y += 100;
    page::police("Arial", 8, false, true);
    // y is captured by reference, so each end line moves the next one down by 220.
    page::pour_chaque_ligne_fin([&y](int, const std::string& t) {
      page::centre(2600, y, t);
      y += 220;
    });
    // The police call above turned italics on, and the shared printer would keep them for later
    // text.
    p.set_font_italic(false);
  }
};

}  // namespace

void imprime_entete_facture_tiers() {
  print::Printer& p = print::current();
  // The boxes go straight to the printer and need the margin added by hand, while the texte and
  // a_droite calls pass plain X values.
  const double marge = g.valeur_param_87;
  const enr_fiche& fa = g.fiche_facture;
  p.set_draw_width(1);
  page::taille(9);
  long y = 1800;
  // Each of the four fields takes its 200 twips even when blank, so the last one is always at
  // 2400, clear of the date at 2700.
  for (const std::string* champ : {&fa.nom, &fa.adresse_1, &fa.adresse_2, &fa.adresse_3}) {
    texte(1500, y, txt::rtrim(*champ));
    y += 200;
  }
  texte(100, 2700, "Le : " + txt::left(g.ligne_journal.date, 10));
  a_droite(5000, 2700, g.libelle_facture + " N° " + page::numero_imprime());
  p.box(100 + marge, 3000, 5000 + marge, 3200, 0);
  texte(200, 3000, "Libellé");
  texte(4400, 3000, "Total");
  if (!page::remplacement()) {
    texte(3200, 3000, "Qté");
    texte(3800, 3000, "Unit");
  }
  // Drawn with the heading, before the total is known; fin_document fills it.
  p.box(100 + marge, 9200, 5000 + marge, 9600, 0);
}

void imprime_facture_tiers() {
  FactureTiers d;
  page::imprime_copies(d);
}

}  // namespace GES_FACT
