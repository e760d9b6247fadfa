/*
 * Carries a customer through the pick, the attach and the detach on the current ticket.
 * choisit_client settles g.client_selectionne and g.nom_client_selectionne, then hands over to
 * valide_le_client or annule_le_client. The attach loads the card into g.fiche_client first,
 * because the kitty, tariff, discount, balance, gift and birthday steps read that global and not
 * the file. affiche_remise derives both the price factor and the ticket's label from
 * g.remise_client.
 */
#include "till/payment/client_ticket.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/customer_file/ccli.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace client_ticket {

namespace {

// Each step of the pick and the attach is passed over when it fails.
template <class F>
void etape_client(F&& f) {
  try {
    // What the step changed before throwing stays changed, and only exceptions derived from
    // std::exception are absorbed.
    f();
  } catch (const std::exception&) {
  }
}

// The amount alone, without the bars that credite_cagnotte writes around it at characters 20 and
// 29.
constexpr sous_champ kCagnotteClientTicket{21, 8};
// The text that follows the "[" which valide_le_client looks for at character 5.
constexpr sous_champ kTarifClientTicket{6, 11};

std::string montant_devise_client_ticket(const std::string& montant) { return montant + " " + g.devise_libelle; }

std::string texte_solde_client_ticket() {
  return "Solde: " + montant_devise_client_ticket(formate_montant(g.solde_compte_client, g.format_montant));
}

// Names sit in cells of 10 characters counted from 1, so month 1 is read at characters 10 to 19
// and month 12 at 120 to 129.
std::string nom_mois_client_ticket(int mois) { return txt::trim(txt::mid(g.mois_noms, mois * 10, 10)); }

using ecran_vente::fait;

void affiche_solde_client_ticket(bool meme_nul) {
  // The card holds the balance with the opposite sign: -12.5 there becomes 12.5 here. A zero
  // balance blanks the display unless meme_nul is set.
  g.solde_compte_client = -txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::solde));
  fait(ecran_vente::ecran().montre_solde_client,
       g.solde_compte_client != 0 || meme_nul ? texte_solde_client_ticket() : "");
}

void affiche_cagnotte_client_ticket() {
  const std::string brut = txt::trim(lit_sous_champ(g.fiche_client.zone_longue, kCagnotteClientTicket));
  const double cagnotte = txt::val(brut);
  if (m_switchi::lit_switch(198) == 0 || cagnotte == 0) {
    // A blank is sent rather than nothing, so that the kitty of the customer shown before does not
    // remain on screen.
    fait(ecran_vente::ecran().montre_cagnotte_client, "", false);
    return;
  }
  fait(ecran_vente::ecran().montre_cagnotte_client, montant_devise_client_ticket(brut), cagnotte >= g.seuil_cagnotte);
}

void affiche_anniversaire_client_ticket() {
  const int fenetre = m_switchi::lit_switch(31);
  // The value 0 has to be caught here: avis_anniversaire given a window of 0 would still announce
  // yesterday, today and tomorrow.
  const std::string avis =
      fenetre == 0 ? "" : avis_anniversaire(txt::left(g.fiche_client.zone_identite, 6), dates::now().date, fenetre);
  fait(ecran_vente::ecran().montre_anniversaire_client, avis);
}

// The customer's message ("1" at character 31 of its record's text) opens `minimess`, unless that
// window has just marked the message handled ("OK" in the resource window's `provi`).
void message_client_ticket() {
  if (!bbignote::ouvre_messages_clients()) return;
  recfile::File& messages = bbignote::fichier_messages_clients();
  // Customer c has record c + 1. Without a customer this gives 1, which the test n >= 2 turns
  // away.
  const long n = g.rang_client_ticket + 1;
  const bool a_montrer =
      n >= 2 && n <= messages.count() && txt::mid(enr_memo_long::read(messages, n).texte, 31, 1) == "1";
  if (a_montrer && ressources().provi.caption() != "OK") {
    g.mode_appel = 0;
    g.nb_clients = g.rang_client_ticket;
    CAISSE::montre_ecran_enregistre("minimess");
  }
  // Cleared on both paths, so an "OK" holds back one opening only.
  ressources().provi.set_caption("");
  messages.close();
}

// With switch 57 a customer holding at least parameter 17 points is offered a gift: a free next
// article, or a discount on the next article only.
void offre_cadeau_client_ticket() {
  if (m_switchi::lit_switch(57) != 1 || !cadeau_points) return;
  const double points = txt::val(lit_sous_champ(g.fiche_client.zone_compte, compte_fiche::points_client));
  if (points < txt::val(CAIS_INI::lit_parametre(17))) return;
  // Emptied first, so that a window closed without an answer cannot be taken for an earlier gift.
  g.texte_travail.clear();
  cadeau_points();
  if (txt::starts_with(g.texte_travail, "##BG##")) {
    ticket::courant().marque_gratuit(true);
  } else if (txt::starts_with(g.texte_travail, "**Rem:")) {
    // The value starts right after the six characters of the mark: "**Rem:15" gives 15.
    g.remise_client = txt::val(txt::mid(g.texte_travail, 7));
    affiche_remise();
    g.remise_unique = -1;
  }
}

}  // namespace

std::string avis_anniversaire(const std::string& naissance, const dates::Date& jour, int fenetre) {
  if (txt::trim(txt::left(naissance, 6)).empty()) return "";
  const int j = static_cast<int>(txt::val(txt::mid(naissance, 1, 2)));
  const int m = static_cast<int>(txt::val(txt::mid(naissance, 4, 2)));
  if (j < 1 || m < 1 || m > 12) return "";
  // Counting days from the first of the month keeps an impossible date usable: 29 February in a
  // common year becomes 1 March, and the notice then names 1 March.
  const dates::Date b = dates::add_days(dates::Date{jour.year, m, 1}, j - 1);
  // Positive when the birthday is past, negative when it is to come. On 10 March with a window of
  // 5, "13-03" gives -3 and the notice ends in ", dans 3 Jours."
  const long d = dates::day_number(jour) - dates::day_number(b);
  // Only the size of the window counts, so -5 acts as 5. Today, yesterday and tomorrow are
  // announced whatever its size.
  const long s = std::abs(fenetre);
  std::string suite;
  if (d == 0) suite = ", Aujourd'hui.";
  else if (d == 1) suite = ", Hier.";
  else if (d == -1) suite = ", Demain !";
  else if (d >= 2 && d <= s) suite = ", il y a " + std::to_string(d) + " Jours.";
  else if (d <= -2 && d >= -s) suite = ", dans " + std::to_string(-d) + " Jours.";
  else return "";
  return "Anniversaire le " + txt::zeros(b.day, 2) + " " + nom_mois_client_ticket(b.month) + suite;
}

void affiche_remise() {
  if (g.remise_client == 0) {
    g.coef_remise = 1;
    ticket::courant().marque_remise("");
    return;
  }
  // The label shows a whole percent while the factor keeps the exact rate: 12.5 prints
  // "Remise:13%" with a factor of 0.875. A negative rate is a surcharge: -10 prints "Majore:10%"
  // with a factor of 1.1.
  const long pourcent = std::lround(std::abs(g.remise_client));
  const std::string marque = std::string(g.remise_client > 0 ? "Remise:" : "Majore:") + std::to_string(pourcent) + "%";
  g.coef_remise = (100 - g.remise_client) / 100;
  ticket::courant().marque_remise(marque);
}

void valide_le_client() {
  // The customer comes from g.rang_client_ticket, which must be set before the call. If the card
  // cannot be read, the steps below work on the g.fiche_client already in memory.
  etape_client([] {
    g.nb_clients = g.rang_client_ticket;
    g.fiche_client = GES_CLI::lit_fiche_client(g.rang_client_ticket);
    ticket::courant().attache_client(g.rang_client_ticket, g.fiche_client.nom);
  });
  fait(ecran_vente::ecran().montre_client, g.nom_client_ticket, "CPT:" + txt::zeros(g.rang_client_ticket, 5),
       m_switchi::lit_switch(76) == 1);
  etape_client([&] { affiche_cagnotte_client_ticket(); });
  // Without the "[" mark the tariff is emptied, so the previous customer's tariff does not carry
  // over.
  g.tarif_client = txt::mid(g.fiche_client.zone_longue, 5, 1) == "["
                       ? lit_sous_champ(g.fiche_client.zone_longue, kTarifClientTicket)
                       : "";
  if (m_switchi::lit_switch(50) != 0) g.remise_client = txt::val(g.fiche_client.remise);
  affiche_solde_client_ticket(false);
  if (client_par_carte) {
    client_par_carte = false;
    return;
  }
  etape_client([] { fait(ecran_vente::ecran().verifie_fidelite); });
  affiche_remise();
  // Shown again after the loyalty check; this time a zero balance is displayed too when
  // g.mode_badges is 1.
  affiche_solde_client_ticket(g.mode_badges == 1);
  etape_client([&] { offre_cadeau_client_ticket(); });
  etape_client([&] { affiche_anniversaire_client_ticket(); });
  etape_client(message_client_ticket);
}

void annule_le_client() {
  ticket::courant().attache_client(0, "");
  g.tarif_client.clear();
  fait(ecran_vente::ecran().efface_client);
  // Mirrors the attach: the discount comes from the card only under switch 50, so with the switch
  // off the current one stays on the ticket.
  if (m_switchi::lit_switch(50) != 0) g.remise_client = 0;
  affiche_remise();
}

void choisit_client() {
  etape_client([] { GES_CLI::ouvre_clients(); });
  if (m_switchi::lit_switch(28) != 0) {
    g.texte_travail.clear();
    g.choix_client_caisse = -1;
    etape_client([] { fait(ecran_vente::ecran().lit_cli); });
    // Reached even when the list fails, since etape_client absorbs the exception; the pick mode
    // therefore does not outlast the call.
    g.choix_client_caisse = 0;
    if (txt::trim(g.texte_travail).empty()) return;
    // The customer number is read from character 82 of the chosen row. An empty answer or a number
    // outside 1 to the customer count leaves the ticket as it was.
    const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    if (n < 1 || n > GES_CLI::nombre_clients()) return;
    g.nb_clients = n;
    g.client_selectionne = n;
    g.nom_client_selectionne = txt::trim(GES_CLI::lit_fiche_client(n).nom);
  } else {
    // A card left by its close box changes nothing: the ticket's customer stays selected.
    g.client_selectionne = g.rang_client_ticket;
    g.nom_client_selectionne = g.rang_client_ticket > 0 ? txt::trim(g.nom_client_ticket) : "";
  }
  g.texte_travail.clear();
  etape_client([] { ui::the<ccli>().show_modal(); });
  // Noted before the attach or detach and acted on after it, so the order list opens with the
  // ticket's customer already settled.
  const bool commandes = txt::starts_with(g.filtre_client_commandes, "#carte:");
  // Under switch 30 the customer in g.nb_clients replaces whatever selection the window left.
  if (m_switchi::lit_switch(30) != 0) {
    g.client_selectionne = g.nb_clients;
    g.nom_client_selectionne = txt::trim(GES_CLI::lit_fiche_client(g.nb_clients).nom);
  }
  // Both a number and a name are needed; a selection lacking either one detaches the ticket's
  // customer.
  if (g.client_selectionne > 0 && !g.nom_client_selectionne.empty()) {
    ticket::courant().attache_client(g.client_selectionne);
    valide_le_client();
  } else {
    annule_le_client();
  }
  if (commandes) {
    fait(ecran_vente::ecran().appel_liste_commandes);
  }
  ecran_vente::fait(ecran_vente::ecran().montre);
}

}  // namespace client_ticket
