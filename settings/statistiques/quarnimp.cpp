/*
 * Presets three list-printing fields in the shared g; it prints nothing itself.
 */
#include "settings/statistiques/quarnimp.h"

#include "common/base/globals.h"

namespace quarnimp {

void reglages_quarnet() {
  g.imp_hauteur_ligne = 0;
  g.imp_taille_police = 0;
  g.imp_sous_titre_libre = 1;
}

}  // namespace quarnimp
