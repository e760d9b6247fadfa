/*
 * Reads and writes the numbered slots of the workstation's settings file. One static file object
 * serves the three functions: ouvre_reglages_poste leaves it open, and the read and the write each
 * open it, use it and close it again.
 */
#include "common/stores/spec_ind.h"

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

namespace spec_ind {

namespace {

constexpr int longueur = enr_poste_local::size;
constexpr int largeur_valeur = 20;
constexpr int nombre_cases = 1000;

recfile::File& fichier() {
  static recfile::File f;
  return f;
}

long numero_case(std::string_view numero) { return static_cast<long>(txt::val(numero)); }

}  // namespace

bool ouvre_reglages_poste() {
  recfile::File& f = fichier();
  if (!f.open(fichier_programme(nom_reglages_poste), longueur)) return false;
  if (f.size_bytes() <= 1000) {
    std::string vide(longueur, ' ');
    for (long n = 1; n <= nombre_cases; ++n)
      if (!f.write(n, vide)) return false;
  }
  return true;
}

std::string lit_reglage_poste(std::string_view numero) {
  long n = numero_case(numero);
  // A number that reads as 0 or less answers 20 blanks, just as a blank slot does.
  if (n < 1 || !ouvre_reglages_poste()) return std::string(largeur_valeur, ' ');
  std::string v = enr_poste_local::read(fichier(), n).valeur;
  fichier().close();
  return v;
}

bool ecrit_reglage_poste(std::string_view numero, std::string_view valeur) {
  long n = numero_case(numero);
  if (n < 1 || !ouvre_reglages_poste()) return false;
  // The record is read first so that its other 108 bytes go back unchanged.
  std::string r = fichier().read(n);
  rec::put(r, &enr_poste_local::valeur, valeur);
  bool ok = fichier().write(n, r);
  fichier().close();
  return ok;
}

}  // namespace spec_ind
