/*
 * Writes a file's header and its missing records, keeping those already present past the header.
 */
#include "common/datafiles/datafile_init.h"

#include "common/base/dates.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace init_fichier {

// The full text takes 16 characters, 6 for the mark and 10 for the date.
std::string entete_init(int largeur) {
  return txt::left("#INIT#" + dates::stamp_date(dates::now().date), largeur);
}

bool initialise(recfile::File& f, const std::string& nom, long derniere,
                const std::function<std::string(long)>& contenu) {
  long debut = 2;
  if (f.count() > 1) {
    // With 40 records present and `derniere` at 50, only 41 to 50 are added.
    debut = f.count() + 1;
    signale_reparation("Fichier " + nom + " : en-tête endommagé réécrit, " +
                       std::to_string(f.count() - 1) + " fiches conservées.");
  }
  if (!f.write(1, contenu(1))) return false;
  for (long n = debut; n <= derniere; ++n)
    if (!f.write(n, contenu(n))) return false;
  return true;
}

}  // namespace init_fichier
