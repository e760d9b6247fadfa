// The validation of the ticket on the sales screen: a short driver over its 27 steps. Every
// failing step is told ("Problème (mod1056) : ...") and the next one runs; the guard is always
// released at the end. The journal's write is the exception: when it fails ("Problème
// (mod1058) : ..."), the validation stops there and the ticket stays current on the screen as it
// was before the total key, with its lines, payments, number and paper; validating it again runs
// every step for the ticket as it then stands, keeping only the cashier's answers (cheque
// reference, post code) and an account move that still fits it. A numbered ticket that ends with
// nothing to journal has its number voided.
#include <cstdio>
#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/base/globals.h"
#include "common/session/postes_actifs.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/documents/GESENTE.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/held_tickets/secoupure.h"
#include "till/loyalty/gescred.h"
#include "till/payment/multi_regl.h"
#include "till/payment/fidelite_ticket.h"
#include "till/payment/journal_ticket.h"
#include "till/payment/numero_annule.h"
#include "till/payment/ouverture_ticket.h"
#include "common/peripherals/demande_cheque.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/clav_num.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace reglement {

namespace {

using boite_message::message;

ecran_vente::Ecran& ecran() { return ecran_vente::ecran(); }

using ecran_vente::fait;

void pas(const std::function<void()>& f) { ouverture_ticket::etape_signalee("1056", f); }

// What a validation stopped at its journal hands to the next one of the same ticket: the
// cashier's answers, asked no second time.
struct Reprise {
  int32_t numero = 0;
  std::string reference_cheque;
  std::string code_postal;
};
Reprise reprise;
bool en_echec = false;  // the last validation stopped before the ticket was journalled

// The paper as the total key left it, put back when the validation fails.
struct Papier {
  std::string lignes;
  int montee = 0;

  static Papier de() { return {g.ligne_papier, ticket::courant().montee_papier()}; }
  void remet() const {
    g.ligne_papier = lignes;
    ticket::courant().pose_papier(lignes, montee);
  }
};
Papier papier_avant;

// The totals separator and every line after it: what the total key put on the ticket.
void retire_totaux() {
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i)
    if (ligne_ticket::separateur_total(ticket::courant().ligne(i))) {
      while (ticket::courant().nombre_lignes() > i)
        ticket::courant().retire_ligne(ticket::courant().nombre_lignes() - 1);
      return;
    }
}

// A validation that failed: the ticket goes back to what it was before the total key, its lines
// reach the power-cut journal again, and the sales screen keeps it current.
void garde_ticket_courant() {
  retire_totaux();
  papier_avant.remet();
  g.suspend_coupure = 0;
  en_echec = true;
  fait(ecran().garde_validation, false);
  ticket::courant().passe(ticket::Etat::echoue);
}

void signale_journal(const std::string& raison) { message(ecran_vente::texte_probleme("1058", 5, raison)); }

// One validation: what its steps hand to one another.
struct Validation {
  std::string reference_cheque;
  std::string code_postal;
  bool credit_refuse = false;
  bool abandon = false;  // the payment was given up: the ticket stays current, nothing paid
  bool journal_ecrit = false;
  bool recu_imprime = false;  // the receipt's printing ran in this validation
  enr_journal_ventes derniere;  // the last record written

  // The change window closed without its validation gives the payment up.
  void rendu_monnaie() {
    if (g.paiement_especes != "OK") return;
    g.paiement_especes.clear();
    if (g.valeur_param_32 != 0 && !suites().calcule_rendu_monnaie()) abandon = true;
  }

  void question_cheque() {
    if (m_switchi::lit_switch(79) != 0 || txt::trim(g.paiement_cheque).empty()) return;
    if (!reference_cheque.empty()) {
      g.paiement_cheque = reference_cheque;
      return;
    }
    message("Entrez la référence du cheque (Max 25 caracteres) ?", 129);
    if (txt::trim(g.msg_texte).empty()) {
      g.paiement_cheque.clear();
      return;
    }
    g.paiement_cheque = txt::trim(txt::left(txt::pad_right(g.msg_texte, 25), 25));
    reference_cheque = g.paiement_cheque;
  }

  void question_code_postal() {
    if (m_switchi::lit_switch(128) == 0 || !code_postal.empty()) return;
    const bool numerique = txt::val(CAIS_INI::lit_parametre(1010)) != 0;
    std::string defaut;
    if (numerique && g.rang_client_ticket != 0) defaut = txt::left(g.fiche_client.adresse_3, 5);
    const std::string question = "Entrez le code postal ou le code Pays ?|" + defaut;
    if (g.mode_tactile != 0) {
      g.msg_texte = question;
      g.msg_reponse = numerique ? 10129 : 1129;
      if (numerique) ui::the<clav_num>().show_modal();
      else ui::the<clavv>().show_modal();
    } else {
      message(question, numerique ? 10129 : 1129);
    }
    const std::string reponse = txt::left(g.msg_texte + "     ", 5);
    if (!txt::trim(reponse).empty()) code_postal = reponse;
  }

  // False when the ticket has no number (the protected store could not give one).
  bool numero() {
    if (ticket::courant().numero() == 0) fait(ecran().cre_numero_ticket);
    if (ticket::courant().numero() != 0) return true;
    signale_journal("le numéro du ticket n'a pas pu être attribué (" + Modclclry::erreur() + ")");
    return false;
  }

  void garde_pour_reprise() { reprise = {ticket::courant().numero(), reference_cheque, code_postal}; }

  // The answers of a failed validation of this same ticket.
  void reprend() {
    const int32_t n = ticket::courant().numero();
    if (reprise.numero != 0 && n == reprise.numero) {
      reference_cheque = reprise.reference_cheque;
      code_postal = reprise.code_postal;
    }
    reprise = {};
  }

  void rendu_especes() {
    if (txt::trim(g.texte_rendu_especes).empty()) return;
    std::string texte = g.texte_rendu_especes;
    fait(ecran().ajoute_ticket_texte, texte);
  }

  void recap_taxes() {
    ouverture_ticket::ajoute_papier(std::string(32, '-'));
    for (const CAISSE::LigneTva& l : CAISSE::lignes_tva()) {
      if (formate_montant(l.taxe, g.format_montant) == formate_montant(0, g.format_montant)) continue;
      char taux[16];
      std::snprintf(taux, sizeof taux, "%05.2f", l.taux);
      auto sur7 = [](double v) { return txt::right(std::string(7, ' ') + formate_montant(v, g.format_montant), 7); };
      ouverture_ticket::ajoute_papier("HT:" + sur7(l.base) + " (" + taux + "%) " + g.libelle_taxe + ":" + sur7(l.taxe));
    }
  }

  // The account move the ticket now needs: the one of a failed attempt is kept while it still
  // fits (same customer, same amount, same way), else given back before the ticket asks anew.
  void credit() {
    const std::string codes = g.repartition_reglement + g.code_reglement_ticket;
    if (txt::instr(codes, "CRE") == 0 && txt::instr(codes, "RCR") == 0) {
      reserves_ticket::rend_sorte(reserves_ticket::Sorte::credit);
      return;
    }
    if (credit_deja_porte()) return;
    reserves_ticket::rend_sorte(reserves_ticket::Sorte::credit);
    if (g.paiement_badge == -1) {
      // The badge payment debited the account: the receipt reads the customer as it now stands.
      if (g.rang_client_ticket != 0 && GES_CLI::ouvre_clients() &&
          GES_CLI::fichier_clients().count() >= g.rang_client_ticket + 1)
        g.fiche_client = enr_fiche::read(GES_CLI::fichier_clients(), g.rang_client_ticket + 1);
      g.paiement_badge = 0;
      return;
    }
    compte_client::dernier_mouvement() = {};
    gescred::sans_client = false;
    suites().gescred();
    if (const compte_client::Mouvement m = std::exchange(compte_client::dernier_mouvement(), {}); m.client != 0) {
      reserves_ticket::Reserve r;
      r.sorte = reserves_ticket::Sorte::credit;
      r.index = m.client;
      r.montant = m.du;
      r.etat_avant = m.avant;
      r.etat_apres = m.apres;
      reserves_ticket::note(std::move(r));
    }
    if (g.texte_travail != "#ANNUCRED#") return;
    // No customer picked: the cashier gave up the payment, not only the credit.
    if (gescred::sans_client) {
      g.texte_travail.clear();
      abandon = true;
      return;
    }
    g.ligne_trop_percu.clear();
    g.texte_rendu_especes.clear();
    g.texte_travail = "#NOTCHCRED#";
    multi_regl::abandonnee = false;
    suites().multi_regl();
    if (multi_regl::abandonnee) {
      g.texte_travail.clear();
      abandon = true;
      return;
    }
    credit_refuse = true;
    retotalise();
  }

  // True when a failed attempt of this ticket moved the account by what the ticket now asks.
  static bool credit_deja_porte() {
    const double attendu = txt::trim(g.code_reglement_ticket) == "CRE" ? g.total_ticket : -g.total_ticket;
    for (const reserves_ticket::Reserve& r : reserves_ticket::en_cours())
      if (r.sorte == reserves_ticket::Sorte::credit && r.index == g.rang_client_ticket &&
          formate_montant(r.montant, g.format_montant) == formate_montant(attendu, g.format_montant))
        return true;
    return false;
  }

  // After the refused credit the ticket is totalled again: what the payment window added (an
  // excess line, cards) is journalled and the ticket still ends with its total line.
  void retotalise() {
    retire_totaux();
    suites().apres_multi_regl();
    g.montant_affiche = std::string(14, '-');
    fait(ecran().calcule_totaux);
    g.montant_affiche = formate_montant(g.total_ticket, g.format_montant);
    g.code_reglement_special = "#M#";
    g.code_reglement_ticket = "#M#";
    fait(ecran().calcule_totaux);
  }

  // False when the ticket could not be journalled: nothing of it is counted, its state is kept.
  bool journal() {
    g.points_ticket = 0;
    g.reglement_credit = 0;
    g.vendeur_ticket.clear();
    std::vector<std::string> lignes;
    for (int i = 0; i < ticket::courant().nombre_lignes(); ++i) lignes.push_back(ticket::courant().ligne(i));
    if (g.mode_programmeur != 0) copie_developpeur(lignes);
    journal_ticket::Ticket t = journal_ticket::depuis_globaux(ticket::courant().numero(), lignes, credit_refuse);
    t.reference_cheque = reference_cheque;
    t.code_postal = code_postal;
    const journal_ticket::Resultat r = journal_ticket::ecrit_ticket(t, [&t](const enr_journal_ventes& total) {
      g.ligne_journal = total;
      if (t.avec_note) suites().lit_ecrit_note("ECRIT");
    });
    if (!r.ok && r.jour_clos) {
      // The Z of another post recorded its closure since the check above: as after a restart.
      g.jour_cloture = -1;
      message(r.erreur);
      return false;
    }
    if (!r.ok) {
      signale_journal(r.erreur);
      return false;
    }
    if (t.avec_note) g.note_ticket.clear();
    reference_cheque.clear();
    g.paiement_cheque.clear();
    g.montant_remis = 0;
    g.repartition_reglement.clear();
    if (r.reglement_credit) g.reglement_credit = -1;
    if (!r.vendeur.empty()) g.vendeur_ticket = r.vendeur;
    if (r.derniere > 0) {
      g.derniere_ligne_journal = static_cast<int32_t>(r.derniere);
      journal_ecrit = true;
    } else {
      // A voided ticket gives back what its lines took (coupons, credit notes, cards, the pot).
      reserves_ticket::rend_reserves_ticket();
      numero_annule::annule(t.numero, numero_annule::raison_vide);
    }
    CAISSE::ouvre_journal();
    if (journal_ecrit) derniere = enr_journal_ventes::read(CAISSE::fichier_journal(), r.derniere + 1);
    g.points_ticket = r.points;
    fidelite_ticket::sommes() = {r.points, r.montant_fidelite, journal_ecrit ? derniere.montant : 0};
    // The kitty earned goes to the card once the ticket is whole in the journal.
    if (t.client != 0 && r.cagnotte != 0) fidelite_ticket::credite_cagnotte(t.client, r.cagnotte);
    return true;
  }

  // "der_ticket.txt" of the program folder holds the lines of the last ticket validated.
  static void copie_developpeur(const std::vector<std::string>& lignes) {
    std::ofstream out(fichier_programme("der_ticket.txt"), std::ios::binary | std::ios::trunc);
    for (const std::string& l : lignes) out << l << "\r\n";
  }

  void vendeur_et_points() {
    if (txt::trim(g.vendeur_ticket).empty()) g.vendeur_ticket = txt::zeros(g.utilisateur_fichier, 2);
    if (g.rang_client_ticket != 0) suites().points_client();
    else g.nouveau_total_points.clear();
  }

  void recu() {
    if (g.valeur_param_20 != -1 || g.sans_ticket != 0 || !journal_ecrit) return;
    g.date_document = derniere.date;
    g.num_ticket_document = derniere.num_ticket;
    if (m_switchi::lit_switch(160) != 0) suites().imprime_ticket_graphique();
    else suites().imprime_ticket_generic();
    recu_imprime = g.ticket_virtuelle != -1;
  }

  void tiroir() {
    const bool especes = journal_ecrit && txt::instr(derniere.code, "ESP") > 0;
    g.texte_travail = especes && m_switchi::lit_switch(92) == 1 ? "#OKT-IT#" : "";
    GESENTE::ouvre_tiroir_caisse(recu_imprime);
  }

  void facture() {
    if (!ticket::courant().facture() || !journal_ecrit) return;
    g.date_document = derniere.date;
    g.num_ticket_document = derniere.num_ticket;
    suites().imprime_facture();
  }

  void cheque_externe() {
    if (!journal_ecrit || txt::instr(derniere.code, "CHQ") == 0 || g.impression_cheque != 1) return;
    if (const std::string erreur = demande_cheque::ecrit(g.total_ticket, false); !erreur.empty())
      throw std::runtime_error(erreur);
    suites().lance_cheque(fichier_programme(nom_programme_cheque));
    g.relance_multi_reglement = 0;
    fait(ecran().arme_relance_reglement);
  }

  void tm6000() {
    if (!journal_ecrit || txt::instr(derniere.code, "CHQ") == 0) return;
    g.montant_travail = g.total_ticket;
    suites().tm6000();
  }
};

}  // namespace

void valide_ticket() {
  auto& gardee = ecran().validation_gardee;
  if (gardee && gardee()) {
    pas([] { message("Merci de ne pas faire de double clic sur les boutons !"); });
    return;
  }
  // Nothing is recorded on a day the Z of any post has closed: the ticket stays on the screen.
  if (postes_actifs::jour_clos()) {
    g.jour_cloture = -1;
    pas([] { message(postes_actifs::message_jour_clos(postes_actifs::derniere_cloture())); });
    return;
  }
  fait(ecran().garde_validation, true);
  en_echec = false;
  ticket::courant().passe(ticket::Etat::en_validation);
  papier_avant = Papier::de();
  Validation v;
  v.reprend();
  pas([&] { v.rendu_monnaie(); });
  if (v.abandon) {
    garde_ticket_courant();
    return;
  }
  pas([&] { v.question_cheque(); });
  pas([&] { v.question_code_postal(); });
  bool numerote = false;
  pas([&] { numerote = v.numero(); });
  if (!numerote) {
    garde_ticket_courant();
    return;
  }
  pas([&] { v.rendu_especes(); });
  pas([&] { v.recap_taxes(); });
  pas([&] { v.credit(); });
  if (v.abandon) {
    garde_ticket_courant();
    return;
  }
  // A ticket whose journal write failed is not validated: nothing after this step runs.
  bool journalise = false;
  try {
    journalise = v.journal();
  } catch (const std::exception& e) {
    signale_journal(e.what());
  }
  if (!journalise) {
    v.garde_pour_reprise();
    garde_ticket_courant();
    return;
  }
  pas([&] { v.vendeur_et_points(); });
  pas([] {
    if (auto& encaisse = suites().encaisse_depots) encaisse();
  });
  pas([&] { v.recu(); });
  pas([&] { v.tiroir(); });
  pas([&] {
    if (g.rang_client_ticket != 0 && g.reglement_credit == 0) suites().fidelite_client();
  });
  g.total_remises = 0;
  g.reglement_credit = 0;
  pas([&] { v.facture(); });
  pas([] { CAISSE::fichier_journal().close(); });
  pas([] { secoupure::marque_ticket_coupure(txt::zeros(g.numero_ticket, 5), "V"); });
  pas([] {
    if (g.mode_vente_rapide == 1) suites().imprime_spool_cuisine();
  });
  pas([] {
    if (m_switchi::lit_switch(113) == 1) suites().cre_bon_achat_auto();
  });
  pas([&] { v.cheque_externe(); });
  pas([&] { v.tm6000(); });
  pas([&] { fait(ecran().raz_donnees_ticket); });
  pas([&] {
    if (m_switchi::lit_switch(29) != 0) fait(ecran().vide_ticket);
  });
  ticket::courant().choisit_table("");
  g.numero_table.clear();
  // The payment's state of this ticket: the next ticket starts without credit settlement,
  // loyalty credit, badge or cash tendered.
  g.reglement_credit_en_cours = 0;
  g.relance_multi_reglement = 0;
  g.credit_fidelite_utilise = 0;
  g.paiement_badge = 0;
  g.badge_utilise = 0;
  g.montant_remis = 0;
  g.montant_du = 0;
  fait(ecran().garde_validation, false);
  ticket::courant().passe(ticket::Etat::ferme);
}

bool validation_en_echec() { return en_echec; }

}  // namespace reglement
