// A program folder and a data folder of their own, the stores closed between tests, and the
// headless host.
#pragma once

#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

class FrameworkTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
  }
  void TearDown() override {
    CAIS_INI::ferme_parametres();
    CAISSE::ferme_fichier_local();
  }
};
