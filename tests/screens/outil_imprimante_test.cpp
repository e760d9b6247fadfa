// The printer tool's pages as a person sees them (rendered-screen check), on a new folder.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "printer_setup/Form2.h"
#include "printer_setup/Param_serie.h"
#include "printer_setup/Param_seriel.h"
#include "printer_setup/etiqqq.h"
#include "printer_setup/selimp4.h"
#include "printer_setup/tirrro.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/screens/ecran_rendu.h"

namespace {

using OutilImprimante = DossierNeuf;

// Param_serie_scan adjusts the page it gets from its own ui::the call while this function opens
// the page, so both calls have to give the same object. Each instantiation captures nothing and
// can be passed by name as the opening action.
template <class Page>
void montre_page() {
  ui::the<Page>().show_modal();
}

TEST_F(OutilImprimante, selimp4) {
  EXPECT_ECRAN("selimp4", ui::the<printer_setup::selimp4>(), montre_page<printer_setup::selimp4>);
}

TEST_F(OutilImprimante, Param_serie) {
  // Set before the page is opened, since the opening action takes no argument and the text has to
  // be in the shared globals by then.
  g.texte_travail = "##03#9600,n,8,1";
  EXPECT_ECRAN("Param_serie", ui::the<printer_setup::Param_serie>(), montre_page<printer_setup::Param_serie>);
}

// The scan state: the OK tile and the waiting panel in place of the test tile.
TEST_F(OutilImprimante, Param_serie_scan) {
  g.texte_travail = "##03#9600,n,8,1";
  auto& p = ui::the<printer_setup::Param_serie>();
  // No scan runs here. The state is imposed through visibility flags alone, so the picture covers
  // the layout of the scan and not the code that enters it.
  EXPECT_ECRAN("Param_serie_scan", p, montre_page<printer_setup::Param_serie>, {}, [&] {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p.Frame1, &p.Image4, &p.Label12, &p.Label13, &p.Frame3,
                                                              &p.Shape6, &p.Label17, &p.Label18})
      c->set_visible(true);
    // These four have to be hidden as well as the others shown, or the picture would mix the two
    // states.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p.Frame2, &p.Image5, &p.Label15, &p.Label14})
      c->set_visible(false);
  });
}

TEST_F(OutilImprimante, Param_seriel) {
  EXPECT_ECRAN("Param_seriel", ui::the<printer_setup::Param_seriel>(), montre_page<printer_setup::Param_seriel>);
}

TEST_F(OutilImprimante, Form2) {
  EXPECT_ECRAN("Form2", ui::the<printer_setup::Form2>(), montre_page<printer_setup::Form2>);
}

TEST_F(OutilImprimante, tirrro) {
  EXPECT_ECRAN("tirrro", ui::the<printer_setup::tirrro>(), montre_page<printer_setup::tirrro>);
}

TEST_F(OutilImprimante, etiqqq) {
  EXPECT_ECRAN("etiqqq", ui::the<printer_setup::etiqqq>(), montre_page<printer_setup::etiqqq>);
}

}  // namespace
