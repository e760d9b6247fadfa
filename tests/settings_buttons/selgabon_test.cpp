// The analytic sections and buttons: a new file, the layout and sections written by "Fin", a
// button validated, erased or left, the value names, the grid narrowed, the till's reading of
// what was saved, and a file that refuses writes.
#include <cstring>
#include <filesystem>

#include "common/datafiles/Module7.h"
#include "common/peripherals/icc.h"
#include "common/users/droits_ecrans.h"
#include "settings/buttons/selgabon.h"
#include "tests/settings/fixture.h"
#include "tests/support/images.h"
#include "till/loyalty/selgabo.h"

namespace {

namespace fs = std::filesystem;

// Drives the settings screen and the till's one on the same button file, and reads that file byte
// by byte so that the layout on disk is checked without going through the code that writes it.
class Selgabon : public Quarnet {
 protected:
  // Both programs' screens may be loaded. The file is shared by the module and is closed last,
  // once no screen can use it, before the base fixture clears up.
  void TearDown() override {
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::the<selgabon>()), static_cast<ui::Form*>(&ui::the<selgabo>())})
      if (f->loaded()) f->unload();
    Module7::fichier_boutons_analytiques().close();
    Quarnet::TearDown();
  }
  selgabon& ouvre() {
    selgabon& s = ui::the<selgabon>();
    if (s.loaded()) s.unload();
    s.load_form();
    return s;
  }
  std::string fichier() { return donnees.file(Module7::nom_boutons_analytiques); }
  // Bytes of record n at an offset, as on disk.
  std::string octets(long n, int offset, int longueur) {
    // Records are 192 bytes and numbered from 1: record 512 at offset 30 starts at 511 * 192 + 30
    // = 98142. A start past the end of the file makes substr throw.
    return testsupport::read_all(fichier()).substr(static_cast<size_t>((n - 1) * 192 + offset), static_cast<size_t>(longueur));
  }
  template <class T>
  T nombre(long n, int offset) {
    T v{};
    const std::string b = octets(n, offset, sizeof(T));
    // Copied rather than read through a cast pointer, since offsets such as 74 for a double are
    // not aligned. The bytes are taken in the machine's own order.
    std::memcpy(&v, b.data(), sizeof(T));
    return v;
  }
};

TEST_F(Selgabon, ANewFileShowsFiveByFiveEmptyButtonsAndFinWritesLayoutSectionsAndSwitch) {
  selgabon& s = ouvre();
  EXPECT_EQ(s.colonnes(), 5);
  EXPECT_EQ(s.lignes(), 5);
  EXPECT_EQ(s.g1.rows(), 5);
  EXPECT_EQ(s.g1.cols(), 5);
  EXPECT_EQ(s.g1.text_matrix(2, 3), "");
  EXPECT_FALSE(s.Frame1.visible());
  EXPECT_FALSE(s.Frame2.visible());
  // Entries 00 to 99, where 00 stands for free text and has no name of its own.
  EXPECT_EQ(s.List1[0].list_count(), 100);
  EXPECT_EQ(s.List1[0].list(0), "00 : (Texte libre)");
  EXPECT_EQ(s.List1[2].list(7), "07 : ");

  ui::Driver(s).click("bt_prog", 1);  // "Outils"
  EXPECT_TRUE(s.Frame1.visible());
  EXPECT_FALSE(s.g1.visible());
  s.Check1[0].set_value(1);
  s.Check3[0].set_value(1);
  s.Text1[1].set_text("Salle");
  s.Check5.set_value(1);
  ui::Driver(s).click("oui", 0);
  ui::Driver(s).click("li_prog", 0);  // "Fin"
  EXPECT_FALSE(s.loaded());
  EXPECT_EQ(octets(1, 30, 6), "L05C05");
  EXPECT_EQ(nombre<int32_t>(1, 122), 1);
  // The three sections have their settings in records 21, 141 and 261, 120 apart. Check1[0] and
  // Check3[0] give the first and third flags, and the unticked Check2[0] the second: "10100".
  EXPECT_EQ(octets(21, 90, 5), "10100");
  EXPECT_EQ(octets(141, 90, 5), "00000");
  EXPECT_EQ(octets(141, 30, 20), "Salle" + std::string(15, ' '));
  EXPECT_EQ(octets(261, 90, 5), "00000");
  // Set to 0 in memory without saving, then reloaded: the 1 read next can only come from what
  // "Fin" stored.
  m_switchi::ecrit_switch(116, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(116), 1);

  // Read back as saved.
  selgabon& t = ouvre();
  EXPECT_EQ(t.Check1[0].value(), 1);
  EXPECT_EQ(t.Check2[0].value(), 0);
  EXPECT_EQ(t.Text1[1].text(), "Salle");
  EXPECT_EQ(t.Check7.value(), 1);
  EXPECT_EQ(t.Check5.value(), 1);
  EXPECT_EQ(t.g1.grid_colour(), ui::colour_highlight);
  EXPECT_TRUE(testsupport::meme_image(t.oui[0].picture(), ressources().oui[1].picture()));
}

TEST_F(Selgabon, AValidatedButtonIsItsRecordAndTheTillShowsItTheSame) {
  selgabon& s = ouvre();
  s.g1.set_row(1);
  s.g1.set_col(2);
  ui::Driver(s).dbl_click("g1");
  ASSERT_TRUE(s.Frame2.visible());
  EXPECT_FALSE(s.g1.enabled());
  // A button's record is 500 + 10 * row + column: row 1, column 2 gives 512.
  EXPECT_EQ(s.bouton_ouvert(), 512);
  EXPECT_EQ(s.Combo3.text(), "9");  // a blank button's size 0 shows as 9
  EXPECT_EQ(s.Text2.back_colour(), ui::colour_window);
  s.List2.set_list_index(2);
  s.List3.set_list_index(4);
  s.Text2.set_text("Terrasse");
  s.Combo3.set_list_index(5);
  s.Combo4.set_list_index(3);
  s.Picture1.on_mouse_down({ui::vbLeftButton, 0, 300, 300});
  // Read back from the palette at the point clicked, so the test does not depend on which colour
  // lies there; -1 would leave nothing to compare.
  const ui::Colour couleur = s.Picture1.point(300, 300);
  ASSERT_NE(couleur, -1);
  ui::Driver(s).click("bt_prog", 2);  // "Valider"
  EXPECT_FALSE(s.Frame2.visible());
  EXPECT_TRUE(s.g1.enabled());
  EXPECT_EQ(octets(512, 30, 20), "Terrasse" + std::string(12, ' '));
  // List3's row 4 is the value at 70, and List2's row 2 the section at 82. The picture's row, 3,
  // is stored as it is at 118, but for the size it is the number shown, 14, and not row 5 of
  // Combo3.
  EXPECT_EQ(nombre<float>(512, 70), 4.0f);
  EXPECT_EQ(nombre<double>(512, 74), static_cast<double>(couleur));
  EXPECT_EQ(nombre<float>(512, 82), 2.0f);
  EXPECT_EQ(nombre<int32_t>(512, 118), 3);
  EXPECT_EQ(nombre<int32_t>(512, 122), 14);
  ui::Driver(s).click("bt_prog", 0);

  // The till's analytic screen: the same caption, size, colour and picture, and the value's tag
  // (behind the till's door, whose window it is).
  droits_ecrans::installe(droits_ecrans::Programme::caisse);
  selgabo& caisse = ui::the<selgabo>();
  caisse.load_form();
  EXPECT_EQ(caisse.g1.text_matrix(1, 2), "Terrasse");
  EXPECT_EQ(caisse.g1.cell_font(1, 2)->size, 14);
  EXPECT_EQ(caisse.g1.cell_back_colour(1, 2), couleur);
  ASSERT_NE(caisse.g1.cell_picture(1, 2), nullptr);
  // Picture number 3 is drawn with bt_coul[2]: the stored number is one more than the index.
  EXPECT_TRUE(testsupport::meme_image(*caisse.g1.cell_picture(1, 2), ressources().bt_coul[2].picture()));
  // Section, value and record number: 2, 4 and 512.
  EXPECT_EQ(caisse.etiquette(1, 2), "02:04:0512");
  caisse.unload();
  // Rights go back to the settings program before its own screen is opened again.
  droits_ecrans::installe(droits_ecrans::Programme::quarnet);

  // Reopened: the detail frame shows what was saved.
  selgabon& t = ouvre();
  EXPECT_EQ(t.g1.text_matrix(1, 2), "Terrasse");
  t.g1.set_row(1);
  t.g1.set_col(2);
  ui::Driver(t).dbl_click("g1");
  EXPECT_EQ(t.List2.list_index(), 2);
  EXPECT_EQ(t.List3.list_index(), 4);
  EXPECT_EQ(t.Combo3.text(), "14");
  EXPECT_EQ(t.Combo4.list_index(), 3);
  EXPECT_EQ(t.Text2.back_colour(), couleur);
}

TEST_F(Selgabon, NoValueChosenStoresTheFreeTextAndEraseAsksFirst) {
  selgabon& s = ouvre();
  s.g1.set_row(0);
  s.g1.set_col(0);
  ui::Driver(s).dbl_click("g1");
  s.List2.set_list_index(1);  // another section empties the value choice
  EXPECT_EQ(s.List3.list_index(), -1);
  s.Text2.set_text("Bar");
  ui::Driver(s).click("bt_prog", 2);
  // No row in List3 is stored as 0, not -1, which is the free text entry.
  EXPECT_EQ(nombre<float>(500, 70), 0.0f);
  EXPECT_EQ(nombre<double>(500, 74), 0.0);  // no colour picked, none stored
  EXPECT_EQ(nombre<int32_t>(500, 122), 9);

  // "Non": the frame and its changes stay; yes: blanks, zeros and size 9.
  ui::Driver(s).dbl_click("g1");
  s.Text2.set_text("Bar du fond");
  reponses = {"#NON#"};
  ui::Driver(s).click("bt_prog", 3);
  EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement du bouton ?");
  EXPECT_TRUE(s.Frame2.visible());
  EXPECT_EQ(s.Text2.text(), "Bar du fond");
  // The grid follows the typing before anything is validated, while the record still holds "Bar".
  EXPECT_EQ(s.g1.text_matrix(0, 0), "Bar du fond");
  EXPECT_EQ(octets(500, 30, 3), "Bar");
  // An empty answer to a confirmation counts as yes.
  reponses = {""};
  ui::Driver(s).click("bt_prog", 3);
  EXPECT_FALSE(s.Frame2.visible());
  EXPECT_EQ(s.g1.text_matrix(0, 0), "");
  EXPECT_EQ(octets(500, 30, 40), std::string(40, ' '));
  EXPECT_EQ(nombre<float>(500, 82), 0.0f);
  EXPECT_EQ(nombre<int32_t>(500, 118), 0);
  EXPECT_EQ(nombre<int32_t>(500, 122), 9);
}

TEST_F(Selgabon, ValueNamesAreAskedAndWrittenAtOnceAndCancelKeepsThem) {
  selgabon& s = ouvre();
  ui::Driver(s).click("bt_prog", 1);  // the settings frame
  struct Cas {
    int entree;
    std::string reponse;  // "\x1b": Annuler
    std::string ecrit;    // record 120 + 25 + entree of section 2 ("" : nothing asked)
    const char* ligne;
  };
  // The cases build on each other: "Annuler" keeps the "Jardin" that the first one wrote, while an
  // emptied answer erases it.
  const Cas cas[] = {
      {3, "Jardin", "Jardin", "03 : Jardin"},
      {3, "\x1b", "Jardin", "03 : Jardin"},
      {0, "Rien", "", "00 : (Texte libre)"},
      {3, "", "", "03 : "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entree);
    messages.clear();
    reponses = {c.reponse};
    s.List1[1].set_list_index(c.entree);
    ui::Driver(s).dbl_click("List1", 1);
    if (c.entree == 0) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      // Read with the screen still open, so the name was written without waiting for "Fin". For
      // entry 3 it is record 120 + 25 + 3 = 148, padded to 20 characters.
      EXPECT_EQ(octets(120 + 25 + c.entree, 30, 20), c.ecrit + std::string(20 - c.ecrit.size(), ' '));
    }
    EXPECT_EQ(txt::trim(s.List1[1].list(c.entree)), txt::trim(c.ligne));
  }
  // The last case left the name empty; it is written again so that the next question has something
  // to offer after its bar.
  reponses = {"Jardin"};
  s.List1[1].set_list_index(3);
  ui::Driver(s).dbl_click("List1", 1);
  reponses = {"\x1b"};
  ui::Driver(s).dbl_click("List1", 1);
  EXPECT_EQ(messages.back(), "Entrez le libellé ?|Jardin");
}

TEST_F(Selgabon, FewerColumnsHideButtonsWithoutTouchingTheirRecords) {
  selgabon& s = ouvre();
  // Row 0, column 4 is record 504, in a column that disappears when three are kept.
  s.g1.set_row(0);
  s.g1.set_col(4);
  ui::Driver(s).dbl_click("g1");
  s.Text2.set_text("Hôtel");
  ui::Driver(s).click("bt_prog", 2);
  const std::string avant = octets(504, 0, 192);
  s.Combo1.set_list_index(2);  // "03"
  EXPECT_EQ(s.g1.cols(), 3);
  // Three columns of 1800 and 60 over give 5460. Half of that, 2730, is taken from 7650, which
  // keeps the grid centred there.
  EXPECT_EQ(s.g1.width(), 3 * 1800 + 60);
  EXPECT_EQ(s.g1.left(), 7650 - 2730);
  ui::Driver(s).click("bt_prog", 0);
  // The digits after L are the number of columns and those after C the number of rows: 3 and 5.
  EXPECT_EQ(octets(1, 30, 6), "L03C05");
  EXPECT_EQ(octets(504, 0, 192), avant);
  selgabon& t = ouvre();
  EXPECT_EQ(t.g1.cols(), 3);
  // The records having been kept, widening the grid again needs no repair.
  t.Combo1.set_list_index(4);
  EXPECT_EQ(t.g1.cols(), 5);
}

TEST_F(Selgabon, AFileThatRefusesWritesIsToldAndTheButtonStaysOpen) {
  selgabon& s = ouvre();
  s.g1.set_row(0);
  s.g1.set_col(1);
  ui::Driver(s).dbl_click("g1");
  s.Text2.set_text("Comptoir");
  Module7::fichier_boutons_analytiques().close();
  const std::string f = fichier();
  fs::rename(f, f + ".bak");
  // On Linux /dev/full opens normally and fails each write for lack of room, so the failure comes
  // at "Valider" and not at the opening.
  fs::create_symlink("/dev/full", f);
  ASSERT_TRUE(Module7::fichier_boutons_analytiques().open(f, 192));
  ui::Driver(s).click("bt_prog", 2);
  ASSERT_FALSE(messages.empty());
  // Row 0, column 1 gives record 501.
  EXPECT_EQ(messages.back(), "L'enregistrement n° 501 du fichier des boutons analytiques « wxgab88l.wdo » n'a pas pu "
                             "être écrit : la modification n'est pas enregistrée.");
  EXPECT_TRUE(s.Frame2.visible());
  EXPECT_EQ(s.Text2.text(), "Comptoir");
  // The handle is closed and the real file put back under its name, so that clearing up does not
  // meet the link.
  Module7::fichier_boutons_analytiques().close();
  fs::remove(f);
  fs::rename(f + ".bak", f);
}

}  // namespace
