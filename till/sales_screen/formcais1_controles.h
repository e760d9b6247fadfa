// The sales screen's control table, kept apart from its handlers.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace formcais1_controles {

// The function menu `menu_fonction` stands at left 10110; its second page `etadd1` 120 inside
// it, its first page `etadd2` 10000 inside it, out of view until slid in.
inline constexpr int kMenuLeft = 10110;
inline constexpr int kEtadd1Left = kMenuLeft + 120;
inline constexpr int kEtadd2Left = kMenuLeft + 10000;
// The paper image `ticket2` of a new ticket: its top and height.
inline constexpr int kHautPapier = 5640;
inline constexpr int kHauteurPapier = 500;

// The markers of the row along the ticket's foot (top 6600), in the order they stand from the
// left when shown: each its width, one after another (`formcais1::montre_marque`).
struct Marque {
  const char* nom;
  int width;
  const char* legende;
};
inline constexpr Marque kMarques[] = {
    {"Label6", 1320, "FACTURE"},
    {"Label6_inv", 1320, "FACTURE"},
    {"sig_attente", 1200, "ATTENTE"},
    {"sig_fidelite", 1200, "FIDELITE"},
    {"sig_fidelite1", 600, "( % )"},
    {"prdgratuit", 2400, "Produit GRATUIT"},
    {"no_acces", 2400, "Accès non Autorisé"},
    {"cuisino", 1500, "Cuisine NON"},
    {"Label4", 1560, ""},
    {"libattend", 1680, ""},
    {"chtarif", 1500, "Tarif Salle"},
};
inline constexpr int kGaucheMarques = 120, kEcartMarques = 60;

const std::vector<ui::ControlDef>& table();

}  // namespace formcais1_controles
