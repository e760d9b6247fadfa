/*
 * Lists the live articles in a grid and leaves the number of the clicked one in g.texte_travail
 * for the caller to read after the window closes. The field is emptied on load, so closing without
 * a click answers nothing. A single click records a choice and keeps the window open, so a later
 * click replaces it.
 */
#include "till/article_tools/lisar2.h"

#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/FORM31.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 2> kControlesLisar2{{
    {"grille", 0, Kind::grid, 120, 120, 11760, 7200, "", {"Arial", 9}},
    {"Command1", 0, Kind::button, 9960, 7440, 1920, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

lisar2::lisar2() : Form("lisar2") {
  move(left(), top(), 12120, 8400);
  apply(kControlesLisar2);
  grille.on_click = [this] { choisit(grille.row()); };
  grille.on_dbl_click = [this] {
    choisit(grille.row());
    unload();
  };
  Command1.on_click = [this] {
    g.texte_travail.clear();
    unload();
  };
  Command1.set_cancel(true);  // Escape closes the list without a choice
}

void lisar2::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Liste des articles / Prestations");
  g.texte_travail.clear();
  grille.clear();
  grille.set_cols(5);
  grille.set_rows(1);
  grille.set_fixed_rows(1);
  const int largeurs[] = {900, 2100, 5400, 1500, 1500};
  const char* titres[] = {"N°", "Référence", "Désignation", "Prix", "Stock"};
  for (int c = 0; c < 5; ++c) {
    grille.set_col_width(c, largeurs[c]);
    grille.set_text_matrix(0, c, titres[c]);
  }
  recfile::File& articles = gesart::fichier_articles();
  const int32_t n = enr_article::read(articles, 1).nb_fiches;
  const int d = CAISSE::decimales_format(g.format_montant);
  // Record 1 holds the card count and article i sits in record i + 1, so article 7 is read from
  // record 8. The second test stops the loop at the real end of the file when the count announces
  // more cards.
  for (int32_t i = 1; i <= n && i + 1 <= articles.count(); ++i) {
    const enr_article a = enr_article::read(articles, i + 1);
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    grille.add_item(std::to_string(i) + "\t" + txt::trim(a.reference) + "\t" + txt::trim(a.designation) + "\t" +
                    money::text(a.prix_vente, d) + "\t" + money::text(a.stock, d));
  }
}

// Row 0 holds the headings, so it and any row outside the grid leave the earlier choice as it was.
void lisar2::choisit(int rang) {
  if (rang < 1 || rang >= grille.rows()) return;
  g.texte_travail = grille.text_matrix(rang, 0);
}
