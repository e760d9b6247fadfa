// The customer attached to the ticket on the sales screen: the pick started by the cashier, the
// attach (name, number, kitty, balance, tariff, discount, birthday), the detach, and the label
// of the ticket's global discount.
#pragma once

#include <functional>
#include <string>

#include "common/base/dates.h"

namespace client_ticket {

// Set by the code analysis when it attaches the owner of a scanned voucher or card: the next
// attach stops after the balance and clears it.
inline bool client_par_carte = false;

// The points-gift window, shown modally; its answer comes back in g.texte_travail. Nothing is
// offered while no window is set.
inline std::function<void()> cadeau_points;

void choisit_client();
void valide_le_client();
void annule_le_client();
void affiche_remise();

// The birthday notice of a birth zone ("dd-mm..."), seen on `jour` with a window of `fenetre`
// days; empty when no notice is due.
std::string avis_anniversaire(const std::string& naissance, const dates::Date& jour, int fenetre);

}  // namespace client_ticket
