#include "printer_setup/reglages_poste.h"

#include "common/base/globals.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAIS_INI.h"

namespace printer_setup::reglages_poste {

namespace {

bool ecrit_peripheriques(int n, std::string_view texte) {
  return TIROIR::ecrit_fichier_peripheriques(n, texte) ||
         (TIROIR::ouvre_fichier_peripheriques() && TIROIR::ecrit_fichier_peripheriques(n, texte));
}

}  // namespace

std::string lit(int n) {
  if (g.canal_peripheriques != 120) return CAIS_INI::lit_parametre(n);
  if (TIROIR::lit_fichier_peripheriques(1).starts_with("#INIT#")) return TIROIR::lit_fichier_peripheriques(n);
  TIROIR::ouvre_fichier_peripheriques();
  return TIROIR::lit_fichier_peripheriques(n);
}

bool ecrit(int n, std::string_view texte) {
  return g.canal_peripheriques == 120 ? ecrit_peripheriques(n, texte) : CAIS_INI::ecrit_parametre(n, texte);
}

bool ecrit_les_deux(int n, std::string_view texte) {
  const bool parametres = CAIS_INI::ecrit_parametre(n, texte);
  return ecrit_peripheriques(n, texte) && parametres;
}

}  // namespace printer_setup::reglages_poste
