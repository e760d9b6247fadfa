#include "common/setup/qzcoo.h"

#include "common/base/globals.h"
#include "common/base/text.h"

namespace qzcoo {

namespace {

recfile::File canal_macros;

}  // namespace

bool ouvre_lignes_graphiques() {
  canal_macros.close();
  if (!canal_macros.open(recfile::resolve(fichier_donnees(nom_macros)), enr_macro::size)) return false;
  // Only an empty file is new; a file with anything in it is kept as it is.
  if (canal_macros.size_bytes() > 0) return true;
  const std::string vide = enr_macro{}.encode();
  for (long n = 1; n <= nombre_macros_neuf; ++n)
    if (!canal_macros.write(n, vide)) return false;
  return true;
}

recfile::File& fichier_macros() {
  if (!canal_macros.is_open()) ouvre_lignes_graphiques();
  return canal_macros;
}

void ferme_fichier_macros() { canal_macros.close(); }

std::string lit_macro(long n) {
  if (n < 0 || !ouvre_lignes_graphiques() || n + 1 > canal_macros.count()) return {};
  return txt::trim(enr_macro::read(canal_macros, n + 1).touches);
}

}  // namespace qzcoo
