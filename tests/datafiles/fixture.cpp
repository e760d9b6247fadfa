/*
 * Gives each data-file test reset globals, its own data folder and a clock fixed at 5 March 2024,
 * 10:20:30. The units' files outlive a single test, so they are closed both before and after it.
 * The helpers read bytes from disk, not through those units.
 */
#include "tests/datafiles/fixture.h"

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"

void DonneesTest::SetUp() {
  g = Globals{};
  g.chemin_donnees = dir.path();
  dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 30}; });
  X_CAIS_22::ferme_index();
  gesart::ferme_fichier_articles();
  CAISSE::ferme_receptions();
  CAISSE::ferme_multistock();
}

void DonneesTest::TearDown() {
  X_CAIS_22::ferme_index();
  gesart::ferme_fichier_articles();
  CAISSE::ferme_receptions();
  CAISSE::ferme_multistock();
  CAISSE::ferme_factures_periode();
  dates::set_clock(nullptr);
}

std::string DonneesTest::record(const std::string& nom, int longueur, long n) const {
  std::string all = testsupport::read_all(fichier(nom));
  // Records count from 1: record 3 of 64 bytes starts at byte 128. Past the end the result is
  // empty, and a cut last record comes back short.
  size_t at = static_cast<size_t>(n - 1) * longueur;
  return at >= all.size() ? std::string() : all.substr(at, longueur);
}

long DonneesTest::taille(const std::string& nom) const {
  return static_cast<long>(testsupport::read_all(fichier(nom)).size());
}
