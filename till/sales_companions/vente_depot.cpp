/*
 * Sells the consignment article whose record number is in g.rang_depot. The checks, the price
 * question and the amount test come first, and each can end the sale before any ticket line is
 * added. The record is then marked sold, and only after that are the totals and the ticket lines
 * written, with no early return left. Helpers pass amounts and tax indexes to the till's services
 * through globals, so the order of the steps matters.
 */
#include "till/sales_companions/vente_depot.h"

#include <optional>
#include <string>

#include "common/articles/depocc.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/ecran_vente.h"

namespace vente_depot {

namespace {

using boite_message::message;

std::string montant_depot(double montant) { return formate_montant(montant, g.format_montant); }
// Rounds by formatting and reading back, so a computed amount is exactly what the till's display
// format shows.
double arrondi_depot(double montant) { return txt::val(montant_depot(montant)); }

// Asks the price until it is accepted; nothing when the answer is blank.
std::optional<double> demande_prix_depot(const enr_article_depot& a) {
  // The proposal includes the current discount: 50 with a coefficient of 0.9 proposes 45, while
  // the question still quotes 50 as the asked price.
  const std::string propose = montant_depot(a.prix_vente * g.coef_remise);
  const std::string question = "Confirmez le prix de vente pour l'article en dépot\r\n" + txt::trim(a.designation) +
                               "\r\nau prix demandé de " + montant_depot(a.prix_vente) + " " + g.devise_libelle +
                               "\r\n, attention, vous ne pourrez plus modifier ce prix ensuite ?|" + propose;
  for (;;) {
    message(question, 129);
    const std::string reponse = txt::trim(g.msg_texte);
    if (reponse.empty()) return std::nullopt;
    const std::optional<double> lu = txt::nombre_saisi(reponse);
    if (!lu) {
      message("Prix incorrect !");
      continue;
    }
    const double prix = arrondi_depot(*lu);
    // The floor is tested on the rounded price, the one that is sold. A price equal to the
    // depositor's amount passes; a lower one asks again.
    if (prix >= a.prix_achat) return prix;
    message("Vous ne pouvez pas vendre cet article moins de " + montant_depot(a.prix_achat) + " !");
  }
}

// The tax of a line of family index `indice`, 0 to 19; -1 leaves the totals alone.
void cumule_depot(double montant, int indice) {
  if (indice < 0) return;
  g.montant_ttc_ligne = montant;
  g.indice_taux_ligne = indice;
  CAISSE::cumule_tva();
}

void ajoute_ligne_depot(const std::string& ligne) { vente::ajoute_ligne_ticket_1_2(ligne); }

}  // namespace

void valide_vente_depot() {
  if (g.mode_commande != 0) {
    message("Les articles en dépot ne peuvent pas etre réservés !");
    return;
  }
  depocc::ouvre_depot_vente();
  const int32_t k = g.rang_depot;
  // With a count of 10, ranks 1 to 9 are accepted.
  if (k < 1 || k + 1 > depocc::fichier_depot_vente().count()) {
    message("Article en dépot introuvable !");
    return;
  }
  const enr_article_depot a = depocc::lit_article_depot(k);
  if (!txt::trim(a.date_vente).empty()) {
    message("Cet article a déja été vendu !");
    return;
  }
  if (g.coef_remise == 0) g.coef_remise = 1;

  const std::optional<double> accepte = demande_prix_depot(a);
  if (!accepte) return;
  const double prix = *accepte;
  const ligne_ticket::Montant m = ligne_ticket::colonne_montant(prix);
  // Tested before the record is marked: a refusal any later would leave an article sold without
  // its ticket line.
  if (const std::string refus = ligne_ticket::refus_montant(txt::val(m.texte)); !refus.empty()) {
    message(refus);
    return;
  }

  // A consignment article is one piece: its line and its reduction are for a quantity of 1.
  const double demande = a.prix_vente == 0 ? prix : a.prix_vente;
  double prix_achat = a.prix_achat;
  // Without a fixed amount, the depositor's share is a percentage of the accepted price: 60 on a
  // price of 50 gives 30.
  if (prix_achat == 0 && a.part_deposant != 0) prix_achat = arrondi_depot(a.part_deposant * prix / 100);
  // The sold state is tested again here because the record was read before the price question,
  // which may have stayed open a while.
  switch (depocc::enregistre_vente(k, prix, prix_achat, dates::today())) {
    case depocc::Vente::vendu:
      break;
    case depocc::Vente::deja_vendu:
      message("Cet article a déja été vendu !");
      return;
    case depocc::Vente::echec:
      message("Le fichier des articles en dépot ne peut pas être écrit, l'article n'est pas vendu.");
      return;
  }

  const int decimales = CAISSE::decimales_format(g.format_montant);
  std::string marque_remise;
  std::string textes[3];
  // Asked 50, accepted 40: the reduction is 10, the rate (1 - 40 / 50) * 100 = 20.00 %. The
  // divisor cannot be 0, since a zero asked price was replaced by the accepted one.
  if (prix != demande) {
    const double remise = demande - prix;
    g.total_remises = money::round(g.total_remises + remise, decimales);
    marque_remise = "#(" + montant_depot(remise) + "X";
    auto colonne9 = [](const std::string& t) { return txt::right(std::string(9, ' ') + t, 9); };
    textes[0] = "(Montant: " + colonne9(formate_montant(demande, "0.00")) + " " + g.devise_libelle + ")";
    textes[1] = "(Remise : " + colonne9(formate_montant((1 - prix / demande) * 100, "0.00")) + " %)";
    textes[2] = "(Soit   : " + colonne9(montant_depot(-remise)) + " " + g.devise_libelle + ")";
  }

  const std::string lettre = txt::pad_right(txt::ucase(txt::left(a.code_famille, 1)), 1);
  // Family "c" becomes "C", index 2. Outside A to T, or with a blank family, the index is -1: the
  // label column stays blank and the tax totals are not touched, but the line is still added.
  const int indice = lettre[0] >= 'A' && lettre[0] <= 'T' ? lettre[0] - 'A' : -1;
  const std::string libelle = indice >= 0 ? a.designation : "";
  cumule_depot(txt::val(m.texte), indice);
  ajoute_ligne_depot(txt::pad_right(ligne_ticket::colonnes_fixes(libelle, prix, lettre) + std::string(10, ' ') + "#&" +
                                        txt::pad_right(a.reference, 15) + ":" + txt::trim(a.designation) + "|   " +
                                        marque_remise,
                                    ligne_ticket::largeur_ligne_article));
  g.quantite_saisie = 0;
  g.total_ticket = money::round(g.total_ticket + txt::val(m.texte), decimales);
  g.montant_affiche = txt::trim(m.colonne);
  ecran_vente::fait(ecran_vente::ecran().affiche_afficheur);
  g.libelle_ligne = txt::pad_right(libelle, 20);

  // Moves the depositor's amount from the article's family to index 19, letter T. For a price of
  // 50 and 30 due in family C, C keeps 20 and T receives 30; the two lines cancel out, so
  // g.total_ticket is left alone.
  if (prix_achat != 0) {
    const std::string fin = std::string(10, ' ') + "     -NOIMP-";
    cumule_depot(-arrondi_depot(prix_achat), indice);
    ajoute_ligne_depot(ligne_ticket::colonnes_fixes("Partie Exonérée TVA ", -prix_achat, lettre) + fin);
    cumule_depot(arrondi_depot(prix_achat), indice >= 0 ? 19 : -1);
    ajoute_ligne_depot(ligne_ticket::colonnes_fixes("Montant sans TVA    ", prix_achat, "T") + fin);
  }
  if (!marque_remise.empty() && m_switchi::lit_switch(77) != 0)
    for (const std::string& t : textes) ajoute_ligne_depot(t + std::string(30, ' ') + "{NO}");
}

}  // namespace vente_depot
