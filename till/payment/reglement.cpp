/*
 * Builds the two function-key bars of the sales screen, the payment bar and the order-entry bar,
 * and holds the table of steps that the ticket validation calls. Both bars open the
 * programmable-command table, draw their keys through one helper that first puts the key's record
 * in g.fiche_touche, then close the table and blank that record. g.mode_commande tells which bar
 * was built last: 0 for payment, -1 for orders. suites() hands out one shared table, so a step
 * replaced through it stays replaced for later callers.
 */
#include "till/payment/reglement.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/form97.h"
#include "common/base/dates.h"
#include "common/stores/CAIS_INI.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/ligne_commande.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "till/graphic_printing/imp_cuisine.h"
#include "till/graphic_printing/ticketgraf.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/payment/fidelite_ticket.h"
#include "till/payment/paiement_carte.h"
#include "till/payment/recu_texte.h"
#include "till/rentals/locamodu.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace reglement {

// The entries are matched to the fields of Suites by position alone. Many share the type
// std::function<void()>, so two swapped entries would still compile and run at the wrong moment; a
// new field needs its entry at the same rank.
Suites& suites() {
  static Suites s{
      [] { return true; },  // change due: the payment keys' step
      [] {                  // gescred: no customer account carries a credit yet
        boite_message::message("Les comptes clients ne sont pas encore disponibles : choisissez un autre mode de "
                               "règlement.");
        // This mark makes the validation's credit step open the multi-mode payment window, so the
        // cashier can settle another way.
        g.texte_travail = "#ANNUCRED#";
      },
      paiement_carte::montre_multi_regl,
      paiement_carte::apres_multi_regl,
      recu_texte::imprime_ticket_courant,
      [] { ticketgraf::imprime_ticket_graphique(); },
      fidelite_ticket::points_client,
      fidelite_ticket::fidelite_client,
      GES_FACT::imprime_facture,           // invoice of the ticket ("FACTURE" shown)
      imp_cuisine::imprime_spool_cuisine,  // preparation tickets
      fidelite_ticket::cre_bon_achat_auto,
      demande_cheque::demarre_compagnon,
      [] {},                      // tm6000
      [] {},                      // selgabo
      [](const std::string&) {},  // gesnote
      [] {
        // Called once the ticket is in the journal, so a refusal here is only told and undoes
        // nothing. The booking is still cashed when the pressing items could not be marked.
        std::vector<std::string> lignes;
        for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) lignes.push_back(ticket::courant().ligne(i));
        if (!depot_pressing::encaisse(g.numero_ticket, lignes))
          boite_message::message("Les articles du pressing n'ont pas pu être marqués : " + depot_pressing::erreur());
        std::string erreur;
        if (!locamodu::encaisse_facturation(g.numero_ticket, erreur)) boite_message::message(erreur);
      },
  };
  return s;
}

namespace {

// Runs one step of a bar; a failing step is passed over and the next one runs.
using etapes::etape;

// Draws one key from its row after loading its record of the programmable-command table.
void dessine_touche_reglement(int enregistrement, const std::string& rangee) {
  recfile::File& table = bbignote::commandes_programmables();
  // A record equal to count() still exists. Past the end a blank one is put in place, or
  // g.fiche_touche would keep the record of the key drawn before.
  g.fiche_touche = enregistrement < table.count() + 1 ? enr_article::read(table, enregistrement) : enr_article{};
  ecran_vente::fait(ecran_vente::ecran().affiche_touche_fonction, txt::rtrim(rangee));
}

}  // namespace

void affiche_boutons_reglements() {
  etape([] { bbignote::ouvre_commandes_programmables(); });
  const bool ticket_resto = m_switchi::lit_switch(3) == 1;
  g.codes_touches_reglement = ticket_resto ? "CB :TIR:ESP:" : "CB :CHQ:ESP:";
  if (m_switchi::lit_switch(125) != 0) {
    for (int k = 1; k <= 3; ++k)
      etape([&] {
        const std::string p = txt::pad_right(CAIS_INI::lit_parametre(669 + 2 * k), 20);
        const std::string c = txt::pad_right(CAIS_INI::lit_parametre(670 + 2 * k), 20);
        // A code takes 4 characters with its colon, so place k is replaced without moving the
        // others. For k = 2, characters 1 to 4 stay, 5 to 7 receive the new code and the rest
        // resumes at the colon in 8.
        g.codes_touches_reglement =
            txt::left(g.codes_touches_reglement, 4 * (k - 1)) + txt::left(p, 3) + txt::mid(g.codes_touches_reglement, 4 * k);
        const std::string touche = "F" + std::to_string(k);
        std::string rangee = std::to_string(109 + k) + ":" + txt::mid(p, 5, 3) + ":" + std::string(20, ' ') + ":" +
                             txt::pad_right(touche, 5) + ":     :/FCREGCA" + std::to_string(k - 1) + "/  :" +
                             std::string(40, ' ');
        // The row has fixed columns: key and icon in 1 to 8, caption in 9 to 28, shortcut and
        // command in 29 to 54, tooltip from 55. Changing a width in the row built above shifts
        // what is cut out here.
        rangee = txt::left(rangee, 8) + txt::left(c, 20) + txt::mid(rangee, 29, 26) + txt::pad_right(c, 30);
        dessine_touche_reglement(109 + k, rangee);
      });
  } else {
    etape([&] {
      dessine_touche_reglement(110, "110:110:Carte               :F1   :     :/FCREGCA0/  :Règlement par carte");
    });
    etape([&] {
      dessine_touche_reglement(111, ticket_resto
                                        ? "111:117:Ticket Resto        :F2   :     :/FCREGCA1/  :Ticket restaurant"
                                        : "111:112:Chèque              :F2   :     :/FCREGCA1/  :Règlement par chèque");
    });
    etape([&] {
      dessine_touche_reglement(112, "112:115:Espèces             :F3   :     :/FCREGCA2/  :Règlement espèces");
    });
  }
  etape([&] {
    dessine_touche_reglement(113, "113:114:Autres règlem.      :F4   :     :/FCREGCA3/  :Autres règlements");
  });
  g.mode_commande = 0;
  etape([&] {
    const dates::DateTime maintenant = dates::now();
    ticket::courant().montre_date(dates::format(maintenant.date));
    ecran_vente::fait(ecran_vente::ecran().affiche_heure, "Heure: " + dates::hour_minute(maintenant));
  });
  // Reached even when a key failed, because etape passes the failure over; the table is not left
  // open.
  bbignote::ferme_commandes_programmables();
  g.fiche_touche = enr_article{};
}

void affiche_boutons_reglem_commande() {
  bbignote::ouvre_commandes_programmables();
  // The record and the key differ here: record 118 is loaded, but the row names key 110, whose
  // place the order bar takes over from "Carte".
  dessine_touche_reglement(118, "110:067:Valide Saisie       :Ctrl+:F1   :/FCREGCA0/  :Valide commande");
  dessine_touche_reglement(119, "111:068:Annule Saisie       :Ctrl+:F2   :/FCREGCA1/  :Annule commande");
  if (auto& cache = ecran_vente::ecran().cache_touche_fonction) {
    cache("112");
    cache("113");
  }
  long compteur = 0;
  // The next number is worked out inside the callback, from the value leve_parametre hands it, and
  // kept in compteur for the screen: a stored 41 gives 42 in both.
  if (!CAIS_INI::leve_parametre(660, [&](const std::string& actuel) {
        compteur = static_cast<long>(txt::val(actuel)) + 1;
        return std::to_string(compteur);
      })) {
    // The entry still gets a number; the message says it may be taken twice.
    compteur = static_cast<long>(txt::val(CAIS_INI::lit_parametre(660))) + 1;
    boite_message::message("Numéro de saisie de commande non enregistré : " + CAIS_INI::erreur_parametres());
  }
  ticket::courant().saisie_commande(compteur);
  g.mode_commande = -1;
  bbignote::ferme_commandes_programmables();
  g.fiche_touche = enr_article{};
}

}  // namespace reglement
