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

// COM 3 given a pseudo terminal on the serial parameters page of one run (no mapping from the
// environment or the script): the next runs of the tool send their test ticket and the
// independent drawer's test kick there.
TEST(QziSerie, LePeripheriqueChoisiPourUnPortResteAuRedemarrage) {
  testsupport::TempDir prog;
  LigneSerie ligne("COM3");
  const std::string pty = serial::device("COM3");
  serial::set_device("COM3", "");
  std::string choix = "fenetre Param_serie clic Label8 3\nfenetre Param_serie clic Combo6\n";
  for (size_t i = 0; i < std::string("/dev/ttyS2").size(); ++i) choix += "fenetre Param_serie touche Back\n";
  choix +=
      "fenetre Param_serie texte " + pty + "\nfenetre Param_serie clic Label14\nfenetre Param_serie clic bt_prog 0\n";
  testsupport::write_all(prog.file("touches.txt"), "fenetre selimp1 clic Label4\n" + choix + "clic bt_prog 3\n");
  pid_t pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", prog.file("touches.txt")}},
                         prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  EXPECT_NE(ligne.lit().find("port est le : 3"), std::string::npos) << testsupport::read_all(prog.file("erreurs.txt"));

  {
    recfile::File f(prog.file("w_cai020.wdo"), 20);
    f.write(70, "01 3");
  }
  testsupport::write_all(prog.file("touches.txt"), "clic bt_prog 2\nclic bt_prog 1\nclic bt_prog 0\n");
  pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", prog.file("touches.txt")}},
                   prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  EXPECT_NE(ligne.lit().find("Test Imprimante Ticket\n"), std::string::npos)
      << testsupport::read_all(prog.file("erreurs.txt"));

  // A third run, asked by the till for the independent drawer on COM 3: its test kick goes there.
  {
    recfile::File f(prog.file("WFICH142.WDO"), 20);
    f.write(190, "1:03");
    f.write(192, "027112000025250");
    f.write(195, "#TIRIND#");
  }
  testsupport::write_all(prog.file("touches.txt"), "fenetre tirrro clic bt_prog 1\nfenetre tirrro clic bt_prog 0\n");
  pid = e2e::lance(prog.path(), {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", prog.file("touches.txt")}},
                   prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  EXPECT_EQ(ligne.lit(), std::string("\x1bp\x00\x19\xfa", 5)) << testsupport::read_all(prog.file("erreurs.txt"));
}

// Each page of the tool that writes the printer settings, under the write-fault library with
// every write of one file failing: the failure is said with that file, never "saved".
struct PageQuiEcrit {
  const char* nom;
  const char* touches;
  const char* fichier;  // the file whose writes fail
  const char* echec;    // what the message says of it
  const char* notice;   // the notice of a good save, which must not be shown
};

class QziSerieEcritureEchouee : public ::testing::TestWithParam<PageQuiEcrit> {};

TEST_P(QziSerieEcritureEchouee, LaPageDitQueLesReglagesNOntPasEteEnregistres) {
  const PageQuiEcrit& page = GetParam();
  testsupport::TempDir prog;
  {
    recfile::File f(prog.file("w_cai020.wdo"), 20);
    f.write(70, "01 3");
  }
  testsupport::write_all(prog.file("touches.txt"), page.touches);
  const pid_t pid = e2e::lance(prog.path(),
                               {{"CAISSE_SANS_ECRAN", "1"},
                                {"CAISSE_TOUCHES", prog.file("touches.txt")},
                                {"LD_PRELOAD", CAISSE_ECRITURE_ECHOUEE},
                                {"CAISSE_ECHEC_FICHIERS", page.fichier}},
                               prog.file("erreurs.txt"), "qzi_serie");
  ASSERT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << testsupport::read_all(prog.file("erreurs.txt"));
  const std::string sortie = testsupport::read_all(prog.file("erreurs.txt"));
  EXPECT_NE(sortie.find(std::string("n'ont pas pu être enregistrés : ") + page.echec), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find(page.notice), std::string::npos) << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, QziSerieEcritureEchouee,
    ::testing::Values(
        PageQuiEcrit{"Valider", "clic bt_prog 2\nclic bt_prog 2\nclic Label1 0\n", "w_cai020.wdo",
                     "fiches 27, 97, 98, 691, 692, 693, 694, 99, 24, 70, 19, 84, 22, 700, 701", "Parametrage enregistré !"},
        PageQuiEcrit{"Fin", "clic bt_prog 2\nclic bt_prog 0\n", "w_cai020.wdo", "fiches 27, 97", "Parametrage enregistré !"},
        PageQuiEcrit{"AutresImprimantes", "clic bt_prog 2\nclic Command8\n", "w_cai020.wdo",
                     "fiches 697, 700, 701", "votre imprimante est parametrée"},
        PageQuiEcrit{"ImprimanteUsb", "fenetre selimp1 clic Label3\nfenetre Form2 clic bt_prog 0\nclic bt_prog 3\n",
                     "switch63.wdo", "interrupteurs de switch63.wdo", "Votre imprimante est configurée"}),
    [](const ::testing::TestParamInfo<PageQuiEcrit>& i) { return std::string(i.param.nom); });

}  // namespace
