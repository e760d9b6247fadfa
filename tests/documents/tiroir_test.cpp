// The cash drawer after a document: when it opens, and the channel that carries the order.
#include "common/documents/GESENTE.h"
#include "common/framework/temposer.h"
#include "common/peripherals/TIROIR.h"
#include "fixture.h"

namespace {

// Each test sets g.texte_travail, calls ouvre_tiroir_caisse and then looks at which channel
// received the order: com3, recu_usb() or the independent callback's counter.
class Tiroir : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  int independant = 0;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    for (auto& [n, v] : std::vector<std::pair<int, std::string>>{
             {27, "027:064:   :   :   :"}, {70, "01 03"}, {99, "9600,n,8,1"}, {701, "27"}, {702, "112"}})
      CAIS_INI::ecrit_parametre(n, v);
    // Loading comes after the writes, since it is what takes the new settings into account.
    charge();
    GESENTE::regle_tiroir_independant([this] { ++independant; });
  }
  void TearDown() override {
    // The callback holds this fixture's address, so it must be unset before the object is
    // destroyed.
    GESENTE::regle_tiroir_independant(nullptr);
    PeripheriquesTest::TearDown();
  }
  static void charge() { TIROIR::charge_parametres_peripheriques(); }
  static void regle(int n, const std::string& v) {
    CAIS_INI::ecrit_parametre(n, v);
    charge();
  }
};

TEST_F(Tiroir, OpensOnRequestOrInAutomaticModeOnly) {
  // With 81 at -1 the order leaves by USB; the serial tests leave it alone and read COM3.
  regle(81, "-1");
  for (const char* texte : {"", "FERMETURE"}) {
    g.texte_travail = texte;
    GESENTE::ouvre_tiroir_caisse();
    // A call that opens nothing must leave the work string intact; an opening empties it.
    EXPECT_EQ(g.texte_travail, texte);
    EXPECT_EQ(recu_usb(), "");
  }
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(recu_usb(), "\x1bp");
  EXPECT_EQ(g.texte_travail, "");

  // The automatic mode opens at every call, whatever the work string holds.
  regle(700, "1");
  g.texte_travail = "FERMETURE";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(recu_usb(), "\x1bp");
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(com3.lit(), "");
}

TEST_F(Tiroir, IndependentDrawerBeatsThePrinter) {
  regle(81, "-1");
  g.tiroir_independant = 1;
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(independant, 1);
  EXPECT_EQ(recu_usb(), "");

  // Nothing to open it with: the drawer balloon.
  GESENTE::regle_tiroir_independant(nullptr);
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(bulle(), "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !");
}

TEST_F(Tiroir, SerialPrinterPortKeptOpenOrClosedAfter) {
  // The serial order puts ESC @ (printer reset) before ESC p (drawer pulse), while USB gets ESC p
  // alone.
  const std::string ordre = std::string("\x1b@") + "\x1bp";
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(com3.lit(), ordre);
  EXPECT_FALSE(ressources().MSComm1.port_open());

  // Kept open: the receipt's open port serves as it is and stays open; the pop-up shows.
  regle(1958, "#A#");
  ControleSerie& c = ressources().MSComm1;
  // The test plays the receipt's part and opens the port itself, settings first.
  ASSERT_TRUE(c.set_comm_port(3) && c.set_settings("9600,n,8,1") && c.set_port_open(true));
  g.durees_attente[3] = 800;
  std::string vu;
  host->respond("temposer", [&](ui::Driver& d) {
    vu = d.caption("Label1");
    d.wait(800);
  });
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  // Reading consumes what arrived, so a single order here means the first one is not counted
  // again.
  EXPECT_EQ(com3.lit(), ordre);
  EXPECT_TRUE(c.port_open());
  EXPECT_EQ(vu, "Tiroir");
  // Zero pending proves the pop-up was really shown and its responder ran.
  EXPECT_EQ(host->pending_responders("temposer"), 0);
  EXPECT_EQ(bulle(), "");
}

TEST_F(Tiroir, SerialFailureShowsTheDrawerBalloon) {
  // x is no valid parity letter, so the port cannot be set up: balloon shown, port closed, nothing
  // sent.
  regle(99, "9600,x,8,1");
  g.texte_travail = "#OKT-IT#";
  GESENTE::ouvre_tiroir_caisse();
  EXPECT_EQ(bulle(), "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !");
  EXPECT_FALSE(ressources().MSComm1.port_open());
  EXPECT_EQ(com3.lit(), "");
}

}  // namespace
