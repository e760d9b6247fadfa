// The independent serial drawer: the bytes of its two sequences around the pause, its own port
// (closed after use and after a failure), the message of a failure and the "Tiroir" pop-up.
#include <dirent.h>

#include <chrono>

#include "common/framework/form97.h"
#include "common/peripherals/TIROIR.h"
#include "fixture.h"

namespace {

// Descriptors of this process open on a device path.
int ouverts_sur(const std::string& chemin) {
  int n = 0;
  // Each entry here is a link to what the descriptor is open on. Entries that are not links, such
  // as the dot entries, make readlink fail and are passed over.
  DIR* d = opendir("/proc/self/fd");
  while (dirent* e = readdir(d)) {
    char cible[512];
    const std::string lien = std::string("/proc/self/fd/") + e->d_name;
    // The target comes back without a terminating zero, so its length k is used to build the
    // string.
    const ssize_t k = readlink(lien.c_str(), cible, sizeof cible - 1);
    if (k > 0 && std::string(cible, size_t(k)) == chemin) ++n;
  }
  closedir(d);
  return n;
}

// Local parameter 190 holds the on switch and port, 191 the pause in milliseconds, 192 and 193 the
// two sequences and 194 the line settings. The drawer code reads them at each call, so the tests
// change them and call it without loading anything.
class TiroirSerie : public PeripheriquesTest {
 protected:
  LigneSerie com3{"COM3"};
  std::string message;

  void SetUp() override {
    PeripheriquesTest::SetUp();
    local(190, "1:03");
    local(191, "200");
    local(192, "027112000025250");
    local(193, "");
    local(194, "9600,n,8,1");
  }
  static void local(int n, const std::string& v) { CAISSE::ecrit_parametre_local(n, v); }
  // Answers the failure message once and keeps its text.
  void attend_message() {
    // Must be called before the drawer, since the message is modal and is answered while
    // ouvre_tiroir_serie runs. Each answer serves once.
    host->respond("form97", [this](ui::Driver& d) {
      message = d.caption("text1");
      d.click("bt_prog", 1);
    });
  }
};

TEST_F(TiroirSerie, SendsTheFirstSequenceWaitsThenClosesItsPort) {
  // Taken as a starting count because the test's own end of the line may hold the device too; only
  // a difference shows a port left open.
  const int avant = ouverts_sur(serial::device("COM3"));
  const auto debut = std::chrono::steady_clock::now();
  TIROIR::ouvre_tiroir_serie();
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(200));
  EXPECT_EQ(com3.lit(), std::string("\x1b\x70\x00\x19\xfa", 5));
  EXPECT_EQ(ouverts_sur(serial::device("COM3")), avant);
  EXPECT_EQ(host->modal_log().size(), 0u);
}

TEST_F(TiroirSerie, BlankCellsAreSkippedAndTheSecondSequenceFollows) {
  local(191, "0");
  // Blank cells give no byte wherever they stand: "   007      009" sends 07 09, and the second
  // sequence adds 1B 40. With both blank nothing is sent, and no failure message appears.
  for (auto& [s1, s2, attendu] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"027   112", "", "\x1b\x70"},
           {"   007      009", "027064", std::string("\x07\x09\x1b\x40")},
           {"", "", ""},
       }) {
    local(192, s1);
    local(193, s2);
    TIROIR::ouvre_tiroir_serie();
    EXPECT_EQ(com3.lit(), attendu) << s1 << " / " << s2;
  }
}

TEST_F(TiroirSerie, FailuresTellTheMessageAndLeaveThePortClosed) {
  serial::set_device("COM5", prog.file("pas_de_port"));
  const int avant = ouverts_sur(serial::device("COM3"));
  const std::string texte = "Poblème sur la communication avec le tiroir caisse indépendant en mode série !";
  // In turn: a port that cannot be opened, no port number, a cell above 255, a cell that is not a
  // number, the same in the second sequence, and a bad parity. The receipt's sequences merely skip
  // a cell above 255; here it makes the whole kick fail.
  for (auto& [fiche, valeur] : std::vector<std::pair<int, std::string>>{
           {190, "1:05"}, {190, "1:  "}, {192, "027300"}, {192, "027ab "}, {193, " x "}, {194, "9600,x,8,1"}}) {
    const std::string reglage = CAISSE::lit_parametre_local(fiche);
    local(fiche, valeur);
    message.clear();
    attend_message();
    TIROIR::ouvre_tiroir_serie();
    EXPECT_EQ(message, texte) << fiche << " " << valeur;
    // Nothing is sent even when only the second sequence is wrong, so both are checked before the
    // first byte goes out.
    EXPECT_EQ(com3.lit(), "") << fiche << " " << valeur;
    EXPECT_EQ(ouverts_sur(serial::device("COM3")), avant);
    // Puts the good value back so that the next case has a single fault.
    local(fiche, reglage);
  }
  serial::set_device("COM5", "");
}

TEST_F(TiroirSerie, AReceiptPortKeptOpenDoesNotStopTheDrawer) {
  LigneSerie com4{"COM4"};
  local(190, "1:04");
  local(191, "0");
  ControleSerie& recu = ressources().MSComm1;
  // The receipt's control holds COM3 open while the drawer is set to COM4.
  ASSERT_TRUE(recu.set_comm_port(3) && recu.set_settings("9600,n,8,1") && recu.set_port_open(true));
  g.ticket_garder_port_ouvert = -1;

  // The drawer's pop-up has its own wait time, number 3; the end of printing uses number 0.
  g.durees_attente[3] = 700;
  std::string vu;
  host->respond("temposer", [&](ui::Driver& d) {
    vu = d.caption("Label1");
    d.wait(700);
  });
  TIROIR::ouvre_tiroir_serie();
  EXPECT_EQ(com4.lit(), std::string("\x1b\x70\x00\x19\xfa", 5));
  EXPECT_EQ(vu, "Tiroir");
  // The drawer closes the port it opened itself and leaves the receipt's control open, with
  // nothing sent on COM3.
  EXPECT_TRUE(recu.port_open());
  EXPECT_EQ(com3.lit(), "");
}

}  // namespace
