/*
 * Keeps the station's order file consistent while several posts write, read and withdraw records.
 * Record 1 holds the count of valid records, so an append writes its record first and the count
 * second, both under the file's lock. The station's channel stays open between appends and is
 * opened on the first one when need be; taking an order back opens its own channel on the path it
 * is given, which may be another station's file. Failures leave their text in one shared string,
 * which the next opening or taking back clears.
 */
#include "common/orders/comma_nouv.h"

#include <algorithm>
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/stores/reparation.h"

namespace comma_nouv {

namespace {

recfile::File canal_commandes_63;
std::string erreur_comma_nouv;

bool en_tete_valide_commandes(const std::string& octets) {
  return txt::starts_with(rec::get(octets, &enr_memo_court::blanc), "#INIT#");
}

// Under the file's lock: a header is written when the file has none. A damaged header in front
// of records is reported and the file copied before the count is rebuilt from its size, so no
// recorded order is ever overwritten.
bool prepare_entete_commandes(recfile::File& f) {
  // No record at all, or a lone unreadable one, gives a header counting 0; ten records of which
  // the first is unreadable give 9, the header itself not being counted.
  const long enregistrements = f.count();
  if (enregistrements >= 1 && en_tete_valide_commandes(f.read(1))) return true;
  long nombre = 0;
  if (enregistrements > 1) {
    nombre = enregistrements - 1;
    signale_reparation(fichier_endommage::constat(
        f.path(), std::filesystem::path(f.path()).filename().string(), "son en-tête est illisible",
        "l'en-tête est réécrit avec les " + std::to_string(nombre) + " enregistrements présents"));
  }
  if (!f.write(1, entete_commandes(static_cast<int32_t>(nombre)))) {
    erreur_comma_nouv = f.error();
    return false;
  }
  return true;
}

}  // namespace

std::string nom_fichier_commandes(int poste) { return "K_comm" + txt::zeros(poste, 2) + ".wco"; }

std::vector<std::string> fichiers_commandes() {
  namespace fs = std::filesystem;
  std::vector<std::string> noms;
  // Errors go to ec instead of being thrown: a missing data folder gives an empty list and a
  // failed step ends the walk.
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(g.chemin_donnees), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    const std::string bas = txt::lcase(nom);
    if (bas.size() >= 9 && txt::starts_with(bas, "k_com") && bas.ends_with(".wco") && it->is_regular_file(ec))
      noms.push_back(nom);
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string enregistrement_commande(std::string_view cle, std::string_view texte, std::string_view date,
                                    int32_t premier, int32_t numero, std::string_view type) {
  enr_memo_court e;
  e.cle = txt::left(cle, 15);
  e.texte = txt::left(texte, 200);
  e.blanc = txt::left(date, 18);
  // The same field holds the count in the header and 0 in an order's records; the entry number
  // goes to couleur.
  e.numero = premier;
  e.couleur = numero;
  e.zone_241 = std::string(12, ' ');
  // The added blank keeps the kind one character wide when type is empty.
  e.zone_253 = txt::left(std::string(type) + " ", 1);
  e.zone_254 = "\r\n";
  return e.encode();
}

std::string entete_commandes(int32_t nombre) {
  return enregistrement_commande("Initi", "", "#INIT#" + dates::stamp_date(dates::now().date), nombre, 0, "I");
}

recfile::File& fichier_commandes() { return canal_commandes_63; }

bool ouvre_fichier_commandes() {
  erreur_comma_nouv.clear();
  canal_commandes_63.close();
  if (!canal_commandes_63.open(fichier_donnees(nom_fichier_commandes(g.num_poste)), enr_memo_court::size)) {
    erreur_comma_nouv = canal_commandes_63.error();
    return false;
  }
  // Held only for the header check: the lock ends on return while the channel stays open, so each
  // append takes it again.
  const recfile::File::Lock verrou = canal_commandes_63.lock(delai_commandes_ms);
  if (!verrou.owns()) {
    erreur_comma_nouv = canal_commandes_63.error();
    return false;
  }
  return prepare_entete_commandes(canal_commandes_63);
}

void ferme_fichier_commandes() { canal_commandes_63.close(); }

bool ajoute_enregistrement_commande(std::string_view type, std::string_view texte, std::string_view date) {
  if (!canal_commandes_63.is_open() && !ouvre_fichier_commandes()) return false;
  const recfile::File::Lock verrou = canal_commandes_63.lock(delai_commandes_ms);
  if (!verrou.owns()) {
    erreur_comma_nouv = canal_commandes_63.error();
    return false;
  }
  if (!prepare_entete_commandes(canal_commandes_63)) return false;
  std::string entete = canal_commandes_63.read(1);
  // The count is read once the lock is held, so two posts cannot pick the same place: a count of 4
  // makes this entry 5, written as record 6 because the header is record 1.
  const int32_t nombre = rec::get(entete, &enr_memo_court::numero) + 1;
  rec::put(entete, &enr_memo_court::numero, nombre);
  // The record before the count: cut short in between, it is not counted and the next append
  // takes its place.
  if (!canal_commandes_63.write(nombre + 1L, enregistrement_commande(g.cle_commande, texte, date, 0,
                                                                      g.numero_saisie_commande, type)) ||
      !canal_commandes_63.write(1, entete)) {
    erreur_comma_nouv = canal_commandes_63.error();
    return false;
  }
  g.nb_enregistrements_commande = nombre;
  return true;
}

Reprise reprend_commande(const std::string& chemin, std::string_view cle, std::vector<std::string>& textes) {
  textes.clear();
  erreur_comma_nouv.clear();
  recfile::File f;
  if (!f.open(recfile::resolve(chemin), enr_memo_court::size)) {
    erreur_comma_nouv = f.error();
    return Reprise::echec;
  }
  const recfile::File::Lock verrou = f.lock(delai_commandes_ms);
  if (!verrou.owns()) {
    erreur_comma_nouv = f.error();
    return Reprise::echec;
  }
  const std::string cle_cherchee = txt::trim(cle);
  const long n = rec::get(f.read(1), &enr_memo_court::numero);
  std::vector<long> a_retirer;
  bool debut_trouve = false;
  // The count and the real size both bound the walk, so neither uncounted records nor ones missing
  // from the end are read.
  for (long i = 1; i <= n && i + 1 <= f.count(); ++i) {
    const std::string octets = f.read(i + 1);
    const std::string type = rec::get(octets, &enr_memo_court::zone_253);
    if (type == "-" || txt::trim(rec::get(octets, &enr_memo_court::cle)) != cle_cherchee) continue;
    if (type == "E") debut_trouve = true;
    a_retirer.push_back(i + 1);
    if (type != "F") textes.push_back(txt::trim(rec::get(octets, &enr_memo_court::texte)));
  }
  // Nothing has been written before this test: without a live "E" record the order counts as
  // already taken, whatever other records of the key remain.
  if (!debut_trouve) {
    textes.clear();
    return Reprise::deja_traitee;
  }
  // Only the kind changes, so the records keep their places and the header's count stays right.
  for (long r : a_retirer) {
    std::string octets = f.read(r);
    rec::put(octets, &enr_memo_court::zone_253, std::string("-"));
    if (!f.write(r, octets)) {
      erreur_comma_nouv = f.error();
      return Reprise::echec;
    }
  }
  return Reprise::reprise;
}

const std::string& erreur() { return erreur_comma_nouv; }

}  // namespace comma_nouv
