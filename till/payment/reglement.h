// Payment and ticket validation as the sales screen calls them: the amount display, the
// validation of the ticket and the payment bar.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/peripherals/demande_cheque.h"
#include "till/ticket/courant.h"

namespace reglement {

// The 27 steps that make the ticket on screen permanent (formcais1::valide_ticket).
void valide_ticket();
// True when the last validation stopped before its ticket was journalled (numbering or journal
// write failed): the ticket stays current and payable, and the total key validates it again.
bool validation_en_echec();
// The normal payment bar: function keys 110 to 113 "Carte", "Chèque" (or "Ticket Resto" with
// switch 3 at 1), "Espèces", "Autres règlem." with their codes "/FCREGCA0/" to "/FCREGCA3/";
// g.codes_touches_reglement "CB :CHQ:ESP:" (or "CB :TIR:ESP:") and g.mode_commande 0. With
// switch 125 keys 1 to 3 take their code and icon from parameters 671, 673, 675 and their
// caption and tooltip from 672, 674, 676. Each key first loads its record of the programmable
// command table (its own picture). `Label1` shows the date, `Label1date` the time. A failing
// step leaves its key as it was and the rest of the bar is built.
void affiche_boutons_reglements();
// The order bar: "Valide Saisie" and "Annule Saisie" on keys 110 and 111 (records 118 and
// 119), keys 112 and 113 hidden, the order counter of parameter 660 raised by one and shown in
// `Label1` after "Saisie de Commande"; g.mode_commande -1.
void affiche_boutons_reglem_commande();

// ---- Amount display ---------------------------------------------------------------------------

// The 9-character large amount, written by the ticket's own rule.
using ticket::texte_grand_montant;
// The seven-segment masks of places 0 (rightmost) to 7 for a 9-character text; a character
// outside the table (the decimal point) takes no place, places not reached stay dark.
std::array<std::string, 8> masques_places(const std::string& texte);
// The amounts of the ticket (g.total_ticket, g.montant_affiche, the total itself when
// g.mode_affichage_total is set) written for the display, g.texte_afficheur with them, and
// handed to the till's ticket, which the screens draw.
void montre_montants();

// ---- The validation's neighbours --------------------------------------------------------------

// What the validation and the opening hand to later steps and other subsystems. Each default
// is the least the validation needs until its owner's step replaces it; tests put their own.
struct Suites {
  std::function<bool()> calcule_rendu_monnaie;      // change-due window and its lines; false: given up
  std::function<void()> gescred;                    // customer credit; "#ANNUCRED#" refuses
  std::function<void()> multi_regl;                 // the multi-mode payment window
  std::function<void()> apres_multi_regl;           // excess line and card booking after it
  std::function<void()> imprime_ticket_generic;     // text receipt
  std::function<void()> imprime_ticket_graphique;   // graphic receipt (switch 160)
  std::function<void()> points_client;              // points tag of the last extension record
  std::function<void()> fidelite_client;            // customer statistics, vouchers, offers
  std::function<void()> imprime_facture;            // invoice of the ticket ("FACTURE" shown)
  std::function<void()> imprime_spool_cuisine;
  std::function<void()> cre_bon_achat_auto;
  std::function<bool(const std::string&)> lance_cheque;  // starts the cheque companion by path
  std::function<void()> tm6000;                     // cheque printer window
  std::function<void()> choisit_zones_analytiques;  // `selgabo`
  std::function<void(const std::string&)> lit_ecrit_note;  // `gesnote.lit_ecrit_note`
  // Once the ticket is whole in the journal: the deposit items it cashed at once are marked paid,
  // and the booking it invoices cashed.
  std::function<void()> encaisse_depots;
};
Suites& suites();

// The cheque-printing companion started from the program folder.
inline constexpr const char* nom_programme_cheque = demande_cheque::nom_programme;
inline constexpr const char* nom_fichier_cheque = demande_cheque::nom_fichier;

}  // namespace reglement
