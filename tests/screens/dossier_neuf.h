// The fixture of the screen tests: a program folder and a new data folder of their own, a fixed
// day (05-03-2024, 10:20:30), euros, every right, switches at 0 until a screen reads its file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "tests/screens/ecran_rendu.h"
#include "tests/support/tempdir.h"

class DossierNeuf : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  void SetUp() override {
    ecrans::application();
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    g.devise_libelle = "€";
    g.format_montant = "0.00";
    g.droits_utilisateur = std::string(60, '1');
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 10, 20, 30}; });
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
  }
  void TearDown() override {
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    dates::set_clock(nullptr);
  }
};
