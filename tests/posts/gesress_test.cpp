/*
 * Drives the screen that joins a post to a server's data folder, and checks what it leaves behind:
 * the folder file, the stored station number, the start of the launcher and the request to end the
 * till. Each test passes a function that acts as the user while the modal screen is open; the
 * files and settings are mostly checked after it has closed. Station numbers are also taken and
 * released directly through ges_ress, since the list offered by the screen depends on which are in
 * use.
 */
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/posts/fin_programme.h"
#include "common/posts/ges_ress.h"
#include "common/startup/gesress.h"
#include "common/stores/Module1.h"
#include "tests/posts/fixture.h"
#include "tests/support/postes.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::TempDir;

constexpr const char* kRefuse =
    "Mauvais repertoire, les fichiers prinicpaux, n'ont pas été trouvés dans ce repertoire !";
const std::string kAncien = "02 : Ancien poste";

// Gives the post its own data folder and a separate server folder that already has a station
// table, with station 02 as the number the post holds before joining.
class Connexion : public PostesTest {
 protected:
  TempDir serveur;

  void SetUp() override {
    PostesTest::SetUp();
    faux_programme("qzilien");
    // The data folder points at the server just long enough for the table to be made there. The
    // table is closed before the path goes back, so the post starts on its own folder.
    g.chemin_donnees = serveur.path();
    ASSERT_TRUE(ges_ress::ouvre_postes_reseau());  // the server's table
    ges_ress::ferme_postes_reseau();
    g.chemin_donnees = donnees.path();
    Module1::ecrit_reglage_local("NUM_POSTE", kAncien);
    g.num_poste_texte = kAncien;
  }

  // Sets the opening mode, then shows the screen. The function runs inside show_modal, so it must
  // click something that closes the screen, and checks placed after ouvre see the final state.
  void ouvre(const std::string& mode, std::function<void(ui::Driver&, gesress&)> agit) {
    g.texte_travail = mode;
    host->respond("gesress", [agit](ui::Driver& d) { agit(d, static_cast<gesress&>(d.form())); });
    ui::the<gesress>().show_modal();
  }
  static void tape(gesress& f, const std::string& dossier) { f.Text1.set_text(dossier); }
  std::string dossier_ecrit() { return read_all(programme.file("wfichdir.wdo")); }
};

TEST_F(Connexion, ATestedFolderListsTheServersSixteenStations) {
  // The folder is typed without its final separator and with blanks around it; the accepted path
  // must come back trimmed and with the separator.
  const std::string sans_barre = serveur.path().substr(0, serveur.path().size() - 1);
  ouvre("", [&](ui::Driver& d, gesress& f) {
    EXPECT_EQ(f.Text1.text(), donnees.path());
    EXPECT_FALSE(f.Combo1.enabled());
    EXPECT_EQ(f.Text2.text(), "Ancien poste");
    tape(f, "  " + sans_barre + " ");
    d.click("Command1");
    EXPECT_EQ(messages.back(), "Repertoire Accepté !");
    EXPECT_EQ(f.Text1.text(), serveur.path());
    EXPECT_EQ(g.chemin_donnees, serveur.path());
    ASSERT_EQ(f.Combo1.list_count(), 16);
    // Fixed columns make the 48 characters: 5 for "16 : ", 20 for the name, 3 for " - " and 20 for
    // the system.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(txt::len(f.Combo1.list(i)), 48) << i;
    EXPECT_EQ(f.Combo1.list(15), "16 : Poste N° 16          - Windows             ");
    EXPECT_TRUE(f.Combo1.enabled());
    EXPECT_EQ(f.Combo1.text(), kAncien);
    // The list counts from 0, so index 4 is station 05.
    f.Combo1.set_list_index(4);
    EXPECT_EQ(f.Text2.text(), "Poste N° 05         ");
    EXPECT_EQ(f.Text3.text(), "Windows             ");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(dossier_ecrit(), serveur.path() + "\r\n");
  // The chosen line is padded to 48 characters in the list, but the setting reads back without its
  // trailing blanks.
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "05 : Poste N° 05          - Windows");
  EXPECT_TRUE(lance("qzilien"));
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_FALSE(ui::the<gesress>().loaded());
}

TEST_F(Connexion, BadFoldersAreRefusedAndAFolderWithoutTableSaysWhatIsMissing) {
  ouvre("", [&](ui::Driver& d, gesress& f) {
    tape(f, serveur.file("absent"));
    d.click("Command1");
    EXPECT_EQ(messages, std::vector<std::string>{kRefuse});
    // Even a refused folder gets its final separator in the text box.
    EXPECT_EQ(f.Text1.text(), serveur.file("absent/"));
    tape(f, programme.path());
    d.click("Command1");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Ce dossier n'a pas encore de table des postes : ouvrez « Gestion des Postes Réseau » sur "
                           "le poste serveur, puis testez à nouveau.");
    // Testing a folder must not create a station table in it, or a wrong choice would look like a
    // server at the next test.
    EXPECT_FALSE(fs::exists(programme.file("W_NUP091.WDO")));
    EXPECT_FALSE(f.Combo1.enabled());
    EXPECT_EQ(f.Combo1.list_count(), 0);
    d.click("li_prog", 1);
  });
}

// A post running on the server's folder as station 3 (another process) holds its number: the
// join does not offer it, and a second post started as station 3 is refused, naming the first.
TEST_F(Connexion, ANumberInUseIsNotOfferedAndCannotBeTakenTwice) {
  // Runs in the other process, so the paths it puts in g do not change those of this test; the
  // server folder is set again here before numbers are taken directly.
  testsupport::PosteTenant poste_3([&] {
    g.chemin_donnees = serveur.path();
    g.chemin_programme = "/caisse/poste3";
    std::string autre;
    return ges_ress::prend_numero_poste(3, autre);
  });
  ASSERT_TRUE(poste_3.pret());
  ouvre("", [&](ui::Driver& d, gesress& f) {
    tape(f, serveur.path());
    d.click("Command1");
    // Station 03 is held, which leaves 15 of the 16.
    EXPECT_EQ(f.Combo1.list_count(), 15);
    for (int i = 0; i < f.Combo1.list_count(); ++i) EXPECT_NE(txt::left(f.Combo1.list(i), 2), "03") << i;
    d.click("li_prog", 1);
  });
  g.chemin_donnees = serveur.path();
  std::string autre;
  EXPECT_FALSE(ges_ress::prend_numero_poste(3, autre));
  EXPECT_NE(autre.find("poste 03 sur l'ordinateur"), std::string::npos) << autre;
  EXPECT_NE(autre.find("/caisse/poste3"), std::string::npos) << autre;
  // The refusal of 3 does not prevent taking a free number, and once the holder lets go, 3 can be
  // taken as well.
  EXPECT_TRUE(ges_ress::prend_numero_poste(4, autre));
  poste_3.libere();
  EXPECT_FALSE(ges_ress::numero_en_service(serveur.path(), 3));
  EXPECT_TRUE(ges_ress::prend_numero_poste(3, autre));
}

// An untested or unchosen station keeps the post's number: a client post never takes the
// server's identity.
TEST_F(Connexion, ValidationWithoutAChosenStationKeepsTheStationNumber) {
  ouvre("", [&](ui::Driver& d, gesress& f) {
    // This folder is never tested: it is written as typed, less the outer blanks, with no
    // separator added.
    tape(f, "  \\\\serveur\\caisse  ");
    d.click("Label5");
  });
  EXPECT_EQ(dossier_ecrit(), "\\\\serveur\\caisse\r\n");
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), kAncien);

  // Clears the end request left by the first validation, so that the check at the end speaks for
  // the second one alone.
  fin_programme::reinitialise();
  ouvre("", [&](ui::Driver& d, gesress& f) {
    tape(f, serveur.path());
    d.click("Command1");
    d.click("bt_prog", 0);  // tested, nothing picked
  });
  EXPECT_EQ(dossier_ecrit(), serveur.path() + "\r\n");
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), kAncien);
  EXPECT_TRUE(fin_programme::demande());
  // Two starts are expected because the log keeps the one from the first validation.
  EXPECT_TRUE(lance("qzilien", 2));
}

TEST_F(Connexion, StopModeStartsNothingAndCancelWritesNothing) {
  ouvre("{{STOP}}", [&](ui::Driver& d, gesress& f) {
    tape(f, serveur.path());
    d.click("Command1");
    f.Combo1.set_list_index(0);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(dossier_ecrit(), serveur.path() + "\r\n");
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "01 : Poste N° 01          - Windows");
  EXPECT_TRUE(fin_programme::demande());

  // The file from the validation above is removed, so its absence at the end shows that neither
  // cancel wrote it.
  fs::remove(programme.file("wfichdir.wdo"));
  ouvre("{{STOP}}", [&](ui::Driver& d, gesress&) { d.click("bt_prog", 1); });
  ouvre("", [&](ui::Driver& d, gesress& f) {
    tape(f, serveur.path());
    d.click("Command1");
    // Station 03 is picked and then cancelled; the stored number must still be 01 from the first
    // validation.
    f.Combo1.set_list_index(2);
    d.click("Label4");
  });
  EXPECT_FALSE(fs::exists(programme.file("wfichdir.wdo")));
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "01 : Poste N° 01          - Windows");
  // Waits for the start before counting, as the log may still be empty just after the screen
  // closes.
  EXPECT_TRUE(lance("qzilien"));
  EXPECT_EQ(lances().size(), 1u);  // only the normal mode's cancel restarted
}

TEST_F(Connexion, AMissingLauncherIsToldAndTheTillStillEnds) {
  fs::remove(bin.file("qzilien"));
  ouvre("", [&](ui::Driver& d, gesress&) { d.click("bt_prog", 0); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("Le lanceur qzilien n'a pas pu être démarré"));
  // Nothing was typed, so the folder written is the one the screen opened with.
  EXPECT_EQ(dossier_ecrit(), donnees.path() + "\r\n");
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
