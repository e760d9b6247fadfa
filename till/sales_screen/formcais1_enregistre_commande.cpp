// A customer order on the sales screen after its opening: recorded in the station's order file
// with its documents, ended, taken back from the orders list to the till or to be changed, and
// handed to the order correction.
#include <algorithm>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/orders/comma_nouv.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/commad.h"
#include "till/held_tickets/edit_com.h"
#include "till/sales_screen/formcais1_commande.h"
#include "till/sales_screen/formcais1_lecture.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;

// A ticket line the order file keeps: not blank, no "{NO}", not a "-----" separator.
bool ligne_gardee_enr_cmd(const std::string& ligne) {
  return !txt::trim(ligne).empty() && txt::instr(ligne, "{NO}") == 0 &&
         txt::pad_right(txt::left(ligne, 5), 5) != "-----";
}

constexpr const char* kDebutBlocEnrCmd = "------------   NOM  ------------";

// The order's customer block at its recording (the customer asked after the lines). The block of
// an earlier attempt that recorded nothing gives way to the new one.
void bloc_client_enr_cmd(formcais1& f) {
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) {
    if (ticket::courant().ligne(i) != kDebutBlocEnrCmd) continue;
    int fin = i;
    while (fin < ticket::courant().nombre_lignes() && ticket::courant().ligne(fin) != std::string(32, '-')) ++fin;
    for (int k = std::min(fin, ticket::courant().nombre_lignes() - 1); k >= i; --k) ticket::courant().retire_ligne(k);
    break;
  }
  const enr_fiche& fiche = g.fiche_facture;
  f.envoi_sur_ticket(kDebutBlocEnrCmd);
  for (const std::string* zone : {&fiche.nom, &fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3, &fiche.telephone})
    if (!txt::trim(*zone).empty()) f.envoi_sur_ticket(formcais1::formno(txt::trim(*zone)));
  f.envoi_sur_ticket(std::string(33, '-'));
  if (!txt::trim(fiche.remise).empty())
    f.envoi_sur_ticket(formcais1::formno(
        (g.option_commandes != 0 ? "Livraison prévue le : " : "   Livraison prévue à : ") + txt::trim(fiche.remise)));
  if (!txt::trim(fiche.zone_06).empty()) f.envoi_sur_ticket(formcais1::formno("Infos : " + txt::trim(fiche.zone_06)));
  f.envoi_sur_ticket(std::string(32, '-'));
}

// The seven customer tags of an order with their zones, trimmed.
std::vector<std::string> zones_client_enr_cmd() {
  const enr_fiche& fiche = g.fiche_facture;
  return {"#nom  :" + txt::trim(fiche.nom),       "#adres:" + txt::trim(fiche.adresse_1),
          "#adre2:" + txt::trim(fiche.adresse_2), "#ville:" + txt::trim(fiche.adresse_3),
          "#telep:" + txt::trim(fiche.telephone), "#refer:" + txt::trim(fiche.zone_06),
          "#livra:" + txt::trim(fiche.remise)};
}

struct TexteEnrCmd {
  const char* type;
  std::string texte;
};

// Every record of one order, in file order: "E" name, "D" data, "1" "2" "3" customer, the
// "#rectv:" rates, "#okpli:", the kept lines marked "{}deja{}", "F" end.
std::vector<TexteEnrCmd> textes_enr_cmd() {
  const enr_fiche& fiche = g.fiche_facture;
  std::vector<TexteEnrCmd> v = {
      {"E", txt::left(fiche.nom, 40)},
      {"D", "#numti:" + ticket::courant().legende()},
      {"D", "#carte:" + txt::zeros(g.rang_client_ticket, 6)},
      {"D", "#utili:" + txt::zeros(g.utilisateur_courant, 6)},
      {"D", "#total:" + formate_montant(g.total_ticket, g.format_montant)},
      {"D", "#mmres:" + g.table_courante},
      {"D", "#gabon:" + g.zones_analytiques},
      {"D", "#refco:" + g.reference_commande},
  };
  const std::vector<std::string> zones = zones_client_enr_cmd();
  const char* types[] = {"1", "1", "1", "1", "1", "2", "3"};
  for (size_t i = 0; i < zones.size(); ++i) v.push_back({types[i], zones[i]});
  const int taux = std::min(g.nb_taux_presents, static_cast<int>(g.taux_presents.size()) - 1);
  for (int k = 1; k <= taux; ++k) v.push_back({"D", attente::ligne_taux(k, false)});
  v.push_back({"D", attente::marqueur_lignes});
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i)
    if (ligne_gardee_enr_cmd(ticket::courant().ligne(i))) v.push_back({"L", ticket::courant().ligne(i) + "  {}deja{}"});
  v.push_back({"F", "#okfin:Fin de ticket"});
  return v;
}

// The records of an order cut short by a failed write are withdrawn, so that no post takes half
// an order; false when even that failed.
bool retire_partielle_enr_cmd() {
  comma_nouv::ferme_fichier_commandes();
  std::vector<std::string> textes;
  return comma_nouv::reprend_commande(fichier_donnees(comma_nouv::nom_fichier_commandes(g.num_poste)), g.cle_commande,
                                      textes) != comma_nouv::Reprise::echec;
}

// Writes the order under g.cle_commande; false (said in French) at the first failure.
bool ecrit_enr_cmd() {
  if (!comma_nouv::ouvre_fichier_commandes()) {
    message("La commande n'a pas pu être enregistrée, le fichier des commandes ne peut pas être ouvert : " +
            comma_nouv::erreur() + g.crlf + "Elle reste à l'écran.");
    return false;
  }
  for (const TexteEnrCmd& t : textes_enr_cmd()) {
    const std::string date = std::string(t.type) == "E" ? g.fiche_facture.remise : std::string();
    if (comma_nouv::ajoute_enregistrement_commande(t.type, t.texte, date)) continue;
    // A copy: taking back what was written sets the error text again.
    const std::string erreur = comma_nouv::erreur();  // NOLINT(performance-unnecessary-copy-initialization)
    const bool retiree = retire_partielle_enr_cmd();
    message("La commande n'a pas pu être enregistrée : " + erreur + g.crlf +
            (retiree ? std::string("Ce qui en avait été écrit a été retiré. ")
                     : std::string("Ce qui en avait été écrit n'a pas pu être retiré. ")) +
            "Elle reste à l'écran.");
    return false;
  }
  comma_nouv::ferme_fichier_commandes();
  return true;
}

// Documents 0 to 2 of parameters 1290-1292: printed when characters 1-19 are not blank, in
// kitchen form when character 20 reads non-zero.
void imprime_documents_enr_cmd(formcais1& f) {
  for (int j = 0; j <= 2; ++j) {
    const std::string p = CAIS_INI::lit_parametre(1290 + j);
    if (txt::trim(txt::left(p, 19)).empty()) continue;
    g.compteur_j = j;
    if (txt::val(txt::mid(p, 20, 1)) != 0) etapes::etape([&] { f.imprime_commande_cuisine(); });
    else etapes::etape([&] { f.imprime_commande_normale(); });
  }
}

// The customer and the screen's labels back to an empty ticket's.
void efface_client_enr_cmd(formcais1& f) {
  ticket::courant().attache_client(0, "");
  g.tarif_client.clear();
  f.afff_nom.set_visible(false);
  f.Label10.set_caption("");
  f.affiche_nom_utilisateur();
  ticket::courant().demande_facture(false);
  f.Label7.set_caption("");
  f.Label7.set_visible(false);
  ticket::courant().retire_carte();
}

}  // namespace

bool formcais1::ajoute_liste_commande() {
  if (g.option_switch_36 != 0) {
    if (txt::trim(g.commande_a_modifier).empty())
      if (auto& saisie = formcais1_commande::saisie_client_commande()) saisie();
    bloc_client_enr_cmd(*this);
  }
  if (g.total_ticket == 0) {
    message("Le montant de la commande est nul, elle n'est pas enregistrée.");
    return false;
  }
  if (!txt::trim(g.commande_a_modifier).empty()) {
    g.cle_commande = txt::trim(g.commande_a_modifier);
  } else {
    const dates::DateTime t = dates::now();
    g.cle_commande = txt::zeros(g.num_poste, 2) + txt::zeros(t.date.year % 100, 2) + txt::zeros(t.date.month, 2) +
                     txt::zeros(t.date.day, 2) + txt::zeros(t.hour, 2) + txt::zeros(t.minute, 2) +
                     txt::zeros(t.second, 2);
  }
  g.numero_saisie_commande = static_cast<int32_t>(ticket::courant().compteur_commande());
  if (!ecrit_enr_cmd()) return false;
  g.commande_a_modifier.clear();
  imprime_documents_enr_cmd(*this);
  efface_client_enr_cmd(*this);
  ticket::courant().signale_attente(false);
  g.total_ticket = 0;
  g.nb_taux_presents = 0;
  g.ticket_vide = -1;
  ticket::courant().passe(ticket::Etat::ferme);
  ticket::courant().vide_lignes();
  ticket::courant().pose_papier(" ");
  initialise_ticket();
  return true;
}

void formcais1::fin_de_commande() {
  // A recorded order keeps what its lines took; a cancelled one gave it back before.
  reserves_ticket::garde();
  efface_client_enr_cmd(*this);
  ticket::courant().choisit_table("");
  inforesto.set_caption("");
  inforesto1.set_caption("");
  g.total_ticket = 0;
  g.nb_taux_presents = 0;
  g.total_remises = 0;
  g.taux_presents.fill(0);
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  ticket::courant().vide_lignes();
  initialise_ticket();
  g.mode_commande = 0;
  g.depot_pressing_ouvert = 0;
  g.ticket_vide = -1;
  ticket::courant().passe(ticket::Etat::ferme);
  enr_fiche& fiche = g.fiche_facture;
  for (std::string* zone : {&fiche.nom, &fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3, &fiche.zone_06,
                            &fiche.remise, &fiche.telephone})
    zone->clear();
  // A reopened order left without recording: the next order takes a key of its own.
  g.commande_a_modifier.clear();
  reglement::affiche_boutons_reglements();
}

void formcais1::appel_liste_commandes() {
  g.texte_travail.clear();
  ui::the<commad>().show_modal();
  if (g.texte_travail == "OK") {
    reprend_commande();
  } else if (g.texte_travail == "OK-MODIFS") {
    modification_commande();
    g.titre_dialogue = "COM:COR";
    lance_correction_commande();
  }
}

void formcais1::reprend_commande() {
  if (affiche_ticket_en_cours() != 0 || !ticket::courant().attente()) return;
  cre_numero_ticket();
  g.nb_taux_presents = 0;
  g.ticket_vide = 0;
  ticket::courant().passe(ticket::Etat::ouvert);
  g.bloc_livraison.clear();
  using formcais1_lecture::Commande;
  formcais1_lecture::lit_texte_ticket(
      *this, std::vector<std::string>(ticket::courant().rappel()),
      {.note = false, .reference = true, .numero = false, .commande = Commande::reprise});
  ticket::courant().vide_rappel();
  if (!formcais1_lecture::reprend_client(*this, false)) Label10.set_caption("");
  formcais1_lecture::affiche_total();
  ticket::courant().signale_attente(false);
}

void formcais1::modification_commande() {
  g.nb_taux_presents = 0;
  g.ticket_vide = 0;
  ticket::courant().passe(ticket::Etat::ouvert);
  reglement::affiche_boutons_reglem_commande();
  ticket::courant().vide_lignes();
  using formcais1_lecture::Commande;
  formcais1_lecture::lit_texte_ticket(*this, std::vector<std::string>(ticket::courant().rappel()),
                                      {.note = false, .reference = true, .commande = Commande::modification});
  if (!formcais1_lecture::reprend_client(*this, false)) Label10.set_caption("");
  formcais1_lecture::affiche_total();
  ticket::courant().signale_attente(false);
}

void formcais1::lance_correction_commande() {
  if (g.total_ticket == 0) return;
  std::vector<std::string> v =
      attente::texte_ticket(ticket::courant().legende(), ticket::courant().lignes(), attente::Forme::correction);
  const std::vector<std::string> zones = zones_client_enr_cmd();
  v.insert(v.begin() + 4, zones.begin(), zones.end());
  ui::ListBox& remise = ressources().List1;
  remise.clear();
  for (const std::string& l : v) remise.add_item(l);
  g.texte_travail.clear();
  ui::the<edit_com>().show_modal();
  if (g.texte_travail == "OK") modification_commande();
}
