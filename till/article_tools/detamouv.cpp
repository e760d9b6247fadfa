#include "till/article_tools/detamouv.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/framework/FORM31.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 3> kControlesDetamouv{{
    {"Label1", 0, Kind::label, 120, 120, 11760, 375, "", {"Arial", 11, true}},
    {"grille", 0, Kind::grid, 120, 600, 11760, 6720, "", {"Arial", 9}},
    {"Command1", 0, Kind::button, 9960, 7440, 1920, 615, "Fermer", {"Arial", 10, true}},
}};

}  // namespace

detamouv::detamouv() : Form("detamouv") {
  move(left(), top(), 12120, 8400);
  apply(kControlesDetamouv);
  Command1.on_click = [this] { unload(); };
}

void detamouv::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Mouvements de stock");
  const std::string reference = txt::trim(g.fiche_article.reference);
  Label1.set_caption(reference + " - " + txt::trim(g.fiche_article.designation));
  grille.clear();
  grille.set_cols(6);
  grille.set_rows(1);
  grille.set_fixed_rows(1);
  const int largeurs[] = {1500, 900, 1500, 1500, 1500, 2400};
  const char* titres[] = {"Date", "Heure", "Quantité", "Prix", "Emplacement", "Motif"};
  for (int c = 0; c < 6; ++c) {
    grille.set_col_width(c, largeurs[c]);
    grille.set_text_matrix(0, c, titres[c]);
  }
  if (reference.empty() || !CAISSE::ouvre_receptions()) return;
  recfile::File& f = CAISSE::fichier_receptions();
  const long n = recfile::get_i32(f.read(1), CAISSE::offset_nb_mouvements);
  const int d = CAISSE::decimales_format(g.format_montant);
  for (long i = std::min(n, f.count() - 1); i >= 1; --i) {
    const enr_mouvement_stock m = enr_mouvement_stock::read(f, i + 1);
    if (txt::trim(m.reference_article) != reference) continue;
    grille.add_item(txt::trim(m.date_mouvement) + "\t" + txt::trim(m.heure_mouvement) + "\t" +
                    txt::str(m.quantite_mouvement) + "\t" + money::text(m.prix_mouvement, d) + "\t" +
                    txt::trim(m.emplacement) + "\t" + txt::trim(m.motif));
  }
  CAISSE::ferme_receptions();
}
