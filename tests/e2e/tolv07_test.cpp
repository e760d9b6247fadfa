// The built backup tool and launcher run headless: the daily request and a manual backup (the
// program of line 3 started after it), a run killed at many moments (only whole archives under
// the archives' names, the leftovers cleared by the next run), and the launcher starting the
// suite's program of line 3 and nothing else.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backup/zip/zip_dossiers.h"
#include "common/base/globals.h"
#include "common/stores/inter_logg.h"
#include "tests/e2e/ecran_x.h"
#include "tests/e2e/programme.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

bool outil(const char* nom) { return std::system((std::string("command -v ") + nom + " >/dev/null 2>&1").c_str()) == 0; }

// Both readers accept the archive.
void archive_entiere(const std::string& chemin) {
  if (outil("unzip")) {
    EXPECT_EQ(std::system(("unzip -tqq '" + chemin + "' >/dev/null 2>&1").c_str()), 0) << chemin;
  }
  if (outil("python3")) {
    EXPECT_EQ(std::system(("python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                           "sys.exit(1 if z.testzip() is not None else 0)\" '" + chemin + "'").c_str()),
              0)
        << chemin;
  }
}

class E2eTolv07 : public ::testing::Test {
 protected:
  testsupport::TempDir base;
  const std::string prog = base.path() + "programme/";
  const std::string donnees = base.path() + "donnees/";
  std::string archives;  // the default backup folder: beside the data folder
  void SetUp() override {
    fs::create_directories(prog);
    fs::create_directories(donnees);
    archives = base.path() + zip_dossiers::nom_dossier_archives(donnees) + "/";
  }
  void TearDown() override { inter_logg::ferme_boite(); }
  // `bin`: "" runs the built program, else the copy in that test bin folder (see bin_essai()).
  pid_t demarre(const std::string& nom, const std::string& bin = "") {
    std::map<std::string, std::string> variables{{"CAISSE_SANS_ECRAN", "1"}};
    if (!bin.empty()) variables["CAISSE_BIN_DIR"] = bin;
    return e2e::lance(prog, variables, base.file("erreurs.txt"), nom);
  }
  int lance(const std::string& nom, const std::string& bin = "") {
    return e2e::attend(demarre(nom, bin), std::chrono::seconds(120));
  }
  std::vector<std::string> noms(const std::string& dossier) {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
  void cle(const char* nom, const char* valeur) {
    g = Globals{};
    g.chemin_programme = prog;
    ASSERT_TRUE(inter_logg::ecrit_message(nom, valeur));
    inter_logg::ferme_boite();
  }
  std::string lit_cle(const char* nom) {
    g = Globals{};
    g.chemin_programme = prog;
    const std::string v = inter_logg::lit_message(nom);
    inter_logg::ferme_boite();
    return v;
  }
  // A stub program that writes "lance.txt" in its current folder when it starts.
  void temoin(const std::string& chemin) {
    write_all(chemin, "#!/bin/sh\necho lance > lance.txt\n");
    fs::permissions(chemin, fs::perms::owner_all);
  }
  std::string programme_temoin() {
    temoin(base.file("temoin.sh"));
    return base.file("temoin.sh");
  }
  // A bin folder holding copies of the built backup tool and launcher and a stub till, so that
  // what they start by name from their bin folder shows.
  std::string bin_essai() {
    const std::string bin = base.path() + "bin";
    fs::create_directories(bin);
    for (const char* nom : {"tolv07", "qzilien"})
      fs::copy_file(e2e::programme(nom), bin + "/" + nom, fs::copy_options::overwrite_existing);
    temoin(bin + "/Brelun_Caisse");
    return bin;
  }
  bool attend_fichier(const std::string& chemin) {
    for (int i = 0; i < 100 && !fs::exists(chemin); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(chemin);
  }
};

TEST_F(E2eTolv07, DailyRequestThenManualBackup) {
  write_all(donnees + "W_A.WDO", "0123456789");
  write_all(donnees + "w_b.wdo", "");
  write_all(donnees + "notes.txt", "notes");
  write_all(prog + "Vaultra.ini", "#DIR#" + donnees + "\r\n");
  cle("SAVAUT55", "AUTO");
  ASSERT_EQ(lance("tolv07"), 0) << read_all(base.file("erreurs.txt"));
  const std::vector<std::string> v = noms(archives);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(v[0].starts_with("Vaultra-")) << v[0];
  archive_entiere(archives + v[0]);
  EXPECT_EQ(lit_cle("SAVAUT55"), std::string(40, ' '));
  EXPECT_NE(read_all(prog + "dernqzip.txt").find(v[0]), std::string::npos);
  // What the backup leaves is its owner's and the group's alone: the archive holds the secrets, and
  // a post run by another user of the shop's group restores it.
  for (const std::string& f : {archives + v[0], prog + "dernqzip.txt"})
    EXPECT_EQ(e2e::ouverts_aux_autres(f), std::vector<std::string>{}) << f;
  EXPECT_EQ(fs::status(archives + v[0]).permissions() & fs::perms::all, static_cast<fs::perms>(0660));

  // The manual backup, the till ended: its archive, then line 3 started.
  write_all(prog + "Qzi-Zip.ini", donnees.substr(0, donnees.size() - 1) + "\r\n\r\n#L#brelun_caisse.exe\r\n");
  // The newer request is served: this one, written after the daily one.
  ASSERT_FALSE(fs::last_write_time(prog + "Vaultra.ini") > fs::last_write_time(prog + "Qzi-Zip.ini"));
  ASSERT_EQ(lance("tolv07", bin_essai()), 0) << read_all(base.file("erreurs.txt"));
  EXPECT_TRUE(attend_fichier(prog + "lance.txt"));
  bool qzisav = false;
  for (const std::string& n : noms(archives)) {
    if (!n.starts_with("QziSav-")) continue;
    qzisav = true;
    archive_entiere(archives + n);
    EXPECT_EQ(fs::status(archives + n).permissions() & fs::perms::all, static_cast<fs::perms>(0660));
  }
  EXPECT_TRUE(qzisav);
}

TEST_F(E2eTolv07, AKilledRunLeavesOnlyWholeArchives) {
  std::mt19937 hasard(11);
  for (int i = 0; i < 6; ++i) {
    std::string bruit(2 << 20, '\0');
    for (char& c : bruit) c = static_cast<char>(hasard());
    write_all(donnees + "w_" + std::to_string(i) + ".wdo", bruit);
  }
  write_all(prog + "Vaultra.ini", "#DIR#" + donnees + "\r\n");
  // The tool reaches its run a little after its start: the kills fall before, during and after it.
  for (int ms = 300; ms <= 700; ms += 20) {
    const pid_t pid = demarre("tolv07");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGKILL);
    int statut = 0;
    waitpid(pid, &statut, 0);
    for (const std::string& n : noms(archives)) {
      if (n.starts_with("Vaultra-") || n.starts_with("QziSav-")) archive_entiere(archives + n);
    }
  }
  ASSERT_EQ(lance("tolv07"), 0) << read_all(base.file("erreurs.txt"));
  for (const std::string& n : noms(archives)) {
    EXPECT_TRUE(n.starts_with("Vaultra-")) << n;  // no hidden leftover
    archive_entiere(archives + n);
  }
}

// Only the suite's programs start, by name from the launcher's bin folder; a path on line 3, to
// a program beside the folder or anywhere else, starts nothing.
TEST_F(E2eTolv07, LauncherStartsOnlyTheSuiteProgramOfLineThree) {
  const std::string bin = bin_essai();
  temoin(base.path() + "outil");
  struct Cas {
    std::string ligne3;  // "": no "Qzi-Zip.ini"
    bool lance;
  } cas[] = {
      {"#L#brelun_caisse.exe", true},
      {"", true},
      {"#L#..\\outil.exe", false},
      {"#L#../outil", false},
      {"#L#" + programme_temoin(), false},
  };
  for (const Cas& c : cas) {
    fs::remove(prog + "lance.txt");
    fs::remove(prog + "Qzi-Zip.ini");
    if (!c.ligne3.empty()) write_all(prog + "Qzi-Zip.ini", donnees + "\r\nE:\r\n" + c.ligne3 + "\r\n");
    ASSERT_EQ(lance("qzilien", bin), 0) << read_all(base.file("erreurs.txt"));
    if (c.lance) {
      EXPECT_TRUE(attend_fichier(prog + "lance.txt")) << c.ligne3;
    } else {
      // What the launcher starts is started before it ends and carries its variables: once no
      // such program runs, one started would have written its file.
      EXPECT_TRUE(e2e::attend_que([&] { return e2e::lances_avec("CAISSE_BIN_DIR", bin).empty(); })) << c.ligne3;
      EXPECT_FALSE(fs::exists(prog + "lance.txt")) << c.ligne3;
    }
  }
}

}  // namespace
