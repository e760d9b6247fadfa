// The printer set-up tool as a whole program: started headless in its program folder, it serves
// the till's request and ends, or runs a key script from the menu to a test ticket and the exit.
#include <gtest/gtest.h>

#include "common/base/recfile.h"
#include "tests/e2e/programme.h"
#include "tests/peripherals/fixture.h"
#include "tests/support/tempdir.h"

namespace {

std::string fiche(const std::string& chemin, int n) {
  recfile::File f(chemin, 20);
  return f.read(n);
}

TEST(QziSerie, LaDemandeBalanceEffaceeSansFenetre) {
  testsupport::TempDir prog;
  {
    recfile::File f(prog.file("WFICH142.WDO"), 20);
    f.write(1, "#INIT#12-18-2026");
    f.write(195, "#BALANCE#");
    f.write(201, "");
  }
  const pid_t pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}}, prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(30)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  EXPECT_EQ(fiche(prog.file("WFICH142.WDO"), 195), std::string(20, ' '));
  EXPECT_EQ(testsupport::read_all(prog.file("erreurs.txt")), "");
}

TEST(QziSerie, UnScriptImprimeLeTicketDeTestPuisQuitte) {
  testsupport::TempDir prog;
  {
    recfile::File f(prog.file("w_cai020.wdo"), 20);
    f.write(70, "01 3");
  }
  LigneSerie ligne("COM3");
  // The line's device end, which the tool opens as COM3.
  const std::string peripherique = serial::device("COM3");
  testsupport::write_all(prog.file("touches.txt"),
                         "port COM3 " + peripherique + "\nclic bt_prog 2\nclic bt_prog 1\nclic bt_prog 0\n");
  const pid_t pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", prog.file("touches.txt")}},
                               prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  const std::string recu = ligne.lit();
  ASSERT_GT(recu.size(), 33u);
  EXPECT_EQ(recu.substr(0, 32), std::string(32, '-'));
  EXPECT_EQ(recu[32], '\n');
  EXPECT_NE(recu.find("Test Imprimante Ticket\nLogiciel de Caisse\n"), std::string::npos);
  // The exit questions answered "Valider": a serial printer on COM 3, a ticket at each sale.
  EXPECT_EQ(fiche(prog.file("w_cai020.wdo"), 70), "01 3" + std::string(16, ' '));
  EXPECT_EQ(fiche(prog.file("w_cai020.wdo"), 20), "-1" + std::string(18, ' '));
}

}  // namespace
