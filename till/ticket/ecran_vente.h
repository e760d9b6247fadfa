// The sales screen as the till's units see it: the few steps of its own that they call, without
// its header. The till's start-up fills the table (branche_ecran_vente); a step left
// empty, as in a test that shows no sales screen, does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ecran_vente {

struct Ecran {
  // The sales screen in front again, loaded if it was not.
  std::function<void()> montre;
  // The screen's daily backup request, as on leaving the till.
  std::function<void()> sauvegarde_quotidienne;
  // The key programming routine: asks, sends request 6061 and ends the till.
  std::function<void()> programme_touches;
  // The refusal beep and flash of the entry.
  std::function<void()> signal_no;
  // The name a held ticket was recalled under, shown on the screen.
  std::function<void(const std::string&)> affiche_nom_attente;
  // The screen's check that no ticket is being rung up: -1 when one is (it says so).
  std::function<int()> affiche_ticket_en_cours;
  // The customer display's amount, g.montant_affiche.
  std::function<void()> affiche_afficheur;
  // The user's name after a change of user.
  std::function<void()> affiche_nom_utilisateur;
  // The ticket's customer given up: name, account and discount off the screen.
  std::function<void()> annule_le_client;
  // The held ticket of the scanned code (g.texte_travail "#TW#" + number) back on the screen.
  std::function<void()> rappelle_ticket_attente;
  // The customer orders' list (g.titre_dialogue may name the one to find).
  std::function<void()> appel_liste_commandes;
  // The journal's ticket of g.titre_dialogue ("#HAPPTIC#" + number) recalled, as its key does.
  std::function<void()> rappelle_ticket_journal;
  // The ticket's totals worked out again and shown.
  std::function<void()> calcule_totaux;
  // Right n of the user, else the technical password; a refusal is shown on the sales screen and
  // journalled with `module` (CAISSE::exige_droit).
  std::function<bool(int n, const std::string& module)> exige_droit;
  // The kitchen mark ("no kitchen order for the next line"): whether it was shown; it is taken
  // off.
  std::function<bool()> prend_marque_cuisine;
  // The next line is a menu component: whether it was announced; the announcement is spent.
  std::function<bool()> prend_composant_menu;
  // A dry-cleaning deposit is being taken back to the till.
  std::function<bool()> reprise_depot;
  // The journal's ticket handed over for a correction back on the screen.
  std::function<void()> recupere_en_correction;
  // A line (its first 31 characters) at the foot of the paper image.
  std::function<void(const std::string&)> ajoute_papier;
  // The toolbox, the discounts' management, the ticket printed without payment and the customer
  // order, as the screen's keys open them.
  std::function<void()> ouvre_boite_outils;
  std::function<void()> ouvre_gestion_remises;
  std::function<void()> imprime_ticket_sans_reglement;
  std::function<void()> ouvre_commande;
  // The customer's loyalty points beside their picture; "" clears the caption and hides the
  // picture.
  std::function<void(const std::string& points)> affiche_points_fidelite;
  // Whether the cashier chose to validate several cards without confirming each, and that choice
  // made (it lasts until the screen's ticket is reset).
  std::function<bool()> plusieurs_cartes;
  std::function<void()> choisit_plusieurs_cartes;
  // The slip of one voucher use (g.bon).
  std::function<void()> imprime_utilisation_bcdo;
  // The pass card's user swapped in with their ticket.
  std::function<void()> transfert_multi_passe;
  // A new ticket opened on the screen.
  std::function<void()> ouvre_ticket;
  // The TOTAL key runs the analysis with a payment code pending.
  std::function<bool()> saisie_au_reglement;
  // The quantity " x " shown beside the entry taken off.
  std::function<void()> efface_quantite;
  // The kitchen's waiting orders printed.
  std::function<void()> imprime_spool_cuisine;
  // The ticket held under the table in g.texte_travail, or in the hold list under the name
  // proposed there; g.msg_texte tells a cancelled hold.
  std::function<void()> ajoute_attente_resto;
  std::function<void()> ajoute_liste_attente;
  // The held ticket of table g.texte_travail back on the screen.
  std::function<void()> recupere_resto;
  // The journal line of ticket `numero`'s total (of `date` when given), 0 when not found.
  std::function<long(int32_t numero, const std::string& date)> ligne_total_ticket;
  // The payment change of the journal's ticket at line g.ligne_ticket_choisi.
  std::function<void()> modifie_reglement_ticket;
  // The payment key `index` of the screen, as clicked.
  std::function<void(int index)> touche_reglement;
  // The table number asked for the new table g.table_courante.
  std::function<void()> demande_numero_table;
  // The current table shown, and its booking's customer from planning card `carte`.
  std::function<void()> affiche_table;
  std::function<void(const std::string& carte)> affiche_table_client;
  // The function key of a command row ("110:110:Carte ...") drawn, or the key of that number
  // hidden.
  std::function<void(const std::string& rangee)> affiche_touche_fonction;
  std::function<void(const std::string& numero)> cache_touche_fonction;
  // The time shown under the date ("Heure: 10:42").
  std::function<void(const std::string&)> affiche_heure;
  // The sales screen on top of the other windows.
  std::function<void()> passe_devant;
  // The card uses of g.cartes_paiement_utilisees debited and added to the ticket.
  std::function<void()> valide_paiement_par_carte;
  // The guard against a second validation while one runs: whether it is up, put up or down.
  std::function<bool()> validation_gardee;
  std::function<void(bool)> garde_validation;
  // The ticket's number taken (the header entry of the power-cut journal first).
  std::function<void()> cre_numero_ticket;
  // A text echoed on the paper image (first on the second screen); its first 31 characters left
  // in g.texte_travail.
  std::function<void(std::string& texte)> ajoute_ticket_texte;
  // The ticket's customer, table, payments and marks cleared once it is journalled or held.
  std::function<void()> raz_donnees_ticket;
  // The ticket's lines, paper image and displays emptied.
  std::function<void()> vide_ticket;
  // An empty ticket given up: its number voided in the event journal ("ticket vide"), the screen
  // left without a ticket.
  std::function<void()> abandonne_ticket_vide;
  // In a second the payment window comes back if g.relance_multi_reglement asks it.
  std::function<void()> arme_relance_reglement;
  // The marks of the ticket's customer: name and account ("CPT:00012"), with `bandeau` its name
  // also in the banner; the balance text; the kitty text ("" clears it), with `cadre` its frame
  // shown five seconds; the birthday notice ("" hides its mark); all of them taken off.
  std::function<void(const std::string& nom, const std::string& compte, bool bandeau)> montre_client;
  std::function<void(const std::string& texte)> montre_solde_client;
  std::function<void(const std::string& montant, bool cadre)> montre_cagnotte_client;
  std::function<void(const std::string& avis)> montre_anniversaire_client;
  std::function<void()> efface_client;
  // The loyalty check of the ticket's customer.
  std::function<void()> verifie_fidelite;
  // The customer picker, modal (its choice in g.texte_travail).
  std::function<void()> lit_cli;
};

Ecran& ecran();

// True when the screen refuses because a ticket is being rung up (it has said so); false without
// a sales screen.
bool ticket_en_cours();

// The number of the ticket in progress (g.numero_ticket), asked by whatever binds to it: its lines
// in the power-cut journal, a deposit cashed, a reservation announced, an account move, a card's
// movement. An open ticket without one takes it now (cre_numero_ticket), so that a ticket left
// while empty spends no number. None is taken for an order being entered (numbered when it is
// validated), nor while the power-cut journal is held back for a stored ticket read back, which
// brings its own. 0 when there is none.
int32_t numero_ticket();

// The text of a step of an operation that failed: "Problème (mod" + operation + ") : ", the
// number (after a blank for the key dispatcher 1060 and the quick keys 1053), " - " and `texte`.
std::string texte_probleme(const std::string& operation, int numero, const std::string& texte);
// Runs a step of the table with its arguments; a step left empty does nothing.
template <typename Signature, typename... A>
void fait(const std::function<Signature>& pas, A&&... a) {
  if (pas) pas(std::forward<A>(a)...);
}

}  // namespace ecran_vente
