#include "till/article_tools/sorties_rapides.h"

#include <cstdint>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/article_tools/sortis.h"
#include "till/ticket/ecran_vente.h"

namespace sorties_rapides {

namespace {

using boite_message::message;

enum class Sortie { faite, emplacement_annule, quantite_nulle, echec };

// Right 9; a refusal shows the sales screen's refusal signal.
bool autorise_sortie() {
  if (CAISSE::droit_ou_refus(9, "Sortie de stock rapide")) return true;
  ecran_vente::fait(ecran_vente::ecran().signal_no);
  return false;
}

// The location of a multi-stock article, asked of `multiss` in exit mode; "" when cancelled
// (or when no location grid is there to ask). The grid reads the article's details from
// g.fiche_article, which gets back the article it held.
std::string demande_emplacement(const enr_article& article) {
  const enr_article avant = g.fiche_article;
  g.fiche_article = article;
  g.choix_stock = "SAS";
  if (CAISSE::ecran_enregistre("multiss")) CAISSE::montre_ecran_enregistre("multiss");
  else g.choix_stock.clear();
  g.fiche_article = avant;
  const std::string code = txt::trim(g.choix_stock) == "SAS" ? std::string() : txt::left(g.choix_stock, 6);
  g.choix_stock.clear();
  return txt::trim(code).empty() ? std::string() : code;
}

// Books one exit of article n: location, reason and quantity, then the three writes in order.
Sortie enregistre_sortie(int32_t n) {
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  if (n < 1 || n + 1 > gesart::fichier_articles().count()) return Sortie::echec;
  const enr_article article = enr_article::read(gesart::fichier_articles(), n + 1);
  const bool multi = txt::mid(article.zone_infos, 100, 1) == "2";
  std::string emplacement;
  if (multi) {
    emplacement = demande_emplacement(article);
    if (emplacement.empty()) return Sortie::emplacement_annule;
  }
  // The exit dialog shows the article of g.fiche_article and the picked detail while the code is
  // in g.choix_stock; the sales screen gets back the article it held.
  const enr_article avant = g.fiche_article;
  g.fiche_article = article;
  g.choix_stock = emplacement;
  ui::the<sortis>().show_modal();
  g.choix_stock.clear();
  g.fiche_article = avant;
  const std::string reponse = g.texte_travail;
  const double quantite = txt::val(txt::mid(reponse, 11));
  if (quantite == 0) return Sortie::quantite_nulle;
  const std::string motif = txt::left(reponse, 10);

  const std::string echec = "La sortie de stock n'a pas pu être enregistrée : ";
  if (!GES_ART::sortie_stock(n, quantite, &enr_article::date_entree)) {
    message(echec + "la fiche article est occupée ou ne peut pas être écrite.");
    return Sortie::echec;
  }
  // The purchase price as the article stands after the locked write.
  const enr_article apres = enr_article::read(gesart::fichier_articles(), n + 1);
  const enr_mouvement_stock m =
      CAISSE::mouvement_du_poste(apres.reference, -quantite, apres.prix_achat, emplacement, motif);
  if (CAISSE::ajoute_mouvement_stock(m) < 0) {
    message(echec + "le fichier des mouvements de stock est occupé ou ne peut pas être écrit.");
    return Sortie::echec;
  }
  if (multi) {
    g.emplacement_stock = emplacement;
    if (!GES_ART::ajoute_stock_multi(-quantite, n)) {
      message(echec + "le stock de l'emplacement " + txt::trim(emplacement) + " n'a pas pu être modifié.");
      return Sortie::echec;
    }
  }
  return Sortie::faite;
}

}  // namespace

void sorti_stock_rap() {
  if (!autorise_sortie()) return;
  g.titre_dialogue = "Liste des Articles";
  g.texte_travail.clear();
  g.lettre_liste_articles.clear();
  CAISSE::montre_ecran_enregistre("lit_art");
  if (txt::trim(g.texte_travail).empty()) return;
  const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
  // Consignment items (above 1000000) have no stock.
  if (n < 1 || n > 1000000) return;
  g.rang_article = n;
  enregistre_sortie(n);
}

void sorti_rap_barre() {
  if (!autorise_sortie()) return;
  for (;;) {
    message("Passez le lecteur sur le code barre sur l'article ou appuyez sur annuler pour stopper les sorties ?", 129);
    const std::string code = txt::trim(g.msg_texte);
    if (code.empty()) return;
    const int32_t n = GES_ART::cherche_article_seul(code);
    if (n <= 0) {
      message("Reference inconnue !");
      continue;
    }
    g.rang_article = n;
    const Sortie s = enregistre_sortie(n);
    if (s == Sortie::emplacement_annule || s == Sortie::echec) return;
  }
}

}  // namespace sorties_rapides
