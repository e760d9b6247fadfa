// qzi_serie, the receipt-printer set-up tool: its program folder is the current folder (the
// till's); it reads no argument. The start screen `menuimp` serves the till's request of record
// 195 of "WFICH142.WDO" and ends, or runs the set-up until a screen ends it. Exit status 0.
//
// CAISSE_SANS_ECRAN=1 runs it under the headless host (tests): every message goes to standard
// error and is answered as Enter would, the Windows-printer page by "Suite"; CAISSE_TOUCHES
// names a key script played on the screen in use (the menu, the settings form, the kitchen page).
// A data folder whose locks stay on this machine is refused at once: status 1.

#include <iostream>

#include "common/base/globals.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/framework/form97.h"
#include "common/framework/sortie_echap.h"
#include "common/startup/script_touches.h"
#include "common/stores/dossiers.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt/application_qt.h"
#include "platform/sys/modes_prives.h"
#include "platform/sys/sys.h"
#include "printer_setup/Form1.h"
#include "printer_setup/branchements.h"
#include "printer_setup/menuimp.h"
#include "printer_setup/outil.h"
#include "printer_setup/qzi_sei2.h"

namespace {

using script_touches::repond;

// The screen the user works on: the menu, the settings form or the kitchen page; none once the
// tool ended.
ui::Form* ecran_courant() {
  if (printer_setup::outil::fini()) return nullptr;
  if (ui::the<printer_setup::menuimp>().loaded()) return &ui::the<printer_setup::menuimp>();
  if (ui::the<printer_setup::Form1>().loaded()) return &ui::the<printer_setup::Form1>();
  if (ui::the<printer_setup::qzi_sei2>().loaded()) return &ui::the<printer_setup::qzi_sei2>();
  return nullptr;
}

// Before anything is made or written in the data folder: its locks must keep the other posts out
// (else it is said, and the tool ends). It writes the folder's parameters and switches: a restore
// waits for it then.
bool prend_dossier() {
  if (const std::string& verrous = CAISSE::verrous_non_partages(); !verrous.empty()) {
    g.msg_reponse = 0;
    g.msg_texte = verrous;
    ui::the<form97>().show_modal();
    return false;
  }
  if (!g.chemin_donnees.empty()) sys::hold_folder(g.chemin_donnees, "qzi_serie");
  return true;
}

int demarre_sans_ecran() {
  ui::Headless hote;
  ui::set_host(&hote);
  repond(hote, "form97", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
  if (!prend_dossier()) {
    ui::set_host(nullptr);
    return 1;
  }
  repond(hote, "selimp4", [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "Param_seriel", [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "tirrro", [](ui::Driver& d) { d.click("bt_prog", 0); });
  repond(hote, "etiqqq", [](ui::Driver& d) { d.click("Image2"); });
  const script_touches::Script script = script_touches::prepare(hote);
  bool ok = script.lisible;
  if (ok) {
    printer_setup::menuimp& menu = ui::the<printer_setup::menuimp>();
    menu.load_form();
    if (!printer_setup::outil::fini()) {
      menu.show();
      std::cerr << "[menuimp] prêt\n";
      ok = script_touches::joue(hote, ecran_courant, script);
    }
  }
  printer_setup::outil::termine();
  ui::set_host(nullptr);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  sys::modes_prives();
  g.chemin_programme = dossiers::dossier_courant();
  // The parameter file and the switches are the till's, in its data folder.
  g.chemin_donnees = dossiers::dossier_donnees(g.chemin_programme);
  printer_setup::branche_outil();
  sortie_echap::installe();

  if (script_touches::variable_active("CAISSE_SANS_ECRAN")) return demarre_sans_ecran();

  ui::ApplicationQt qt(argc, argv);
  if (!prend_dossier()) {
    ui::set_host(nullptr);
    return 1;
  }
  printer_setup::menuimp& menu = ui::the<printer_setup::menuimp>();
  menu.load_form();
  if (!printer_setup::outil::fini()) {
    menu.show();
    qt.execute_tant_que([] { return ecran_courant() != nullptr; }, 200);
  }
  printer_setup::outil::termine();
  ui::set_host(nullptr);
  return 0;
}
