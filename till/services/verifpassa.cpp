#include "till/services/verifpassa.h"

#include "common/base/globals.h"

namespace verifpassa {

namespace {

recfile::File canal_99_passages;
recfile::File canal_97_abonnements;

bool ouvre_fichier_passages(recfile::File& f, const char* nom) {
  f.close();
  if (!f.open(fichier_donnees(nom), enr_presence::size)) return false;
  if (f.size_bytes() >= enr_presence::size) return true;
  auto verrou = f.lock();
  // Another post may have written the header while this one waited.
  if (!verrou.owns()) return false;
  return f.size_bytes() >= enr_presence::size || enr_presence{}.write(f, 1);
}

}  // namespace

bool ouvre_passages() {
  const bool passages = ouvre_fichier_passages(canal_99_passages, nom_passages);
  const bool abonnements = ouvre_fichier_passages(canal_97_abonnements, nom_abonnements);
  return passages && abonnements;
}

void ferme_passages() {
  canal_99_passages.close();
  canal_97_abonnements.close();
}

recfile::File& fichier_passages() { return canal_99_passages; }
recfile::File& fichier_abonnements() { return canal_97_abonnements; }

}  // namespace verifpassa
