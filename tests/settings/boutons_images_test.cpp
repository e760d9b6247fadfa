// The button pictures of the settings program: the names and numbers of the personal pictures,
// and the replacement of the till's standard buttons by pictures of the data folder.
#include <filesystem>

#include "common/datafiles/datafile_records.h"
#include "common/framework/bbignote_commandes.h"
#include "platform/picture/picture.h"
#include "common/stores/Module1.h"
#include "platform/sys/sys.h"
#include "settings/boutons_images/caphoto.h"
#include "settings/boutons_images/images_perso.h"
#include "settings/boutons_images/polices_imprimante.h"
#include "settings/boutons_images/remplacebout.h"
#include "common/peripherals/icc.h"
#include "tests/settings/fixture.h"

namespace {

// Adds to the settings fixture a fixed font list, picture files and direct access to the
// programmable keys. The forms are single shared instances, so the helpers reload them to make
// them read what a test has just written.
class BoutonsImages : public Quarnet {
 protected:
  void SetUp() override {
    Quarnet::SetUp();
    // Three names in a fixed order, whatever the machine has installed. Tests rely on it: List1
    // has 3 entries and index 2 is "Courier New".
    polices_imprimante::source = [] { return std::vector<std::string>{"Arial", "DejaVu Sans", "Courier New"}; };
    ressources().Listfont.clear();
    // The composer saves its choices when it finishes, and they would otherwise open the next
    // test's form.
    Module1::ecrit_reglage_local(images_perso::cle_composeur, "");
    // Puts empty text in the clipboard, so the paste test starts with no picture there.
    sys::set_clipboard_text("");
  }
  void TearDown() override {
    // Forms go first, before the keys file they work on is closed and the base fixture is taken
    // down.
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<remplacebout>()), static_cast<ui::Form*>(&ui::the<caphoto>())})
      if (f->loaded()) f->unload();
    polices_imprimante::source = nullptr;
    g.nom_image_perso.clear();
    bbignote::ferme_commandes_programmables();
    Quarnet::TearDown();
  }
  // A picture of the data folder (bitmap data whatever the name).
  void image(const std::string& nom, int l = 109, int h = 63) {
    ASSERT_TRUE(pic::Picture(l, h, pic::rgb(0, 128, 255)).save_bmp(donnees.file(nom)));
  }
  static void touche(int record, const std::string& rangee, const std::string& image = "") {
    ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
    // Reads the record before changing it, so the fields other than these two are written back as
    // they were.
    enr_article a = enr_article::read(bbignote::commandes_programmables(), record);
    a.zone_infos = rangee;
    a.designation = image;
    ASSERT_TRUE(a.write(bbignote::commandes_programmables(), record));
  }
  static std::string image_de(int record) {
    bbignote::ouvre_commandes_programmables();
    return txt::trim(enr_article::read(bbignote::commandes_programmables(), record).designation);
  }
  remplacebout& ouvre() {
    remplacebout& r = ui::the<remplacebout>();
    // The rows and the picture list are built on loading; a form left open would show the state
    // before the test's last changes.
    if (r.loaded()) r.unload();
    r.load_form();
    return r;
  }
  static void choisit(remplacebout& r, const std::string& nom) {
    for (int i = 0; i < r.List1.list_count(); ++i)
      if (r.List1.list(i) == nom) {
        r.List1.set_list_index(i);
        // Calls the handler after setting the index, as a user's selection would. A name missing
        // from the list fails the test.
        r.choisit_fichier();
        return;
      }
    FAIL() << nom << " n'est pas dans la liste";
  }
  static std::vector<std::string> liste(const ui::ListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i));
    return v;
  }
};

TEST_F(BoutonsImages, NamesOfPersonalPictures) {
  struct Cas {
    const char* saisi;
    // No value means that nothing usable was typed. Otherwise the text is trimmed and lowered,
    // letters, digits, "-" and "_" are kept, and each other character becomes one underscore: "é"
    // and the blank give the two of "caf__noir". Dots and slashes go the same way, so the part
    // cannot add an extension or a folder.
    std::optional<std::string> partie;
  } cas[] = {{"Café Noir", "caf__noir"}, {"  Menu-Du_Jour 2 ", "menu-du_jour_2"}, {"a.b/c", "a_b_c"},
             {"   ", std::nullopt},      {"", std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(images_perso::partie_nom(c.saisi), c.partie) << c.saisi;
  // Three digits for numbered pictures, two for the personal ones, so names sort in number order.
  EXPECT_EQ(images_perso::nom_numerote(4, "caf__noir", ".bmp"), "ww_bx_004_caf__noir.bmp");
  EXPECT_EQ(images_perso::nom_perso(7), "ww_bt_perso_07.jpg");
}

TEST_F(BoutonsImages, CatalogueNumbersAndColourSets) {
  testsupport::TempDir d;
  EXPECT_EQ(images_perso::prochain_numero(d.path()), 1);
  // Mixed case on purpose: matching and sorting must ignore it, as WW_BX_001 and ww_bx_003 are
  // expected in one list. autre.jpg matches no pattern and must be left out everywhere.
  for (const char* n : {"ww_bx_003_b.bmp", "WW_BX_001_a.jpg", "ww_bx_002_C.jpg", "autre.jpg", "WW_BT_OLD_00.JPG",
                        "ww_bt_old_01.jpg", "ww_bt_a_100.jpg", "ww_bt_z_01.jpg", "ww_bt_perso_00.jpg"})
    testsupport::write_all(d.file(n), "x");
  std::filesystem::remove(d.file("ww_bx_002_C.jpg"));
  // The highest number plus one: the picture after an erased one never replaces another.
  EXPECT_EQ(images_perso::prochain_numero(d.path()), 4);
  EXPECT_EQ(images_perso::catalogue(d.path()), (std::vector<std::string>{"WW_BX_001_a.jpg", "ww_bx_003_b.bmp"}));
  // A set is found by its "00" picture; "ww_bt_z_" has none.
  EXPECT_EQ(images_perso::jeux_couleurs(d.path()),
            (std::vector<std::string>{"ww_bt_a_1", "WW_BT_OLD_", "ww_bt_perso_"}));
}

TEST_F(BoutonsImages, BlankPictureIsABitmapUnderItsJpegName) {
  const std::string chemin = prog.file(images_perso::nom_perso(0));
  ASSERT_TRUE(images_perso::ecrit_vierge(chemin));
  // "BM" opens a bitmap file. The load that follows succeeds under a .jpg name, so the reader goes
  // by the content and not by the extension.
  EXPECT_EQ(testsupport::read_all(chemin).substr(0, 2), "BM");
  pic::Picture p;
  ASSERT_TRUE(p.load(chemin));
  EXPECT_EQ(p.width(), 109);
  EXPECT_EQ(p.height(), 64);
  EXPECT_EQ(p.point(50, 30), images_perso::couleur_fenetre);
}

TEST_F(BoutonsImages, ReplacementListsTheButtonsAndThePictures) {
  // Only a.jpg and B.GIF are to be listed. The .png and .bmp files are left out, and so are the
  // two names containing "_img_" in any case.
  for (const char* n : {"a.jpg", "B.GIF", "KQ_IMG_001.gif", "x_Ac_Img_2.jpg", "c.png", "d.bmp"}) image(n);
  touche(113, "", "a.jpg");
  // The text zone starts with a number and a blank, then the label; the help text stands further
  // along. The row must show the two without the number.
  touche(1, "115 Ma touche           " + std::string(26, ' ') + "Une aide", "../a.jpg");
  touche(8, "");
  remplacebout& r = ouvre();
  EXPECT_EQ(r.caption(), "Remplacement de boutons");
  EXPECT_EQ(liste(r.List1), (std::vector<std::string>{"a.jpg", "B.GIF"}));
  EXPECT_EQ(r.g1.text_matrix(0, 3), "Graphique");
  EXPECT_EQ(r.g1.text_matrix(1, 1), "Sortie");
  EXPECT_EQ(r.g1.text_matrix(6, 2), "Autres règlements");
  EXPECT_EQ(r.g1.text_matrix(10, 1), "Touches Rapides");
  EXPECT_EQ(r.g1.text_matrix(10, 7), "121");
  // Row 6 belongs to record 113, which touche() linked to a.jpg above.
  ASSERT_NE(r.g1.cell_picture(6, 3), nullptr);
  EXPECT_EQ(r.g1.cell_picture(6, 3)->width(), 109);
  // Slot 0 is record 1 on row 11; its stored "../a.jpg" names no file of the data folder.
  EXPECT_EQ(r.g1.text_matrix(11, 1), "Ma touche");
  EXPECT_EQ(r.g1.text_matrix(11, 2), "Une aide");
  EXPECT_EQ(r.g1.text_matrix(11, 7), "1");
  // The grid may hold no picture or an empty one; both count as nothing shown.
  EXPECT_TRUE(r.g1.cell_picture(11, 3) == nullptr || r.g1.cell_picture(11, 3)->empty());
  // A blank slot keeps its row, empty.
  EXPECT_EQ(r.g1.text_matrix(18, 1), "");
  EXPECT_EQ(r.g1.text_matrix(18, 7), "");
  EXPECT_EQ(r.Checkv[0].value(), 0);
}

TEST_F(BoutonsImages, AttachingAndRemovingAPicture) {
  image("a.jpg");
  image("b.jpg");
  touche(113, "", "b.jpg");
  touche(8, "");
  remplacebout& r = ouvre();
  // Without a chosen file nothing happens.
  r.g1.click_cell(6, 3);
  EXPECT_EQ(image_de(113), "b.jpg");
  choisit(r, "a.jpg");
  EXPECT_EQ(r.Label1.caption(), "a.jpg");
  EXPECT_FALSE(r.bt_test.picture().empty());
  // The header row, an empty row and the columns 0 to 2 change nothing.
  const int ailleurs[][2] = {{0, 3}, {18, 3}, {18, 4}, {6, 0}, {6, 1}, {6, 2}};
  for (const auto& c : ailleurs) r.g1.click_cell(c[0], c[1]);
  EXPECT_EQ(image_de(113), "b.jpg");
  EXPECT_TRUE(messages.empty());

  const std::string rangee = enr_article::read(bbignote::commandes_programmables(), 113).zone_infos;
  r.g1.click_cell(6, 3);
  EXPECT_EQ(image_de(113), "a.jpg");
  // Attaching a picture rewrites the record, and the text zone has to come through unchanged.
  EXPECT_EQ(enr_article::read(bbignote::commandes_programmables(), 113).zone_infos, rangee);
  EXPECT_EQ(r.g1.text_matrix(6, 6), "a.jpg");
  // The name is at offset 15 of the record, the rest of the record as it was.
  const std::string brut = testsupport::read_all(donnees.file(bbignote::nom_commandes_programmables));
  // Records are 256 bytes and numbered from 1: record 113 starts at 112 * 256 = 28672, and the
  // name at 28687.
  EXPECT_EQ(brut.substr(112 * 256 + 15, 5), "a.jpg");

  // Scripted answers to the message box: "#NON#" declines and the picture stays, an empty answer
  // confirms.
  reponses = {"#NON#"};
  r.g1.click_cell(6, 4);
  EXPECT_EQ(messages.back(), "ON|Confirmez l'annulation du bouton personnalisé ?");
  EXPECT_EQ(image_de(113), "a.jpg");
  reponses = {""};
  r.g1.click_cell(6, 4);
  EXPECT_EQ(image_de(113), "");
  EXPECT_TRUE(r.g1.cell_picture(6, 3) == nullptr || r.g1.cell_picture(6, 3)->empty());
}

TEST_F(BoutonsImages, ANameTooLongForTheRecordIsRefused) {
  // Refused as a whole and not shortened: a cut name would no longer match the file on disk. The
  // record keeps its former picture.
  const std::string nom = std::string(37, 'n') + ".jpg";  // 41 characters
  image(nom);
  touche(113, "", "b.jpg");
  remplacebout& r = ouvre();
  choisit(r, nom);
  r.g1.click_cell(6, 3);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], remplacebout::message_nom_long);
  EXPECT_EQ(image_de(113), "b.jpg");
}

TEST_F(BoutonsImages, FinWritesSwitch195AndTellsAFailedWrite) {
  remplacebout& r = ouvre();
  // Calls the click handler of the yes button, which only ticks the box; the switch reaches the
  // file in termine().
  r.oui.on_click(0);
  EXPECT_EQ(r.Checkv[0].value(), 1);
  // A store that cannot be written: told, the screen stays with the choice.
  const std::string store = donnees.file("switch63.wdo");
  const std::string garde = testsupport::read_all(store);
  std::filesystem::remove(store);
  // A directory under the store's name makes the write fail, without depending on file
  // permissions.
  std::filesystem::create_directory(store);
  r.termine();
  EXPECT_EQ(messages.back(), remplacebout::message_switch_non_ecrit);
  EXPECT_TRUE(r.loaded());
  // The former content comes back before the second try, which then writes the choice and closes
  // the form.
  std::filesystem::remove(store);
  testsupport::write_all(store, garde);
  r.termine();
  EXPECT_FALSE(r.loaded());
  // Reads the store again, so the check sees what reached the disk and not the value still in
  // memory.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(remplacebout::switch_remplacement), 1);
}

// ---- The picture composer ----

constexpr pic::Colour kBlancCaphoto = pic::rgb(255, 255, 255);

caphoto& compositeur() {
  caphoto& c = ui::the<caphoto>();
  // Loading restores the stored choices and reads g.nom_image_perso, so both must be set before
  // this call.
  if (c.loaded()) c.unload();
  c.load_form();
  return c;
}

TEST_F(BoutonsImages, ComposerWithNothingChosenWritesABlackButtonAndItsChoices) {
  g.nom_image_perso = "ww_bx_001_test.bmp";
  caphoto& c = compositeur();
  // The starting text comes from the file name: the part between the number and the extension, in
  // capitals.
  EXPECT_EQ(c.Text1.text(), "TEST");
  EXPECT_EQ(c.List1.list_count(), 3);
  EXPECT_EQ(c.List2.list_count(), 15);
  EXPECT_EQ(c.Combo1.text(), "1 pixel");
  c.termine_bouton();
  EXPECT_FALSE(c.loaded());
  const std::string chemin = prog.file(g.nom_image_perso);
  EXPECT_EQ(testsupport::read_all(chemin).substr(0, 2), "BM");
  pic::Picture p;
  ASSERT_TRUE(p.load(chemin));
  ASSERT_EQ(p.width(), 111);
  ASSERT_EQ(p.height(), 66);
  EXPECT_EQ(p.point(50, 30), 0);
  EXPECT_EQ(p.point(0, 0), 0);
  // The picture is 111 wide but the button covers columns 0 to 109; column 110 stays white over
  // the full height.
  for (int y : {0, 30, 65}) EXPECT_EQ(p.point(110, y), kBlancCaphoto) << y;
  // Ten fields, each followed by "|". The leading -1 values mean that no entry is selected in the
  // two lists.
  EXPECT_EQ(Module1::lit_reglage_local(images_perso::cle_composeur), "-1|-1|0|0|0|0|0|-1|0|0|");
}

TEST_F(BoutonsImages, ComposerBorderCornersAndPastedPictures) {
  const pic::Colour rouge = pic::rgb(255, 0, 0), bleu = pic::rgb(0, 0, 255), vert = pic::rgb(0, 255, 0);
  caphoto::Choix ch;
  ch.fond = bleu;
  ch.bordure = rouge;
  // An index in the thickness list, one less than the pixels: 2 draws columns 0 to 2 and 107 to
  // 109, and leaves 3 to 106 to the background.
  ch.epaisseur = 2;  // "3 pixels"
  const pic::Picture b = caphoto::compose(ch, nullptr, {});
  for (int x : {0, 1, 2, 107, 108, 109}) EXPECT_EQ(b.point(x, 30), rouge) << x;
  for (int x : {3, 106}) EXPECT_EQ(b.point(x, 30), bleu) << x;
  for (int y : {0, 1, 2, 63, 64, 65}) EXPECT_EQ(b.point(50, y), rouge) << y;
  for (int y : {3, 62}) EXPECT_EQ(b.point(50, y), bleu) << y;
  EXPECT_EQ(b.point(110, 30), kBlancCaphoto);

  // Rounded corners with one pixel, the top left and the bottom right from their squares.
  ch.epaisseur = 0;
  ch.coins = true;
  const pic::Picture r = caphoto::compose(ch, nullptr, {});
  // Pixels cut from the corners and left white; the next table lists the border squares drawn just
  // inside them.
  const int blancs[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {109, 65}, {108, 65}};
  for (const auto& p : blancs) EXPECT_EQ(r.point(p[0], p[1]), kBlancCaphoto) << p[0] << "," << p[1];
  const int bords[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {108, 63}, {109, 63}, {108, 64}, {109, 64}};
  for (const auto& p : bords) EXPECT_EQ(r.point(p[0], p[1]), rouge) << p[0] << "," << p[1];

  // A small picture lands unscaled at the top left; a large one is sampled down.
  ch.coins = false;
  const pic::Picture petite(60, 40, vert);
  const pic::Picture s = caphoto::compose(ch, &petite, {});
  // Last pixel of the 60 by 40 picture. Column 60 and row 40 are already background, so it was
  // neither stretched nor centred.
  EXPECT_EQ(s.point(59, 39), vert);
  EXPECT_EQ(s.point(60, 20), bleu);
  EXPECT_EQ(s.point(30, 40), bleu);
  pic::Picture grande(1133, 670, vert);
  // The right half is red from column 566. At about ten source columns for one on the button, x =
  // 20 falls in the green and x = 80 in the red; a plain crop of the top left would be green at
  // both.
  grande.rectangle(566, 0, 567, 670, rouge, true);
  const pic::Picture gr = caphoto::compose(ch, &grande, {});
  EXPECT_EQ(gr.point(20, 30), vert);
  EXPECT_EQ(gr.point(80, 30), rouge);
}

TEST_F(BoutonsImages, ComposerPastesOnlyAPicture) {
  caphoto& c = compositeur();
  c.colle_image();
  // The clipboard holds only the empty text from SetUp, so the paste is refused with a message and
  // the form is left as it was.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], caphoto::message_format);
  EXPECT_TRUE(c.photo1.picture().empty());
  sys::set_clipboard_picture(pic::Picture(60, 40, pic::rgb(0, 255, 0)));
  c.colle_image();
  // Still one message: the second paste was accepted without a word.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(c.edicon2.picture().point(30, 20), pic::rgb(0, 255, 0));
}

TEST_F(BoutonsImages, ComposerRestoresEveryChoice) {
  g.nom_image_perso = "ww_bx_002_a.bmp";
  caphoto& c = compositeur();
  c.List1.set_list_index(2);
  c.List2.set_list_index(14);
  c.Check1.set_value(1);
  c.Check2.set_value(1);
  c.Combo1.set_list_index(4);
  c.choisit_couleur(1, pic::rgb(1, 2, 3));
  c.choisit_couleur(2, pic::rgb(4, 5, 6));
  c.choisit_couleur(3, pic::rgb(7, 8, 9));
  c.Option2.set_value(true);
  c.Check3.set_value(1);
  const std::string v = c.choix().valeur();
  // Same field order as the stored setting. A colour is red + 256 * green + 65536 * blue: (1, 2,
  // 3) gives 1 + 512 + 196608 = 197121. The eighth field goes from -1 to 0 when Option2 is chosen.
  EXPECT_EQ(v, "2|14|1|1|4|197121|394500|0|591879|1|");
  c.termine_bouton();
  EXPECT_EQ(Module1::lit_reglage_local(images_perso::cle_composeur), v);
  caphoto& d = compositeur();
  // Reading the string back and writing it again must give the same text, or choices would shift
  // from one opening to the next.
  EXPECT_EQ(d.choix().valeur(), v);
  EXPECT_TRUE(d.Option2.value());
  EXPECT_EQ(d.Text1.font().name, "Courier New");
  EXPECT_EQ(d.Text1.font().size, 20);
  // A font beyond the printer's list now installed is skipped, the rest still applies.
  Module1::ecrit_reglage_local(images_perso::cle_composeur, "9|0|0|0|1|0|0|-1|0|0|");
  caphoto& e = compositeur();
  EXPECT_EQ(e.List1.list_index(), -1);
  EXPECT_EQ(e.Combo1.list_index(), 1);
}

}  // namespace
