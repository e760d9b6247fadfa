// The drawer kick after a document with the drawers of this folder behind it: the printer's
// pulse from parameters 701 to 711 on USB, and the independent serial drawer.
#include "common/documents/GESENTE.h"
#include "common/peripherals/TIROIR.h"
#include "fixture.h"

namespace {

// Joins the cash drawer call of the documents to the real drawer code. With USB on, parameters 701
// to 705 hold the pulse 27 112 0 25 250, and the independent drawer is reached through a function
// registered with GESENTE.
class TiroirDocument : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};

  void SetUp() override {
    PeripheriquesTest::SetUp();
    for (auto& [n, v] : std::vector<std::pair<int, std::string>>{
             {81, "-1"}, {701, "27"}, {702, "112"}, {703, "0"}, {704, "25"}, {705, "250"}})
      CAIS_INI::ecrit_parametre(n, v);
    TIROIR::charge_parametres_peripheriques();
    GESENTE::regle_tiroir_independant(TIROIR::ouvre_tiroir_serie);
  }
  void TearDown() override {
    // The registered function outlives the test object, so it is taken out again for the tests
    // that follow.
    GESENTE::regle_tiroir_independant(nullptr);
    PeripheriquesTest::TearDown();
  }
};

TEST_F(TiroirDocument, PrinterPulseOnUsbOnlyWhenAskedOrInAutomaticMode) {
  GESENTE::ouvre_tiroir_caisse();
  // Parameter 700 is not set and nothing asked for the drawer, so no pulse goes out.
  EXPECT_EQ(recu_usb(), "");
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(recu_usb(), std::string("\x1b\x70\x00\x19\xfa", 5));
  // The request is used up by the kick, so a second call would not open the drawer again.
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(TiroirDocument, IndependentDrawerOnItsOwnPort) {
  for (auto& [n, v] : std::vector<std::pair<int, std::string>>{
           {190, "1:03"}, {191, "0"}, {192, "027112000025250"}, {194, "9600,n,8,1"}})
    CAISSE::ecrit_parametre_local(n, v);
  // Automatic mode: the drawer opens without the request text.
  CAIS_INI::ecrit_parametre(700, "1");
  TIROIR::charge_parametres_peripheriques();
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(com3.lit(), std::string("\x1b\x70\x00\x19\xfa", 5));
  // The independent drawer replaces the printer's pulse, although USB is still on.
  EXPECT_EQ(recu_usb(), "");
  EXPECT_EQ(bulle(), "");
}

}  // namespace
