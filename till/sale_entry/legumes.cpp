// Weighed produce and price-labelled goods of the special-barcode table.
#include <cmath>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/codes_caisse.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/vente_interne.h"

namespace vente {

namespace {

// The unit price of a weighed article: its row of the current price level, when it has one,
// with that row's family; else its sale price.
double prix_niveau_legumes(const enr_article& article) {
  if (article.premier_tarif > 0 && modiutarffi::ouvre_tarifs_articles()) {
    const std::string courant = txt::trim(g.tarif_courant);
    for (const enr_tarif_article& t : modiutarffi::chaine(article.premier_tarif)) {
      if (txt::trim(modiutarffi::nom_niveau(t)) != courant) continue;
      // Families 0 to 19 become "A" to "T" in g.famille_imposee, which ajoute_legumes takes up
      // after the price is known; other values leave it as it was.
      if (t.famille >= 0 && t.famille < 20) g.famille_imposee = std::string(1, static_cast<char>('A' + t.famille));
      return t.prix;
    }
  }
  return article.prix_vente;
}

}  // namespace

void ajoute_legumes() {
  const std::string code = g.saisie;
  std::string definition = g.texte_travail;
  // The whole entry is kept because the definition is cut at "#" below, while the family letter
  // (column 20) and the label (columns 21 to 40) are read from fixed places.
  const std::string entree = definition;
  // Read before the weight branch overwrites g.quantite_saisie; an entry of 0 counts as one unit.
  const double quantite_stock = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
  std::string lettre = txt::mid(entree, 20, 1);

  // Without "#" the value is the 4 characters from position 9: "2112345012508" gives 1250. A mark
  // "#75" would take 5 characters from position 7 instead.
  int debut = 9, longueur = 4;
  if (const int p = txt::instr(definition, "#"); p > 0) {
    debut = static_cast<int>(txt::val(txt::mid(definition, p + 1, 1)));
    longueur = static_cast<int>(txt::val(txt::mid(definition, p + 2, 1)));
    definition = txt::left(definition, p - 1);
  }
  const double valeur = txt::val(txt::mid(code, debut, longueur));

  // The root of the entry is the reference of its article; the decoding marks that follow it
  // are not part of it.
  const std::string racine = txt::trim(txt::left(definition, 13));
  int32_t no_article = racine.empty() ? -1 : GES_ART::cherche_article(racine);
  enr_article article;
  // An article that is not complete is handled as not found: no stock movement, and the value in
  // the code is read as a price.
  if (no_article > 0 && !gesart::article_complet(no_article)) no_article = -1;
  if (no_article > 0) {
    article = enr_article::read(gesart::fichier_articles(), no_article + 1);
    if (!GES_ART::sortie_stock(no_article, quantite_stock, &enr_article::date_sortie))
      boite_message::message("Le stock de l'article " + txt::trim(article.reference) +
                             " n'a pas pu être mis à jour : " + gesart::fichier_articles().error());
  }

  double prix;
  std::string designation, reference;
  const int poids = txt::instr(definition, "(*");
  if (no_article > 0 && poids > 0) {
    int decimales = static_cast<int>(txt::val(txt::mid(definition, poids + 2, 1)));
    if (decimales < 0 || decimales > 4) decimales = 0;
    // With "(*3" a value of 1250 becomes a quantity of 1.25, priced from the article.
    g.quantite_saisie = valeur / std::pow(10.0, decimales);
    prix = prix_niveau_legumes(article);
    designation = article.designation;
    reference = article.reference;
  } else {
    // Here the value is the price itself in hundredths: 1250 gives 12.50, then divided by the
    // coefficient, where 0 counts as 1.
    prix = valeur / 100 / (g.coef_code_poids == 0 ? 1 : g.coef_code_poids);
    designation = txt::trim(txt::mid(entree, 21, 20));
    reference = racine;
  }
  if (!g.famille_imposee.empty()) {
    lettre = g.famille_imposee;
    // Cleared once used, so that the family does not carry over to the next article.
    g.famille_imposee.clear();
  }

  std::string vendeur;
  if (const int position = m_switchi::lit_switch(11); position != 0) {
    // With the switch at 1, characters 4 and 5 hold the number: "07" gives " #V07". Anything
    // outside 1 to 19 adds no tag.
    const int n = static_cast<int>(txt::val(txt::mid(code, position + 3, 2)));
    if (n >= 1 && n <= 19) vendeur = " #V" + txt::zeros(n, 2);
  }
  interne::ligne_prix_code(designation, prix, lettre, reference, m_switchi::lit_switch(68) != 0, vendeur);
}

}  // namespace vente
