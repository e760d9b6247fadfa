// The payment keys of the sales screen: the payment bar, the keys F1 to F6, the badge payment,
// the loyalty pot and loyalty credit, the credit settlement and the change-due lines. Each key
// ends by handing the ticket to TOTAL (key code 14), which leads on to the validation.
#include <string>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/note_solde.h"
#include "common/dialogs/doubleoui.h"
#include "common/display/HOR_MES.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/payment/Form14.h"
#include "till/payment/multi_regl.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using boite_message::message;

bool question(const std::string& texte) {
  message(texte, 4);
  return g.msg_reponse == 6;
}

bool double_confirmation(const std::string& texte) {
  g.msg_texte = texte;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

std::string montant(double v) { return formate_montant(v, g.format_montant); }

// True while the badge payment hands its ticket to the customer-credit key: it has offered the
// loyalty credit itself.
bool paiement_badge_en_cours = false;

const std::string libelle_credit_fidelite = "Remise Fidélité";

std::string a_droite(const std::string& texte, int largeur) {
  return txt::right(std::string(largeur, ' ') + texte, largeur);
}

// The customer card of the ticket, changed as it stands now in the file (GES_CLI's locked
// update); the card in memory becomes the one written.
bool modifie_fiche_client(const std::function<bool(enr_fiche&)>& change) {
  if (g.rang_client_ticket <= 0) return false;
  enr_fiche apres;
  const auto fait = GES_CLI::modifie_fiche_client(g.rang_client_ticket, change, &apres);
  if (fait != GES_CLI::Modification::ecrite) return false;
  g.fiche_client = apres;
  return true;
}

// The family letter of the rate whose base plus tax is strictly the largest on the ticket.
std::string famille_du_plus_grand_taux() {
  int meilleur = 0;
  for (int i = 1; i <= g.nb_taux_presents && i < static_cast<int>(g.taux_presents.size()); ++i)
    if (meilleur == 0 || g.cumul_tva_base[i] + g.cumul_tva_taxe[i] >
                             g.cumul_tva_base[meilleur] + g.cumul_tva_taxe[meilleur])
      meilleur = i;
  if (meilleur == 0) return "A";
  for (int f = 0; f < 20; ++f)
    if (g.tab_taux_tva[f] == g.taux_presents[meilleur]) return std::string(1, static_cast<char>('A' + f));
  return "A";
}

}  // namespace

// ---- The payment bar ------------------------------------------------------------------------

void formcais1::bt_regl_Click(int index) {
  if (g.consultation_archive == -1) return;
  const std::string tape = contro.caption();
  if (txt::val(tape) != 0) {
    if (!question("ON|Vous avez inscrit un montant de " + tape +
                  " sans l'attribuer à une famille, voulez vous annuler ce montant ?"))
      return;
    g.saisie.clear();
    contro.set_caption("");
  }
  if (g.mode_commande != 0) {
    touche_commande(index);
    return;
  }
  if (voisins().verifie_si_fidelite_immediate) voisins().verifie_si_fidelite_immediate();
  offre_cagnotte();
  if (g.total_ticket == 0 && !question("ON|Le montant du ticket est nul, voulez vous le valider quand meme ?"))
    return;
  if (g.afficheur_actif != 0) {
    g.afficheur_ligne_1 = "Total TTC à Payer";
    g.afficheur_ligne_2 = montant(g.total_ticket) + " " + g.devise_nom;
    HOR_MES::affiche_afficheur(g.afficheur_ligne_1, g.afficheur_ligne_2, MSCommaff);
  }
  // The payment's screen lines are no sale; a payment left partway gives the journal back.
  const secoupure::Suspension suspendu;
  if (index >= 0 && index <= 3) Command3D2_Click(index);
}

// While an order or a dry-cleaning deposit is entered the keys record or cancel it.
void formcais1::touche_commande(int index) {
  Voisins& v = voisins();
  if (index == 0 && g.depot_pressing_ouvert == -1) {
    // A deposit whose items could not be written stays on screen, uncashed.
    if (!v.ajoute_liste_pressing()) return;
    vide_ticket();
    v.fin_de_commande();
    if (m_switchi::lit_switch(173) != 0) {
      v.imprime_pressing_auto();
    } else if (m_switchi::lit_switch(174) != 0) {
      message("Voulez vous un encaissement immédiat ?", 4);
      if (g.msg_reponse == 6) v.imprime_pressing_auto();
    }
  } else if (index == 0) {
    // An order that could not be recorded stays on screen: the recording has said why.
    if (!v.ajoute_liste_commande || !v.ajoute_liste_commande()) return;
    v.fin_de_commande();
    if (g.mode_vente_rapide == 1) v.imprime_spool_cuisine();
  } else if (index == 1) {
    if (!double_confirmation(
            "Confiremz l'annulation de la commande, elle sera enregistrée dans le livre de procédures ?"))
      return;
    v.annulation_commande_annulation();
    v.fin_de_commande();
  }
}

// The pot of the attached customer, above the shop's threshold, offered against the total.
bool formcais1::offre_cagnotte() {
  if (m_switchi::lit_switch(198) == 0 || g.rang_client_ticket == 0) return false;
  const double pot = reserves_ticket::cagnotte_reglement(g.fiche_client);
  if (!(pot > g.seuil_cagnotte)) return false;
  const double utilise = pot > g.total_ticket ? g.total_ticket : pot;
  const std::string signe = g.devise_libelle;
  if (!double_confirmation("Total à Payer : " + montant(g.total_ticket) + " " + signe + g.crlf + g.crlf +
                           "Voulez-vous utiliser " + montant(utilise) + " " + signe +
                           " de votre cagnotte sur ce ticket ?" + g.crlf + g.crlf + "Il vous restera " +
                           montant(g.total_ticket - utilise) + " " + signe + " à Payer ?"))
    return false;
  double deduit = utilise;
  reserves_ticket::Reserve prise;
  prise.sorte = reserves_ticket::Sorte::cagnotte_reglement;
  prise.index = g.rang_client_ticket;
  bool note = true;
  bool annonce = false;
  const bool ecrit = modifie_fiche_client([&](enr_fiche& fiche) {
    // The pot as it stands now on disk: another post may have used part of it meanwhile.
    const double actuel = reserves_ticket::cagnotte_reglement(fiche);
    if (actuel < deduit) deduit = actuel > 0 ? actuel : 0;
    if (deduit <= 0) return false;
    std::string zone = txt::pad_right(fiche.zone_longue, 280);
    prise.montant = deduit;
    prise.etat_avant = lit_sous_champ(zone, reserves_ticket::zone_cagnotte_reglement);
    prise.etat_apres = reserves_ticket::texte_cagnotte_reglement(actuel - deduit);
    // Noted before the card is written: a till stopped before the ticket's end gives it back.
    note = reserves_ticket::annonce(prise);
    if (!note) return false;
    annonce = true;
    ecrit_sous_champ(zone, reserves_ticket::zone_cagnotte_reglement, prise.etat_apres);
    fiche.zone_longue = zone;
    return true;
  });
  if (!note) message(reserves_ticket::refus_annonce());
  if (!ecrit && annonce) reserves_ticket::abandonne(prise);
  if (!ecrit || deduit <= 0) return false;
  g.code_famille_ligne = famille_du_plus_grand_taux();
  g.libelle_paiement_special = "Déduction Cagnotte";
  g.montant_affiche = montant(-deduit);
  g.total_ticket = money::round(g.total_ticket - deduit, CAISSE::decimales_format(g.format_montant));
  const int avant = reserves_ticket::nombre_lignes_ticket();
  services().calcule_totaux();
  // The pot goes back to the card when its line is deleted or the ticket is not journalled.
  reserves_ticket::note_cagnotte(std::move(prise), reserves_ticket::ligne_ticket(avant));
  return true;
}

// ---- The payment commands -------------------------------------------------------------------

void formcais1::Command3D2_Click(int index) {
  // The keyboard keys come here without the bar's checks: an archive folder takes no payment,
  // and an order is recorded or cancelled, never paid.
  if (g.consultation_archive == -1) return;
  if (g.mode_commande != 0) {
    if (index >= 0 && index <= 3) touche_commande(index);
    return;
  }
  if (index == 5 && g.total_ticket != 0) {
    message("Vous ne pouvez pas enregister un règlement de crédit sur un ticket en cours !");
    g.saisie.clear();
    contro.set_caption("");
    return;
  }
  if (index == 5 && txt::val(g.saisie) == 0) {
    message("Vous devez tapez la somme réglée avant de cliquer sur Réglement de crédit client !");
    return;
  }
  // The settlement opens a ticket of its own: a closed day is said before its question.
  if (index == 5 && !ticket::courant().peut_ouvrir()) {
    g.saisie.clear();
    contro.set_caption("");
    return;
  }
  if (index == 5 &&
      !question("ON|Attention, vous allez enregistrer le reglement de " + g.saisie + " " + g.devise_libelle +
                " en crédit sur le compte client, vous ne pourrez plus annuler ce règlement une fois validé, "
                "confirmez votre demande ?")) {
    g.saisie.clear();
    contro.set_caption("");
    return;
  }
  if (index == 4 && g.total_ticket == 0) {
    message("Vous ne pouvez pas incrire un montant nul en crédit !");
    return;
  }
  if (index != 5 && g.ticket_vide == -1) {
    message("Pas de ticket en cours !");
    return;
  }
  // The badge payment offers the loyalty credit itself, before it debits the account.
  if (!paiement_badge_en_cours) offre_credit_fidelite();
  // A credit settlement's ticket, known before the payment window validates (and resets) it.
  const bool reglement_credit = g.reglement_credit_en_cours == -1;

  g.paiement_especes.clear();
  g.texte_rendu_especes.clear();
  g.paiement_cheque.clear();
  g.code_reglement_ticket.clear();
  if (index >= 0 && index <= 2) {
    const std::string code = txt::mid(g.codes_touches_reglement, 4 * index + 1, 3);
    g.code_reglement_special = code;
    if (code == "CHQ") {
      g.paiement_cheque = "CHQ";
    } else if (code == "TIR") {
      g.demande_ticket_resto = "#TIR#";
      g.etat_multi_reglement = 0;
      g.ligne_trop_percu.clear();
      g.texte_rendu_especes.clear();
      multi_regl::abandonnee = false;
      voisins().multi_regl();
      if (multi_regl::abandonnee) {  // left without paying: the ticket stays as it is
        g.demande_ticket_resto.clear();
        return;
      }
      reglement::suites().apres_multi_regl();
    } else if (code == "ESP") {
      g.paiement_especes = "OK";
    }
  } else if (index == 3) {
    g.ligne_trop_percu.clear();
    g.texte_rendu_especes.clear();
    g.etat_multi_reglement = 0;
    multi_regl::abandonnee = false;
    voisins().multi_regl();
    if (multi_regl::abandonnee) {  // left without paying: the ticket stays as it is
      g.code_reglement_special.clear();
      return;
    }
    // The excess line, then the booking of the cards chosen in the window.
    reglement::suites().apres_multi_regl();
    if (txt::instr(g.repartition_reglement, "CHQ") > 0) g.paiement_cheque = "CHQ";
  } else if (index == 4) {
    g.code_reglement_special = "CRE";
  } else if (index == 5) {
    g.code_reglement_special = "RCR";
  } else if (index == 9) {
    g.code_reglement_special = "XXX";
  }
  g.code_reglement_ticket = g.code_reglement_special;
  if (reglement_credit) g.code_reglement_ticket = "RCR";
  // One mode pays the whole ticket; the several-modes window has set its own split.
  if (g.code_reglement_ticket != "#M#") {
    ticket::courant().vide_reglements();
    ticket::courant().ajoute_reglement(g.code_reglement_ticket, g.total_ticket);
  }
  if (g.code_reglement_special != "RCR") {
    traite_touche_saisie(14);
    return;
  }
  debute_reglement_credit();
}

// A ticket of its own whose one line is the settled amount; the payment window follows on the
// next tick of Timer1, once the line is shown.
void formcais1::debute_reglement_credit() {
  if (txt::val(g.saisie) == 0 || g.total_ticket != 0 || !ticket::courant().ouvre()) {
    g.code_reglement_special.clear();
    return;
  }
  ticket::courant().vide_lignes();
  g.ticket_vide = 0;
  ouvre_ticket();
  g.total_ticket = txt::val(g.saisie);
  g.montant_affiche = g.saisie;
  g.saisie.clear();
  contro.set_caption("");
  services().affiche_afficheur();
  g.code_reglement_special.clear();
  g.credit_interdit = -1;
  vente::ajoute_ligne_ticket_1_2(txt::pad_right("(Regl:CREDIT:" + montant(g.total_ticket) + ")", 100));
  g.reglement_credit_en_cours = -1;
  g.relance_multi_reglement = 1;
  g.texte_travail = "#NOTCHCRED#";
  Timer1.set_interval(500);
}

void formcais1::Timer1_reglement() {
  Timer1.set_interval(0);
  if (g.relance_multi_reglement == 1) Command3D2_Click(3);
}

void formcais1::Image3_Click() { Command3D2_Click(5); }

// The loyalty credit of the attached customer by the rule of parameter 43.
void formcais1::offre_credit_fidelite() {
  if (g.rang_client_ticket == 0 || !ticket::courant().carte_pleine()) return;
  // Once per ticket: a key pressed again after a refusal further on offers it no second time.
  for (int i = 0; i < ticket::courant().nombre_lignes(); ++i)
    if (txt::left(ticket::courant().ligne(i), txt::len(libelle_credit_fidelite)) == libelle_credit_fidelite) return;
  const std::string regle = g.regles_fidelite;
  double base = g.total_ticket;
  if (txt::val(txt::mid(regle, 7, 1)) != 0)
    base += txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::cumul_fidelite));
  double credit = txt::val(montant(base * txt::val(txt::mid(regle, 9)) / 100));
  if (credit > g.total_ticket) credit = g.total_ticket;
  g.credit_fidelite = credit;
  // Nothing to give: the customer keeps the loyalty base accumulated so far.
  if (credit <= 0) return;
  if (!question("ON|Voulez-vous utiliser votre crédit fidélité pour un montant de " + montant(credit) + " " +
                g.devise_libelle + " ?"))
    return;
  // The card first: a credit that could not be taken off the card is not granted.
  const bool ecrit = modifie_fiche_client([](enr_fiche& fiche) {
    std::string compte = txt::pad_right(fiche.zone_compte, 126);
    ecrit_sous_champ(compte, compte_fiche::cumul_fidelite, "");
    fiche.zone_compte = compte;
    std::string zone = txt::pad_right(fiche.zone_longue, 280);
    ecrit_sous_champ(zone, {1, 4}, "");
    fiche.zone_longue = zone;
    return true;
  });
  if (!ecrit) return;
  const int famille = static_cast<int>(txt::val(txt::mid(regle, 3, 2)));
  const int indice = famille >= 1 && famille <= 20 ? famille - 1 : 0;
  const std::string lettre(1, static_cast<char>('A' + indice));
  g.code_famille_ligne = lettre;
  g.indice_taux_ligne = indice;
  g.montant_ttc_ligne = -credit;
  CAISSE::cumule_tva();
  vente::ajoute_ligne_ticket_1_2(txt::pad_right(libelle_credit_fidelite, 20) + "-" + a_droite(montant(credit), 8) + " " +
                                 lettre + std::string(10, ' '));
  g.total_ticket = money::round(g.total_ticket - credit, CAISSE::decimales_format(g.format_montant));
  g.montant_affiche = montant(credit);
  services().affiche_afficheur();
  g.saisie.clear();
  g.credit_fidelite_utilise = -1;
}

// ---- Badge payment ----------------------------------------------------------------------------

void formcais1::Image4_Click() {
  if (g.mode_badges != 1) {
    if (affiche_ticket_en_cours() == 0 && g.mode_commandes != 0) voisins().appel_liste_commandes();
    return;
  }
  if (g.consultation_archive == -1 || g.mode_commande != 0) return;
  g.solde_compte_client = -txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::solde));
  if (g.total_ticket == 0) {
    message("Ticket sans montant !");
    return;
  }
  if (g.rang_client_ticket == 0) {
    message("Vous n'avez pas passé le badge du client !");
    return;
  }
  if (GES_CLI::ouvre_clients()) {
    g.fiche_client = enr_fiche::read(GES_CLI::fichier_clients(), g.rang_client_ticket + 1);
    g.solde_compte_client = -txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::solde));
  }
  if (g.option_badge_2 == 1 && g.solde_compte_client < g.total_ticket) {
    message("Vous n'avez pas assez de crédit sur la carte !");
    return;
  }
  // The loyalty credit comes first, so that the account is charged what the ticket finally says.
  offre_credit_fidelite();
  message("Confirmez le règlement de" + g.crlf + montant(g.total_ticket) + " " + g.devise_libelle + g.crlf +
              "par le badge de " + g.crlf + txt::trim(g.fiche_client.nom) + " ?",
          4);
  if (g.msg_reponse != 6) return;
  const double total = g.total_ticket;
  // An account move of an earlier attempt of this ticket goes back before the badge's own.
  reserves_ticket::rend_sorte(reserves_ticket::Sorte::credit);
  reserves_ticket::Reserve prise;
  prise.sorte = reserves_ticket::Sorte::credit;
  prise.index = g.rang_client_ticket;
  prise.montant = total;
  bool note = true;
  bool annonce = false;
  const bool ecrit = modifie_fiche_client([&](enr_fiche& fiche) {
    std::string compte = txt::pad_right(fiche.zone_compte, 126);
    const double valeur = txt::val(lit_sous_champ(compte, compte_fiche::solde)) + total;
    prise.etat_avant = note_solde::solde(fiche);
    prise.etat_apres = montant(valeur);
    // Noted before the account is written, as every move of the ticket: a till stopped before the
    // ticket's end, or the ticket cancelled, gives it back.
    note = reserves_ticket::annonce(prise);
    if (!note) return false;
    annonce = true;
    ecrit_sous_champ(compte, compte_fiche::solde, prise.etat_apres);
    fiche.zone_compte = compte;
    return true;
  });
  if (!note) message(reserves_ticket::refus_annonce());
  if (!ecrit && annonce) reserves_ticket::abandonne(prise);
  if (!ecrit) return;
  reserves_ticket::note(std::move(prise));
  g.paiement_badge = -1;
  g.badge_utilise = -1;
  struct BadgeEnCours {
    BadgeEnCours() { paiement_badge_en_cours = true; }
    ~BadgeEnCours() { paiement_badge_en_cours = false; }
  } en_cours;
  Command3D2_Click(4);
}

// ---- Change due -------------------------------------------------------------------------------

bool formcais1::calcule_rendu_monnaie() {
  // The change window closed other than by its validation pays nothing.
  if (!rendu::montre_Form14()) {
    g.montant_remis = 0;
    g.montant_du = 0;
    return false;
  }
  if (g.montant_remis == 0) return true;
  // A sum tendered below the sum due (confirmed in the window) leaves a sum still due, never a
  // negative change.
  const double rendu = g.montant_remis - g.montant_du;
  const bool du = montant(rendu) != montant(0) && rendu < 0;
  const double difference = du ? -rendu : rendu;
  vente::ajoute_ligne_ticket_1_2(std::string(32, '-'));
  vente::ajoute_ligne_ticket_1_2(txt::pad_right("Paiement espèces    " + a_droite(montant(g.montant_remis), 9), 80) +
                                 "{NO}");
  vente::ajoute_ligne_ticket_1_2(
      txt::pad_right(std::string(du ? "Reste Dû            " : "A rendre            ") + a_droite(montant(difference), 9), 80) +
      "{NO}");
  g.montant_affiche = a_droite(montant(difference), 9);
  services().affiche_afficheur();
  return true;
}

void formcais1::valide_ticket() { reglement::valide_ticket(); }
