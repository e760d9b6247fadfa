/*
 * Keeps the remote tills file behind one handle for the whole unit: opening checks the mark of
 * record 1, fills the file under its lock when the mark is absent, and later reads use that handle
 * until it is closed.
 */
#include "common/posts/modures.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"

namespace modures {

namespace {

recfile::File fichier;

bool entete_faite() { return txt::starts_with(rec::get(fichier.read(1), &enr_article_ext::reference), "#INIT#"); }

bool initialise() {
  auto verrou = fichier.lock();
  if (!verrou.owns()) return false;
  // The mark is read again under the lock, since another holder may have filled the file after the
  // first check.
  if (entete_faite()) return true;
  enr_article_ext r;
  r.reference = txt::left("#INIT#" + dates::stamp_date(dates::now().date), 15);
  bool ok = r.write(fichier, 1);
  for (int k = 1; k <= nombre_caisses_distantes && ok; ++k) {
    enr_article_ext d;
    d.reference = "D" + txt::pad_left(std::to_string(k), 2, '0');
    ok = d.write(fichier, k + 1);
  }
  return ok && fichier.flush();
}

}  // namespace

bool ouvre_postes_moniteur() {
  fichier.close();
  if (!fichier.open(fichier_donnees(nom_postes_moniteur), enr_article_ext::size)) return false;
  return entete_faite() || initialise();
}

void ferme_postes_moniteur() { fichier.close(); }

enr_article_ext lit_caisse_distante(int k) {
  // With the file closed, a default record comes back and nothing is read.
  if (!fichier.is_open()) return enr_article_ext{};
  return enr_article_ext::read(fichier, k + 1);
}

}  // namespace modures
