/*
 * Keeps the loyalty offers and the analytic buttons in two file handles shared by the whole
 * process; the accessors return references to them, so reopening one changes it for every holder.
 */
#include "common/datafiles/Module7.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"

namespace Module7 {

namespace {
recfile::File canal_88;
recfile::File canal_98;
}

bool ouvre_offres_fidelite() {
  canal_98.close();
  return canal_98.open(fichier_donnees(nom_offres), enr_article::size);
}

recfile::File& fichier_offres() { return canal_98; }

int32_t cree_offre_fidelite(std::string& erreur) {
  // An offers file already open is reused, so references handed out earlier stay on the same
  // opening.
  if (!canal_98.is_open() && !ouvre_offres_fidelite()) {
    erreur = "le fichier des cadeaux ne peut pas être ouvert (" + canal_98.error() + ")";
    return 0;
  }
  enr_article offre;
  offre.code_famille = "A";
  const long n = canal_98.append_counted(rec::offset_of(&enr_article::nb_fiches), offre.encode());
  if (n <= 0) {
    erreur = "le fichier des cadeaux est occupé ou ne peut pas être écrit (" + canal_98.error() + ")";
    return 0;
  }
  return static_cast<int32_t>(n);
}

recfile::File& fichier_boutons_analytiques() { return canal_88; }

bool ouvre_boutons_analytiques() {
  canal_88.close();
  const std::string chemin = fichier_donnees(nom_boutons_analytiques);
  // Measured before the open: 50 bytes counts as new and gets filled, 51 is left as it stands.
  const bool nouveau = !recfile::exists_at_least(chemin, 51);
  if (!canal_88.open(chemin, enr_journal_ventes::size)) return false;
  if (!nouveau) return true;

  const dates::DateTime t = dates::now();
  enr_journal_ventes tete;
  tete.date = dates::format(t.date);
  tete.heure = dates::hour_minute(t);
  tete.libelle = "L05H05";
  tete.fin_ligne = "\r\n";
  if (!tete.write(canal_88, 1)) return false;
  // The other records are the same buffer with a blank text.
  tete.libelle.clear();
  const std::string blanc = tete.encode();
  // Reaches past section 3, value 99, at (3 - 1) * 120 + 25 + 99 = 364, into the button records
  // from 500.
  for (long r = 2; r <= 1001; ++r)
    if (!canal_88.write(r, blanc)) return false;
  // A failed flush makes the creation fail too.
  return canal_88.flush();
}

}  // namespace Module7
