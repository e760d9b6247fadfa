// The companion programs run whole and headless: the display set-up tests the display on a
// pseudo-terminal and saves; the converter serves the till's request; the archiving freezes the
// till's folders into an archive, and the till started inside it reaches its sales screen there;
// the launcher starts the till.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "platform/picture/picture.h"
#include "platform/sys/sys.h"
#include "tests/display/fixture.h"
#include "tests/e2e/dossier_vente.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

class Companions : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string erreurs = base.file("stderr.txt");
  void SetUp() override { fs::create_directories(prog); }
  // Runs `nom` headless in `dossier` with these script lines; its exit status.
  int lance(const std::string& nom, const std::string& dossier, const std::vector<std::string>& touches) {
    std::string script;
    for (const std::string& t : touches) script += t + "\n";
    write_all(base.file("touches.txt"), script);
    return e2e::attend(e2e::lance(dossier, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_TOUCHES", base.file("touches.txt")}},
                                  erreurs, nom),
                       std::chrono::seconds(90));
  }
};

TEST_F(Companions, DispenoTestsTheDisplayThenSavesOnExit) {
  ::Pty pty;  // the display tests' line, not the sale tests' reader
  ASSERT_FALSE(pty.device.empty());
  ASSERT_EQ(lance("Dispeno", prog, {"port COM3 " + pty.device, "clic Command2", "clic oui 0", "clic bt_visu",
                                    "clic bt_fin"}),
            0)
      << read_all(erreurs);
  EXPECT_EQ(pty.lit(), "\x0c" "Bonjour et bienvenue" "dans notre magasin. ");
  recfile::File f(prog + "lowaff99.wdo", 20);
  EXPECT_EQ(recfile::get_text(f.read(95), 0, 20), "12                  ");
  EXPECT_EQ(recfile::get_text(f.read(6), 0, 5), "01 03");
}

TEST_F(Companions, JepsterConvertsTheRequestAndFlagsIt) {
  ASSERT_TRUE(pic::Picture(101, 50, pic::rgb(10, 120, 200)).save_bmp(prog + "provimag.bmp"));
  write_all(prog + "Jepster.ini", "provimag\r\n" + prog + "ww_bt_prog_01\r\n95\r\n");
  write_all(prog + "tempobmp.wdo", std::string(20, ' '));
  ASSERT_EQ(lance("Jepster", prog, {}), 0) << read_all(erreurs);
  pic::Picture jpeg;
  ASSERT_TRUE(jpeg.load(prog + "ww_bt_prog_01.jpg"));
  EXPECT_EQ(jpeg.width(), 101);
  EXPECT_EQ(read_all(prog + "tempobmp.wdo"), "OK" + std::string(18, ' '));
}

TEST_F(Companions, Tolv05ArchivesThenTheTillOpensTheArchive) {
  const std::string donnees = base.path() + "donnees/";
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs), 0) << read_all(erreurs);

  // The name box holds today's date.
  ASSERT_EQ(lance("tolv05", prog, {"clic Image2"}), 0) << read_all(erreurs);
  const std::string archive = prog + "zarch_" + dates::today() + "/";
  EXPECT_NE(read_all(erreurs).find("Archivage terminé, relancez votre logiciel."), std::string::npos) << read_all(erreurs);
  EXPECT_EQ(read_all(archive + "wfichdir.wdo"), "\r\n\r\n\r\n");
  EXPECT_EQ(read_all(archive + "w_cai020.wdo"), read_all(donnees + "w_cai020.wdo"));

  write_all(prog + "Qzi-Zip.ini", donnees + "\r\nE:\r\n#L#absent_premier.exe\r\n#L#brelun_caisse.exe\r\n");
  ASSERT_EQ(lance("tolv05", prog, {"double 1"}), 0) << read_all(erreurs);
  // The till runs on its own: its lines join the archiver's.
  std::string texte;
  e2e::attend_que([&] { return (texte = read_all(erreurs)).find("[formcais1] prête") != std::string::npos; },
                  std::chrono::seconds(90));
  EXPECT_NE(texte.find("[formcais1] prête"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("[bienvenu010]"), std::string::npos) << texte;  // no first run
}

// The built launcher starts the built till by name from their bin folder: the Windows name of
// line 3, and the default when there is no "Qzi-Zip.ini".
TEST_F(Companions, TheLauncherStartsTheTill) {
  const std::string donnees = base.path() + "donnees/";
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs), 0) << read_all(erreurs);
  for (const bool reglages : {true, false}) {
    if (reglages) write_all(prog + "Qzi-Zip.ini", donnees + "\r\nE:\r\n#L#brelun_caisse.exe\r\n");
    else fs::remove(prog + "Qzi-Zip.ini");
    ASSERT_EQ(lance("qzilien", prog, {}), 0) << read_all(erreurs);
    std::string texte;
    e2e::attend_que([&] { return (texte = read_all(erreurs)).find("[formcais1] prête") != std::string::npos; },
                    std::chrono::seconds(90));
    EXPECT_NE(texte.find("[formcais1] prête"), std::string::npos) << reglages << texte;
    // The till ends on its own once its sales screen is prepared: its lock is free again.
    e2e::attend_que([&] { return !sys::instance_running(prog, "Brelun_Caisse"); });
  }
}

// A till open in the program folder (its single-instance lock held): the launcher, whatever
// started it, waits its time, says "La caisse est déjà ouverte" and starts no second till.
TEST_F(Companions, TheLauncherStartsNoSecondTill) {
  const std::string donnees = base.path() + "donnees/";
  ASSERT_EQ(e2e::execute(prog, {{"CAISSE_DONNEES_DEFAUT", donnees}}, erreurs), 0) << read_all(erreurs);
  const int verrou = ::open((prog + "brelun_caisse.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  ASSERT_GE(verrou, 0);
  ASSERT_EQ(::flock(verrou, LOCK_EX), 0);
  const std::string marque = base.path();
  const pid_t pid =
      e2e::lance(prog, {{"CAISSE_SANS_ECRAN", "1"}, {"CAISSE_LANCEUR_ESSAI", marque}}, erreurs, "qzilien");
  EXPECT_EQ(e2e::attend(pid, std::chrono::seconds(60)), 0) << read_all(erreurs);
  ::close(verrou);
  const std::string texte = read_all(erreurs);
  EXPECT_NE(texte.find("La caisse est déjà ouverte"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("[formcais1]"), std::string::npos) << texte;
  EXPECT_TRUE(e2e::lances_avec("CAISSE_LANCEUR_ESSAI", marque).empty()) << "no till started";
}

}  // namespace
