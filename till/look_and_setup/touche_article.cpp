/*
 * Fills or empties the key record for an article, in memory only: the caller reads the record
 * before and writes it after.
 */
#include "till/look_and_setup/touche_article.h"

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/look_and_setup/touches_editeur.h"

namespace touche_article {

namespace {

int decimales_touche() { return CAISSE::decimales_format(g.format_montant); }

}  // namespace

void place(enr_article& touche, const enr_article& article, const std::string& legende,
           const std::string& saisie, int couleur) {
  const double prix = txt::nombre_saisi(saisie).value_or(0);
  touche.designation = txt::trim(legende);
  touche.reference = article.reference;
  touche.prix_achat = 0;
  // date_entree carries the forced price here. For an article at 12.50, "12,50" gives a blank
  // field and "13,5" gives "[13.5".
  touche.date_entree = money::same(prix, article.prix_vente, decimales_touche())
                           ? ""
                           : txt::left("[" + txt::replace(txt::trim(saisie), ",", "."), 10);
  touche.no_memo_notes = couleur;
  touche.zone_infos = touches_editeur::texte_tarif(legende, prix);
}

void efface(enr_article& touche) {
  touche.designation.clear();
  touche.reference.clear();
  // Unlike a blank field, which stands for the article's own price, an erased key keeps a "["
  // mark.
  touche.date_entree = "[" + g.format_montant;
  touche.no_memo_notes = 0;
  touche.zone_infos.clear();
}

}  // namespace touche_article
