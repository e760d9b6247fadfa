// The sales screen as the till's units see it: the few steps of its own that they call, without
// its header. The till's start-up fills the table (branche_ecran_vente); a step left
// empty, as in a test that shows no sales screen, does nothing.
#pragma once

#include <functional>
#include <string>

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
};

Ecran& ecran();

}  // namespace ecran_vente
