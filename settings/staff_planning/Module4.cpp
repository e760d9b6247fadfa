/*
 * Opens the staff file and gives it its header and blank records when the header count is not 20.
 * Callers reach the open file through fichier_personnel.
 */
#include "settings/staff_planning/Module4.h"

#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"
#include "settings/staff_planning/geperso0.h"

namespace Module4 {

namespace {

constexpr const char* kNomPersonnel = "W_CAI059.WDO";
constexpr int kFichesPersonnel = 20;

}  // namespace

recfile::File& fichier_personnel() {
  static recfile::File f;
  return f;
}

bool ouvre_fichier_personnel() {
  recfile::File& f = fichier_personnel();
  f.close();
  if (!f.open(recfile::resolve(recfile::join(g.chemin_donnees, kNomPersonnel)), 1024))
    return geperso0::echec(f, kNomPersonnel, "ouvert");
  if (enr_fiche::read(f, 1).nb_fiches == kFichesPersonnel) return true;
  enr_fiche fiche;
  fiche.etat = 9;
  fiche.nb_fiches = kFichesPersonnel;
  if (!fiche.write(f, 1)) return geperso0::echec(f, kNomPersonnel, "écrit");
  // The same card is reused: the header carries 20, the blank staff records carry 0 in records 2
  // to 21.
  fiche.nb_fiches = 0;
  for (int k = 1; k <= kFichesPersonnel; ++k)
    if (!fiche.write(f, k + 1)) return geperso0::echec(f, kNomPersonnel, "écrit");
  return true;
}

}  // namespace Module4
