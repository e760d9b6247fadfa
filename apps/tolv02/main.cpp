// tolv02, the restore tool: started by hand in the program folder, it reads the request
// "tolv02.ini" there, shows the restore screen and ends when that screen ends it.
//
// CAISSE_SANS_ECRAN=1 runs it under the headless host (whole-program tests): each window's
// text goes to standard error, the message boxes are confirmed, and the key script of
// CAISSE_TOUCHES is played on the restore screen, which then quits unless a line ended it.

#include <filesystem>
#include <iostream>

#include "backup/tolv02/form97.h"
#include "backup/tolv02/qzizipf1.h"
#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/sortie_echap.h"
#include "common/startup/script_touches.h"
#include "common/stores/dossiers.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/application_qt.h"
#include "platform/sys/modes_prives.h"

namespace {

// A restore writes the data folder: one whose locks stay on this machine is refused before it
// (said in the message box).
bool dossier_accepte() {
  const std::string& verrous = CAISSE::verrous_non_partages();
  if (!verrous.empty()) tolv02::message(verrous);
  return verrous.empty();
}

int sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  script_touches::repond(hote, "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  if (!dossier_accepte()) {
    ui::set_host(nullptr);
    return 1;
  }
  script_touches::repond(hote, "erreur_zip", [](ui::Driver& d) { d.click("Command1"); });
  const script_touches::Script script = script_touches::prepare(hote);
  bool joue = script.lisible;
  script_touches::repond(hote, "qzizipf2", [&](ui::Driver& d) {
    if (joue) joue = script_touches::joue(hote, d.form(), script);
    if (d.form().loaded()) d.click("Command2");
  });
  if (script.lisible) ui::the<tolv02::qzizipf1>().load_form();
  ui::set_host(nullptr);
  return joue ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  sys::modes_prives();
  const std::string dossier = dossiers::dossier_courant();
  g.chemin_programme = dossier;
  g.chemin_donnees = dossiers::dossier_donnees(dossier);
  if (!sys::single_instance(dossier, "tolv02")) {
    std::cerr << "tolv02 : " << sys::error() << "\n";
    return 1;
  }
  tolv02::branche_ecrans();
  sortie_echap::installe();
  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) return sans_ecran();

  ui::ApplicationQt qt(argc, argv);
  const bool accepte = dossier_accepte();
  // The restore screen runs modally inside the start-up and ends the program.
  if (accepte) ui::the<tolv02::qzizipf1>().load_form();
  ui::set_host(nullptr);
  return accepte ? 0 : 1;
}
