/*
 * Gives each test two empty folders and points the global paths of the stores at them. The stores
 * keep their open files, the clock and the repair handler outside the fixture, so what SetUp
 * installs, TearDown has to undo.
 */
#include "tests/stores/fixture.h"

#include <sys/stat.h>

#include <filesystem>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"

void Dossiers::SetUp() {
  ::mkdir((dir_.path() + "donnees").c_str(), 0755);
  ::mkdir((dir_.path() + "programme").c_str(), 0755);
  g.chemin_donnees = dir_.path() + "donnees/";
  g.chemin_programme = dir_.path() + "programme/";
  dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 9, 5, 3}; });
  regle_signale_reparation([this](const std::string& t) { reparations_.push_back(t); });
}

// Open files are closed so that the next test does not go on with those of this folder. The repair
// handler holds `this` and must not outlive the fixture.
void Dossiers::TearDown() {
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  CAISSE::ferme_fichier_evenements();
  regle_signale_reparation(nullptr);
  dates::set_clock(nullptr);
}

std::string Dossiers::donnees(const std::string& nom) const { return g.chemin_donnees + nom; }
std::string Dossiers::programme(const std::string& nom) const { return g.chemin_programme + nom; }

// The name must match in case too, and the order of several copies is that of the folder listing.
std::vector<std::string> Dossiers::copies_beside(const std::string& nom) const {
  std::vector<std::string> out;
  for (const std::string& dossier : {g.chemin_donnees, g.chemin_programme})
    for (const auto& e : std::filesystem::directory_iterator(dossier))
      if (e.path().filename().string().rfind(nom + ".endommage-", 0) == 0)
        out.push_back(testsupport::read_all(e.path().string()));
  return out;
}
