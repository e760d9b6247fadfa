// The printer tool's pages under the headless host: the peripherals' fixture (program and data
// folders, parameter file, switches, the serial line class), every message box answered from a
// list of buttons with its text kept, the tool's settings file on the parameter file (station 0),
// and the printer list built again by each test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/peripherals/icc.h"
#include "common/printers/choix_printer.h"
#include "tests/peripherals/fixture.h"
#include "tests/support/reponses_message.h"

class PagesOutil : public PeripheriquesTest {
 protected:
  std::vector<std::string> messages;
  std::deque<int> boutons;  // 6 yes, 4 no, for the message boxes to come

  void SetUp() override {
    PeripheriquesTest::SetUp();
    g.canal_peripheriques = 20;
    ressources().CbPrinters.clear();
    testsupport::repond_messages(*host, messages, boutons);
  }
  void TearDown() override {
    choix_printer::plateforme_reelle();
    ressources().CbPrinters.clear();
    TIROIR::ferme_fichier_peripheriques();
    TIROIR::ferme_fichier_port_serie();
    PeripheriquesTest::TearDown();
  }
  // Shows the page modally and runs `action` on it while it is open.
  template <class Page>
  void montre(const std::function<void(Page&, ui::Driver&)>& action) {
    Page& page = ui::the<Page>();
    host->respond(page.name(), [&](ui::Driver& d) { action(page, d); });
    page.show_modal();
  }
  static std::string vingt(const std::string& s) { return txt::pad_right(s, 20); }
};
