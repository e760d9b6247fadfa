// The closure archiving: the name cleaned, the files left out, the archive and its report (a
// copy that fails, an archive that exists), the archives listed and the till started in one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "companions/formulaires/Module8_barre.h"
#include "companions/tolv05/Form1.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

// Checks the closure archiving, first through its name and command helpers, then through its
// window. The fixture fills a program folder and a data folder, fixes the clock and queues the
// answers of the message form. A click on Image2 then runs the archiving, and the tests compare
// the archive folder, the report and the messages noted on the way. The answers have to be queued
// before the click, since the message form opens while the click is being handled.
TEST(Tolv05Nom, IsCutAtTwentyCharactersThenCleaned) {
  struct Cas {
    const char *saisi, *nom;
  } cas[] = {
      {"clôture année 2013!", "cl_ture_ann_e_2013_"},
      {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
      {"fin-2013_z", "fin-2013_z"},
      {"ABC", "___"},
      {"", ""},
  };
  // Each accented letter, space or other sign gives one underscore, so "clôture année 2013!" keeps
  // its 19 characters; digits, "-" and "_" pass. Capitals are replaced too, and the 25 letters of
  // the second case stop at "t", the twentieth.
  for (const Cas& c : cas) EXPECT_EQ(archivage::verifie_nom(c.saisi), c.nom) << c.saisi;
}

// Without "Qzi-Zip.ini" the till's name comes back. With it, the last "#L#" line wins wherever it
// stands, "#l#" does not count, and the arguments stay: "second.exe -x".
TEST(Tolv05Nom, TheRestartCommandIsTheLastLTagElseTheTill) {
  testsupport::TempDir d;
  EXPECT_EQ(archivage::commande_relance(d.path()), "Brelun_Caisse");
  write_all(d.file("Qzi-Zip.ini"), "/donnees\r\nE:\r\n#L#premier.exe\r\n#l#minuscule\r\n#L#second.exe -x\r\nfin\r\n");
  EXPECT_EQ(archivage::commande_relance(d.path()), "second.exe -x");
}

class Tolv05 : public ::testing::Test {
 protected:
  testsupport::TempDir prog, donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;  // the message form's texts, in order
  // 4 for a question, when the third button shows, and 0 for a plain message.
  std::vector<int> modes;

  // Taken when the fixture is built, before a test can replace the copy function, so that TearDown
  // can put it back.
  archivage::Copie copie_normale = archivage::copie_fichier();

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = donnees.path();
    // The archive takes its name from this day when the box is left as it opens: "05-01-2014".
    dates::set_clock([] { return dates::DateTime{dates::Date{2014, 1, 5}, 9, 0, 0}; });
    // Of these nine files only notes.txt reaches the archive; the capitals of TOLV08.EXE and Z.PDF
    // check that the case of an extension does not matter.
    for (const char* f : {"tolv05.exe", "TOLV08.EXE", "bibliotheque.exe", "monKitGraf.dat", "Z.PDF", "a.zip", "b.rar",
                          "c.zzz", "notes.txt"})
      write_all(prog.file(f), std::string("contenu de ") + f);
    write_all(prog.file("wfichdir.wdo"), donnees.path() + "\r\n");
    write_all(donnees.file("w_cai020.wdo"), std::string(40, 'p'));
    // What programs that stopped left, as the backup finds it too: their locks and marks, the
    // journal's ring.
    for (const char* f : {"brelun_caisse.lock", "tolv07.lock", ".brelun_caisse.occupe"}) write_all(prog.file(f), "");
    // The data folder has its own leftovers, so the exclusions must hold for both folders.
    for (const char* f : {"W_PST00.lck", "W_PST01.lck", ".brelun_caisse.occupe", "W_ANTI28.WDO"})
      write_all(donnees.file(f), "verrou");
  }
  void TearDown() override {
    // A refused archiving leaves the window loaded, and the next test would find it still open
    // with its old text.
    if (f().loaded()) f().unload();
    archivage::copie_fichier() = copie_normale;
    dates::set_clock(nullptr);
  }
  static tolv05::Form1& f() { return ui::the<tolv05::Form1>(); }
  // The message form answers `reponses` in turn ("Valider" true), noting each text and mode.
  void repond(std::vector<bool> reponses) {
    // One response per answer, used in the order of the list; an archiving that goes through needs
    // one for the question and one for the closing message.
    for (bool oui : reponses)
      host->respond("mini_97", [this, oui](ui::Driver& d) {
        messages.push_back(d.caption("Label1"));
        modes.push_back(d.visible("btc", 3) ? 4 : 0);
        d.click("btc", oui ? 2 : 3);
      });
  }
  // An empty `nom` leaves the text the window put in the box itself.
  void archive(const std::string& nom, std::vector<bool> reponses) {
    f().show();
    if (!nom.empty()) f().Text1.set_text(nom);
    repond(std::move(reponses));
    ui::Driver(f()).click("Image2");
  }
  std::string dossier(const std::string& nom) const { return prog.path() + "zarch_" + nom + "/"; }
};

TEST_F(Tolv05, ArchivesTheProgramThenTheDataFolderWithoutTheExcludedFiles) {
  // The capitals come out as "c" and "a", whereas verifie_nom alone turns "ABC" into "___": the
  // text is lowered before it is cleaned.
  archive("Clôture Année 2013!", {true, true});
  EXPECT_EQ(f().Text1.text(), "cl_ture_ann_e_2013_");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Confirmez l'archivage du dossier ?");
  EXPECT_EQ(modes[0], 4);
  EXPECT_EQ(messages[1], "Archivage terminé, relancez votre logiciel.");
  EXPECT_EQ(modes[1], 0);
  EXPECT_FALSE(f().loaded());

  const std::string a = dossier("cl_ture_ann_e_2013_");
  std::vector<std::string> copies;
  for (const auto& e : fs::directory_iterator(a)) copies.push_back(e.path().filename().string());
  // A directory iterator gives its entries in no set order.
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, (std::vector<std::string>{"notes.txt", "w_cai020.wdo", "wfichdir.wdo"}));
  EXPECT_EQ(read_all(a + "notes.txt"), "contenu de notes.txt");
  // The copy is not the original, which holds the path of the live data folder: three empty lines
  // take its place.
  EXPECT_EQ(read_all(a + "wfichdir.wdo"), "\r\n\r\n\r\n");
  // The report follows the order of the copies, the program folder's files before the data
  // folder's.
  EXPECT_EQ(read_all(prog.file("rapport_cloture.txt")), "Ok > notes.txt\r\nOk > wfichdir.wdo\r\nOk > w_cai020.wdo\r\n");
  EXPECT_EQ(Module8::etat_barre().affiche, 100);
}

TEST_F(Tolv05, AFailedCopyIsReportedAndNamedInTheClosingMessage) {
  // Fails for one file and truly copies the others, to show that the archiving goes on after an
  // error; the report then gives the system's error number, 28 for a full disk on Linux.
  archivage::copie_fichier() = [](const std::string& de, const std::string& vers) {
    if (de.ends_with("notes.txt")) return std::make_error_code(std::errc::no_space_on_device);
    fs::copy_file(de, vers, fs::copy_options::overwrite_existing);
    return std::error_code();
  };
  archive("", {true, true});
  EXPECT_EQ(f().Text1.text(), "05-01-2014");
  const std::string rapport = read_all(prog.file("rapport_cloture.txt"));
  EXPECT_TRUE(txt::starts_with(rapport, "Probleme : notes.txt : 28 - ")) << rapport;
  EXPECT_NE(rapport.find("\r\nOk > w_cai020.wdo\r\n"), std::string::npos) << rapport;
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1],
            "Archivage terminé avec 1 fichier(s) non copié(s) (notes.txt) : voyez le fichier rapport_cloture.txt, "
            "puis relancez votre logiciel.");
  EXPECT_TRUE(fs::exists(dossier("05-01-2014") + "w_cai020.wdo"));
}

TEST_F(Tolv05, AReportThatCannotBeWrittenStopsTheArchivingAndKeepsTheWindow) {
  // A folder that bears the report's name makes opening it for writing fail, whatever rights the
  // tests run with.
  fs::create_directory(prog.file("rapport_cloture.txt"));
  archive("mai", {true, true});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(txt::starts_with(messages[1], "L'archivage n'a pas pu être fait : le rapport ")) << messages[1];
  EXPECT_TRUE(f().loaded());
  // The report is tried before the archive folder is created, so a refusal leaves nothing behind.
  EXPECT_FALSE(fs::exists(dossier("mai")));
}

TEST_F(Tolv05, NothingIsWrittenWithoutBothAnswers) {
  // No to the confirmation: nothing created.
  archive("mars", {false});
  EXPECT_TRUE(f().loaded());
  EXPECT_FALSE(fs::exists(dossier("mars")));
  EXPECT_FALSE(fs::exists(prog.file("rapport_cloture.txt")));

  // An archive of that name: a second question, no keeps it as it was.
  fs::create_directory(dossier("mars"));
  write_all(dossier("mars") + "notes.txt", "gelé");
  // Yes to the confirmation, then no to the question about the existing archive. With the refusal
  // above, that makes three messages, the last at index 2.
  repond({true, false});
  ui::Driver(f()).click("Image2");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2],
            "L'archive « mars » existe déjà : ses fichiers seront remplacés par ceux du dossier actuel. Voulez-vous "
            "continuer ?");
  EXPECT_EQ(modes[2], 4);
  EXPECT_EQ(read_all(dossier("mars") + "notes.txt"), "gelé");
  EXPECT_TRUE(f().loaded());

  // Yes: the files are replaced.
  repond({true, true, true});
  ui::Driver(f()).click("Image2");
  EXPECT_EQ(read_all(dossier("mars") + "notes.txt"), "contenu de notes.txt");
  EXPECT_FALSE(f().loaded());
}

TEST_F(Tolv05, ListsTheArchivesAndStartsTheLastCommandInTheOneDoubleClicked) {
  fs::create_directory(prog.file("old_zarch_2012"));
  fs::create_directory(prog.file("zarch_2013"));
  fs::create_directory(prog.file("autre"));
  // touch creates its file in the current folder, so the place and name of that file tell both
  // where the command ran and which of the two lines was chosen.
  write_all(prog.file("Qzi-Zip.ini"), "x\r\nE:\r\n#L#/usr/bin/touch premier\r\n#L#/usr/bin/touch second\r\n");
  f().show();
  EXPECT_EQ(f().g1.text_matrix(0, 0), "Dossiers Archivés");
  EXPECT_EQ(f().g1.text_matrix(1, 0), "2012");
  // Column 2 holds the full path the double click needs, while column 0 shows the name without
  // "old_zarch_" or "zarch_"; the folder "autre" is not listed.
  EXPECT_EQ(f().g1.text_matrix(1, 2), prog.path() + "old_zarch_2012");
  EXPECT_EQ(f().g1.text_matrix(2, 0), "2013");
  EXPECT_EQ(f().g1.text_matrix(3, 0), "");

  // The heading and a row without a folder do nothing.
  for (int ligne : {0, 3}) {
    f().g1.set_row(ligne);
    ui::Driver(f()).dbl_click("g1");
    EXPECT_TRUE(f().loaded()) << ligne;
  }
  f().g1.set_row(1);
  ui::Driver(f()).dbl_click("g1");
  EXPECT_FALSE(f().loaded());
  const std::string marque = prog.file("old_zarch_2012/second");
  // The command runs as a process of its own, so its file may come late: up to 250 times 20 ms,
  // five seconds.
  for (int i = 0; i < 250 && !fs::exists(marque); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(marque));
  EXPECT_FALSE(fs::exists(prog.file("old_zarch_2012/premier")));
}

}  // namespace
