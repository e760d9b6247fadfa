// Where a walk over every screen of the till's registry starts: a new data folder, a user
// holding every right (the screens' doors have a walk of their own), the till's wiring, and no
// settings program beside the till (what asks it is told, not started).
#pragma once

#include <string>

#include "common/base/globals.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/startup/branchements.h"

namespace testsupport {

struct ParcoursEcrans {
  TempDir prog, data;
  ui::HeadlessScope host;
  std::string bin = sys::bin_folder();

  ParcoursEcrans() {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = data.path();
    g.format_montant = "0.00";
    g.utilisateur_courant = 1;
    g.droits_utilisateur = std::string(60, '1');
    demarrage::branche_services();
    sys::set_bin_folder(prog.path());
  }
  ~ParcoursEcrans() { sys::set_bin_folder(bin); }
  ParcoursEcrans(const ParcoursEcrans&) = delete;
  ParcoursEcrans& operator=(const ParcoursEcrans&) = delete;
};

}  // namespace testsupport
