// Unit imp_virtuu: the on-screen virtual printer. A document is collected in icc.listvirt and
// shown at its end in the ticket viewer `ticv`.
#pragma once

#include <string>

namespace imp_virtuu {

// Begin of a virtual document: clears icc.listvirt.
void efface_ticket();
// Adds a line (or a raw string) at the end of icc.listvirt.
void ajoute_ligne(const std::string& texte);
// End of a virtual document: shows the viewer modally, returns once it is closed.
void affiche_ticket();

}  // namespace imp_virtuu
