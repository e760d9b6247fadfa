// The launcher on the virtual clock: which of the suite's programs it starts two seconds after it
// opens, from line 3 of "Qzi-Zip.ini", that anything else on that line starts nothing, and that
// it always ends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/base/globals.h"
#include "companions/formulaires/relance.h"
#include "companions/qzilien/Form1.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(Qzilien, StartsTheSuiteProgramOfLineThreeAfterTwoSecondsThenEnds) {
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  std::vector<std::string> lances;
  const auto demarreur = relance::demarreur();
  relance::demarreur() = [&](const std::string& programme, const std::string& dossier) {
    EXPECT_EQ(dossier, prog.path());
    lances.push_back(programme);
    return programme != "Jepster";  // a start that fails ends the launcher all the same
  };
  struct Cas {
    const char* fichier;  // nullptr: no "Qzi-Zip.ini"
    const char* lance;    // "": nothing started
  } cas[] = {
      {"/d\r\nE:\r\n#L#brelun_caisse.exe\r\n", "Brelun_Caisse"},
      {nullptr, "Brelun_Caisse"},
      {"/d\r\nE:\r\n", "Brelun_Caisse"},
      {"/d\r\nE:\r\n\r\n", "Brelun_Caisse"},
      {"/d\r\nE:\r\n#L#QUARNET.EXE\r\n", "Quarnet"},
      {"/d\r\nE:\r\ntolv07\r\n", "tolv07"},
      {"/d\r\nE:\r\n#L#Jepster\r\n", "Jepster"},
      {"/d\r\nE:\r\n#L#..\\outil.exe\r\n", ""},
      {"/d\r\nE:\r\n#L#../bin/Brelun_Caisse\r\n", ""},
      {"/d\r\nE:\r\n#L#/usr/local/bin/brelun_caisse.exe\r\n", ""},
      {"/d\r\nE:\r\n#L#C:\\Caisse\\brelun_caisse.exe\r\n", ""},
      {"/d\r\nE:\r\n#L#brelun_caisse.exe /x\r\n", ""},
      {"/d\r\nE:\r\n#L#outil.exe\r\n", ""},
      {"/d\r\nE:\r\n#L#qzilien.exe\r\n", ""},  // never itself, which would loop
      {"/d\r\nE:\r\n#L#brelun_caisse.exe.exe\r\n", ""},
      {"/d\r\nE:\r\n #L#brelun_caisse.exe\r\n", ""},  // "#L#" only at the very start
      {"/d\r\nE:\r\n#l#brelun_caisse.exe\r\n", ""},
  };
  qzilien::Form1& f = ui::the<qzilien::Form1>();
  for (const Cas& c : cas) {
    std::filesystem::remove(prog.file("Qzi-Zip.ini"));
    if (c.fichier) testsupport::write_all(prog.file("Qzi-Zip.ini"), c.fichier);
    lances.clear();
    f.show();
    EXPECT_EQ(f.Label1.caption(), "Réinitialisation");
    host->advance(1999);
    EXPECT_TRUE(lances.empty());
    host->advance(1);
    const std::vector<std::string> attendus = *c.lance ? std::vector<std::string>{c.lance} : std::vector<std::string>{};
    EXPECT_EQ(lances, attendus) << (c.fichier ? c.fichier : "absent");
    EXPECT_FALSE(f.loaded());
  }
  relance::demarreur() = demarreur;
}

// Every program of the suite the launcher or the backup tool can start, while a copy holds its
// single-instance lock in the program folder: the start waits its time for it to end, then is
// refused and says so ("La caisse est déjà ouverte" for the till); a copy that ends meanwhile
// lets it start.
TEST(Relance, AProgramStillOpenIsNeverStartedTwice) {
  testsupport::TempDir prog;
  std::vector<std::string> lances;
  const auto demarreur = relance::demarreur();
  const auto pause = relance::pause();
  relance::demarreur() = [&](const std::string& programme, const std::string&) {
    lances.push_back(programme);
    return true;
  };
  for (const char* p : relance::programmes_suite) {
    if (std::string(p) == "qzilien") continue;  // never started by name (see above)
    SCOPED_TRACE(p);
    testsupport::write_all(prog.file("Qzi-Zip.ini"), std::string("/d\r\nE:\r\n#L#") + p + "\r\n");
    for (const bool finit : {false, true}) {
      std::string nom = p;
      for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      int verrou = ::open(prog.file(nom + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
      ASSERT_GE(verrou, 0);
      ASSERT_EQ(::flock(verrou, LOCK_EX), 0);
      int attendu = 0;
      relance::pause() = [&](int ms) {
        attendu += ms;
        if (finit && attendu >= 1000 && verrou >= 0) {  // the copy ends after a second
          ::close(verrou);
          verrou = -1;
        }
      };
      lances.clear();
      std::string refus;
      EXPECT_EQ(relance::demarre(prog.path() + "/", &refus), finit);
      if (verrou >= 0) ::close(verrou);
      if (finit) {
        EXPECT_EQ(lances, std::vector<std::string>{p});
        EXPECT_EQ(refus, "");
      } else {
        EXPECT_TRUE(lances.empty());
        EXPECT_EQ(attendu, relance::delai_fin_ms) << "a time limit, then the message";
        EXPECT_EQ(refus, std::string(p) == "Brelun_Caisse" ? "La caisse est déjà ouverte"
                                                           : "Le programme « " + std::string(p) + " » est déjà ouvert");
      }
    }
  }
  relance::demarreur() = demarreur;
  relance::pause() = pause;
}

// The real start: by name from the bin folder, in the program folder, without arguments; a
// program of the same name elsewhere, or a line that names a path, is never run.
TEST(Qzilien, StartsByNameFromTheBinFolderOnly) {
  testsupport::TempDir prog, bin, ailleurs;
  ui::HeadlessScope host;
  g = Globals{};
  g.chemin_programme = prog.path();
  const std::string ancien_bin = sys::bin_folder();
  sys::set_bin_folder(bin.path());
  // Each stub writes its name and arguments into the current folder.
  for (const std::string& chemin : {bin.file("Brelun_Caisse"), ailleurs.file("outil"), ailleurs.file("Brelun_Caisse")}) {
    testsupport::write_all(chemin, "#!/bin/sh\necho \"" + chemin + " $*\" >> lance.txt\n");
    fs::permissions(chemin, fs::perms::owner_all);
  }
  const auto attend_lance = [&] {
    for (int i = 0; i < 50 && !fs::exists(prog.file("lance.txt")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a second start would show by now
    return testsupport::read_all(prog.file("lance.txt"));
  };
  struct Cas {
    std::string ligne3;
    std::string lance;  // what the stubs wrote
  } cas[] = {
      {"#L#brelun_caisse.exe", bin.file("Brelun_Caisse") + " \n"},
      {"#L#", bin.file("Brelun_Caisse") + " \n"},
      {"#L#..\\outil.exe", ""},
      {"#L#" + ailleurs.file("outil"), ""},
      {"#L#" + ailleurs.file("Brelun_Caisse"), ""},
  };
  qzilien::Form1& f = ui::the<qzilien::Form1>();
  for (const Cas& c : cas) {
    fs::remove(prog.file("lance.txt"));
    testsupport::write_all(prog.file("Qzi-Zip.ini"), "/d\r\nE:\r\n" + c.ligne3 + "\r\n");
    f.show();
    host->advance(qzilien::Form1::kAttenteMs);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(attend_lance(), c.lance) << c.ligne3;
  }
  sys::set_bin_folder(ancien_bin);
}

}  // namespace
