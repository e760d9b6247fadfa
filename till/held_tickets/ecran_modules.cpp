#include "till/held_tickets/ecran_modules.h"

#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/formcais1.h"

namespace ecran_modules {

void ajoute_liste_commande() {}
void apelle_autres_modules_libres() {}
void appel_agenda() {}

void annulation_commande_annulation() {
  formcais1& f = ui::the<formcais1>();
  for (int i = 0; i < f.ticket.list_count(); ++i) {
    const std::string ligne = f.ticket.list(i);
    if (txt::trim(ligne).empty() || txt::instr(ligne, "{NO}") > 0 || txt::starts_with(ligne, "-----")) continue;
    Modclclry::journalise_evenement("F1Annulation:" + txt::pad_right(txt::left(ligne, 33), 33) + " - Commande:" + g.reference_commande);
  }
}

void fin_de_commande() {
  formcais1& f = ui::the<formcais1>();
  if (auto& annule = formcais1::voisins().annule_le_client) annule();
  g.table_courante.clear();
  g.total_ticket = 0;
  g.nb_taux_presents = 0;
  g.taux_presents.fill(0);
  g.cumul_tva_base.fill(0);
  g.cumul_tva_taxe.fill(0);
  f.ticket.clear();
  f.initialise_ticket();
  g.mode_commande = 0;
  g.depot_pressing_ouvert = 0;
  g.ticket_vide = -1;
  reglement::affiche_boutons_reglements();
}

// No module is reached yet: the guard's refusal with a ticket in progress is all there is.
void apelle_autres_modules() { ui::the<formcais1>().affiche_ticket_en_cours(); }

}  // namespace ecran_modules
