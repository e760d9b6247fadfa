#include "common/peripherals/imp_virtuu.h"

#include "common/peripherals/icc.h"
#include "common/peripherals/ticv.h"

namespace imp_virtuu {

void efface_ticket() { ressources().listvirt.clear(); }

void ajoute_ligne(const std::string& texte) { ressources().listvirt.add_item(texte); }

void affiche_ticket() { ui::the<ticv>().show_modal(); }

}  // namespace imp_virtuu
