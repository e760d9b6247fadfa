// What the settings program designs, as the sales screen reads it back: a function placed by the
// keys designer and the payment keys saved by modi_rrr.
#include "common/peripherals/icc.h"
#include "common/posts/fin_programme.h"
#include "fixture.h"
#include "settings/touches_fonction/modi_rrr.h"
#include "settings/touches_fonction/tc_prog.h"
#include "tests/support/images.h"

namespace {

using TouchesQuarnet = EcranVente;

TEST_F(TouchesQuarnet, APlacedFunctionIsDrawnByTheSalesScreen) {
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  auto& t = ui::the<touches_fonction::tc_prog>();
  t.load_form();
  host->respond("genprogg", [](ui::Driver& d) { d.click_cell("g1", 0, 1).click("bt_prog", 0); });
  ui::Driver(t).click_cell("g1", 4, 1).click("bt_prog2", 5).click("bt_prog", 0);
  EXPECT_FALSE(t.loaded());
  ouvre();
  EXPECT_EQ(f.li_prog2[5].caption(), "Plan de Table");
  EXPECT_EQ(f.bt_prog2[5].tag(), "/APLPLAPP/");
  EXPECT_TRUE(testsupport::meme_image(f.ic_prog2[5].picture(), ressources().p11[162].picture()));
}

TEST_F(TouchesQuarnet, SavedPaymentKeysReplaceTheBuiltInOnesWithTheirSwitch) {
  // The folder's first run is over (it blanks the parameters).
  ouvre();
  f.unload();
  ASSERT_TRUE(CAIS_INI::parametres_ouverts() || CAIS_INI::ouvre_parametres());
  CAISSE::enregistre_ecran("sel_typr", [] { g.texte_travail = "TIR:Titre restaurant"; });
  auto& m = ui::the<touches_fonction::modi_rrr>();
  m.load_form();
  ui::Driver(m).click_cell("g1", 0, 5, 0).click("Label6", 0).click("oui", 0).click("bt_prog", 0);
  CAISSE::enregistre_ecran("sel_typr", nullptr);
  ASSERT_TRUE(fin_programme::demande());
  fin_programme::reinitialise();
  ouvre();
  EXPECT_EQ(f.li_prog2[110].caption(), "Titre restaurant");
  EXPECT_EQ(f.bt_prog2[110].tag(), "/FCREGCA0/");
  EXPECT_TRUE(testsupport::meme_image(f.ic_prog2[110].picture(), ressources().p11[190].picture()));
  EXPECT_EQ(f.li_prog2[112].caption(), "Espèces");
  EXPECT_EQ(g.codes_touches_reglement, "TIR:CHQ:ESP:");
}

}  // namespace
