// The favourites set-up: the table's creation, a function taken from the grid, an icon cut
// from the sheet, saving through the picture converter (and its time limit), deleting.
#include <deque>
#include <filesystem>
#include <fstream>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/genprogg.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"
#include "tests/framework/fixture.h"
#include "tests/support/reponses_message.h"

namespace {

using fenetres::genprogg;

// Runs the favourites window with a lambda in the converter's role and scripted answers to the
// message box, so that saving and deleting go through to real files in the two temporary folders.
class Favoris : public FrameworkTest {
 protected:
  std::vector<std::string> messages;
  std::deque<int> reponses;  // buttons of the message box: 6 yes, 4 no; none left: Enter
  // One entry per converter start: the flag as it stood at that moment, which shows whether an old
  // answer had been cleared first.
  std::vector<std::string> flag_au_lancement;
  // When false the converter starts but never answers, which drives the window into its time
  // limit.
  bool repond = true;
  // The launcher is shared by the whole program, so the previous one is kept here and put back in
  // TearDown.
  std::function<bool()> ancien;

  // The base SetUp comes first because it sets the folders that the file names are built from.
  void SetUp() override {
    FrameworkTest::SetUp();
    bbignote::ferme_commandes_favorites();
    genprogg::attente_convertisseur_ms() = 3000;
    ancien = conversion_jpeg::lanceur();
    // The converter: what it finds in the flag when started, then the JPEG and its "OK".
    conversion_jpeg::lanceur() = [this] {
      // Record 1 of this 20-byte file is the flag between the window and the converter. It is read
      // before anything is written to it.
      recfile::File retour(fichier_programme("tempobmp.wdo"), 20);
      flag_au_lancement.push_back(retour.read(1));
      if (!repond) return true;
      std::ifstream ini(fichier_programme("Jepster.ini"));
      std::string source, cible;
      // The lines end in CR LF: getline stops at the CR and ignore skips the LF, leaving the next
      // read at the start of the target name.
      std::getline(ini, source, '\r');
      ini.ignore(1);
      std::getline(ini, cible, '\r');
      pic::Picture p;
      const bool ok = p.load(fichier_programme(source + ".bmp")) && p.save_jpeg(cible + ".jpg", 75);
      // "OK" is written after the JPEG has been saved, and not at all if loading or saving failed,
      // so the window never sees an answer without its picture.
      if (ok) retour.write(1, txt::pad_right("OK", 20));
      return true;
    };
    testsupport::repond_messages(*host, messages, reponses);
  }
  // The window is unloaded while the table and folders are still in place. The launcher and the
  // 20000 ms limit go back afterwards, since both outlive the test.
  void TearDown() override {
    if (ui::the<genprogg>().loaded()) ui::the<genprogg>().unload();
    conversion_jpeg::lanceur() = ancien;
    genprogg::attente_convertisseur_ms() = 20000;
    bbignote::ferme_commandes_favorites();
    FrameworkTest::TearDown();
  }
  std::string table() const { return data.file("w_tcppr-f93.wdo"); }
  // Favourite n lives in record n + 2, counted from 1. The record is read first so that fields
  // other than the code and the caption keep their contents.
  void ecrit(int n, const std::string& reference, const std::string& nom) {
    ASSERT_TRUE(bbignote::ouvre_commandes_favorites());
    enr_article r = enr_article::read(bbignote::commandes_favorites(), n + 2);
    r.reference = reference;
    r.designation = nom;
    ASSERT_TRUE(r.write(bbignote::commandes_favorites(), n + 2));
  }
  // Reads the file itself and not the open table. Favourite 7 is record 9, so it starts at byte 8
  // * 256 = 2048.
  std::string record(int n) const { return testsupport::read_all(table()).substr(size_t(n + 1) * 256, 256); }
  // The window takes its favourite number from texte_travail, which therefore has to be set before
  // show.
  genprogg& ouvre(int n) {
    g.texte_travail = std::to_string(n);
    genprogg& f = ui::the<genprogg>();
    f.show();
    return f;
  }
  std::string jpeg(int n) const { return data.file("ww_bt_prog_" + txt::zeros(n, 2) + ".jpg"); }
};

TEST_F(Favoris, UneTableDe250OctetsOuMoinsEstCreeeUnePlusLongueGardee) {
  // 250 and 251 stand on either side of the limit; 0 stands for a missing file.
  for (size_t taille : {size_t(0), size_t(100), size_t(250), size_t(251), size_t(256 * 3)}) {
    const std::string avant(taille, 'x');
    if (taille) testsupport::write_all(table(), avant);
    else std::filesystem::remove(table());
    ASSERT_TRUE(bbignote::ouvre_commandes_favorites()) << taille;
    // Closed before the file is read back, and so that the next size goes through the opening
    // again.
    bbignote::ferme_commandes_favorites();
    const std::string apres = testsupport::read_all(table());
    if (taille <= 250) {
      ASSERT_EQ(apres.size(), 500u * 256) << taille;
      // First, third and last record: the 15 bytes of the code and the 40 of the caption must be
      // blank.
      for (size_t r : {size_t(0), size_t(2), size_t(499)}) {
        EXPECT_EQ(apres.substr(r * 256, 55), std::string(55, ' ')) << taille << " record " << r + 1;
      }
    } else {
      // Even 251 bytes, which is no whole record, must come back byte for byte.
      EXPECT_EQ(apres, avant) << taille;
    }
  }
}

TEST_F(Favoris, LeFavori7PrendLaFonctionDeLaLigne2EtSonImagePasseParLeConvertisseur) {
  genprogg& f = ouvre(7);
  ui::Driver d(f);
  EXPECT_EQ(f.caption(), "Boutons Favoris");
  EXPECT_EQ(f.g1.text_matrix(0, 0), "Module à lancer");
  // One heading row and 50 others; the functions stop at row 25.
  EXPECT_EQ(f.g1.rows(), 51);
  EXPECT_EQ(f.g1.text_matrix(25, 3), "#ASSIST#");
  EXPECT_TRUE(f.g1.text_matrix(26, 0).empty());
  // Typed before the click, to show that choosing a function replaces a caption already entered.
  d.control("Text1").set_text("Mon texte");
  d.click_cell("g1", 2, 0);
  EXPECT_EQ(d.text("Text1"), "Liste Articles");  // the typed caption gives way
  EXPECT_EQ(d.caption("li_apercu"), "Liste Articles");
  EXPECT_EQ(d.caption("lb_description"), "Liste des Articles");
  // An empty row changes nothing.
  d.click_cell("g1", 30, 0);
  EXPECT_EQ(d.caption("lb_code"), "#LISART#");

  d.click("li_prog", 0);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(messages.empty()) << messages[0];
  const std::string r9 = record(7);
  EXPECT_EQ(r9.substr(0, 15), txt::pad_right("#LISART#", 15));
  EXPECT_EQ(r9.substr(15, 40), txt::pad_right("Liste Articles", 40));
  // The saved record is also left in fiche_touche, where it can be read once the window has
  // closed.
  EXPECT_EQ(txt::trim(g.fiche_touche.reference), "#LISART#");

  // Here getline cuts at the LF, so the CR stays in each string and the line ends are checked as
  // well.
  std::ifstream ini(fichier_programme("Jepster.ini"));
  std::string l1, l2, l3;
  std::getline(ini, l1);
  std::getline(ini, l2);
  std::getline(ini, l3);
  EXPECT_EQ(l1, "provimag\r");
  EXPECT_EQ(l2, fichier_donnees("ww_bt_prog_07") + "\r");
  EXPECT_EQ(l3, "95\r");
  // The flag was blank when the converter started; an "OK" from an earlier run would otherwise
  // pass for its answer. It is blank again once the save is over.
  EXPECT_EQ(flag_au_lancement, std::vector<std::string>{std::string(20, ' ')});
  EXPECT_EQ(recfile::File(fichier_programme("tempobmp.wdo"), 20).read(1), std::string(20, ' '));
  EXPECT_TRUE(std::filesystem::exists(jpeg(7)));
}

TEST_F(Favoris, LeLibelleEstCoupeA40EtUnCodeInconnuEstGarde) {
  ecrit(12, "#INCONNU#", "Mon favori");
  genprogg& f = ouvre(12);
  ui::Driver d(f);
  EXPECT_EQ(d.text("Text1"), "Mon favori");
  EXPECT_EQ(d.caption("lb_description"), "");
  // No row carries the selection mark (the resource window's picture 5).
  const pic::Colour marque = ressources().lisbar[5].picture().point(0, 0);
  // Starts below the heading row. The null check is an ASSERT because the next line reads through
  // the pointer.
  for (int i = 1; i < f.g1.rows(); ++i) {
    ASSERT_NE(f.g1.cell_picture(i, 0), nullptr) << i;
    EXPECT_NE(f.g1.cell_picture(i, 0)->point(0, 0), marque) << i;
  }
  // The first 40 characters end with the space after the comma, so this also shows that the
  // caption is read back untrimmed.
  const std::string long45 = "Un libellé de quarante-cinq caractères, oui !";
  ASSERT_EQ(txt::len(long45), 45);
  d.control("Text1").set_text(long45);
  d.click("bt_prog", 0);
  const enr_article r = enr_article::read(bbignote::commandes_favorites(), 14);
  EXPECT_EQ(txt::trim(r.reference), "#INCONNU#");
  EXPECT_EQ(r.designation, txt::left(long45, 40));
}

// Favourite 3 belongs to the right-hand part: its function is fixed, yet it can be deleted and can
// take a new caption and icon.
TEST_F(Favoris, LeFavori3GardeSaFonctionEtSEffaceApresConfirmation) {
  ecrit(3, "#COULEU#", "Couleurs");
  testsupport::write_all(jpeg(3), "ancienne image");
  genprogg& f = ouvre(3);
  ui::Driver d(f);
  EXPECT_EQ(d.caption("lb_description"), "Couleurs et boutons");
  d.click_cell("g1", 2, 0);
  EXPECT_EQ(messages, std::vector<std::string>{"Vous ne pouvez pas modifier l'action des favoris de la partie droite !"});
  EXPECT_EQ(d.caption("lb_code"), "#COULEU#");
  EXPECT_EQ(d.text("Text1"), "Couleurs");

  // Deleting: any answer but yes keeps the screen and the record.
  messages.clear();
  // 4 is Non: the window stays open and the record is intact. The 6 given next confirms.
  reponses = {4};
  d.click("bt_prog", 1);
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'effacement de ce favori ?"});
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(record(3).substr(0, 15), txt::pad_right("#COULEU#", 15));
  reponses = {6};
  d.click("li_prog", 1);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(record(3).substr(0, 55), std::string(55, ' '));
  EXPECT_TRUE(txt::trim(g.fiche_touche.designation).empty());
  // Deleting blanks the record and leaves the picture file alone.
  EXPECT_EQ(testsupport::read_all(jpeg(3)), "ancienne image");

  // Icon and caption still save on a right-hand favourite.
  ecrit(3, "#COULEU#", "Couleurs");
  genprogg& encore = ouvre(3);
  encore.Text1.set_text("Mes couleurs");
  encore.Picture2.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 1500, 1500});
  encore.bt_prog_Click(0);
  const std::string r5 = record(3);
  EXPECT_EQ(r5.substr(0, 15), txt::pad_right("#COULEU#", 15));
  EXPECT_EQ(r5.substr(15, 40), txt::pad_right("Mes couleurs", 40));
  pic::Picture nouvelle;
  // The old file held plain text, so a picture that loads proves that it was replaced.
  EXPECT_TRUE(nouvelle.load(jpeg(3)));
}

TEST_F(Favoris, UnClicSurLaPlancheCopieLesPointsDeSaCase) {
  genprogg& f = ouvre(8);
  // A sheet whose every point tells where it stands.
  pic::Picture planche(671, 408);
  // Red and green hold x and y modulo 256 and blue holds the two quotients, so no two points share
  // a colour and a shift of one point is seen.
  for (int y = 0; y < 408; ++y)
    for (int x = 0; x < 671; ++x) planche.set_point(x, y, pic::rgb(x % 256, y % 256, x / 256 * 16 + y / 256));
  f.Picture2.set_picture(planche);
  struct Cas {
    int x, y;     // the click, twips of the sheet
    int x0, y0;   // the cell's first point, twips
  };
  // The cells repeat every 1005 by 1020 twips after a 15 twip edge. A click at 2500, 1500 is in
  // column 2, row 1: 15 + 2 * 1005 = 2025 and 15 + 1020 = 1035. The click at 1004, 1019 is on the
  // last twip of the first cell.
  for (const Cas& c : {Cas{2500, 1500, 2025, 1035}, Cas{1004, 1019, 15, 15}, Cas{9100, 5200, 9060, 5115}}) {
    f.Picture2.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, c.x, c.y});
    for (auto [i, j] : {std::pair{0, 0}, {480, 945}, {945, 15}, {945, 945}})
      EXPECT_EQ(f.Picture1.point(i, j), planche.point((c.x0 + i) / 15, (c.y0 + j) / 15)) << c.x << "," << i << "," << j;
  }
}

// The launcher reports a start but "OK" never comes. After 200 ms the window warns once, closes,
// saves the code and caption all the same, and keeps the old picture.
TEST_F(Favoris, UnConvertisseurMuetNeBloquePasLaCaisse) {
  repond = false;
  genprogg::attente_convertisseur_ms() = 200;
  testsupport::write_all(jpeg(7), "ancienne image");
  genprogg& f = ouvre(7);
  ui::Driver d(f);
  d.click_cell("g1", 2, 0);
  d.click("bt_prog", 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Le convertisseur d'images (Jepster) n'a pas répondu dans le délai prévu. L'image précédente du favori est "
            "conservée.");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(record(7).substr(0, 55), txt::pad_right("#LISART#", 15) + txt::pad_right("Liste Articles", 40));
  // The flag is left blank after a time-out too, ready for the next save.
  EXPECT_EQ(recfile::File(fichier_programme("tempobmp.wdo"), 20).read(1), std::string(20, ' '));
  EXPECT_EQ(testsupport::read_all(jpeg(7)), "ancienne image");
}

}  // namespace
