// The ticket lines on the sales screen: the list `ticket` and the paper image (its text and
// picture are kept by the ticket's opening, ouverture_ticket::ajoute_papier).
#include <cstdint>
#include <exception>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace vente {

namespace {

// The ticket whose lines the journal refused since its last write that passed: its next refusals
// are not told again, the recovery names the lines they kept out. -1: none.
int64_t refus_journal_dit = -1;

}  // namespace

void ajoute_ligne_ticket_1_2(const std::string& ligne) {
  ticket::courant().ajoute_ligne(ligne);
  // A journal that cannot be written is reported to the caller once the line shows whole, once
  // for a ticket until a write passes again.
  std::exception_ptr echec_journal;
  try {
    if (relais().journal_coupure) relais().journal_coupure(ligne);
    refus_journal_dit = -1;
  } catch (...) {
    // A ticket's first line starts a ticket of its own, whatever number it has yet.
    if (refus_journal_dit != g.numero_ticket || ticket::courant().nombre_lignes() <= 1)
      echec_journal = std::current_exception();
    refus_journal_dit = g.numero_ticket;
  }
  for (const std::string& avant : ligne_ticket::textes_annexes(ligne, "~A~", true)) ajoute_ticket22(avant);
  ajoute_ticket22(ligne);
  for (const std::string& apres : ligne_ticket::textes_annexes(ligne, "~P~", false)) ajoute_ticket22(apres);
  if (echec_journal) std::rethrow_exception(echec_journal);
}

void ajoute_ticket22(const std::string& texte) {
  const std::string ligne = txt::pad_right(texte, 31);
  ecran_vente::fait(ecran_vente::ecran().ajoute_papier, ligne);
  if (g.second_ecran_actif == -1 && relais().second_ecran) relais().second_ecran(ligne);
}

}  // namespace vente
