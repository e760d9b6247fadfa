// The till moved as files: the copy to a medium (program files and executables left, the system
// disk and an unwritable medium refused), the restore (typed "OUI", refused keys replacing
// nothing, "resulta.txt"), and the import of a compatible folder's data files.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/posts/fin_programme.h"
#include "settings/imports/quarn8.h"
#include "settings/imports/transfert_caisse.h"
#include "tests/settings/fixture.h"

namespace {

namespace fs = std::filesystem;

// A folder on another disk than the program folder, as a USB key is.
class CleUsb {
 public:
  // mkdtemp writes the final name over the X's, hence a modifiable array. If it fails, chemin_
  // stays empty and SetUp skips the test.
  CleUsb() {
    char modele[] = "/dev/shm/caisse-cle-XXXXXX";
    if (mkdtemp(modele)) chemin_ = modele;
  }
  // The error_code overload reports a failed removal without throwing, which matters in a
  // destructor. Links found in the folder are removed themselves and their targets are left alone,
  // which the test with links on the medium relies on.
  ~CleUsb() {
    std::error_code ec;
    if (!chemin_.empty()) fs::remove_all(chemin_, ec);
  }
  const std::string& chemin() const { return chemin_; }
  std::string fichier(const std::string& f) const { return (fs::path(chemin_) / f).string(); }

 private:
  std::string chemin_;
};

class Transfert : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    // A medium on the program's own disk is refused by the copy, so without a second disk these
    // tests would have nothing to show. GTEST_SKIP leaves SetUp at once and the test body is not
    // run, but TearDown is, with the screen not loaded.
    if (cle.chemin().empty() || transfert_caisse::disque_programme(cle.chemin())) GTEST_SKIP() << "pas d'autre disque";
    testsupport::write_all(prog.file("photo.jpg"), "jpeg");
    // This file and "outil" are the ones the copy must leave behind: one has ".exe" inside its
    // name, the other has no extension and is known by its first bytes.
    testsupport::write_all(prog.file("tolv03.exe.bak"), "ancien programme");
    // The literal is cut in two because E is a hexadecimal digit: "\x7fELF" would be read as the
    // escape 7FE followed by "LF".
    testsupport::write_all(prog.file("outil"), "\x7f" "ELF binaire");
    testsupport::write_all(donnees.file("w_essai.wdo"), std::string(256, 'x'));
    // Stands for the user at the text viewer: it notes which file was shown in `montres`, then
    // closes the viewer.
    host->respond("editxt", [this](ui::Driver& d) {
      montres.push_back("editxt:" + g.titre_dialogue);
      d.form().unload();
    }, -1);
    q.load_form();
  }
  void TearDown() override {
    if (q.loaded()) q.unload();
    // The end request outlives the screen, so it is cleared here for the next test, which may
    // check that none was made.
    fin_programme::reinitialise();
    Quarnet::TearDown();
  }
  // Adds the path as a new last drive and selects it. The choice holds for later copies and
  // restores until another call.
  void choisit(const std::string& racine) {
    q.Drive1.add_item(racine);
    q.Drive1.set_list_index(q.Drive1.list_count() - 1);
  }
  std::vector<std::string> resultats() const {
    std::vector<std::string> v;
    for (int i = 0; i < q.List1.list_count(); ++i) v.push_back(q.List1.list(i));
    return v;
  }

  // Built anew for each test and destroyed after TearDown, so the folder outlives the screen that
  // uses it.
  CleUsb cle;
  quarn8& q = ui::the<quarn8>();
};

TEST_F(Transfert, TheCopyTakesTheTillFilesAndRefusesTheSystemDiskAndAnUnwritableMedium) {
  // Two refused media: the program folder itself, which counts as the system disk, and a path that
  // does not exist on the key, where writing fails.
  for (const auto& [racine, message] : {std::pair{prog.path(), std::string("Transfert impossible sur le disque C:")},
                                        std::pair{cle.fichier("absente"), std::string("Impossible d'écrire sur la clé  !")}}) {
    messages.clear();
    choisit(racine);
    reponses = {""};
    q.copie_sur_cle();
    EXPECT_EQ(messages.back(), message);
    EXPECT_FALSE(fin_programme::demande());
  }
  EXPECT_FALSE(fs::exists(prog.file("transcaisse")));

  choisit(cle.chemin());
  // The second pass copies over the folder left by the first, so files already on the key must be
  // replaced without an error.
  for (int fois = 0; fois < 2; ++fois) {
    messages.clear();
    fin_programme::reinitialise();
    reponses = {""};
    q.copie_sur_cle();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Confirmez la copie de la caisse sur la clé usb ?");
    EXPECT_EQ(messages[1], "Transfert terminé : 0 erreur(s), relancez votre logiciel.");
    EXPECT_TRUE(fin_programme::demande());
  }
  EXPECT_EQ(testsupport::read_all(cle.fichier("transcaisse/photo.jpg")), "jpeg");
  EXPECT_TRUE(fs::exists(cle.fichier("transcaisse/wfichdir.wdo")));
  EXPECT_TRUE(fs::exists(cle.fichier("transcaisse/donnees/w_essai.wdo")));
  EXPECT_FALSE(fs::exists(cle.fichier("transcaisse/tolv03.exe.bak")));
  EXPECT_FALSE(fs::exists(cle.fichier("transcaisse/outil")));
  EXPECT_FALSE(fs::exists(cle.fichier("test.txt")));
  const std::vector<std::string> r = resultats();
  // The name is padded to 30 columns before the result: "photo.jpg" has 9 characters, hence 21
  // blanks.
  EXPECT_NE(std::find(r.begin(), r.end(), "photo.jpg" + std::string(21, ' ') + " - OK"), r.end());
}

TEST_F(Transfert, TheRestoreReplacesOnlyWhenTheWholeKeyIsSound) {
  choisit(cle.chemin());
  // No folder, then an empty one.
  for (const char* attendu : {"Le dossier transcaisse est absent de la clé", "Le dossier transcaisse de la clé est vide"}) {
    messages.clear();
    reponses = {"OUI"};
    q.restaure_de_cle();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(txt::starts_with(messages[1], attendu)) << messages[1];
    // Prepares the second round, which must find the folder present but empty. After that round
    // the call changes nothing.
    fs::create_directories(cle.fichier("transcaisse"));
  }
  fs::create_directories(cle.fichier("transcaisse/donnees"));
  testsupport::write_all(cle.fichier("transcaisse/photo.jpg"), "jpeg de la cle");
  testsupport::write_all(cle.fichier("transcaisse/donnees/w_essai.wdo"), "cle");
  // The upper-case extension checks that a program file is recognised whatever the case of its
  // name. One such file is enough to refuse the photo and the data file beside it.
  testsupport::write_all(cle.fichier("transcaisse/setup.EXE"), "programme");
  // Left at "NON": nothing; a program file on the key: refused whole.
  for (const std::string reponse : {"NON", "OUI"}) {
    messages.clear();
    reponses = {reponse};
    q.restaure_de_cle();
    EXPECT_EQ(testsupport::read_all(prog.file("photo.jpg")), "jpeg");
    EXPECT_FALSE(fin_programme::demande());
  }
  EXPECT_EQ(messages.back(), "« setup.EXE » de la clé n'est pas un fichier de la caisse : rien n'a été restauré.");

  fs::remove(cle.fichier("transcaisse/setup.EXE"));
  // A file that cannot be staged: nothing replaced.
  testsupport::write_all(prog.file(".transfert_en_cours"), "occupe");
  // With a plain file holding the name used for staging, the first copy fails before any
  // replacement. Both folders must then keep their old contents, and the data folder no staging
  // leftover.
  messages.clear();
  reponses = {"OUI"};
  q.restaure_de_cle();
  EXPECT_TRUE(txt::starts_with(messages.back(), "Le fichier photo.jpg n'a pas pu être copié")) << messages.back();
  EXPECT_EQ(testsupport::read_all(prog.file("photo.jpg")), "jpeg");
  EXPECT_EQ(testsupport::read_all(donnees.file("w_essai.wdo")), std::string(256, 'x'));
  EXPECT_FALSE(fs::exists(donnees.file(".transfert_en_cours")));
  fs::remove(prog.file(".transfert_en_cours"));
  fs::permissions(cle.chemin(), fs::perms::owner_read | fs::perms::owner_exec);  // a read-only key is enough
  messages.clear();
  reponses = {"OUI", ""};
  q.restaure_de_cle();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Restauration terminé : 0 erreur(s), relancez votre logiciel.");
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_EQ(testsupport::read_all(prog.file("photo.jpg")), "jpeg de la cle");
  EXPECT_EQ(testsupport::read_all(donnees.file("w_essai.wdo")), "cle");
  // `montres` is not emptied during the test, so a single entry also shows that the refused
  // restores before this one opened no report.
  EXPECT_EQ(montres, std::vector<std::string>{"editxt:" + prog.file("resulta.txt")});
  const std::string ok = std::string(" - OK") + "\r\n\r\n";
  // The report lists the program folder's file before the data file, each name padded to 30
  // columns and each entry followed by an empty line.
  EXPECT_EQ(testsupport::read_all(prog.file("resulta.txt")),
            "photo.jpg" + std::string(21, ' ') + ok + "w_essai.wdo" + std::string(19, ' ') + ok);
  // Write permission is given back so that the destructor of `cle` can delete the folder's
  // contents.
  fs::permissions(cle.chemin(), fs::perms::owner_all);
}

TEST_F(Transfert, AFolderImportTakesTheDataFilesOfACompatibleFolderOnly) {
  testsupport::TempDir autre;
  // This marker file is what makes a folder compatible. The names here mix cases on purpose, since
  // the file system tells them apart and the import must not.
  testsupport::write_all(autre.file("W_KQ4123.WDO"), "marqueur de l'autre");
  testsupport::write_all(autre.file("W_CAIAR4.WDO"), std::string(512, 'a'));
  testsupport::write_all(autre.file("W_Essai.WDO"), "importe");
  testsupport::write_all(autre.file("notes.txt"), "notes");
  // The folder's own marker must survive the import: neither its contents nor the case of its name
  // may change, and no lower-case twin may appear.
  testsupport::write_all(donnees.file("W_Kq4123.WDO"), "le mien");

  // The data folder in use, then a folder without the marker: not compatible.
  for (const std::string& dossier : {donnees.path(), sorties.path()}) {
    messages.clear();
    q.Dir1.set_path(dossier);
    q.verifie_dossier();
    EXPECT_FALSE(q.dossier_compatible());
    EXPECT_EQ(q.Label11.caption(), "Vous ne pouvez pas importer à partir de cette caisse, ou le repertoire de destination "
                                   "est identique au repertoire de provenance");
    q.importe_dossier();
    // A single message means that the refusal came before any question was asked.
    EXPECT_EQ(messages, std::vector<std::string>{"Importation impossible !"});
  }
  q.Dir1.set_path(autre.path());
  q.verifie_dossier();
  EXPECT_TRUE(q.dossier_compatible());

  // A record file that is not a whole number of records: nothing replaced.
  testsupport::write_all(autre.file("W_CAIUR44.WDO"), "");
  // 300 bytes do not make a whole number of records, and this one file blocks the whole import.
  // The empty W_CAIUR44.WDO stays in the folder for the successful import below and does not
  // prevent it.
  testsupport::write_all(autre.file("w_caur44.wdo"), std::string(300, 'b'));
  messages.clear();
  reponses = {"OUI"};
  q.importe_dossier();
  EXPECT_TRUE(txt::starts_with(messages.back(), "Le fichier w_caur44.wdo du dossier choisi est endommagé")) << messages.back();
  EXPECT_EQ(testsupport::read_all(donnees.file("w_essai.wdo")), std::string(256, 'x'));

  fs::remove(autre.file("w_caur44.wdo"));
  messages.clear();
  reponses = {"OUI", ""};
  q.importe_dossier();
  EXPECT_EQ(messages.back(), "Transfert terminé, relancer le logiciel !");
  EXPECT_TRUE(fin_programme::demande());
  // Imported files take lower-case names: W_Essai.WDO replaces the existing w_essai.wdo and no
  // second file differing by case is left beside it.
  EXPECT_EQ(testsupport::read_all(donnees.file("w_essai.wdo")), "importe");
  EXPECT_FALSE(fs::exists(donnees.file("W_Essai.WDO")));
  EXPECT_EQ(testsupport::read_all(donnees.file("w_caiar4.wdo")), std::string(512, 'a'));
  EXPECT_EQ(testsupport::read_all(donnees.file("W_Kq4123.WDO")), "le mien");
  EXPECT_FALSE(fs::exists(donnees.file("w_kq4123.wdo")));
  EXPECT_FALSE(fs::exists(donnees.file("notes.txt")));
}

TEST_F(Transfert, ASwapFailingHalfWayLeavesTheFoldersAsTheyWere) {
  // The journal pair of the data folder, and a folder where a later file must go: its swap fails
  // after the pair's.
  testsupport::write_all(donnees.file("W_CAI028.WDO"), "ancien journal");
  testsupport::write_all(donnees.file("W_CSIS28.WDO"), "ancien complement");
  // A file cannot be renamed over a folder, and the entry inside keeps this one from being empty.
  // The failure therefore comes at w_zz.wdo, once the journal pair has been swapped.
  fs::create_directories(donnees.file("w_zz.wdo/dedans"));
  testsupport::TempDir autre;
  testsupport::write_all(autre.file("W_KQ4123.WDO"), "marqueur");
  fs::create_directories(cle.fichier("transcaisse/donnees"));
  // The same three files go into the folder to import and into the key, so that both actions meet
  // the same failure.
  for (const std::string& d : {autre.path(), cle.fichier("transcaisse/donnees")}) {
    testsupport::write_all(d + "/W_CAI028.WDO", "nouveau journal");
    testsupport::write_all(d + "/W_CSIS28.WDO", "nouveau complement");
    testsupport::write_all(d + "/w_zz.wdo", "nouveau");
  }
  choisit(cle.chemin());
  q.Dir1.set_path(autre.path());
  q.verifie_dossier();
  ASSERT_TRUE(q.dossier_compatible());
  // Restore and folder import go through the same checks. The second starts from what the first
  // left, so an incomplete return to the old state would show again there.
  for (void (quarn8::*action)() : {&quarn8::restaure_de_cle, &quarn8::importe_dossier}) {
    messages.clear();
    reponses = {"OUI", ""};
    (q.*action)();
    EXPECT_TRUE(txt::starts_with(messages.back(), "Le fichier w_zz.wdo n'a pas pu être remplacé")) << messages.back();
    EXPECT_FALSE(fin_programme::demande());
    // The old files must come back under their former upper-case names, and the lower-case names
    // of the new ones must be gone.
    EXPECT_EQ(testsupport::read_all(donnees.file("W_CAI028.WDO")), "ancien journal");
    EXPECT_EQ(testsupport::read_all(donnees.file("W_CSIS28.WDO")), "ancien complement");
    EXPECT_FALSE(fs::exists(donnees.file("w_cai028.wdo")));
    EXPECT_TRUE(fs::exists(donnees.file("w_zz.wdo/dedans")));
    EXPECT_FALSE(fs::exists(donnees.file(".transfert_en_cours")));
  }
}

TEST_F(Transfert, ARestoreIntoOneFolderTakesTheDataPartOfANameFoundTwice) {
  // With data and program in one folder, both w_essai.wdo files of the key aim at the same
  // destination. The copy under "donnees" must win over the one at the root.
  g.chemin_donnees = prog.path();
  fs::create_directories(cle.fichier("transcaisse/donnees"));
  testsupport::write_all(cle.fichier("transcaisse/w_essai.wdo"), "racine");
  testsupport::write_all(cle.fichier("transcaisse/donnees/w_essai.wdo"), "donnees");
  testsupport::write_all(prog.file("w_essai.wdo"), "ancien");
  choisit(cle.chemin());
  reponses = {"OUI", ""};
  q.restaure_de_cle();
  EXPECT_EQ(messages.back(), "Restauration terminé : 0 erreur(s), relancez votre logiciel.");
  EXPECT_EQ(testsupport::read_all(prog.file("w_essai.wdo")), "donnees");
}

TEST_F(Transfert, TheCopyWritesNothingThroughALinkOnTheMedium) {
  testsupport::TempDir ailleurs;
  testsupport::write_all(ailleurs.file("photo.jpg"), "a moi");
  fs::create_directories(cle.fichier("transcaisse"));
  // A copy that opened this name for writing would follow the link and overwrite the file outside
  // the medium. The link has to be replaced by a real file, so the outside keeps "a moi" and the
  // key reads "jpeg".
  fs::create_symlink(ailleurs.file("photo.jpg"), cle.fichier("transcaisse/photo.jpg"));
  choisit(cle.chemin());
  reponses = {""};
  q.copie_sur_cle();
  EXPECT_EQ(testsupport::read_all(ailleurs.file("photo.jpg")), "a moi");
  EXPECT_EQ(testsupport::read_all(cle.fichier("transcaisse/photo.jpg")), "jpeg");

  // The folder itself a link elsewhere: refused.
  fs::remove_all(cle.fichier("transcaisse"));
  fs::create_directory_symlink(ailleurs.path(), cle.fichier("transcaisse"));
  // The first copy succeeded and asked for the program's end; without this reset the last check
  // would see that earlier request.
  fin_programme::reinitialise();
  messages.clear();
  reponses = {""};
  q.copie_sur_cle();
  EXPECT_EQ(messages.back(), "Le dossier transcaisse de la clé n'est pas un dossier : rien n'a été copié.");
  EXPECT_FALSE(fs::exists(ailleurs.file("wfichdir.wdo")));
  EXPECT_FALSE(fin_programme::demande());
}

}  // namespace
