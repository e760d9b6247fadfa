/*
 * Exercises the station table and the remote tills table through their functions, then checks the
 * bytes left on disk with a separate record reader. The first tests cover how each table is
 * created once and then left alone. The later ones drive the editing form: a handler is
 * registered, the form is shown modally, the handler double-clicks cells and closes it, and the
 * table is read again. Record 1 is the server's and station n sits in record n + 1, which explains
 * the shifted numbers throughout.
 */
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/posts/ges_ress.h"
#include "common/posts/listpr.h"
#include "common/posts/modures.h"
#include "tests/posts/fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;

class Postes : public PostesTest {
 protected:
  // Opens the file anew for each read, so a test sees what reached the disk and not a copy held by
  // the code under test.
  std::string fiche(int n) { return recfile::File(donnees.file("W_NUP091.WDO"), 1024).read(n); }
  static std::string texte(const std::string& r, int offset, int largeur) { return r.substr(offset, largeur); }
};

TEST_F(Postes, ANewTableHoldsTheServerAndSixteenStations) {
  jour(2024, 3, 5, 9, 7);
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  const std::string serveur = fiche(1);
  EXPECT_EQ(texte(serveur, 15, 26), "#INIT#03-05-2024:09:07:00 ");
  EXPECT_EQ(texte(serveur, 55, 40), "Serveur" + std::string(33, ' '));
  EXPECT_EQ(texte(serveur, 175, 30), std::string(30, 'O'));
  EXPECT_EQ(texte(serveur, 205, 15), "OUI" + std::string(12, ' '));
  EXPECT_EQ(recfile::get_i32(serveur, 254), 16);
  EXPECT_EQ(recfile::get_i16(serveur, 258), 9);
  // 1 and 16 are the ends of the range; 9 and 16 show the number with and without its leading
  // zero.
  for (int n : {1, 9, 16}) {
    const std::string r = fiche(n + 1);
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_EQ(texte(r, 0, 15), nn + std::string(13, ' '));
    EXPECT_EQ(texte(r, 15, 11), cp1252::encode("Poste N° ") + nn);  // Windows-1252 on disk
    EXPECT_EQ(texte(r, 55, 7), "Windows");
    EXPECT_EQ(texte(r, 175, 30), std::string(30, 'O'));
    EXPECT_EQ(texte(r, 205, 3), "NON");
    EXPECT_EQ(recfile::get_i32(r, 254), n);
    EXPECT_EQ(recfile::get_i16(r, 258), 9);
  }
  EXPECT_EQ(recfile::File(donnees.file("W_NUP091.WDO"), 1024).count(), 17);
  // The label comes back decoded, so it is compared with a plain literal, while the raw record
  // above needed cp1252::encode.
  EXPECT_EQ(ges_ress::texte_poste(3, ges_ress::lit_poste(3)), "03 : Poste N° 03          - Windows             ");
}

// The stored count of 16 at offset 254 decides, not the file's length: with two records present,
// opening adds none and leaves the x's of record 2 alone.
TEST_F(Postes, ACountedTableIsNeverInitialisedAgain) {
  {
    recfile::File f(donnees.file("W_NUP091.WDO"), 1024);
    std::string r(1024, ' ');
    recfile::put_i32(r, 254, 16);
    f.write(1, r);
    f.write(2, std::string(1024, 'x'));
  }
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  EXPECT_EQ(fiche(2), std::string(1024, 'x'));
  EXPECT_EQ(recfile::File(donnees.file("W_NUP091.WDO"), 1024).count(), 2);
}

TEST_F(Postes, AnotherFolderIsReadWithoutCreatingItsTable) {
  EXPECT_FALSE(ges_ress::compte_postes_dossier(donnees.file("absent/")));
  // A folder that exists without a table counts 0 stations, and merely asking must not create the
  // file there.
  EXPECT_EQ(ges_ress::compte_postes_dossier(programme.path()), 0);
  EXPECT_FALSE(fs::exists(programme.file("W_NUP091.WDO")));
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  EXPECT_EQ(ges_ress::compte_postes_dossier(donnees.path()), 16);
}

TEST_F(Postes, RemoteTillsFileIsCreatedOnceWithD01ToD99) {
  ASSERT_TRUE(modures::ouvre_postes_moniteur());
  recfile::File f(donnees.file("w_posd86.wdo"), 512);
  // One header record plus D01 to D99 makes 100, so till n is in record n + 1 and D99 is in record
  // 100.
  EXPECT_EQ(f.count(), 100);
  EXPECT_EQ(f.read(1).substr(0, 15), "#INIT#03-16-202");
  EXPECT_EQ(f.read(2).substr(0, 15), "D01" + std::string(12, ' '));
  EXPECT_EQ(f.read(100).substr(0, 3), "D99");
  EXPECT_EQ(f.read(100).substr(15), std::string(497, ' '));

  f.truncate(3);
  f.write(3, cp1252::encode("changé"));
  ASSERT_TRUE(modures::ouvre_postes_moniteur());
  EXPECT_EQ(f.count(), 3);
  // Till 2 is record 3. Its reference comes back decoded and filled with spaces to 15 characters,
  // which also shows that the second opening did not put "D02" back.
  EXPECT_EQ(modures::lit_caisse_distante(2).reference, "changé" + std::string(9, ' '));
}

class Editeur : public Postes {
 protected:
  // show_modal returns once the form is closed, so agit has to close it itself, here with
  // command1.
  void ouvre(std::function<void(ui::Driver&, listpr&)> agit) {
    host->respond("listpr", [agit](ui::Driver& d) { agit(d, static_cast<listpr&>(d.form())); });
    ui::the<listpr>().show_modal();
  }
  // The cell is selected first because the double click names only the grid, not a row or column.
  static void double_clic(ui::Driver& d, listpr& f, int ligne, int colonne) {
    f.g1.click_cell(ligne, colonne);
    d.dbl_click("g1");
  }
};

TEST_F(Editeur, DoubleClickOnConnectedSwitchesItAndItsPicture) {
  ouvre([&](ui::Driver& d, listpr& f) {
    EXPECT_EQ(f.caption(), "Gestion des Postes Réseau");
    EXPECT_EQ(f.g1.text_matrix(0, 1), "Nom du Poste");
    EXPECT_EQ(f.g1.text_matrix(2, 3), "NON");
    EXPECT_TRUE(meme_image(f.g1.cell_picture(2, 4), ressources().p11[37].picture()));
    double_clic(d, f, 2, 3);
    EXPECT_EQ(f.g1.text_matrix(2, 3), "OUI");
    EXPECT_TRUE(meme_image(f.g1.cell_picture(2, 4), images::charge_image("kq_img_126.gif")));
    double_clic(d, f, 2, 3);
    EXPECT_EQ(f.g1.text_matrix(2, 3), "NON");
    // An emptied cell counts as not connected, so the double click turns it into OUI.
    f.g1.set_text_matrix(5, 3, "");
    double_clic(d, f, 5, 3);
    EXPECT_EQ(f.g1.text_matrix(5, 3), "OUI");
    double_clic(d, f, 5, 4);  // Statut: nothing asked
    EXPECT_TRUE(messages.empty());
    d.click("command1");
  });
  // Grid row 5 is record 6 and row 2 is record 3; row 2 was switched twice and so is saved as NON
  // again.
  EXPECT_EQ(texte(fiche(6), 205, 15), "OUI" + std::string(12, ' '));
  EXPECT_EQ(texte(fiche(3), 205, 15), "NON" + std::string(12, ' '));
}

TEST_F(Editeur, ANetworkPostIsToldTheTableIsTheServers) {
  g.num_poste = 2;
  ui::the<listpr>().show_modal();
  // g is shared by the tests, so the station number goes back to the server's 0 at once.
  g.num_poste = 0;
  EXPECT_FALSE(ui::the<listpr>().loaded());
  EXPECT_EQ(messages, std::vector<std::string>{
                          "La gestion des postes réseau se fait sur le poste serveur (poste 00) uniquement."});
  EXPECT_FALSE(fs::exists(donnees.file("W_NUP091.WDO")));
}

TEST_F(Editeur, OtherColumnsAskAValueAndClosingRewritesTheStations) {
  ASSERT_TRUE(ges_ress::ouvre_postes_reseau());
  enr_fiche f3 = ges_ress::lit_poste(3);
  f3.zone_compte = "  une note  ";
  // The code is not edited in this test; it is set to prove that rewriting the record on closing
  // keeps it.
  f3.code = "code gardé";
  ges_ress::ecrit_poste(3, f3);

  // The answers are used in order, one per double click: name, cancelled, "Xyz", "n".
  reponse_saisie("  Caisse bar ");
  reponse_annuler();
  reponse_saisie("Xyz");
  reponse_saisie("n");
  ouvre([&](ui::Driver& d, listpr& f) {
    EXPECT_EQ(f.g1.text_matrix(3, 15), "une note");
    double_clic(d, f, 3, 1);
    EXPECT_EQ(messages.back(), "Modifiez la variable ?|Poste N° 03" + std::string(29, ' '));
    double_clic(d, f, 3, 2);  // cancelled: empty answer
    EXPECT_EQ(f.g1.text_matrix(3, 2), "Windows" + std::string(33, ' '));
    double_clic(d, f, 3, 7);
    double_clic(d, f, 3, 14);
    d.click("command1");
  });
  EXPECT_FALSE(ui::the<listpr>().loaded());
  const std::string r = fiche(4);
  EXPECT_EQ(texte(r, 0, 10), cp1252::encode("code gardé"));
  EXPECT_EQ(texte(r, 15, 40), "Caisse bar" + std::string(30, ' '));
  EXPECT_EQ(texte(r, 55, 40), "Windows" + std::string(33, ' '));
  // Column c of the grid is flag c - 5, counted from 0: column 7 sets index 2 and column 14 index
  // 9. Only the first letter of "Xyz" is kept, and the small "n" stays small.
  EXPECT_EQ(texte(r, 175, 30), "OOXOOOOOOn" + std::string(20, 'O'));
  EXPECT_EQ(texte(r, 304, 126), "une note" + std::string(118, ' '));
  EXPECT_EQ(recfile::get_i32(fiche(1), 254), 16);
}

}  // namespace
