#include "till/payment/numero_annule.h"

#include <exception>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/ouverture_ticket.h"
#include "till/ticket/courant.h"

namespace numero_annule {

std::string texte(int32_t numero, const std::string& raison) {
  return Modclclry::debut_numero_annule + std::to_string(numero) + " annulé : " + raison;
}

bool annule(int32_t numero, const std::string& raison) {
  if (numero == 0) return true;
  // Without its event the number stays open in the power-cut journal, to be voided at a start.
  if (!Modclclry::journalise_evenement(std::string(code_evenement) + texte(numero, raison))) return false;
  try {
    secoupure::marque_ticket_coupure(secoupure::numero_coupure(numero), "V");
  } catch (const std::exception&) {
    // Entries left open are offered again at the next start, which voids an empty one again.
  }
  return true;
}

std::string annule_ou_dit(int32_t numero, const std::string& raison) {
  if (annule(numero, raison)) return "";
  return "L'annulation du numéro " + std::to_string(numero) + " n'a pas pu être écrite (" + Modclclry::erreur() +
         ") : elle le sera au prochain démarrage.";
}

int32_t numero_document(std::string& erreur) {
  const dates::DateTime maintenant = dates::now();
  std::string coupure;
  const long numero = Modclclry::numero_document_suivant([&](long n) {
    try {
      secoupure::ajoute_ligne_coupure(
          secoupure::numero_coupure(static_cast<int32_t>(n)), "E",
          ouverture_ticket::texte_entete_coupure(
              ticket::legende_numero(dates::format(maintenant.date), static_cast<int32_t>(n)), g.utilisateur_fichier,
              g.num_poste, ""));
    } catch (const std::exception& e) {
      coupure = e.what();
      throw;
    }
  });
  if (numero < 1) erreur = coupure.empty() ? Modclclry::erreur() : ouverture_ticket::texte_sans_coupure(coupure);
  return numero < 1 ? 0 : static_cast<int32_t>(numero);
}

void document_journalise(int32_t numero) {
  try {
    secoupure::marque_ticket_coupure(secoupure::numero_coupure(numero), "V");
  } catch (const std::exception&) {
    // Left open, the entry is closed at the next start: the number is in the sales journal.
  }
}

bool deja_annule(int32_t numero, const std::string& depuis) {
  if (numero == 0 || !Modclclry::ouvre_journal_evenements()) return false;
  const std::string cherche = texte(numero, "");
  const std::string jour = txt::mid(depuis, 7, 4) + txt::mid(depuis, 4, 2) + txt::left(depuis, 2);
  // From the last event back to the ticket's day: entries are appended in time order, and a
  // number comes round again only after 99999 tickets.
  for (long k = Modclclry::nombre_entrees_journal(); k >= 1; --k) {
    const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
    if ("20" + txt::mid(e, 7, 2) + txt::mid(e, 5, 2) + txt::mid(e, 3, 2) < jour) break;
    if (txt::left(e, 2) == code_evenement && txt::starts_with(txt::mid(e, 15), cherche)) return true;
  }
  return false;
}

}  // namespace numero_annule
