/*
 * Opens two line stores through one routine that checks a mark in record 1 and fills in missing
 * records under a lock. Each store keeps one file object for the whole program, and both share one
 * error text, which the next opening clears. The accessors hand out that file object, so a caller
 * opens the store first and then reads by record number. The two last functions copy a typed line
 * to the till's parameters or into the graphic store.
 */
#include "common/documents/entete_document.h"

#include <algorithm>
#include <functional>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

namespace GESENTE {

namespace {

recfile::File entete_document;
recfile::File entete_graphique;
std::string erreur;

// The text stays blank and the styles stay 0.
enr_entete_document ligne_entete(int32_t x, int32_t y, float taille, const std::string& police) {
  enr_entete_document e;
  e.x = x;
  e.y = y;
  e.taille = taille;
  e.police = police;
  return e;
}

// The default record r of a store.
using Defaut = std::function<enr_entete_document(long)>;

enr_entete_document defaut_document(long r) {
  // Record 2 lies at y 100 and record 9 at 1850, one row every 250.
  if (r >= 2 && r <= 9) return ligne_entete(500, static_cast<int32_t>(100 + 250 * (r - 2)), 8.0f, "Arial");
  if (r >= 10 && r <= 13) return ligne_entete(0, 0, 8.0f, "#FINL#");
  return ligne_entete(0, 0, 8.0f, "INIT");
}

enr_entete_document defaut_graphique(long r) {
  if (r >= 2 && r <= 13) return ligne_entete(500, static_cast<int32_t>(100 + 230 * (r - 2)), 9.0f, "Arial");
  return ligne_entete(0, 0, 8.0f, "");
}

bool ouvre(recfile::File& f, const char* nom, const Defaut& defaut) {
  // Each call closes and reopens the file; references already handed out still name the same
  // object.
  f.close();
  erreur.clear();
  const std::string chemin = fichier_donnees(nom);
  if (!f.open(chemin, enr_entete_document::size)) {
    erreur = f.error();
    return false;
  }
  // The usual case ends here without taking the lock.
  if (txt::left(enr_entete_document::read(f, 1).texte, 6) == "#INIT#") return true;
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier " + std::string(nom) + " est occupé par un autre poste.";
    return false;
  }
  // Another post may have set the store up while this one waited.
  if (txt::left(enr_entete_document::read(f, 1).texte, 6) == "#INIT#") return true;
  // Counted under the lock. More than one record means lines exist and only the mark was lost,
  // which is reported; an empty store is simply set up.
  const long presents = f.count();
  if (presents > 1)
    signale_reparation(fichier_endommage::constat(
        chemin, nom, "son premier enregistrement n'a plus sa marque \"#INIT#\"",
        "la marque est réécrite, les lignes enregistrées sont gardées."));
  enr_entete_document entete = ligne_entete(0, 0, 8.0f, "INIT");
  entete.texte = "#INIT#" + dates::stamp_date(dates::now().date);
  // Starts after the last record present, so stored lines are never overwritten: with 5 records, 6
  // to 102 are added.
  for (long r = std::max(2L, presents + 1); r <= nb_enregistrements_entete; ++r)
    if (!defaut(r).write(f, r)) {
      erreur = f.error();
      return false;
    }
  // The mark is written last. A setup that stops halfway leaves record 1 unmarked, and the next
  // opening takes it up again.
  if (!entete.write(f, 1)) {
    erreur = f.error();
    return false;
  }
  return true;
}

}  // namespace

bool ouvre_entete_document() { return ouvre(entete_document, nom_entete_document, defaut_document); }
bool ouvre_entete_graphique() { return ouvre(entete_graphique, nom_entete_graphique, defaut_graphique); }
recfile::File& fichier_entete_document() { return entete_document; }
recfile::File& fichier_entete_graphique() { return entete_graphique; }
const std::string& erreur_entete() { return erreur; }

bool ecrit_ligne_recu(int premier, std::string_view texte) {
  // Thirty added blanks let both cuts below find their characters even in an empty text.
  const std::string s = txt::trim(texte) + std::string(30, ' ');
  const bool debut = CAIS_INI::ecrit_parametre(premier, txt::left(s, 20));
  // Runs even when the first write failed. The ten blanks added fill characters 11 to 20 of the
  // second parameter.
  const bool suite = CAIS_INI::ecrit_parametre(premier + 1, txt::mid(s, 21, 10) + std::string(10, ' '));
  return debut && suite;
}

bool ecrit_texte_graphique(int zone, std::string_view texte) {
  if (!ouvre_entete_graphique()) return false;
  // The record is read first so that everything except the text is written back as it was.
  enr_entete_document e = enr_entete_document::read(entete_graphique, zone + 2);
  e.texte = txt::trim(texte);
  if (e.write(entete_graphique, zone + 2)) return true;
  erreur = entete_graphique.error();
  return false;
}

}  // namespace GESENTE
