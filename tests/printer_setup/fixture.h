// The printer tool under the headless host: a program folder and a data folder of its own, the
// message box answered from a list of buttons (its texts kept), the tool's wiring, and every
// screen and file put back between tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/infoobulle.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/ui/headless.h"
#include "platform/usbport/usbport.h"
#include "printer_setup/Form1.h"
#include "printer_setup/Param_seriel.h"
#include "printer_setup/branchements.h"
#include "printer_setup/etiqqq.h"
#include "printer_setup/menuimp.h"
#include "printer_setup/outil.h"
#include "printer_setup/selimp4.h"
#include "printer_setup/tirrro.h"
#include "tests/peripherals/fixture.h"
#include "tests/support/tempdir.h"

namespace outil_test {

constexpr int kValider = 6, kAnnuler = 4, kAnnulerSaisie = 5;
constexpr int kEntree = -1;  // a notice's own button, by Enter

class OutilTest : public ::testing::Test {
 protected:
  testsupport::TempDir prog, data;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<int> boutons;
  std::deque<std::string> saisies;
  std::function<void(ui::Driver&)> windows;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = prog.path();
    printer_setup::outil::recommence();
    printer_setup::branche_outil();
    // The message box: its text kept, the next typed value put in its input field, then the
    // next button (Enter when none is left).
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (!saisies.empty() && d.visible("Text2")) {
        d.control("Text2").set_text(saisies.front());
        saisies.pop_front();
      }
      const int b = boutons.empty() ? kEntree : boutons.front();
      if (!boutons.empty()) boutons.pop_front();
      if (b == kEntree) d.key(ui::vbKeyReturn);
      else d.click("bt_prog", b);
    }, -1);
    // The Windows-printer page: `windows` when a test sets it, else "Suite".
    host->respond("selimp4", [this](ui::Driver& d) {
      if (windows) windows(d);
      else d.click("bt_prog", 0);
    }, -1);
    testsupport::write_all(usb(), "");
    usbport::set_device(usb());
  }
  void TearDown() override {
    printer_setup::outil::termine();
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<infoobulle>()), static_cast<ui::Form*>(&ui::the<form97>())})
      if (f->loaded()) f->unload();
    usbport::set_device("");
  }

  std::string usb() const { return prog.file("usb_lp0"); }

  // Record n of a 20-character file of a folder, as stored (Windows-1252 bytes).
  static std::string fiche(const std::string& chemin, int n) {
    recfile::File f(recfile::resolve(chemin), 20);
    std::string r = f.read(n);
    for (char& c : r)
      if (c == '\0') c = ' ';  // past the end of the file
    return r;
  }
  static void ecrit_fiche(const std::string& chemin, int n, const std::string& texte) {
    recfile::File f(recfile::resolve(chemin), 20);
    f.write(n, texte);
  }
  std::string parametre(int n) const { return fiche(g.chemin_donnees + "w_cai020.wdo", n); }
  void ecrit_parametre(int n, const std::string& v) const { ecrit_fiche(g.chemin_donnees + "w_cai020.wdo", n, v); }
  std::string perif(int n) const { return fiche(prog.file("w_perifx.wdo"), n); }
  std::string local(int n) const { return fiche(prog.file("WFICH142.WDO"), n); }
  void demande(const std::string& texte) const {
    CAISSE::ouvre_fichier_local();
    CAISSE::ecrit_parametre_local(195, texte);
    CAISSE::ferme_fichier_local();
  }
  static std::string p20(const std::string& s) { return txt::pad_right(s, 20); }

  // The start of the tool as its main() runs it: false when it ended at once.
  bool demarre() {
    printer_setup::menuimp& m = ui::the<printer_setup::menuimp>();
    m.load_form();
    if (printer_setup::outil::fini()) return false;
    m.show();
    return true;
  }
  // From the menu to the settings form ("Expert").
  printer_setup::Form1& expert() {
    EXPECT_TRUE(demarre());
    ui::Driver(ui::the<printer_setup::menuimp>()).click("bt_prog", 2);
    return ui::the<printer_setup::Form1>();
  }
};

}  // namespace outil_test
