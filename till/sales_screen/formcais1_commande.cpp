// The opening of a customer order on the sales screen and its header lines.
#include "till/sales_screen/formcais1_commande.h"

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAIS_INI.h"
#include "till/held_tickets/ecran_modules.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace formcais1_commande {

// The static lives inside the function, so it exists at the first call whatever the order of
// static initialisation. Callers assign through the returned reference; while it is empty,
// ouvre_commande shows no dialog and judges the name already in g.fiche_facture.
std::function<void()>& saisie_client_commande() {
  static std::function<void()> f;
  return f;
}

long prend_numero_commande() {
  long numero = 0;
  const bool leve = CAIS_INI::leve_parametre(2029, [&](const std::string& actuel) {
    numero = static_cast<long>(txt::val(txt::left(actuel, 5)));
    if (numero > 99999 || numero < 1) numero = 1;
    // "00042" gives 42 and stores "00043"; "00000" is replaced by 1 and stores "00002". The lambda
    // returns the value to store, while the number taken leaves through the capture and counts
    // only if the raise succeeded.
    return txt::zeros(numero == 99999 ? 1 : numero + 1, 5);
  });
  if (leve) return numero;
  boite_message::message("Impossible de prendre un numéro de commande : " + CAIS_INI::erreur_parametres());
  return 0;
}

}  // namespace formcais1_commande

// Cutting before padding fixes the text at 33 characters, so the mark starts at character 36 on
// each row built here, and a long address loses its end rather than shifting the mark.
std::string formcais1::formno(const std::string& texte) { return txt::pad_right(txt::left(texte, 33), 33) + "  {NO}"; }

void formcais1::envoi_sur_ticket(const std::string& texte) { vente::ajoute_ligne_ticket_1_2(texte); }

void formcais1::ouvre_commande() {
  enr_fiche& fiche = g.fiche_facture;
  g.mode_commande = -1;
  if (g.option_switch_36 != 0) {
    for (std::string* zone : {&fiche.nom, &fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3, &fiche.zone_06,
                              &fiche.telephone, &fiche.remise})
      zone->clear();
  } else {
    g.titre_dialogue = "#L#Commande en cours|Informations pour la commande|Information";
    // Cleared first, or a "##ANNUL##" left by an earlier dialog would read as a cancellation of
    // this one.
    g.texte_travail.clear();
    if (auto& saisie = formcais1_commande::saisie_client_commande()) saisie();
    fiche.nom = txt::trim(fiche.nom);
    // A cancelled dialog hands its fields back too: it opens no order, named or not.
    const bool annule = g.texte_travail == "##ANNUL##";
    g.texte_travail.clear();
    if (fiche.nom.empty() || annule) {
      g.mode_commande = 0;
      return;
    }
  }
  if (!ticket::courant().ouvre()) {
    g.mode_commande = 0;
    return;
  }
  reglement::affiche_boutons_reglem_commande();
  ticket::courant().vide_lignes();
  g.ticket_vide = 0;
  ouvre_ticket();
  // Taken only once the customer step is passed and the ticket is open, so giving up earlier uses
  // no number. A failure from here goes through fin_de_commande, since resetting the mode alone
  // would leave the ticket open.
  const long numero = formcais1_commande::prend_numero_commande();
  if (numero == 0) {
    // Without its own number the order is not opened: two posts would share one.
    fin_de_commande();
    return;
  }
  // Characters 1-2, 4-5 and 7-10 of the date text are joined by slashes, whatever separators it
  // has. Number 42 prints as 000042: six digits here, though the counter holds five.
  g.reference_commande = txt::zeros(numero, 6) + " du " + txt::mid(dates::today(), 1, 2) + "/" +
                         txt::mid(dates::today(), 4, 2) + "/" + txt::mid(dates::today(), 7, 4);

  const std::string tirets(33, '-');
  envoi_sur_ticket(tirets);
  envoi_sur_ticket(formno("Commande : " + g.reference_commande));
  // Characters 3-5 are the table and 6-7 the covers: "XX01204" prints "Table = 012 - Couverts =
  // 04".
  if (!txt::trim(g.table_courante).empty())
    envoi_sur_ticket(formno("Table = " + txt::mid(g.table_courante, 3, 3) + " - Couverts = " +
                            txt::mid(g.table_courante, 6, 2)));
  envoi_sur_ticket(tirets);
  // With switch 36 the customer comes at the recording: the header ends with the number.
  if (g.option_switch_36 != 0) return;
  for (const std::string* zone : {&fiche.nom, &fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3})
    if (!txt::trim(*zone).empty()) envoi_sur_ticket(formno(txt::trim(*zone)));
  if (!txt::trim(fiche.telephone).empty()) envoi_sur_ticket(formno("Tel: " + txt::trim(fiche.telephone)));
  envoi_sur_ticket(tirets);
  const std::string livraison = txt::trim(fiche.remise);
  if (!livraison.empty())
    envoi_sur_ticket(formno((g.option_commandes != 0 ? "Livraison prévue le : " : "   Livraison prévue à : ") +
                            livraison));
  if (!txt::trim(fiche.zone_06).empty()) envoi_sur_ticket(formno("Infos : " + txt::trim(fiche.zone_06)));
  envoi_sur_ticket("------------ Détail ------------");
}
