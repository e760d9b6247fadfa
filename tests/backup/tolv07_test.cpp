// The backup tool's run under the headless host and a test clock: the request served, the folders
// worked out, the archive (read back before it is named, 0660 under the programs' mask), the log, the report, the
// thinning, the till's keys, the restart after a manual backup, the failures and the wait for a first tool.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "backup/tolv07/qzizipf1.h"
#include "backup/tolv07/sauvegarde_auto.h"
#include "backup/zip/clsZip.h"
#include "backup/zip/zip_dossiers.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "companions/formulaires/relance.h"
#include "platform/sys/modes_prives.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
namespace sa = sauvegarde_auto;
using testsupport::read_all;
using testsupport::write_all;

const std::string kTirets(80, '-');

class Tolv07 : public ::testing::Test {
 protected:
  testsupport::TempDir prog, lecteur_e, base;
  ui::HeadlessScope host;
  std::string donnees;   // the data folder, ending in "/"
  std::string archives;  // its archive folder on drive E:
  std::vector<std::string> lances;
  std::vector<std::pair<std::string, size_t>> confirmes;  // each failure shown, with the starts made before

  void SetUp() override {
    g = Globals{};
    donnees = base.path() + "donnees/";
    fs::create_directories(donnees);
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees;
    ASSERT_TRUE(Module1::ecrit_reglage_local("LECTEUR_E", lecteur_e.path()));
    archives = lecteur_e.path() + zip_dossiers::nom_dossier_archives(donnees) + "/";
    horloge(2023, 12, 15);
    sa::pause() = [](int) {};
    relance::demarreur() = [this](const std::string& programme, const std::string&) {
      lances.push_back(programme);
      return true;
    };
    host->respond("mini_97", [this](ui::Driver& d) {
      confirmes.emplace_back(d.caption("Label1"), lances.size());
      d.click("btc", 2);
    }, -1);
  }
  void TearDown() override {
    if (f().loaded()) f().unload();
    inter_logg::ferme_boite();
    dates::set_clock(nullptr);
    sa::apres_ecriture() = [](const std::string&) {};
  }
  static tolv07::qzizipf1& f() { return ui::the<tolv07::qzizipf1>(); }
  static void horloge(int annee, int mois, int jour) {
    dates::set_clock([=] { return dates::DateTime{{annee, mois, jour}, 14, 30, 5}; });
  }
  static std::string cle(const char* nom) { return txt::trim(inter_logg::lit_message(nom)); }
  // A file written and dated `secondes` from now, so that which request is newer is plain.
  static void ecrit(const std::string& chemin, const std::string& texte, int secondes = 0) {
    write_all(chemin, texte);
    fs::last_write_time(chemin, fs::file_time_type::clock::now() + std::chrono::seconds(secondes));
  }
  void quotidienne(const std::string& lignes) { ecrit(prog.file("Vaultra.ini"), lignes, 5); }
  std::string donnees_sans_barre() const { return donnees.substr(0, donnees.size() - 1); }
  // The strip shown, its run started: the strip stays loaded after it only when it must wait.
  void lance_strip() {
    f().show();
    host->advance(500);
  }
  std::vector<std::string> zips(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

TEST_F(Tolv07, FolderAndDriveOfTheRequest) {
  ASSERT_TRUE(Module1::ecrit_reglage_local("DOSSIER_SAUVEGARDES", ""));
  struct Cas {
    std::string lignes;
    const char* lecteur;
    const char* dossier_archives;
    std::string chemin;  // "" when not checked
  } cas[] = {
      {"#DIR#C:\\Caisse\\\r\n", "C:", "S_c_caisse_", ""},
      {"#DIR#/srv/caisse/donnees/\r\n", "", "S__srv_caisse_donnees_", "/srv/caisse/S__srv_caisse_donnees_/"},
      {"#UNI#F\r\n#DIR#/d/\r\n#UNI#E\r\n", "E:", "S__d_", lecteur_e.path() + "S__d_/"},
      {"#DIR#/d/\r\n#UNI#E:\r\n", "E:", "S__d_", ""},
      {"#DIR#C:\\Caisse\\\r\n#UNI#\r\n", "C:", "S_c_caisse_", ""},
      {"#DIR#/d/\r\n#UNI#\r\n", "", "S__d_", ""},
  };
  for (const Cas& c : cas) {
    write_all(prog.file("Vaultra.ini"), c.lignes);
    sa::lit_demande(sa::Demande::sortie, prog.path());
    EXPECT_EQ(g.zip_lecteur, c.lecteur) << c.lignes;
    EXPECT_EQ(g.zip_dossier_archives, c.dossier_archives) << c.lignes;
    if (!c.chemin.empty()) {
      EXPECT_EQ(g.zip_chemin_archives, c.chemin) << c.lignes;
    }
  }
}

TEST_F(Tolv07, TheNewerRequestIsServed) {
  EXPECT_EQ(sa::demande_servie(prog.path()), sa::Demande::aucune);
  ecrit(prog.file("Qzi-Zip.ini"), "x\r\n");
  EXPECT_EQ(sa::demande_servie(prog.path()), sa::Demande::caisse);
  ecrit(prog.file("Vaultra.ini"), "#DIR#x\r\n", -5);
  EXPECT_EQ(sa::demande_servie(prog.path()), sa::Demande::caisse);
  ecrit(prog.file("Vaultra.ini"), "#DIR#x\r\n", 5);
  EXPECT_EQ(sa::demande_servie(prog.path()), sa::Demande::sortie);
}

// The daily run, served although a stale "SAVAUT55" says "AUTO" and an older "Qzi-Zip.ini" is there.
TEST_F(Tolv07, DailyRunArchivesLogsReportsAndThins) {
  write_all(donnees + "W_A.WDO", "0123456789");
  write_all(donnees + "w_b.wdo", "");
  write_all(donnees + "notes.txt", "notes");
  fs::create_directories(donnees + "sous.wdo");
  write_all(donnees + "sous.wdo/c.wdo", "c");
  ecrit(prog.file("Qzi-Zip.ini"), donnees_sans_barre() + "\r\nE:\r\n#L#brelun_caisse.exe\r\n");
  quotidienne("#DIR#" + donnees + "\r\n#UNI#E\r\n");
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", "AUTO"));
  fs::create_directories(archives);
  for (const char* n : {"Vaultra-2309011200.zip", "Vaultra-2309151200.zip", "Vaultra-2311301200.zip",
                        "QziSav-1704251837.zip", "QziSav-1704261200.zip", "copie.zip",
                        ".Vaultra-2312011200.zip.encours", "..Vaultra-2312011200.zip.encours.99-1.part"})
    write_all(archives + n, "ancienne");

  const mode_t avant_masque = ::umask(sys::masque_creation);
  lance_strip();
  ASSERT_TRUE(f().execute());
  ::umask(avant_masque);
  EXPECT_TRUE(f().bilan().reussi) << f().bilan().raison;
  EXPECT_EQ(f().qzibbl.caption(), "Enregistrement");
  EXPECT_EQ(f().qzibbf.left(), 360);  // the bar keeps its place on the strip
  EXPECT_EQ(f().qzibbf.top(), 720);
  EXPECT_EQ(cle("SAVAUT55"), "AUTO");  // cleared at the end, after the pause
  host->advance(500);
  EXPECT_FALSE(f().loaded());
  EXPECT_EQ(inter_logg::lit_message("SAVAUT55"), std::string(40, ' '));
  EXPECT_TRUE(lances.empty());

  const std::string archive = archives + "Vaultra-2312151430.zip";
  EXPECT_EQ(zips(archives), (std::vector<std::string>{"QziSav-1704251837.zip", "QziSav-1704261200.zip",
                                                       "Vaultra-2309011200.zip", "Vaultra-2311301200.zip",
                                                       "Vaultra-2312151430.zip", "copie.zip"}));
  struct stat st{};
  ASSERT_EQ(::stat(archive.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u) << "the shop's group restores it, no one else";
  clsZip lu;
  ASSERT_TRUE(lu.ZipOpen(archive));
  ASSERT_EQ(lu.inFileCount(), 1);
  EXPECT_EQ(lu.inFileName(1), "W_A.WDO");  // the file's own name; the log lowers it
  EXPECT_EQ(lu.ZipComment(), "Sauvegarde " + donnees_sans_barre() + " du 15-12-2023 - 14:30:05");
  testsupport::TempDir sortie;
  ASSERT_TRUE(lu.ExtractAllFiles(sortie.path()));
  EXPECT_EQ(read_all(sortie.file("W_A.WDO")), "0123456789");
  lu.ZipClose();

  const std::string debut = "Début de sauvegarde 15-12-2023 - 14:30:05";
  const std::string fin = "Fin de sauvegarde 15-12-2023 - 14:30:05";
  EXPECT_EQ(read_all(prog.file("Vaultra.txt")),
            kTirets + "\r\n" + debut + "\r\n" + kTirets + "\r\nOK  > w_a.wdo\r\nNon - w_b.wdo\r\n" + kTirets +
                "\r\n1 fichiers sauvegardés\r\n1 fichiers ignorés\r\n" + fin + "\r\n" + kTirets + "\r\n");
  EXPECT_EQ(read_all(prog.file("dernqzip.txt")), archives.substr(0, archives.size() - 1) + "\r\n" + archive + "\r\n");
}

// The journal's write-ahead ring stays out of the files saved: the pair saved holds its tickets.
TEST_F(Tolv07, TheJournalsRingIsNotSaved) {
  for (const char* nom : {"W_CAI028.WDO", "W_ANTI28.WDO", "w_anti28.wdo.bak", "notes.txt"}) write_all(donnees + nom, "x");
  EXPECT_EQ(sa::fichiers(donnees), (std::vector<std::string>{"w_anti28.wdo.bak", "W_CAI028.WDO"}));
}

TEST_F(Tolv07, ThinningKeepsTwoMonthsAndTheFirstOfEachEarlierOne) {
  const std::vector<std::string> noms = {
      "copie.zip",          "QziSav-1704251837.zip", "QziSav-1704261200.zip", "Vaultra-2401021200.zip",
      "Vaultra-2401151200.zip", "Vaultra-2312011200.zip", "Vaultra-2312301200.zip", "Vaultra-2309301200.zip",
      "VAULTRA-2309151200.ZIP", "Vaultra-2309011200.zip", "Vaultra-23090112.zip", "Vaultra-2308xx1200.zip",
  };
  EXPECT_EQ(sa::a_eclaircir(noms, {2024, 1, 20}),
            (std::vector<std::string>{"VAULTRA-2309151200.ZIP", "Vaultra-2309301200.zip"}));
  // The month before January is December of the year before.
  EXPECT_EQ(sa::a_eclaircir({"Vaultra-2312011200.zip", "Vaultra-2312021200.zip"}, {2024, 1, 1}),
            std::vector<std::string>{});
}

// A write that fails leaves no archive and changes nothing of what a good run writes; the close
// icon then ends the tool without the mailbox.
TEST_F(Tolv07, WriteFailureKeepsEverythingAsItWas) {
  struct Cas {
    const char* nom;
    std::string unite;
    bool limite;  // a medium that fills: a file-size limit
  } cas[] = {{"lettre sans lecteur", "F", false}, {"support plein", "E", true}};
  std::mt19937 hasard(7);
  std::string bruit(300000, '\0');
  for (char& c : bruit) c = static_cast<char>(hasard());
  write_all(donnees + "w_gros.wdo", bruit);
  fs::create_directories(archives);
  for (const Cas& c : cas) {
    write_all(archives + "Vaultra-2309011200.zip", "a");
    write_all(archives + "Vaultra-2309151200.zip", "b");
    write_all(prog.file("dernqzip.txt"), "avant\r\n");
    quotidienne("#DIR#" + donnees + "\r\n#UNI#" + c.unite + "\r\n");
    ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", "AUTO"));
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    if (c.limite) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit petite{100000, avant.rlim_max};
      setrlimit(RLIMIT_FSIZE, &petite);
    }
    lance_strip();
    if (c.limite) setrlimit(RLIMIT_FSIZE, &avant);
    ASSERT_TRUE(f().execute()) << c.nom;
    EXPECT_FALSE(f().bilan().reussi) << c.nom;
    EXPECT_EQ(f().Label5.caption(), "Clé pleine ou absente !") << c.nom;
    EXPECT_TRUE(f().Image1[1].visible()) << c.nom;
    EXPECT_EQ(f().qzibbl.caption(), "Merci de patienter") << c.nom;
    EXPECT_EQ(zips(archives), (std::vector<std::string>{"Vaultra-2309011200.zip", "Vaultra-2309151200.zip"})) << c.nom;
    EXPECT_EQ(read_all(prog.file("dernqzip.txt")), "avant\r\n#ECHEC#15-12-2023 14:30\r\n") << c.nom;
    EXPECT_EQ(read_all(prog.file("Vaultra.txt")).find("fichiers sauvegardés"), std::string::npos) << c.nom;
    host->advance(60000);
    ASSERT_TRUE(f().loaded()) << c.nom;  // stays until closed
    ui::Driver(f()).click("Image2");
    EXPECT_FALSE(f().loaded()) << c.nom;
    EXPECT_EQ(cle("SAVAUT55"), "AUTO") << c.nom;
  }
}

// An archive that does not read back whole is removed and the run fails; a till's request is
// told at once.
TEST_F(Tolv07, AnArchiveThatDoesNotReadBackIsRemoved) {
  write_all(donnees + "w_a.wdo", std::string(5000, 'a') + "fin");
  ecrit(prog.file("Qzi-Zip.ini"), donnees + "\r\nE:\r\n#L#brelun_caisse.exe\r\n");
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT56", "AUTO"));
  sa::apres_ecriture() = [](const std::string& temporaire) {
    std::string octets = read_all(temporaire);
    octets[40] = static_cast<char>(octets[40] ^ 0x55);  // inside the compressed data
    write_all(temporaire, octets);
  };
  const sa::Bilan b = sa::execute(prog.path(), {});
  EXPECT_FALSE(b.reussi);
  EXPECT_TRUE(b.ecriture);
  EXPECT_EQ(zips(archives), std::vector<std::string>{});
  EXPECT_EQ(read_all(prog.file("dernqzip.txt")), "#ECHEC#15-12-2023 14:30\r\n");  // no good archive before
  EXPECT_EQ(cle("SAVAUT56"), "ECHEC");
}

// A request that cannot be served: no archive, the reason in the log and on the strip, the
// failure mark under a till's waiting key; the tool ends after a while.
TEST_F(Tolv07, RequestsThatCannotBeServed) {
  struct Cas {
    const char* vaultra;  // nullptr: none
    std::string qzi;      // "": none
    bool cle56;           // "SAVAUT56" waits ("AUTO")
    const char* court;
    const char* debut_raison;
    const char* marque;  // "SAVAUT56" afterwards
  } cas[] = {
      {nullptr, "", true, "Aucune demande de sauvegarde", "Aucune demande de sauvegarde", "ECHEC"},
      {"#UNI#E\r\n", "", true, "Dossier à sauvegarder non indiqué", "La demande Vaultra.ini n'indique", "AUTO"},
      {nullptr, base.path() + "absent\r\nE:\r\n", true, "Dossier à sauvegarder introuvable",
       "Le dossier à sauvegarder « ", "ECHEC"},
      {nullptr, donnees + "\r\nE:\r\n", true, "Aucun fichier à sauvegarder", "Aucun fichier à sauvegarder (*.w*)",
       "ECHEC"},
  };
  write_all(donnees + "notes.txt", "pas une donnée");
  for (const Cas& c : cas) {
    fs::remove(prog.file("Vaultra.ini"));
    fs::remove(prog.file("Qzi-Zip.ini"));
    if (c.vaultra) quotidienne(c.vaultra);
    if (!c.qzi.empty()) ecrit(prog.file("Qzi-Zip.ini"), c.qzi);
    ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT56", c.cle56 ? "AUTO" : ""));
    lance_strip();
    ASSERT_TRUE(f().execute());
    EXPECT_EQ(f().Label5.caption(), c.court);
    EXPECT_EQ(f().bilan().raison.rfind(c.debut_raison, 0), 0u) << f().bilan().raison;
    const std::string journal = read_all(prog.file("Vaultra.txt"));
    EXPECT_NE(journal.find(f().bilan().raison), std::string::npos) << journal;
    EXPECT_EQ(cle("SAVAUT56"), c.marque) << c.court;
    EXPECT_FALSE(fs::exists(archives)) << c.court;
    host->advance(tolv07::qzizipf1::kAttenteFinEchecMs);
    EXPECT_FALSE(f().loaded()) << c.court;
  }
}

// The till's request after a closure (its lock held, "SAVAUT56" waiting) and the manual backup
// (the till has ended): the archive, the key at once, the till started again only in the second.
TEST_F(Tolv07, TillRequestsMarkTheirKeyAndRestartOnlyAnEndedTill) {
  write_all(donnees + "w_a.wdo", "a");
  ecrit(prog.file("Qzi-Zip.ini"), donnees_sans_barre() + "\r\n\r\n#L#brelun_caisse.exe\r\n");
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT56", "AUTO"));
  const int verrou = ::open(prog.file("brelun_caisse.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(verrou, LOCK_EX | LOCK_NB), 0);
  lance_strip();
  EXPECT_TRUE(f().bilan().reussi) << f().bilan().raison;
  EXPECT_EQ(inter_logg::lit_message("SAVAUT56"), std::string(40, ' '));  // at once, before the end
  EXPECT_TRUE(lances.empty());
  // Empty line 2: the default backup folder, the daily run's archive folder name.
  const std::string defaut = base.path() + zip_dossiers::nom_dossier_archives(donnees) + "/";
  EXPECT_EQ(zips(defaut), std::vector<std::string>{"QziSav-2312151430.zip"});
  host->advance(500);
  EXPECT_FALSE(f().loaded());
  EXPECT_EQ(cle("SAVAUT55"), "");

  // A request waited for by a program that is not the till (the settings program before an
  // import): the till is not started behind it.
  ::close(verrou);
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", "AUTO"));
  EXPECT_TRUE(sa::execute(prog.path(), {}).reussi);
  EXPECT_TRUE(lances.empty());
  EXPECT_EQ(cle("SAVAUT55"), "");

  // The manual backup: no key, the till gone; started again after a failed run too.
  for (const bool echoue : {false, true}) {
    lances.clear();
    const std::string dossier = echoue ? base.path() + "absent" : donnees_sans_barre();
    ecrit(prog.file("Qzi-Zip.ini"), dossier + "\r\n\r\n#L#brelun_caisse.exe\r\n");
    const sa::Bilan b = sa::execute(prog.path(), {});
    EXPECT_EQ(b.reussi, !echoue);
    EXPECT_EQ(lances, std::vector<std::string>{"Brelun_Caisse"}) << echoue;
  }
  // Line 3 that names no program of the suite starts nothing.
  lances.clear();
  ecrit(prog.file("Qzi-Zip.ini"), donnees_sans_barre() + "\r\n\r\n#L#..\\outil.exe\r\n");
  EXPECT_TRUE(sa::execute(prog.path(), {}).reussi);
  EXPECT_TRUE(lances.empty());
}

// The manual backup on a full or missing drive: the failure in front, the till started only once
// it is acknowledged, the tool then ended; the exit dialog's report says the backup failed.
TEST_F(Tolv07, AFailedManualBackupIsAcknowledgedBeforeTheTillStarts) {
  write_all(donnees + "w_a.wdo", "a");
  write_all(prog.file("dernqzip.txt"), "/e/S_x\r\n/e/S_x/QziSav-2312141200.zip\r\n");
  ecrit(prog.file("Qzi-Zip.ini"), donnees_sans_barre() + "\r\nF\r\n#L#brelun_caisse.exe\r\n");
  lance_strip();
  ASSERT_TRUE(f().execute());
  EXPECT_TRUE(f().bilan().ecriture);
  ASSERT_EQ(confirmes.size(), 1u);
  EXPECT_TRUE(confirmes[0].first.starts_with("Clé pleine ou absente !")) << confirmes[0].first;
  EXPECT_EQ(confirmes[0].second, 0u);  // nothing started before the acknowledgement
  EXPECT_EQ(lances, std::vector<std::string>{"Brelun_Caisse"});
  host->advance(500);
  EXPECT_FALSE(f().loaded());
  EXPECT_EQ(read_all(prog.file("dernqzip.txt")),
            "/e/S_x\r\n/e/S_x/QziSav-2312141200.zip\r\n#ECHEC#15-12-2023 14:30\r\n");
}

TEST_F(Tolv07, ASecondToolWaitsForTheFirst) {
  write_all(donnees + "w_a.wdo", "a");
  quotidienne("#DIR#" + donnees + "\r\n#UNI#E\r\n");
  write_all(prog.file("Vaultra.txt"), "journal du premier");
  const int verrou = ::open(prog.file("tolv07.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(verrou, LOCK_EX | LOCK_NB), 0);
  int attentes = 0;
  sa::pause() = [&](int ms) { attentes += ms; };
  sa::Bilan b = sa::execute(prog.path(), {}, {.attente_instance_ms = 2000});
  EXPECT_FALSE(b.reussi);
  EXPECT_EQ(b.raison, "Une autre sauvegarde est toujours en cours après 0 minutes : celle-ci est abandonnée.");
  EXPECT_EQ(attentes, 2000);
  EXPECT_EQ(read_all(prog.file("Vaultra.txt")), "journal du premier");

  // A till's request that gives up marks its own key, never the one the running run answers.
  write_all(prog.file("tolv07.cles"), "SAVAUT56\r\n");
  ecrit(prog.file("Qzi-Zip.ini"), donnees_sans_barre() + "\r\n\r\n#L#brelun_caisse.exe\r\n", 10);
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT56", "AUTO"));
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", "AUTO"));
  b = sa::execute(prog.path(), {}, {.attente_instance_ms = 2000});
  EXPECT_FALSE(b.reussi);
  EXPECT_EQ(cle("SAVAUT56"), "AUTO");
  EXPECT_EQ(cle("SAVAUT55"), "ECHEC");
  EXPECT_TRUE(lances.empty());
  fs::remove(prog.file("Qzi-Zip.ini"));

  // The first ends during the wait: the second runs.
  attentes = 0;
  sa::pause() = [&](int ms) {
    if ((attentes += ms) == 500) ::close(verrou);
  };
  b = sa::execute(prog.path(), {}, {.attente_instance_ms = 2000});
  EXPECT_TRUE(b.reussi) << b.raison;
  EXPECT_TRUE(fs::exists(archives + "Vaultra-2312151430.zip"));
}

}  // namespace
