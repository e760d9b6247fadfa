// The stock exit of an article as it is sold, its booking at the chosen location, and the
// warning when the stock falls below the article's minimum.
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/suite_vente.h"

namespace vente {

namespace {

// Expects the record as read after the sale, so the available stock shown already counts this
// exit. The code and the supplier appear only when filled in.
std::string alerte_stock(const enr_article& a, double minimum) {
  const std::string infos = a.zone_infos;
  std::string t = "#A#Alerte Stock mini: " + formate_montant(minimum, "0.00") +
                  " - Stock Dispo: " + formate_montant(a.stock, "0.00") + g.crlf + "Référence: " + txt::trim(a.reference);
  const std::string code = txt::trim(lit_sous_champ(infos, infos_article::code_alpha));
  if (!code.empty()) t += " - (" + code + ")";
  t += g.crlf + "Nom: " + txt::trim(a.designation);
  const std::string fournisseur = txt::trim(lit_sous_champ(infos, infos_article::fournisseur));
  if (!fournisseur.empty()) t += g.crlf + "Fourniss: " + fournisseur + g.crlf;
  return t;
}

}  // namespace

// Returns true on every path: a stock that cannot be written is told to the cashier but does not
// stop the sale.
bool mise_a_jour_stock(VenteEnCours& v) {
  if (g.mode_commande != 0) return true;
  const int32_t n = g.rang_article;
  const std::string mode = txt::mid(g.fiche_article.zone_infos, 100, 1);
  if (GES_ART::stock_tenu(mode) && !GES_ART::sortie_stock(n, v.quantite, &enr_article::date_sortie))
    boite_message::message("Le stock de l'article « " + txt::trim(g.fiche_article.reference) +
                               " » n'a pas pu être mis à jour : le fichier des articles ne peut pas être écrit.",
                           0);
  // Mode "2" is the one for which questions() asks the location; an empty choice books nothing by
  // location.
  if (mode == "2" && !g.choix_stock.empty()) {
    g.emplacement_stock = txt::left(g.choix_stock, 6);
    // Cutting the choice to its code drops any typed price behind it; ligne_article later appends
    // g.choix_stock to the ticket line.
    g.choix_stock = g.emplacement_stock;
    // Negated because a sale takes stock out: selling 3 books -3.
    if (!GES_ART::ajoute_stock_multi(-v.quantite, n))
      boite_message::message("Le stock de l'emplacement « " + txt::trim(g.emplacement_stock) +
                                 " » n'a pas pu être mis à jour : le fichier des stocks ne peut pas être écrit.",
                             0);
  }
  // The record as it now stands, other posts' sales included.
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  // Only the stock fields are copied back. g.fiche_article may already carry a price changed by
  // the questions, which ligne_article still needs and a full copy would overwrite.
  g.fiche_article.stock = a.stock;
  g.fiche_article.cumul_sorties = a.cumul_sorties;
  if (m_switchi::lit_switch(216) == 0) return true;
  const double minimum = txt::val(lit_sous_champ(a.zone_infos, infos_article::stock_mini));
  // A minimum of 0 means no alert, and reaching the minimum exactly is still accepted: with a
  // minimum of 5, a stock of 5 is silent and 4 warns.
  if (minimum == 0 || minimum <= a.stock) return true;
  boite_message::message(alerte_stock(a, minimum), 0);
  return true;
}

}  // namespace vente
