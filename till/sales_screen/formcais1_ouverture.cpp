// The ticket's life on the sales screen: its opening, its number, the blank paper image and the
// screen's marks cleared once it is journalled or held.
#include <functional>
#include <string>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/display/HOR_MES.h"
#include "common/display/affig.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/session/postes_actifs.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/ch_utils.h"
#include "common/users/utilisateurs.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/ouverture_ticket.h"
#include "till/payment/reglement.h"
#include "till/rentals/locamodu.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

// A failing step of the opening is told and the opening goes on.
void etape_ouverture(const std::function<void()>& f) { ouverture_ticket::etape_signalee("1057", f); }

// The steps of the screen's other operations report nothing of their own.
using etapes::etape;

void change_utilisateur_du_ticket(formcais1& f) {
  g.mode_choix_operateur = 742;
  g.texte_travail.clear();
  ui::the<ch_utils>().show_modal();
  const int choisi = static_cast<int>(txt::val(txt::left(g.texte_travail, 2)));
  if (choisi < 1 || choisi > 20) return;
  g.utilisateur_courant = choisi;
  CAISSE::change_utilisateur();
  g.utilisateur_fichier = choisi;
  f.Label5.set_caption(g.nom_utilisateur);
}

// This post's marker names the ticket (0 while it is not numbered): the Z of any post waits.
void signale_ticket_ouvert() {
  if (!postes_actifs::marque_ticket(g.numero_ticket))
    etape([] {
      boite_message::message("Le ticket ouvert n'a pas pu être signalé aux autres postes : " + postes_actifs::erreur());
    });
}

void vide_second_ecran(bool montant) {
  if (g.second_ecran_actif == 0) return;
  affig& a = ui::the<affig>();
  if (montant) a.affic2.set_caption("0.00 ");
  a.gaf1.clear();
  g.ecran_client_nb_lignes = 0;
}

}  // namespace

void formcais1::ouvre_ticket() {
  etape_ouverture([this] {
    if (g.valeur_param_73 == -1) change_utilisateur_du_ticket(*this);
  });
  etape_ouverture([this] {
    // A ticket without a table asks it; a table recalled with its ticket is only shown.
    if (m_switchi::lit_switch(15) == 0) return;
    auto& demande = voisins().demande_numero_table;
    if (demande && CAISSE::table_affichee().table.empty())
      demande();
    else
      CAISSE::affiche_table(inforesto, inforesto1);
  });
  etape_ouverture([] {
    if (m_switchi::lit_switch(116) != 0 && txt::trim(g.zones_analytiques).empty())
      reglement::suites().choisit_zones_analytiques();
  });
  etape_ouverture([this] { initialise_ticket(); });
  if (g.mode_commande == -1) return;
  etape_ouverture([this] {
    if (g.garde_numero != 0) return;
    g.nb_taux_presents = 0;
    g.taux_presents.fill(0);
    g.cumul_tva_taxe.fill(0);
    g.cumul_tva_base.fill(0);
    // The number is taken at the ticket's first use (ecran_vente::numero_ticket): until then the
    // ticket shows the one it should get, and one left empty spends none.
    g.numero_ticket = 0;
    const dates::DateTime maintenant = dates::now();
    ticket::courant().prevoit(dates::format(maintenant.date), static_cast<int32_t>(Modclclry::numero_document_prevu()));
    Label1date.set_caption("Heure: " + dates::hour_minute(maintenant));
  });
  // A recalled ticket keeps its number and takes the hour of its recall.
  if (g.garde_numero != 0) Label1date.set_caption("Heure: " + dates::hour_minute(dates::now()));
  g.garde_numero = 0;
  // The Z of any post refuses while this marker names the ticket, numbered or not yet.
  signale_ticket_ouvert();
  etape_ouverture([this] {
    for (const std::string& l :
         ouverture_ticket::entete_papier(ticket::courant().numero_affiche(), ticket::courant().date()))
      ouverture_ticket::ajoute_papier(l);
  });
  etape_ouverture([this] {
    if (g.valeur_param_66 != 1) return;
    ticket::courant().demande_facture(true);
  });
}

void formcais1::cre_numero_ticket() {
  g.suspend_coupure = 0;
  const dates::DateTime maintenant = dates::now();
  // The header entry is written before the number is taken for good: a kill in between leaves
  // an open entry of a number not given, never a number given and found nowhere. An entry that
  // cannot be written (a full disk) gives no number at all. This runs under the document number
  // store's lock: the failure is told once the lock is released, so that a message left open
  // never holds the other posts' numbering.
  std::string coupure;
  g.numero_ticket = static_cast<int32_t>(Modclclry::numero_document_suivant([&](long n) {
    try {
      secoupure::ajoute_ligne_coupure(
          txt::zeros(n, 5), "E",
          ouverture_ticket::texte_entete_coupure(ticket::legende_numero(dates::format(maintenant.date), n),
                                                 g.utilisateur_fichier, g.num_poste, g.table_courante));
    } catch (const std::exception& e) {
      coupure = e.what();
      throw;
    }
  }));
  // No number rather than one given twice or found nowhere: the store that keeps it is damaged or
  // out of reach, or the power-cut journal cannot be written.
  if (g.numero_ticket < 1)
    etape([&] {
      boite_message::message(coupure.empty() ? Modclclry::erreur() : ouverture_ticket::texte_sans_coupure(coupure));
    });
  const int32_t vu = ticket::courant().numero_affiche();
  const std::string date_vue = ticket::courant().date();
  ticket::courant().numerote(dates::format(maintenant.date), g.numero_ticket);
  Label1date.set_caption("Heure: " + dates::hour_minute(maintenant));
  if (g.numero_ticket < 1) return;
  signale_ticket_ouvert();
  // The paper's header showed the number foreseen, which another post may have taken since.
  if (const std::string avant = ouverture_ticket::ligne_numero_papier(vu, date_vue),
      apres = ouverture_ticket::ligne_numero_papier(g.numero_ticket, ticket::courant().date());
      avant != apres) {
    if (const size_t p = g.ligne_papier.find(avant); vu != 0 && p != std::string::npos) {
      g.ligne_papier.replace(p, avant.size(), apres);
      ticket::courant().pose_papier(g.ligne_papier, ticket::courant().montee_papier());
    }
  }
  // A booking handed over to the ticket is bound to it once it has its number, wherever the
  // number is given (the hand-over, the payment key, its first line): it is cashed when the
  // ticket is journalled. A ticket numbered with no line yet has no hand-over of its own.
  if (ticket::courant().nombre_lignes() > 0) locamodu::lie_ticket(g.numero_ticket);
}

void formcais1::initialise_ticket() {
  g.ligne_papier.clear();
  for (int i = 0; i < 18; ++i) g.ligne_papier += "  \r\n";
  ticket::courant().pose_papier(g.ligne_papier);
  etape([] { vide_second_ecran(true); });
}

void formcais1::raz_donnees_ticket() {
  // The ticket is journalled or held: the coupons, cards and pot it took stay taken.
  reserves_ticket::garde();
  ticket::courant().attache_client(0, "");
  g.tarif_client.clear();
  g.zones_analytiques.clear();
  g.code_reglement_special.clear();
  g.code_reglement_ticket.clear();
  g.nom_attente_rappele.clear();
  g.preneur_commande.clear();
  etape([this] {
    afff_nom.set_visible(false);
    Shape2.set_visible(false);
    for (ui::Label* l : {&afficafet, &afficafet1, &Label21, &Label10}) l->set_caption("");
    Label11.set_caption("");
    Label11.set_visible(false);
    Image3.set_visible(false);
    Label5.set_caption(g.nom_utilisateur);
    libattend.set_caption("");
    ticket::courant().demande_facture(false);
    Label7.set_caption("");
    Label7.set_visible(false);
    ticket::courant().retire_carte();
  });
  if (m_switchi::lit_switch(85) == 0) g.remise_client = 0;
  etape([] {
    if (auto& a = voisins().affiche_remise) a();
  });
  // The table this ticket was opened on: held on a table or ended, it no longer claims it.
  if (txt::starts_with(g.table_courante, "#N")) etape([] { attente::libere_table(txt::mid(g.table_courante, 3, 3)); });
  ticket::courant().choisit_table("");
  g.numero_table.clear();
  etape([this] {
    inforesto.set_caption("");
    inforesto1.set_caption("");
  });
  g.repartition_reglement.clear();
  ticket::courant().vide_reglements();
  g.note_ticket.clear();
  g.nouveau_total_points.clear();
  g.numero_ticket = 0;
  postes_actifs::libere_ticket();
  g.total_ticket = 0;
  g.nb_taux_presents = 0;
  g.total_remises = 0;
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  if (m_switchi::lit_switch(173) != 0) ticket::courant().vide_lignes();
}

void formcais1::vide_ticket() {
  g.ticket_vide = -1;
  ticket::courant().passe(ticket::Etat::ferme);
  postes_actifs::libere_ticket();
  ticket::courant().vide_lignes();
  ticket::courant().pose_papier(" ");
  if (m_switchi::lit_switch(123) != 0) Label2.zorder(0);
  ticket::courant().montre_date(dates::today());
  g.montant_affiche = "0";
  etape([] { services().affiche_afficheur(); });
  etape([] { vide_second_ecran(false); });
  etape([this] {
    if (g.afficheur_actif != 0) {
      g.afficheur_ligne_1 = txt::trim(CAIS_INI::lit_parametre(29));
      g.afficheur_ligne_2 = txt::trim(CAIS_INI::lit_parametre(30));
      HOR_MES::affiche_afficheur(g.afficheur_ligne_1, g.afficheur_ligne_2, MSCommaff);
    }
  });
}
