/*
 * Keeps two files of 20-character records open for the run, each behind one shared handle that the
 * first read or write opens if needed. Opening is also where a file is checked, created or mended,
 * so the other functions can address records directly. The parameter file is mended without losing
 * the settings it still holds, while the events file is judged by its size alone.
 */
#include "common/stores/CAISSE.h"

#include <algorithm>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/stores/CAIS_INI.h"
#include "common/base/text.h"
#include "common/stores/reparation.h"

namespace CAISSE {

namespace {

constexpr int longueur = enr_parametre::size;

recfile::File& fichier_local() {
  static recfile::File f;
  return f;
}

recfile::File& fichier_evenements() {
  static recfile::File f;
  return f;
}

std::string entete_neuf() { return "#INIT#" + dates::stamp_date(dates::now().date); }

// Starts at record 2 because record 1 is the header in doubt. Blanks and zero bytes do not count
// as settings, so a file of nothing else is treated as new.
bool porte_des_donnees(const recfile::File& f) {
  for (long i = 2; i <= f.count(); ++i)
    for (char c : f.read(i))
      if (c != ' ' && c != '\0') return true;
  return false;
}

// Both bounds are included; when `de` is beyond `a` nothing is written and the result is true,
// which suits a file already long enough.
bool blanchit(recfile::File& f, long de, long a) {
  std::string vide(longueur, ' ');
  for (long n = de; n <= a; ++n)
    if (!f.write(n, vide)) return false;
  return true;
}

std::string lit(recfile::File& f, int n) { return CAIS_INI::lit_texte(f, n); }

bool ecrit(recfile::File& f, int n, std::string_view texte) { return CAIS_INI::ecrit_texte(f, n, texte); }

}  // namespace

namespace {
bool local_cree = false;
}  // namespace

bool fichier_local_cree() { return local_cree; }

bool ouvre_fichier_local(int derniere_fiche) {
  recfile::File& f = fichier_local();
  if (!f.open(fichier_programme(nom_fichier_local), longueur)) return false;
  const long taille = f.size_bytes();
  // Both creators write at least the till's records: a shorter file with its header was cut.
  constexpr long fiches_creees = 201;
  if (txt::starts_with(f.read(1), "#INIT#")) {
    // 201 records make 4020 bytes. A file of 4000 bytes with a good header holds 200, so it is
    // reported and record 201 is added blank.
    if (taille % longueur == 0 && f.count() >= fiches_creees) return true;
    reparation::signale_dommage(f.path(), nom_fichier_local,
                                "il est coupé (" + std::to_string(taille) + " octets)",
                                "Les réglages du poste qu'il contient encore sont conservés, les autres sont remis à blanc.");
    // Starts after the last record present, so the settings still there are not overwritten.
    return blanchit(f, f.count() + 1, std::max<long>(derniere_fiche, fiches_creees));
  }
  if (porte_des_donnees(f)) {
    reparation::signale_dommage(f.path(), nom_fichier_local, "son en-tête est illisible",
                                "Son en-tête est réécrit, les réglages du poste sont conservés.");
    return f.write(1, entete_neuf()) && blanchit(f, f.count() + 1, derniere_fiche);
  }
  // Set only on this path, and never cleared during the run: a mended file does not count as
  // created.
  local_cree = true;
  return f.write(1, entete_neuf()) && blanchit(f, 2, derniere_fiche);
}

std::string lit_parametre_local(int n) {
  // A failed opening is not reported here, whereas the write below returns false.
  if (!fichier_local().is_open()) ouvre_fichier_local();
  return lit(fichier_local(), n);
}

bool ecrit_parametre_local(int n, std::string_view texte) {
  if (!fichier_local().is_open() && !ouvre_fichier_local()) return false;
  return ecrit(fichier_local(), n, texte);
}

void ferme_fichier_local() { fichier_local().close(); }

bool ouvre_fichier_evenements() {
  recfile::File& f = fichier_evenements();
  if (!f.open(fichier_programme(nom_fichier_evenements), longueur)) return false;
  // 200 bytes are 10 records; anything longer is taken as it is, without a look at its header.
  if (f.size_bytes() > 200) return true;
  return f.write(1, entete_neuf()) && blanchit(f, 2, 2001);
}

std::string lit_fichier_evenements(int n) {
  if (!fichier_evenements().is_open()) ouvre_fichier_evenements();
  return lit(fichier_evenements(), n);
}

bool ecrit_fichier_evenements(int n, std::string_view texte) {
  if (!fichier_evenements().is_open() && !ouvre_fichier_evenements()) return false;
  return ecrit(fichier_evenements(), n, texte);
}

void ferme_fichier_evenements() { fichier_evenements().close(); }

}  // namespace CAISSE
