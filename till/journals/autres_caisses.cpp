/*
 * Appends a cash movement either to the sales journal or to the separate file on channel 58, both
 * from the same line built by ligne_mouvement(). Each append returns the new line's number, or -1
 * once echec() has stored the text that erreur() hands out. That text is emptied when the next
 * append starts, so it must be read before then.
 */
#include "till/journals/autres_caisses.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"

namespace autres_caisses {

namespace {

recfile::File canal_58;
std::string derniere_erreur;

long echec(const std::string& texte) {
  derniere_erreur = texte;
  return -1;
}

}  // namespace

bool ouvre_mouvements_manuels() {
  canal_58.close();
  return canal_58.open(recfile::resolve(fichier_donnees(nom_mouvements_manuels)), enr_journal_ventes::size);
}

recfile::File& fichier_mouvements_manuels() { return canal_58; }

enr_journal_ventes ligne_mouvement(const Mouvement& m) {
  enr_journal_ventes l;
  l.date = m.date;
  l.heure = txt::left(m.heure, 5);
  l.reference = reference_caisse;
  l.libelle = txt::left(txt::trim(m.texte), 40);
  l.montant = m.montant;
  l.code = m.genre;
  l.type = "T";
  l.marques = "++";
  return l;
}

long ajoute_ligne_caisse(const Mouvement& m) {
  derniere_erreur.clear();
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return echec(ecriture.erreur());
  // The number is reserved before the line is sealed, because sceau_ligne() takes n along with the
  // contents.
  const long n = ecriture.reserve_ligne();
  if (n < 1) return echec(ecriture.erreur());
  const enr_journal_ventes ligne = ligne_mouvement(m);
  CAISSE::vide_complement();
  // Sealed like a ticket line: its amount is checked with the day's sales.
  g.enr_csis.sceau = Modclclry::sceau_ligne(ligne, g.enr_csis, n);
  if (g.enr_csis.sceau.empty())
    return echec("La clé de protection est illisible (" + Modclclry::erreur() + ") : le mouvement n'est pas écrit.");
  if (!ecriture.ecrit_ligne(n, ligne) || !ecriture.ecrit_complement(n, g.enr_csis) || !ecriture.termine())
    return echec(ecriture.erreur());
  return n;
}

long ajoute_mouvement_manuel(const Mouvement& m) {
  derniere_erreur.clear();
  if (!ouvre_mouvements_manuels()) return echec(canal_58.error());
  long n = -1;
  {
    recfile::File::Lock verrou = canal_58.lock();
    if (!verrou.owns()) {
      echec(canal_58.error());
    } else {
      std::string tete = canal_58.count() >= 1 ? canal_58.read(1) : enr_journal_ventes{}.encode();
      // Record 1 carries the count in its ticket number field and movement n lies in record n + 1:
      // a count of 4 makes this movement 5, written to record 6. A file without records starts
      // from a blank header.
      n = rec::get(tete, &enr_journal_ventes::num_ticket) + 1L;
      rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(n));
      // The line before the count that publishes it: a program killed between them leaves it
      // uncounted, never a counted blank line.
      if (!ligne_mouvement(m).write(canal_58, n + 1) || !canal_58.write(1, tete) || !canal_58.flush())
        n = echec(canal_58.error());
    }
  }
  // Reached after a failure too, once the inner block has given the lock back.
  canal_58.close();
  return n;
}

const std::string& erreur() { return derniere_erreur; }

}  // namespace autres_caisses
