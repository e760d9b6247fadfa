// The personal button pictures screen and its key designer: the colour buttons, the catalogue
// pages, erasing, creating through the picture editor or a designer, and the watches of edits.
#include <filesystem>
#include <thread>

#include "common/peripherals/icc.h"
#include "common/stores/Module1.h"
#include "platform/picture/picture.h"
#include "settings/boutons_images/caphoto.h"
#include "settings/boutons_images/edicon1.h"
#include "settings/boutons_images/images_perso.h"
#include "settings/boutons_images/polices_imprimante.h"
#include "settings/boutons_images/techni01.h"
#include "tests/settings/fixture.h"

namespace {

// Tests the techni01 screen and the edicon1 key designer on real picture files in a temporary
// program folder. A test writes its pictures first, opens a freshly loaded form, acts on it, then
// compares the boxes, tooltips and files. Edits made in an outside program are imitated: a fake
// editor records its arguments, reecrit plays its save, and host->advance moves time on so that
// the screen's watch can notice it. The forms and the globals in g outlive a test, so they are
// reset around each one.
class ImagesPerso : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    // A fixed font list keeps the result independent of the fonts of the machine running the test.
    polices_imprimante::source = [] { return std::vector<std::string>{"Arial"}; };
    faux_programme("dessin");
    // The setting names the fake program just placed in the bin folder, so starting an edit leaves
    // a trace that a_demarre can wait for.
    Module1::ecrit_reglage_local(techni01::cle_editeur, "dessin");
  }
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<techni01>()), static_cast<ui::Form*>(&ui::the<edicon1>()),
                        static_cast<ui::Form*>(&ui::the<caphoto>())})
      if (f->loaded()) f->unload();
    // The source, the setting and the two globals are shared state: a value left here would reach
    // the next test.
    polices_imprimante::source = nullptr;
    Module1::ecrit_reglage_local(techni01::cle_editeur, "");
    g.nom_image_perso.clear();
    g.indice_edition = 0;
    Quarnet::TearDown();
  }
  void numerote(int n, const std::string& nom, pic::Colour c = pic::rgb(10, 20, 30)) {
    ASSERT_TRUE(pic::Picture(111, 66, c).save_bmp(prog.file(images_perso::nom_numerote(n, nom, ".bmp"))));
  }
  // A picture rewritten as an editor saves it: new content, a later modification time.
  void reecrit(const std::string& nom, pic::Colour c) {
    const std::string chemin = prog.file(nom);
    const auto avant = std::filesystem::last_write_time(chemin);
    ASSERT_TRUE(pic::Picture(111, 66, c).save_bmp(chemin));
    // Two writes close together could carry the same modification time. Adding two seconds to the
    // earlier time makes the save distinct, even where times are kept in whole seconds.
    std::filesystem::last_write_time(chemin, avant + std::chrono::seconds(2));
  }
  techni01& ouvre() {
    techni01& t = ui::the<techni01>();
    // The form is a single instance; unloading it first makes load_form read the folder again, so
    // pictures must be written before this call.
    if (t.loaded()) t.unload();
    t.load_form();
    return t;
  }
  // An empty box gives -1, which no colour built by pic::rgb equals, instead of reading a point
  // from an empty picture. The point (50, 30) is near the middle of a button.
  static pic::Colour couleur(const ui::Image& b) { return b.picture().empty() ? -1 : b.picture().point(50, 30); }
};

TEST_F(ImagesPerso, OpeningMakesTheColourButtonsAndShowsTheFirstPage) {
  const pic::Colour rouge = pic::rgb(255, 0, 0);
  // Three cases in one folder: button 3 has a picture that loads, button 5 a file that does not,
  // and the other eight have no file.
  ASSERT_TRUE(pic::Picture(111, 66, rouge).save_bmp(prog.file("ww_bt_perso_03.jpg")));
  testsupport::write_all(prog.file("ww_bt_perso_05.jpg"), "pas une image");
  for (int i = 1; i <= 3; ++i) numerote(i, "b" + std::to_string(i));
  techni01& t = ouvre();
  EXPECT_EQ(t.caption(), "Modification des boutons");
  for (int i = 0; i < 10; ++i) {
    const std::string chemin = prog.file(images_perso::nom_perso(i));
    pic::Picture p;
    ASSERT_TRUE(p.load(chemin)) << i;
    if (i == 3) {
      EXPECT_EQ(p.point(5, 5), rouge) << "a picture that loads is kept";
      continue;
    }
    // "BM" opens a BMP file: the blanks are written in that format although these names end in
    // .jpg.
    EXPECT_EQ(testsupport::read_all(chemin).substr(0, 2), "BM") << i;
    EXPECT_EQ(p.width(), 109);
    EXPECT_EQ(p.height(), 64);
    EXPECT_EQ(p.point(5, 5), images_perso::couleur_fenetre);
    EXPECT_FALSE(t.bt[i].picture().empty());
  }
  // First and last place of the page, out of 49 boxes.
  EXPECT_EQ(t.Label10.caption(), "1 / 49");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(t.bx[i].picture().empty()) << i;
    EXPECT_EQ(t.bx[i].tooltip(), images_perso::nom_numerote(i, "b" + std::to_string(i), ".bmp"));
  }
  for (int i = 4; i <= techni01::boites; ++i) EXPECT_TRUE(t.bx[i].picture().empty()) << i;
  // Boxes count from 1 in rows of seven, so box 49 is six columns and six rows away from the
  // first: left 13410, top 8250.
  EXPECT_EQ(t.bx[49].left(), 3210 + 6 * 1700);
  EXPECT_EQ(t.bx[49].top(), 2250 + 6 * 1000);
}

// The till's request 1 shows the screen, and the program ends when it closes.
TEST_F(ImagesPerso, RequestOneShowsTheScreenThenEnds) {
  // Registered before the start, because loading the hub is what shows the screen.
  host->respond("techni01", [](ui::Driver& d) { d.click("bt_prog", 0); });
  lance("1");
  EXPECT_EQ(host->pending_responders("techni01"), 0);
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(ImagesPerso, PagesStopAtBothEnds) {
  techni01& t = ouvre();
  t.page_precedente();
  EXPECT_EQ(t.decalage(), 0);
  // 19 steps of 49 give an offset of 931, hence the caption "932 / 980" (931 + 1 and 931 + 49).
  for (int i = 0; i < 19; ++i) t.page_suivante();
  EXPECT_EQ(t.decalage(), techni01::derniere_page);
  EXPECT_EQ(t.Label10.caption(), "932 / 980");
  t.page_suivante();
  EXPECT_EQ(t.decalage(), techni01::derniere_page);
  t.page_precedente();
  EXPECT_EQ(t.decalage(), techni01::derniere_page - techni01::boites);
}

TEST_F(ImagesPerso, EraseModeDeletesOnePictureAndClosesThePage) {
  // One name but three shades of red, so the colour tells which picture a box holds after the
  // erasing.
  for (int i = 1; i <= 3; ++i) numerote(i, "b", pic::rgb(i, 0, 0));
  techni01& t = ouvre();
  // On an empty box erase mode ends and nothing goes.
  t.bascule_effacement();
  EXPECT_TRUE(t.effacement());
  EXPECT_TRUE(t.Label7.visible());
  // Three pictures leave box 10 empty.
  t.bx.on_dbl_click(10);
  EXPECT_FALSE(t.effacement());
  EXPECT_EQ(images_perso::catalogue(prog.path()).size(), 3u);

  t.bascule_effacement();
  t.bx.on_dbl_click(2);
  EXPECT_FALSE(std::filesystem::exists(prog.file(images_perso::nom_numerote(2, "b", ".bmp"))));
  EXPECT_FALSE(t.effacement());
  // Picture 3 moves up into box 2 but its file keeps its number.
  EXPECT_EQ(t.emplacement(2), images_perso::nom_numerote(3, "b", ".bmp"));
  EXPECT_EQ(couleur(t.bx[2]), pic::rgb(3, 0, 0));
  EXPECT_TRUE(t.bx[3].picture().empty());
  // The next picture takes the number after the highest one left.
  EXPECT_EQ(images_perso::prochain_numero(prog.path()), 4);
}

TEST_F(ImagesPerso, NewEditorPictureIsABlankWatchedUntilItsFirstSave) {
  numerote(1, "a");
  // Numbers 1 and 3 leave a gap: the new picture takes 4, after the highest, and does not fill 2.
  numerote(3, "c");
  techni01& t = ouvre();
  t.demande_nom(1);
  EXPECT_TRUE(t.Frame1.visible());
  // Blanks count as no name: the entry turns light red, the frame stays open and no file is added.
  t.Text1.set_text("   ");
  t.cree_bouton_perso();
  EXPECT_EQ(t.Text1.back_colour(), pic::rgb(255, 128, 128));
  EXPECT_TRUE(t.Frame1.visible());
  EXPECT_EQ(images_perso::catalogue(prog.path()).size(), 2u);

  t.Text1.set_text("Café Noir");
  t.cree_bouton_perso();
  EXPECT_FALSE(t.Frame1.visible());
  // The name is put in lower case, and "é" and the space each become one underscore.
  const std::string nom = "ww_bx_004_caf__noir.jpg";
  pic::Picture p;
  ASSERT_TRUE(p.load(prog.file(nom)));
  EXPECT_EQ(p.width(), 109);
  EXPECT_EQ(p.height(), 64);
  // The fake editor is a separate process, so its start is waited for before its arguments are
  // read. It prints one argument per line: the comparison proves it received the full path alone.
  ASSERT_TRUE(a_demarre("dessin"));
  EXPECT_EQ(testsupport::read_all(sorties.file("dessin.args")), prog.file(nom) + "\n");
  EXPECT_EQ(t.bx[4].tooltip(), nom);
  EXPECT_TRUE(t.bx[4].picture().empty()) << "empty until the editor saves";

  // A second passes without a save: the blank already on disk must not be taken for one.
  host->advance(1000);
  EXPECT_TRUE(t.bx[4].picture().empty());
  reecrit(nom, pic::rgb(0, 200, 0));
  host->advance(1000);
  EXPECT_EQ(couleur(t.bx[4]), pic::rgb(0, 200, 0));
  // The watch ended with the first save.
  reecrit(nom, pic::rgb(0, 0, 200));
  // A watch still running would have turned the box blue within these three seconds.
  host->advance(3000);
  EXPECT_EQ(couleur(t.bx[4]), pic::rgb(0, 200, 0));
}

TEST_F(ImagesPerso, TwoEditsWatchedAtOnceEachReloadTheirOwnBox) {
  numerote(1, "a", pic::rgb(1, 1, 1));
  numerote(2, "b", pic::rgb(2, 2, 2));
  techni01& t = ouvre();
  // Outside erase mode a double click opens the picture for editing. Three edits are open before
  // any save, two on boxes and one on a personal button.
  t.bx.on_dbl_click(1);
  t.bx.on_dbl_click(2);
  t.bt.on_dbl_click(4);
  // The second edit is saved first, so a reload tied to the order of opening would land in the
  // wrong box.
  reecrit(images_perso::nom_numerote(2, "b", ".bmp"), pic::rgb(0, 0, 250));
  host->advance(1000);
  EXPECT_EQ(couleur(t.bx[2]), pic::rgb(0, 0, 250));
  EXPECT_EQ(couleur(t.bx[1]), pic::rgb(1, 1, 1));
  reecrit(images_perso::nom_numerote(1, "a", ".bmp"), pic::rgb(250, 0, 0));
  reecrit(images_perso::nom_perso(4), pic::rgb(0, 250, 0));
  host->advance(1000);
  EXPECT_EQ(couleur(t.bx[1]), pic::rgb(250, 0, 0));
  EXPECT_EQ(couleur(t.bx[2]), pic::rgb(0, 0, 250));
  EXPECT_EQ(couleur(t.bt[4]), pic::rgb(0, 250, 0));
}

TEST_F(ImagesPerso, DesignersWriteTheNumberedPictureShownOnThePage) {
  numerote(1, "a");
  techni01& t = ouvre();
  struct Cas {
    int mode;
    const char* ecran;
    const char* saisi;
    // The order matters: the photo takes number 2 after picture 1, then the key takes 3, and the
    // box expected below follows from that.
    const char* nom;
  } cas[] = {{3, "caphoto", "Photo", "ww_bx_002_photo.bmp"}, {2, "edicon1", "Touche", "ww_bx_003_touche.bmp"}};
  for (const Cas& c : cas) {
    host->respond(c.ecran, [](ui::Driver& d) { d.click("bt_prog", 0); });
    t.demande_nom(c.mode);
    t.Text1.set_text(c.saisi);
    t.cree_bouton_perso();
    EXPECT_EQ(g.nom_image_perso, c.nom);
    EXPECT_EQ(testsupport::read_all(prog.file(c.nom)).substr(0, 2), "BM") << c.ecran;
    const int boite = c.mode == 3 ? 2 : 3;
    EXPECT_EQ(t.bx[boite].tooltip(), c.nom);
    // No time is advanced here: a designer's picture is in its box as soon as the call returns,
    // unlike an outside editor's.
    EXPECT_FALSE(t.bx[boite].picture().empty());
  }
}

// ---- The key designer ----

edicon1& designer() {
  // Returns the same shared form at each call, reloaded: an earlier reference then shows the new
  // state too.
  edicon1& e = ui::the<edicon1>();
  if (e.loaded()) e.unload();
  e.load_form();
  return e;
}

TEST_F(ImagesPerso, KeyDesignerGalleryAndPlainKey) {
  // Every file holds a valid picture, so the names alone decide. The two spellings of "wifi.ico"
  // give one cell, "_tmp.gif" and "notes.txt" none, and "b.bmp" sorts before "Wifi.ico" whatever
  // the case.
  for (const char* n : {"wifi.ico", "_tmp.gif", "Wifi.ico", "b.bmp", "notes.txt"})
    ASSERT_TRUE(pic::Picture(32, 32, pic::rgb(0, 0, 255)).save_bmp(prog.file(n)));
  // Set before saving, since enregistre_touche writes the key under this name.
  g.nom_image_perso = "ww_bx_001_k.bmp";
  edicon1& e = designer();
  EXPECT_EQ(e.caption(), "Création de touches personnelles");
  std::vector<std::string> vus;
  for (int c = 0; c < edicon1::colonnes_galerie; ++c)
    if (!txt::trim(e.g1.text_matrix(0, c)).empty())
      vus.push_back(std::filesystem::path(txt::trim(e.g1.text_matrix(0, c))).filename().string());
  EXPECT_EQ(vus, (std::vector<std::string>{"b.bmp", "Wifi.ico"}));
  EXPECT_NE(e.g1.cell_picture(0, 0), nullptr);
  // "Valider" without "Visu": the untouched canvas.
  e.enregistre_touche();
  EXPECT_FALSE(e.loaded());
  pic::Picture p;
  ASSERT_TRUE(p.load(prog.file(g.nom_image_perso)));
  EXPECT_EQ(p.width(), 109);
  EXPECT_EQ(p.height(), 63);
  EXPECT_EQ(p.point(50, 30), images_perso::couleur_bouton);
}

TEST_F(ImagesPerso, KeyDesignerComposesIconOverBackground) {
  const pic::Colour rouge = pic::rgb(255, 0, 0), noir = 0;
  // A white icon with a black square in two corners; the points below show where it lands and
  // where it is cut.
  pic::Picture icone(40, 40, pic::rgb(255, 255, 255));
  icone.rectangle(0, 0, 4, 4, noir, true);
  icone.rectangle(31, 31, 9, 9, noir, true);
  const pic::Picture k = edicon1::compose({}, pic::Picture(109, 63, rouge), icone, "", 0);
  // The icon's corner lands at (36, 6). Its point (31, 31) falls on (67, 37) and is drawn, while
  // (32, 32) would fall on (68, 38), outside the 32 by 32 box.
  EXPECT_EQ(k.point(36, 6), noir);
  EXPECT_EQ(k.point(39, 9), noir);
  EXPECT_EQ(k.point(40, 10), rouge) << "white lets the background through";
  EXPECT_EQ(k.point(67, 37), noir);
  EXPECT_EQ(k.point(68, 38), rouge) << "the icon is cut to its box";
  // A smaller background leaves the rest of the canvas as it was.
  const pic::Picture petit = edicon1::compose(k, pic::Picture(20, 20, noir), pic::Picture(), "", 0);
  EXPECT_EQ(petit.point(10, 10), noir);
  EXPECT_EQ(petit.point(80, 50), rouge);
}

TEST_F(ImagesPerso, KeyDesignerSetsAndIconsPage) {
  edicon1& e = designer();
  EXPECT_TRUE(e.jeux().empty());
  e.jeu_suivant();
  e.jeu_precedent();
  // With no set in the folder, moving either way stays at 0.
  EXPECT_EQ(e.jeu(), 0);
  EXPECT_TRUE(e.Label3.visible());
  e.ouvre_page_icones();
  ASSERT_EQ(messages.size(), 1u) << "no address set: told, nothing started";

  const pic::Colour vert = pic::rgb(0, 160, 0);
  // Ten files numbered 00 to 09 make one set, listed by the prefix they share.
  for (int i = 0; i < 10; ++i) {
    char n[32];
    std::snprintf(n, sizeof n, "ww_bt_vert_%02d.jpg", i);
    ASSERT_TRUE(pic::Picture(109, 63, vert).save_bmp(prog.file(n)));
  }
  edicon1& f = designer();
  ASSERT_EQ(f.jeux(), (std::vector<std::string>{"ww_bt_vert_"}));
  f.jeu_suivant();
  EXPECT_EQ(f.jeu(), 1);
  EXPECT_EQ(f.btrafff[8].picture().point(5, 5), vert);
  f.jeu_suivant();
  // Set 1 is the last one, so a further step stays there.
  EXPECT_EQ(f.jeu(), 1);
  f.choisit_fond(8);
  f.visualise_touche();
  // The point (5, 5) lies left of the icon's area, which starts at x = 36, so it shows the
  // background chosen.
  EXPECT_EQ(f.edicon2.picture().point(5, 5), vert);

  g.indice_edition = 5;
  // The label seen earlier with the index at 0 is hidden once the form is reloaded with a non-zero
  // one.
  EXPECT_FALSE(designer().Label3.visible());
}

}  // namespace
