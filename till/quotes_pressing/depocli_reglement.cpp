// "Reglem." of `depocli`: the payout of the ticked rows not paid yet to their one depositor.
// The rows are marked paid under the consignment file's lock before the money moves, so a
// payout made meanwhile on another post is never paid twice.
#include <algorithm>
#include <vector>

#include "common/articles/depocc.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/session/CAISSE_session.h"
#include "till/quotes_pressing/depocli.h"
#include "till/quotes_pressing/depocli_fiches.h"

namespace {

namespace dfr = depocli_fiches;

// Ties a grid row to the item number of its record, so that the marking works on the file and not
// on what the grid shows.
struct LigneReglementDepocli {
  int rang;
  int32_t numero;
};

}  // namespace

// Works in two passes: the first reads the ticked rows and checks them without writing a record,
// the second, after the confirmation and the payment dialog, marks them and books the sum that was
// marked.
void depocli::regle_deposant() {
  // One moment gives the slip reference, its stored number and the payment date, so they agree
  // even if the dialogs stay open past midnight.
  const dates::DateTime t = dates::now();
  const std::string reference = dfr::reference_bordereau(t);
  Label4.set_caption(reference);

  double total = 0;
  bool retirees = false;
  std::vector<LigneReglementDepocli> lignes;
  std::string code;
  bool melange = false;
  for (int r = 1; r <= std::min(lignes_listees(), g1.rows() - 1); ++r) {
    if (txt::trim(g1.text_matrix(r, colonne_marque)) != "*") continue;
    const int32_t k = static_cast<int32_t>(txt::val(g1.text_matrix(r, colonne_numero)));
    // The record is read again because the grid may be older than a payout made elsewhere. A row
    // found paid is unticked and the rest goes on.
    const enr_article_depot a = depocc::lit_article_depot(k);
    if (dfr::paye(a)) {
      coche(r, false);
      retirees = true;
      continue;
    }
    total += a.prix_achat;
    lignes.push_back({r, k});
    // Comparing with the previous row is enough: with depositors A, A, B, A the third row sets the
    // flag, and it is not cleared afterwards.
    if (!code.empty() && dfr::deposant(a) != code) melange = true;
    code = dfr::deposant(a);
  }
  if (retirees) {
    calcul_toti();
    boite_message::message("Des lignes cochées ont déja été réglées et retirées de votre sélection !");
  }
  // Also reached when every ticked row was dropped above as already paid.
  if (total == 0) {
    boite_message::message("Pas d'articles à payer !");
    return;
  }
  // One payout pays one depositor: the account credited and the dialog's customer are his.
  if (melange) {
    boite_message::message(
        "Les lignes cochées appartiennent à plusieurs déposants : réglez les articles d'un seul déposant à la fois !");
    return;
  }
  const int32_t client = GES_ART::cherche_client_code(code);
  if (client < 1) {
    boite_message::message("Le déposant " + txt::trim(code) +
                           " n'a pas de fiche client : le règlement des lignes cochées est impossible !");
    return;
  }

  boite_message::message("ON|La référence du bordereau sera " + reference +
                             ", Confirmez le règlement des lignes sélectionnées pour un montant de " +
                             formate_montant(total, g.format_montant) + " " + g.devise_libelle +
                             " , les lignes seront notées 'payées' ?",
                         4);
  if (g.msg_reponse != 6) return;

  // The dialog gets its customer and amount through globals. The customer on screen is put back
  // afterwards, whatever the answer.
  const int32_t client_affiche = g.nb_clients;
  g.nb_clients = client;
  g.montant_travail = total;
  g.texte_travail = formate_montant(total, g.format_montant);
  CAISSE::montre_ecran_enregistre("chremb");
  const std::string reponse = txt::trim(g.texte_travail);
  g.texte_travail.clear();
  g.nb_clients = client_affiche;
  // A blank answer leaves here before any item is marked, so giving up needs no undoing.
  if (reponse.empty()) return;

  // The amount that moves is what this payout marked: a line paid meanwhile elsewhere stays out.
  const std::string aujourdhui = dates::format(t.date);
  const int32_t bordereau = dfr::numero_bordereau(reference);
  double paye = 0;
  int echecs = 0;
  for (const LigneReglementDepocli& l : lignes) {
    double prix = 0;
    // For lines at 10, 20 and 5 where the second was paid meanwhile, `paye` ends at 15 although 35
    // was confirmed.
    switch (dfr::marque_payee(l.numero, aujourdhui, bordereau, prix)) {
      case dfr::Marque::payee: paye += prix; break;
      case dfr::Marque::deja_payee: retirees = true; break;
      case dfr::Marque::echec: ++echecs; break;
    }
  }
  if (echecs > 0)
    boite_message::message(std::to_string(echecs) +
                           " ligne(s) n'ont pas pu être notées payées (fichier des dépôts verrouillé ou illisible) : "
                           "elles ne sont pas réglées.");

  // Nothing was marked with a price, so no journal line is written. The list is reloaded to show
  // the marks as they now stand.
  if (paye == 0) {
    if (echecs == 0) boite_message::message("Des lignes cochées ont déja été réglées et retirées de votre sélection !");
    recharge();
    return;
  }

  bool enregistre = true;
  std::string erreur;
  // By account, the journal comes first and the balance is touched only when its lines were
  // written.
  if (reponse == "#CPT#") {
    enregistre = dfr::ecrit_reglement_compte(paye, client, reference, erreur);
    if (enregistre && !dfr::credite_compte(client, paye)) {
      enregistre = false;
      erreur = "le compte du client n'a pas pu être crédité";
    }
  } else if (reponse == "#PES#") {
    enregistre = dfr::ecrit_sortie_caisse(paye, reference, erreur);
  }
  // The marks are not taken back on a failure: the message gives the amount so that it can be
  // settled by hand.
  if (!enregistre) {
    boite_message::message("Les lignes sont notées payées mais le règlement de " + formate_montant(paye, g.format_montant) +
                           " " + g.devise_libelle + " n'a pas pu être enregistré : " + erreur);
  } else {
    boite_message::message("Transaction enregistrée !");
  }
  recharge();
}
