/*
 * Keeps counted lists of parameter texts in one record file, held open in a single file object
 * that the functions here share. Readers take the header's count first, then walk the entries and
 * keep those whose list number matches; a closed file counts as empty. Writers open the file on
 * demand, and a list's first entries go in together with the new count under one lock.
 */
#include "common/maintenance/W_PARADI.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

namespace W_PARADI {

namespace {
recfile::File canal_16;
}  // namespace

bool ouvre_listes_parametres() {
  canal_16.close();
  return canal_16.open(recfile::resolve(fichier_donnees(nom_listes_parametres)), enr_liste_parametres::size);
}

recfile::File& fichier_listes_parametres() { return canal_16; }

long nombre_entrees() {
  if (!canal_16.is_open() || canal_16.count() < 1) return 0;
  // The header holds its count in the same field that holds the list number in an entry.
  return rec::get(canal_16.read(1), &enr_liste_parametres::numero_liste);
}

std::vector<std::string> textes_liste(int32_t liste) {
  std::vector<std::string> out;
  const long n = nombre_entrees();
  for (long i = 2; i <= n + 1; ++i) {
    const enr_liste_parametres e = enr_liste_parametres::read(canal_16, i);
    if (e.numero_liste == liste) out.push_back(e.texte);
  }
  return out;
}

long ajoute_entree(int32_t liste, const std::string& texte) {
  if (!canal_16.is_open() && !ouvre_listes_parametres()) return -1;
  enr_liste_parametres e;
  e.texte = texte;
  e.numero_liste = liste;
  {
    // A new file gets a blank header rather than zero bytes, under the lock: a post adding the
    // first entry at the same time must not see its count blanked.
    const auto verrou = canal_16.lock();
    if (!verrou.owns()) return -1;
    if (canal_16.count() < 1 && !enr_liste_parametres{}.write(canal_16, 1)) return -1;
  }
  return canal_16.append_counted(offset_nombre_entrees, e.encode());
}

bool ajoute_entrees_si_liste_vide(int32_t liste, const std::vector<enr_liste_parametres>& entrees,
                                  int32_t non_ecrites) {
  if (!canal_16.is_open() && !ouvre_listes_parametres()) return false;
  const auto verrou = canal_16.lock();
  if (!verrou.owns()) return false;
  // Tested under the lock, so a second post that waited for it finds the first one's entries and
  // adds nothing.
  if (!textes_liste(liste).empty()) return true;
  enr_liste_parametres tete = canal_16.count() < 1 ? enr_liste_parametres{} : enr_liste_parametres::read(canal_16, 1);
  const int32_t n = tete.numero_liste;
  for (size_t i = 0; i < entrees.size(); ++i) {
    enr_liste_parametres e = entrees[i];
    e.marque = tete.marque;
    // With a count of 7, records 2 to 8 are taken and the first new entry goes to record 9.
    if (!e.write(canal_16, n + 2 + static_cast<long>(i))) return false;
  }
  // The entries first: stopped before the count, they are not part of the file.
  tete.numero_liste = n + static_cast<int32_t>(entrees.size()) + non_ecrites;
  // From a count of 7, four entries and one unwritten make 12, so the next batch would start at
  // record 14.
  return tete.write(canal_16, 1);
}

enr_liste_parametres lit_entree(long k) {
  enr_liste_parametres e;
  // An entry that is counted but lies past the last record fails the final test and comes back as
  // a default record.
  if (k >= 1 && canal_16.is_open() && k + 1 <= canal_16.count()) e = enr_liste_parametres::read(canal_16, k + 1);
  return e;
}

bool ecrit_entree(long k, const enr_liste_parametres& e) {
  if (k < 1 || (!canal_16.is_open() && !ouvre_listes_parametres())) return false;
  return e.write(canal_16, k + 1);
}

std::vector<Entree> entrees_liste(int32_t liste) {
  std::vector<Entree> out;
  const long n = nombre_entrees();
  for (long k = 1; k <= n; ++k) {
    enr_liste_parametres e = lit_entree(k);
    if (e.numero_liste == liste) out.push_back({k, std::move(e)});
  }
  return out;
}

bool efface_entree(long k, bool marque_nul) {
  enr_liste_parametres e = lit_entree(k);
  // The prefix uses five of the 71 characters, so a 70-character text loses its last four.
  if (marque_nul) e.texte = txt::left("(NUL)" + e.texte, 71);
  // Only the list number is cleared: the record stays in place, so the numbers of the entries
  // after it remain valid.
  e.numero_liste = 0;
  return ecrit_entree(k, e);
}

bool seme_raisons(int32_t liste) {
  static const std::vector<std::string> sortie = {"Rebus", "Casse", "Périmé", "Vol"};
  static const std::vector<std::string> entree = {"", "", "Livraison", "Recept"};
  if (liste != liste_raisons_sortie && liste != liste_raisons_entree) return false;
  std::vector<enr_liste_parametres> entrees;
  for (const std::string& t : liste == liste_raisons_sortie ? sortie : entree) {
    enr_liste_parametres e;
    e.texte = t;
    e.numero_liste = liste;
    entrees.push_back(e);
  }
  return ajoute_entrees_si_liste_vide(liste, entrees, 1);
}

}  // namespace W_PARADI
