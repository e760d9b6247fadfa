// Billing the journal's last ticket to every customer of the post's selection: the "Facture" button
// of the address file edition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace edicli_factures {

// Asks twice, requests the backup, then bills the last ticket to each selected customer as a credit
// sale (journal copies, balances, invoices) and tells the end or the refusal in French.
void genere_factures();
// A run stopped between a customer's balance and the publication of its credit sale (the note
// "W_FACLI" + post + ".wdo" left): the balance is set back to what the journal holds (raised when
// the line is there, lowered when it is not). A balance changed since by another post is left and
// told. Run at the till's start and before a run.
void reprend_facturation_interrompue();

inline constexpr const char* question_facturation =
    "Attention, cette option génére une facture (exemple renouvellement de contrat) correspondant au dernier "
    "ticket pour tous les clients de la liste, l'annulation ne sera pas possible ?";
inline constexpr const char* question_confirmation =
    "Deuxième confirmation, vous ne pourrez pas annuler les factures générées ?";
inline constexpr const char* texte_generation_terminee = "Génération terminée !";
inline constexpr const char* texte_journal_vide = "Le journal des ventes ne contient aucun ticket à facturer.";
inline constexpr const char* texte_sans_total =
    "Le dernier ticket du journal n'a pas de ligne de total : il ne peut pas être facturé.";
inline constexpr const char* texte_deja_credit =
    "Le dernier ticket du journal est déjà une vente à crédit sur un compte client : il ne peut pas être facturé.";
inline constexpr const char* texte_sans_sauvegarde =
    "La sauvegarde des données n'a pas été faite : aucune facture n'est générée.";
inline constexpr const char* texte_ticket_change =
    "Le dernier ticket a été modifié par un autre poste pendant la confirmation : recommencez.";

// The ticket billed: the lines at the journal's end that carry the ticket number of its last line.
struct DernierTicket {
  long premiere = 0;                       // journal line of its first line
  std::vector<enr_journal_ventes> lignes;  // its lines as read under the journal's lock
  std::string refus;                       // French, when it may not be billed
};
// Read under the journal's lock. Refused when the journal holds no line, when the ticket's last
// line is not its total line or is already a credit sale, or when the ticket lies on a closed day.
DernierTicket dernier_ticket();

struct Bilan {
  int factures = 0;    // customers billed
  std::string erreur;  // French, when the run stopped
};
// Bills `ticket` to `clients` in order (positions, a customer listed twice is billed twice). The
// first one takes the ticket itself: its last line becomes a credit sale to that customer, in place
// under the journal's lock, once the ticket is found as it was read. Each further customer gets a
// copy under the next document number, appended at the journal's end in one locked span, each line
// with a blank sealed extension record, its last line the credit sale without the first ticket's
// invoice number or payment annex link. The customer's balance grows by the ticket's amount (locked
// card update) before its line is published, and the ticket's invoice is recorded and printed
// without the customer form. Stops at the first failure: what was done for the customers before
// stays.
Bilan facture_clients(const DernierTicket& ticket, const std::vector<int32_t>& clients);

}  // namespace edicli_factures
