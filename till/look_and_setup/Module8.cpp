/*
 * Opens the credit-note file, publishes its count in g.nb_avoirs and keeps the one file object
 * that fichier_avoirs lends out.
 */
#include "till/look_and_setup/Module8.h"

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"

namespace Module8 {

namespace {
recfile::File canal_145_module8;
}  // namespace

bool ouvre_numeros_avoirs() {
  canal_145_module8.close();
  // Cleared first, so a failed opening leaves zero, not the old count.
  g.nb_avoirs = 0;
  if (!fichier_endommage::ouvre_avec_entete(canal_145_module8, fichier_donnees(nom_avoirs), enr_article::size))
    return false;
  g.nb_avoirs = enr_article::read(canal_145_module8, 1).nb_fiches;
  return true;
}

recfile::File& fichier_avoirs() { return canal_145_module8; }

}  // namespace Module8
