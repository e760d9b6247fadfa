/*
 * Holds the two voucher files open for the program and centres text for the boxed lines; the
 * accessors return usable files only after ouvre_bons_cadeaux has succeeded.
 */
#include "till/vouchers/boncadomod.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"

namespace boncadomod {

namespace {
recfile::File canal_154;
recfile::File canal_155;
}  // namespace

recfile::File& fichier_bons() { return canal_154; }
recfile::File& fichier_types_bons() { return canal_155; }

bool ouvre_bons_cadeaux() {
  canal_154.close();
  canal_155.close();
  if (!canal_154.open(fichier_donnees(nom_bons), enr_bon::size)) return false;
  if (!canal_155.open(fichier_donnees(nom_types_bons), enr_bon::size)) return false;
  g.bon = enr_bon::read(canal_154, 1);
  g.nb_bons = g.bon.nb_fiches;
  return true;
}

void centre_28() {
  const int longueur = txt::len(g.texte_travail);
  std::string texte = g.texte_travail;
  if (longueur <= 28) {
    const int reste = 28 - longueur;
    int marge = reste / 2;
    // Length 25 leaves 3 blanks: half is 1, odd, so 2 go in front; length 23 leaves 5, and 2
    // stays.
    if (reste % 2 != 0 && marge % 2 != 0) ++marge;
    texte = std::string(static_cast<size_t>(marge), ' ') + texte + std::string(28, ' ');
  }
  g.texte_travail = txt::left(texte, 28);
}

}  // namespace boncadomod
