// The printer set-up tool's screens drawn through the Qt host and checked as a person sees them
// (tests/screens/ecran_rendu.h).
#include <QTimer>

#include "common/framework/form97.h"
#include "platform/ui/ui.h"
#include "printer_setup/Form1.h"
#include "printer_setup/Form2.h"
#include "printer_setup/Param_serie.h"
#include "printer_setup/Param_seriel.h"
#include "printer_setup/branchements.h"
#include "printer_setup/etiqqq.h"
#include "printer_setup/menuimp.h"
#include "printer_setup/outil.h"
#include "printer_setup/qzi_sei2.h"
#include "printer_setup/selimp1.h"
#include "printer_setup/selimp4.h"
#include "printer_setup/tirrro.h"
#include "tests/screens/dossier_neuf.h"

namespace {

// Fixture that brackets each test with the printer tool's own start and stop. GoogleTest builds a
// new one per TEST_F, so the tool state is begun again for each test, but several screens checked
// inside one test share the same folder and state.
class EcransQziSerie : public DossierNeuf {
 protected:
  void SetUp() override {
    // The base goes first, so the data folder is in place before the tool starts on it; TearDown
    // undoes the two in reverse order.
    DossierNeuf::SetUp();
    printer_setup::outil::recommence();
    printer_setup::branche_outil();
  }
  void TearDown() override {
    printer_setup::outil::termine();
    DossierNeuf::TearDown();
  }
};

TEST_F(EcransQziSerie, menuimp) {
  EXPECT_ECRAN("menuimp", ui::the<printer_setup::menuimp>(), [] {
    // The Windows-printer page that the menu's load shows first: "Suite".
    QTimer::singleShot(0, [] {
      // Queued before show() because the load holds control while its first page is up: the
      // zero-delay timer fires from the event loop, once that page is waiting. The loaded() test
      // skips the press when the page is not open.
      if (ui::the<printer_setup::selimp4>().loaded()) ui::the<printer_setup::selimp4>().passe_suite();
    });
    ui::the<printer_setup::menuimp>().show();
  });
}

TEST_F(EcransQziSerie, Form1) {
  EXPECT_ECRAN("Form1_qzi_serie", ui::the<printer_setup::Form1>(), [] { ui::the<printer_setup::Form1>().show(); });
}

TEST_F(EcransQziSerie, PagesDuMenu) {
  EXPECT_ECRAN("selimp4", ui::the<printer_setup::selimp4>(), [] { ui::the<printer_setup::selimp4>().show_modal(); });
  EXPECT_ECRAN("Param_seriel", ui::the<printer_setup::Param_seriel>(),
               [] { ui::the<printer_setup::Param_seriel>().show_modal(); });
  EXPECT_ECRAN("tirrro", ui::the<printer_setup::tirrro>(), [] { ui::the<printer_setup::tirrro>().show_modal(); });
  EXPECT_ECRAN("etiqqq", ui::the<printer_setup::etiqqq>(), [] { ui::the<printer_setup::etiqqq>().show_modal(); });
}

TEST_F(EcransQziSerie, ChoixDImprimante) {
  EXPECT_ECRAN("selimp1", ui::the<printer_setup::selimp1>(), [] { ui::the<printer_setup::selimp1>().show_modal(); });
  EXPECT_ECRAN("Param_serie", ui::the<printer_setup::Param_serie>(),
               [] { ui::the<printer_setup::Param_serie>().show_modal(); });
  // The suffix keeps this drawing's name apart from "form2", the till's tools menu in
  // ecrans_test.cpp.
  EXPECT_ECRAN("Form2_qzi_serie", ui::the<printer_setup::Form2>(), [] { ui::the<printer_setup::Form2>().show_modal(); });
}

TEST_F(EcransQziSerie, qzi_sei2) {
  EXPECT_ECRAN("qzi_sei2", ui::the<printer_setup::qzi_sei2>(), [] { ui::the<printer_setup::qzi_sei2>().show(); });
}

}  // namespace
