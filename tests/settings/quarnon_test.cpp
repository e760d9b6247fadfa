// The event sounds: the sounds file made on a new data folder, the grid, playing, assigning and
// switching a sound, and the general switch saved by the closing picture.
#include <filesystem>
#include <functional>

#include "common/base/recfile.h"
#include "common/peripherals/icc.h"
#include "settings/shell/quarnon.h"
#include "settings/shell/sons_module.h"
#include "tests/settings/fixture.h"
#include "tests/support/images.h"

namespace {

// Fixture that gives each test a small sound folder and records the paths sent to the player
// instead of playing them. Tests drive the modal screen through ouvre, then check three things
// against each other: the grid, the bytes of the sounds file, and joues, the list of played paths
// in order.
class Sons : public Quarnet {
 protected:
  std::vector<std::string> joues;

  void SetUp() override {
    Quarnet::SetUp();
    std::filesystem::create_directory(prog.file("sons"));
    for (const char* n : {"Bip.wav", "Ding.wav", "Gong.wav"}) testsupport::write_all(prog.file("sons/") + n, "RIFF");
    // The replacement player captures this, so TearDown must put sys::play_sound back before the
    // fixture is destroyed. As nothing decodes the files, four bytes of content are enough for
    // each one.
    sons_module::lecteur() = [this](const std::string& chemin) { joues.push_back(chemin); };
  }
  void TearDown() override {
    // A test that stops early can leave the screen loaded; it is unloaded before the sounds file
    // is closed under it.
    if (ui::the<quarnon>().loaded()) ui::the<quarnon>().unload();
    sons_module::ferme_sons();
    sons_module::lecteur() = sys::play_sound;
    Quarnet::TearDown();
  }
  std::string fichier() const { return donnees.file(sons_module::nom_fichier); }
  // Records are 256 bytes and numbered from 1, so son(3) starts at byte 512. The file is read
  // again at each call, which shows what has reached the disk while the screen is still open.
  std::string son(int n) const { return testsupport::read_all(fichier()).substr((n - 1) * 256, 256); }
  // Opens the screen, runs `geste`, leaves by the closing picture.
  void ouvre(const std::function<void(quarnon&, ui::Driver&)>& geste) {
    // The responder is registered before show_modal because that call returns only once the screen
    // is closed. A failed ASSERT in geste leaves geste alone, so the closing click still happens.
    host->respond("quarnon", [&](ui::Driver& d) {
      geste(ui::the<quarnon>(), d);
      d.click("Image1");
    });
    ui::the<quarnon>().show_modal();
    // Proves that the screen really opened; otherwise the checks inside geste would be skipped
    // without any failure.
    ASSERT_EQ(host->pending_responders("quarnon"), 0);
  }
  // An empty cell counts as not matching, so the pointer is tested before the images are compared.
  static bool montre(const quarnon& q, int r, int c, const ui::PictureBox& image) {
    const pic::Picture* p = q.Grid1.cell_picture(r, c);
    return p && testsupport::meme_image(*p, image.picture());
  }
};

TEST_F(Sons, ANewDataFolderGetsBlankRecordsAndTheGridShowsEveryEventOff) {
  ouvre([](quarnon& q, ui::Driver&) {
    const char* lignes[] = {"Général", "Code inconnu", "Rappel Sauvegarde", "Mot de passe", "Cloture de Caisse",
                            "Double confirmation"};
    ASSERT_EQ(q.Grid1.rows(), 7);
    EXPECT_EQ(q.Grid1.text_matrix(0, 0), "Fonction");
    EXPECT_EQ(q.Grid1.text_matrix(0, 1), "Son");
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(q.Grid1.text_matrix(r, 0), lignes[r - 1]);
    // Row 1 is a heading with no event behind it, hence no switch picture. Events start at row 2,
    // which holds record 1.
    EXPECT_EQ(q.Grid1.cell_picture(1, 3), nullptr);
    for (int r = 2; r <= 6; ++r) {
      EXPECT_EQ(q.Grid1.text_matrix(r, 1), "");
      EXPECT_TRUE(montre(q, r, 3, ressources().oui[2])) << r;
      EXPECT_TRUE(montre(q, r, 2, ressources().p11[95])) << r;
    }
    EXPECT_EQ(q.Grid1.col_width(0), 4000);
    // The sound column takes what is left: 1020 is the two picture columns of 510 each.
    EXPECT_EQ(q.Grid1.col_width(1), q.Grid1.width() - 280 - 4000 - 1020);
    EXPECT_EQ(q.Grid1.col_width(2), 510);
    EXPECT_EQ(q.Grid1.col_width(3), 510);
    EXPECT_EQ(q.File1.list_count(), 3);
  });
  const std::string octets = testsupport::read_all(fichier());
  ASSERT_EQ(octets.size(), 64000u);
  // The first and last records stand for the whole file: 64000 / 256 = 250.
  for (int n : {1, 250}) {
    const std::string r = son(n);
    EXPECT_EQ(r.substr(0, 200), std::string(200, ' '));
    EXPECT_EQ(recfile::get_i32(r, 200), 0);
    EXPECT_EQ(r.substr(204, 24), std::string(24, '\0'));
    EXPECT_EQ(r.substr(228, 28), std::string(28, ' '));
  }
}

TEST_F(Sons, AShortFileIsMadeAgainALongerOneIsLeft) {
  struct Cas {
    size_t taille;
    size_t apres;
  } cas[] = {{200, 64000}, {512, 512}};
  // 200 bytes is less than one record, so the file is rebuilt to 64000; 512 bytes holds two whole
  // records and keeps its size.
  for (const Cas& c : cas) {
    sons_module::ferme_sons();
    testsupport::write_all(fichier(), std::string(c.taille, 'x'));
    ASSERT_TRUE(sons_module::ouvre_sons());
    EXPECT_EQ(testsupport::read_all(fichier()).size(), c.apres) << c.taille;
  }
}

TEST_F(Sons, ClicksPlayAssignAndSwitchTheEventsSounds) {
  // Row 2 is record 1 throughout. The count in joues goes 1 for the play click, 2 when the list
  // selection changes, 3 on assignment, and then stays there.
  ouvre([this](quarnon& q, ui::Driver& d) {
    // Play, with a blank sound: the folder's "Ding.wav".
    d.click_cell("Grid1", 2, 2);
    ASSERT_EQ(joues.size(), 1u);
    EXPECT_EQ(joues.back(), prog.file("sons/Ding.wav"));
    // Nothing chosen in the list: column 1 changes nothing.
    const std::string avant = son(1);
    d.click_cell("Grid1", 2, 1);
    EXPECT_EQ(son(1), avant);
    EXPECT_EQ(joues.size(), 1u);
    // The first file of the list, assigned: name and flag written, the file played.
    q.File1.set_list_index(0);
    EXPECT_EQ(joues.back(), prog.file("sons/Bip.wav"));
    d.click_cell("Grid1", 2, 1);
    EXPECT_EQ(txt::trim(son(1).substr(0, 200)), "Bip.wav");
    EXPECT_EQ(recfile::get_i32(son(1), 200), 1);
    EXPECT_EQ(q.Grid1.text_matrix(2, 1), "Bip.wav");
    EXPECT_TRUE(montre(q, 2, 3, ressources().oui[3]));
    EXPECT_EQ(joues.size(), 3u);
    // Column 3 twice: the flag as before.
    d.click_cell("Grid1", 2, 3);
    EXPECT_EQ(recfile::get_i32(son(1), 200), 0);
    EXPECT_TRUE(montre(q, 2, 3, ressources().oui[2]));
    // The second click restores the flag to 1, so the switch works in both directions.
    d.click_cell("Grid1", 2, 3);
    EXPECT_EQ(recfile::get_i32(son(1), 200), 1);
    // The header and "Général" rows do nothing.
    d.click_cell("Grid1", 1, 2);
    d.click_cell("Grid1", 0, 2);
    EXPECT_EQ(joues.size(), 3u);
  });
}

TEST_F(Sons, AStoredNameOutsideTheSoundFolderIsNeverPlayed) {
  ASSERT_TRUE(sons_module::ouvre_sons());
  enr_son s;
  s.nom_son = "../../etc/passwd";
  // The flag is on, so the silence can only come from the name. Record 3 is shown on row 4, the
  // one clicked below.
  s.actif = 1;
  ASSERT_TRUE(sons_module::ecrit_son(3, s));
  ouvre([](quarnon&, ui::Driver& d) { d.click_cell("Grid1", 4, 2); });
  EXPECT_TRUE(joues.empty());
  // A plain file name still resolves inside the folder.
  EXPECT_EQ(sons_module::chemin_son("Gong.wav"), prog.file("sons/Gong.wav"));
}

TEST_F(Sons, TheTickIsSavedAsSwitch177ByTheClosingPicture) {
  ASSERT_TRUE(sons_module::ouvre_sons());
  const std::string avant = testsupport::read_all(fichier());
  ouvre([](quarnon& q, ui::Driver& d) {
    EXPECT_TRUE(testsupport::meme_image(q.Image2.picture(), ressources().oui[0].picture()));
    d.click("Image2");
    EXPECT_TRUE(testsupport::meme_image(q.Image2.picture(), ressources().oui[1].picture()));
    // The tick changes only the picture at first; the stored switch stays 0 until Image1 is
    // clicked.
    EXPECT_EQ(m_switchi::lit_switch(177), 0);
  });
  // Reloading the switches makes the next check read the saved value. The sounds file must stay
  // identical byte for byte, since this setting is kept elsewhere.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(177), 1);
  EXPECT_EQ(testsupport::read_all(fichier()), avant);
}

TEST_F(Sons, Request5925OpensTheScreenThenTheProgramEnds) {
  // Registered before lance, which opens the screen itself, so ouvre is not used here.
  host->respond("quarnon", [](ui::Driver& d) { d.click("Image1"); });
  lance("5925");
  EXPECT_EQ(host->pending_responders("quarnon"), 0);
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
