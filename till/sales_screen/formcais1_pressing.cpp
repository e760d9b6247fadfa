// Dry-cleaning deposits on the sales screen: opening a deposit in order mode with its header
// lines and its number, recording its items into the month's deposits file and printing its
// slips, and re-selling the items at once on a new ticket.
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/held_tickets/depot_pressing.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace formcais1_pressing {

namespace {

constexpr int parametre_compteur_pressing = 1951;
constexpr int parametre_client_pressing = 1954;

// The deposit just recorded, for the immediate cashing that follows its recording.
std::string dernier_depot_pressing;

int moment_client_pressing() {
  return static_cast<int>(txt::val(CAIS_INI::lit_parametre(parametre_client_pressing)));
}

void montre_cclipres() { CAISSE::montre_ecran_enregistre("cclipres"); }

// Raises the deposit counter under the parameter file's lock; 0 when it could not be taken.
long prend_compteur_pressing() {
  long compteur = 0;
  const bool leve = CAIS_INI::leve_parametre(parametre_compteur_pressing, [&](const std::string& actuel) {
    compteur = static_cast<long>(txt::val(actuel)) + 1;
    return std::to_string(compteur);
  });
  if (leve) return compteur;
  boite_message::message("Impossible de prendre un numéro de dépôt : " + CAIS_INI::erreur_parametres());
  return 0;
}

}  // namespace

}  // namespace formcais1_pressing

void formcais1::ouvre_tic_pressing() {
  namespace pr = formcais1_pressing;
  if (g.depot_pressing_ouvert == -1) {
    boite_message::message("Vous avez déja un dépôt en cours !");
    return;
  }
  if (!ticket::courant().ouvre()) return;
  g.mode_commande = -1;
  g.depot_pressing_ouvert = -1;
  ticket::courant().vide_lignes();
  enr_fiche& fiche = g.fiche_facture;
  fiche.nom = "Client Comptoir";
  for (std::string* zone : {&fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3, &fiche.zone_06, &fiche.telephone,
                            &fiche.remise})
    zone->clear();
  if (pr::moment_client_pressing() == 1) pr::montre_cclipres();
  reglement::affiche_boutons_reglem_commande();
  ticket::courant().vide_lignes();
  g.ticket_vide = 0;
  ouvre_ticket();
  const long compteur = pr::prend_compteur_pressing();
  if (compteur == 0) {
    // Without its own number the deposit is not opened: two posts would share one.
    voisins().fin_de_commande();
    return;
  }
  const dates::DateTime maintenant = dates::now();
  const std::string aaaamm = txt::zeros(maintenant.date.year % 100, 2) + txt::zeros(maintenant.date.month, 2);
  g.numero_depot_pressing = aaaamm + std::to_string(compteur);
  // The deposit's reference for the events of its cancellation.
  g.reference_commande = aaaamm + "-" + std::to_string(compteur);
  const std::string tirets(33, '-');
  envoi_sur_ticket(tirets);
  envoi_sur_ticket("Le : " + formno(txt::replace(dates::format(maintenant.date), "-", "/") + " à : " +
                                    dates::hour_minute(maintenant)) +
                   std::string(30, ' ') + "{NO}");
  envoi_sur_ticket("Bordereau : " + g.reference_commande + std::string(30, ' ') + "{NO}");
  envoi_sur_ticket(tirets);
}

bool formcais1::ajoute_liste_pressing() {
  namespace pr = formcais1_pressing;
  if (pr::moment_client_pressing() == 0) pr::montre_cclipres();
  const int avant = ticket::courant().nombre_lignes();
  const enr_fiche& fiche = g.fiche_facture;
  envoi_sur_ticket(std::string(33, '-'));
  if (m_switchi::lit_switch(170) != 0) {
    if (!txt::trim(fiche.nom).empty()) envoi_sur_ticket(formno(txt::trim(fiche.nom)));
    if (!txt::trim(fiche.adresse_3).empty()) envoi_sur_ticket(formno(txt::trim(fiche.adresse_3)));
  }
  if (!txt::trim(fiche.zone_06).empty()) envoi_sur_ticket(formno("Livraison prévue le : " + txt::trim(fiche.zone_06)));
  if (!txt::trim(fiche.remise).empty()) envoi_sur_ticket(formno(txt::trim(fiche.remise)));
  envoi_sur_ticket(std::string(32, '-'));
  pr::dernier_depot_pressing.clear();
  if (g.total_ticket == 0) return true;

  std::vector<enr_journal_ventes_ext> articles;
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i)
    if (depot_pressing::est_article_depot(ticket::courant().ligne(i)))
      articles.push_back(depot_pressing::article_depot(ticket::courant().ligne(i), g.numero_depot_pressing,
                                                       g.rang_client_ticket, fiche.nom, fiche.telephone));
  if (!depot_pressing::enregistre(g.numero_depot_pressing, articles)) {
    // The deposit stays on screen as it was typed, to be recorded again.
    while (ticket::courant().nombre_lignes() > avant)
      ticket::courant().retire_ligne(ticket::courant().nombre_lignes() - 1);
    boite_message::message("Le dépôt n'a pas pu être enregistré (" + depot_pressing::erreur() +
                           "), il reste à l'écran : réessayez.");
    return false;
  }
  pr::dernier_depot_pressing = g.numero_depot_pressing;
  for (int j = 0; j <= 2; ++j) {
    if (txt::trim(CAIS_INI::lit_parametre(1290 + j)).empty()) continue;
    g.compteur_j = j;
    imprime_commande_normale();
  }
  return true;
}

void formcais1::imprime_pressing_auto() {
  namespace pr = formcais1_pressing;
  const std::string numero = pr::dernier_depot_pressing;
  if (numero.empty()) return;
  recfile::File f;
  if (!depot_pressing::ouvre_depot_pressing(f, numero)) {
    boite_message::message("Le fichier des dépôts ne peut pas être lu : " + depot_pressing::erreur());
    return;
  }
  const long n = rec::get(f.read(1), &enr_journal_ventes_ext::zone_6);
  const int32_t compteur = static_cast<int32_t>(txt::val(txt::mid(numero, 5)));
  if (!ticket::courant().ouvre()) return;
  ouvre_ticket();
  g.ticket_vide = 0;
  std::string non_note;
  for (long r = 2; r <= n + 1 && r <= f.count(); ++r) {
    const enr_journal_ventes_ext e = enr_journal_ventes_ext::read(f, r);
    const int p = txt::instr(e.texte, "#R");
    if (e.zone_6 != compteur || p == 0) continue;
    const int32_t article = GES_ART::cherche_article(txt::mid(e.texte, p + 2, 15));
    if (article < 0) continue;
    const int t = txt::instr(e.texte, "#T");
    const double prix = txt::val(txt::mid(txt::mid(e.texte, t + 2, 30), 22));
    g.rang_article = article;
    g.quantite_saisie = 0;
    g.prix_impose = prix == 0 ? -999999 : prix;
    // Kept before the line reaches the power-cut journal: a ticket given back after a cut still
    // marks the item when paid (a mark whose line never came is dropped at payment).
    if (!depot_pressing::note_encaissement(ecran_vente::numero_ticket(), numero, r))
      non_note = depot_pressing::erreur();
    reprise_depot = -1;
    vente::vend_article();
    reprise_depot = 0;
  }
  if (!non_note.empty())
    boite_message::message("L'encaissement du dépôt n'a pas pu être noté sur ce poste (" + non_note +
                           ") : il sera marqué au règlement du ticket, sauf s'il est repris après une coupure.");
}
