/*
 * Keeps one shared handle on the payment-card movements file; reopening closes it first, and the
 * accessor returns that same object.
 */
#include "till/loyalty/avoir_mod.h"

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"

namespace avoir_mod {

namespace {
recfile::File canal_111;
}

recfile::File& fichier_cartes_paiement() { return canal_111; }

bool ouvre_cartes_paiement() {
  canal_111.close();
  return canal_111.open(fichier_donnees(nom_cartes_paiement), enr_mouvement_stock::size);
}

}  // namespace avoir_mod
