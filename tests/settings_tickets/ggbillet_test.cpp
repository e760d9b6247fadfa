// The ticket designer: the layout read with its defaults and written at its character positions
// (every other character kept), the printer font list, the test print, the pads on the virtual
// clock, the reset and the ticket picture.
#include <cmath>
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/datafiles/bbignote.h"
#include "common/framework/images_ressources.h"
#include "common/framework/listes_dossiers.h"
#include "common/printers/choix_printer.h"
#include "common/stores/CAISSE.h"
#include "platform/print/printer.h"
#include "settings/tickets/gesfontpp.h"
#include "settings/tickets/ggbillet.h"
#include "common/articles/billlettgg.h"
#include "tests/settings/fixture.h"

namespace {

namespace fs = std::filesystem;
using print::Drawn;
using tickets::ggbillet;

// Text of one layout record: 80 holds the offsets, 81 to 84 the zones 0 to 3.
std::string texte_fiche(int n) { return bbignote::lit_edition(n).texte; }
// Positions count from 1, as in txt::mid.
std::string champ(int n, int debut, int longueur) { return txt::mid(texte_fiche(n), debut, longueur); }

// Fixture that prints to the PDF printer with recording on, so that the tests compare the texts
// drawn and their positions instead of paper. The change of printer goes through a replaced hook,
// and the font list is prepared so that opening the designer does not rebuild it.
class Ggbillet : public Quarnet {
 protected:
  testsupport::TempDir pdf, images;
  std::vector<std::string> choisies;
  int nombre_polices = 0;

  void SetUp() override {
    Quarnet::SetUp();
    bbignote::ferme_fichiers();
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
    // The hook notes the name and reports success without changing the printer, so the drawing
    // stays on the recorded PDF printer even when "Factures" is asked for. TearDown puts the real
    // functions back.
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      choisies.push_back(nom);
      return true;
    };
    // The two settings below are indexes into this list: 0 is the PDF printer, 1 is "Factures".
    g.liste_imprimantes = {print::kPdfPrinter, "Factures"};
    g.imprimante_redir_8 = 0;
    g.imprimante_redir_1 = 1;
    // The fonts the designer offers: the list of this post, current with its printer.
    nombre_polices = static_cast<int>(print::current().fonts().size());
    // The stored count must equal the printer's own, otherwise these two names would be replaced
    // by the printer's fonts and the tests on the list would depend on the machine.
    testsupport::write_all(prog.file(gesfontpp::nom_polices), "Arial\r\nCourier New\r\n");
    ASSERT_TRUE(CAISSE::ecrit_parametre_local(gesfontpp::fiche_nombre_polices, std::to_string(nombre_polices)));
  }
  void TearDown() override {
    if (ui::the<ggbillet>().loaded()) ui::the<ggbillet>().unload();
    print::current().set_recording(false);
    choix_printer::plateforme_reelle();
    bbignote::ferme_fichiers();
    // Pictures are held in memory between uses; emptied here, the next test does not find this
    // one's ticket picture.
    images_ressources::vide();
    Quarnet::TearDown();
  }
  ggbillet& ouvre() {
    ggbillet& b = ui::the<ggbillet>();
    if (b.loaded()) b.unload();
    b.load_form();
    return b;
  }
  // Reads the record before writing it, so that its other fields keep their values.
  static void ecrit_fiche(int n, const std::string& texte) {
    enr_memo_long m = bbignote::lit_edition(n);
    m.texte = texte;
    ASSERT_TRUE(bbignote::ecrit_edition(n, m));
  }
  static std::vector<Drawn> textes() {
    std::vector<Drawn> v;
    for (const Drawn& d : print::current().recorded())
      if (d.kind == Drawn::Kind::text) v.push_back(d);
    return v;
  }
  // The width serves as the mark of a picture: the tests tell which one is held by its width
  // alone.
  std::string image(const std::string& nom, int largeur) {
    pic::Picture p(largeur, 10, 0x00FF00);
    EXPECT_TRUE(p.save_jpeg(images.file(nom)));
    return images.file(nom);
  }
  // Reads the file rather than the memory, which shows that a change was really saved.
  std::string switch_86_sur_disque() const {
    // Header of 24 characters, then two characters a switch.
    return testsupport::read_all(donnees.file("switch63.wdo")).substr(24 + 2 * 86, 2);
  }
};

TEST_F(Ggbillet, ANewMemoFileOpensOnTheDefaultsAndFinWritesEveryZoneAndTheSwitches) {
  ggbillet& b = ouvre();
  EXPECT_EQ(b.Combo1.text(), "0 - Portrait");
  EXPECT_EQ(txt::trim(b.Text2.text()), "");
  EXPECT_EQ(txt::trim(b.Text3.text()), "");
  EXPECT_EQ(b.zone_courante(), 0);
  EXPECT_EQ(b.Label8.caption(), "0");
  for (int i = 0; i < 4; ++i) {
    // Positions are compared relative to Picture1. The zones start 360 apart, so their tops are
    // 150, 510, 870 and 1230.
    EXPECT_EQ(b.pp1[i].left() - b.Picture1.left(), 150) << i;
    EXPECT_EQ(b.pp1[i].top() - b.Picture1.top(), 150 + 360 * i) << i;
    EXPECT_EQ(b.pp1[i].width(), 435);
    EXPECT_EQ(b.pp1[i].height(), 285);
    EXPECT_EQ(b.pp1[i].font().name, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(b.pp1[i].font().size, 8.25);
  }
  EXPECT_EQ(b.lde1.list_count(), 2) << "the post's font list";
  EXPECT_EQ(b.lde2.list(1), "8.25");
  EXPECT_EQ(b.Combo2.list(2), "2 - Centré");

  m_switchi::ecrit_switch(12, 3);  // validated in memory by another page
  b.bt_prog[0].on_click();
  EXPECT_FALSE(b.loaded());
  EXPECT_EQ(g.texte_travail, "");
  // A zone record that has been saved bears ":" at position 36, so its presence shows that the
  // four zones were written even though nothing was edited.
  for (int n = 81; n <= 84; ++n) EXPECT_EQ(champ(n, 36, 1), ":") << n;
  // The value in memory is spoilt before the reload, so the 3 read afterwards can come only from
  // the file written by Fin.
  m_switchi::ecrit_switch(12, 0);
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(12), 3);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Ggbillet, AZoneIsWrittenAtItsPositionsAndEveryOtherCharacterIsKept) {
  enr_memo_long m;
  m.cle = "CLE";
  m.zone_15 = "NEUF";
  // Filled with "#", the record betrays a character written outside its field, and a field written
  // too short. It also gives no readable position, so the zone opens on its defaults 150, 150, 435
  // and 285, which are then saved.
  m.texte = std::string(2000, '#');
  m.nombre = 7;
  m.nombre_2 = 8;
  m.zone_fin = "FIN";
  ASSERT_TRUE(bbignote::ecrit_edition(81, m));
  ggbillet& b = ouvre();
  b.Text1.set_text("Entrée");
  b.Check1.set_value(ui::vbChecked);
  b.Combo2.set_list_index(0);
  b.lde1.set_text("Arial");
  b.lde2.set_text("12.00");
  b.bt_prog[0].on_click();

  const enr_memo_long r = bbignote::lit_edition(81);
  const std::string& t = r.texte;
  // Fields are padded with spaces to their full width, so that a shorter value leaves nothing of
  // the former one: 30 characters for the text and the font name, 5 for a position or a dimension,
  // 8 for the font size.
  EXPECT_EQ(txt::mid(t, 1, 30), txt::pad_right("Entrée", 30));
  EXPECT_EQ(txt::mid(t, 31, 1), "#");
  EXPECT_EQ(txt::mid(t, 32, 3), "100");
  EXPECT_EQ(txt::mid(t, 35, 2), "0:");
  EXPECT_EQ(txt::mid(t, 37, 5), "150  ");
  EXPECT_EQ(txt::mid(t, 42, 1), "#");
  EXPECT_EQ(txt::mid(t, 43, 5), "150  ");
  EXPECT_EQ(txt::mid(t, 48, 2), "##");
  EXPECT_EQ(txt::mid(t, 50, 5), "435  ");
  EXPECT_EQ(txt::mid(t, 55, 1), "#");
  EXPECT_EQ(txt::mid(t, 56, 5), "285  ");
  EXPECT_EQ(txt::mid(t, 61, 19), std::string(19, '#'));
  EXPECT_EQ(txt::mid(t, 80, 8), "12.00   ");
  EXPECT_EQ(txt::mid(t, 88, 2), "##");
  EXPECT_EQ(txt::mid(t, 90, 30), txt::pad_right("Arial", 30));
  // The last field ends at 119, so 2000 - 119 = 1881 characters must be untouched.
  EXPECT_EQ(txt::mid(t, 120), std::string(1881, '#'));
  EXPECT_EQ(txt::len(t), 2000);
  EXPECT_EQ(txt::trim(r.cle), "CLE");
  EXPECT_EQ(txt::trim(r.zone_15), "NEUF");
  EXPECT_EQ(r.nombre, 7);
  EXPECT_EQ(r.nombre_2, 8);
  EXPECT_EQ(txt::trim(r.zone_fin), "FIN");
}

TEST_F(Ggbillet, OffsetsTextsAndSizesKeepTheirFieldsAndASmallWidthShowsAsTheMinimum) {
  // Record 82 is zone 1. The spacing puts 300 at position 37, 400 at 43, 150 at 50 and 100 at 56,
  // where the left, top, width and height are read.
  ecrit_fiche(82, txt::pad_right("Deux", 35) + ":" + "300   400    150   100");
  ASSERT_EQ(champ(82, 50, 5), "150  ");
  ggbillet& b = ouvre();
  EXPECT_EQ(b.pp1[1].left() - b.Picture1.left(), 300);
  EXPECT_EQ(b.pp1[1].width(), 200) << "150 shows as 200";
  EXPECT_EQ(b.pp1[1].height(), 200);
  EXPECT_EQ(champ(82, 50, 5), "150  ") << "kept until the next save";

  // Seven characters for a field of five: the entry is cut to "12345" so that it does not run into
  // the next field. In the same way the 35 letters typed below are cut to 30.
  b.Text2.set_text("1234567");
  b.Text3.set_text("abc");
  b.selectionne_zone(2);
  b.Text1.set_text(std::string(35, 'z'));
  b.bt_prog[0].on_click();
  EXPECT_EQ(champ(80, 3, 5), "12345");
  EXPECT_EQ(champ(80, 9, 5), "abc  ");
  EXPECT_EQ(champ(83, 1, 31), std::string(30, 'z') + " ");
  // Saving writes the width as shown, so the 150 of the file becomes 200 without the user having
  // resized the zone.
  EXPECT_EQ(champ(82, 50, 5), "200  ");

  // "abc" prints at 0: zone 2 stands at its own top below the horizontal offset of 12345 mm.
  g.texte_travail = "||Z|";
  // The first two texts are empty and draw nothing, so the single text recorded is that of zone 2,
  // at top 150 + 2 x 360 = 870. The horizontal offset counts 56.7 to the millimetre and is added
  // to the zone's left of 150.
  ASSERT_TRUE(billlettgg::imprime_billet());
  const std::vector<Drawn> t = textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].y1, 870);
  EXPECT_DOUBLE_EQ(t[0].x1, std::round(12345 * 56.7) + 150);
}

TEST_F(Ggbillet, ALayoutThatCannotBeWrittenIsToldAndTheDesignerStaysOpen) {
  ggbillet& b = ouvre();
  b.Text1.set_text("Entrée");
  // The file is closed first, so that the next save has to open it again and meets the folder put
  // in its place.
  bbignote::ferme_fichiers();
  fs::remove(donnees.file(bbignote::nom_editions));
  fs::create_directory(donnees.file(bbignote::nom_editions));  // no file can be written there
  g.texte_travail = "avant";
  // Fin and the test print both save first; when that fails, neither may go on to close the form
  // or to print.
  for (int bouton : {0, 1}) {
    messages.clear();
    print::current().set_recording(true);
    b.bt_prog[bouton].on_click();
    ASSERT_EQ(messages.size(), 1u) << bouton;
    EXPECT_NE(messages[0].find("n'a pas pu être enregistrée"), std::string::npos) << messages[0];
    EXPECT_TRUE(b.loaded()) << bouton;
    EXPECT_EQ(g.texte_travail, "avant") << "nothing printed from a layout not saved";
    EXPECT_TRUE(textes().empty());
  }
  EXPECT_EQ(b.Text1.text(), "Entrée") << "what was typed is kept";
}

TEST_F(Ggbillet, TheFontListIsRewrittenOnlyWhenThePrinterCountDiffers) {
  const std::string liste = prog.file(gesfontpp::nom_polices);
  fs::remove(liste);
  gesfontpp::actualise_polices();
  EXPECT_FALSE(fs::exists(liste)) << "same count: not touched, even when missing";

  // A count that differs by one is enough for the list to be rebuilt.
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(gesfontpp::fiche_nombre_polices, std::to_string(nombre_polices + 1)));
  gesfontpp::actualise_polices();
  std::string attendu;
  // The file holds one font a line in Windows-1252, while the printer gives the names in another
  // encoding, hence the conversion before comparing.
  for (const std::string& f : print::current().fonts()) attendu += cp1252::encode(f) + "\r\n";
  EXPECT_EQ(testsupport::read_all(liste), attendu);
  // The new count is stored with the list, otherwise each later call would rewrite it.
  EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(gesfontpp::fiche_nombre_polices)), std::to_string(nombre_polices));
}

TEST_F(Ggbillet, TheTestPrintHandsTheZoneTextsToTheTicketPrintOnTheTicketsPrinter) {
  struct Cas {
    const char* zone3;
    const char* travail;
    std::vector<std::string> imprime;
  };
  // The fourth zone is printed behind "N° :" and is left out altogether when empty, with neither
  // prefix nor separator. The record keeps the bare "125".
  const Cas cas[] = {
      {"", "A|B|C|", {"A", "B", "C"}},
      {"125", "A|B|C|N° :125|", {"A", "B", "C", "N° :125"}},
  };
  for (const Cas& c : cas) {
    m_switchi::ecrit_switch(86, 0);  // printed whatever the switch holds
    ggbillet& b = ouvre();
    const char* zones[] = {"A", "B", "C", c.zone3};
    for (int i = 0; i < 4; ++i) {
      // The zone is chosen before the text is set, because Text1 edits the current zone.
      b.pp1.on_click(i);
      b.Text1.set_text(zones[i]);
    }
    // Recording is switched on again for each case, since the comparison must cover this case's
    // texts alone.
    print::current().set_recording(true);
    choisies.clear();
    b.bt_prog[1].on_click();
    EXPECT_EQ(g.texte_travail, c.travail);
    std::vector<std::string> imprime;
    for (const Drawn& d : textes()) imprime.push_back(d.text);
    EXPECT_EQ(imprime, c.imprime) << c.travail;
    // The ticket's printer is made current for the print, then "Factures" is selected after it;
    // the order of the two names is part of what is checked.
    EXPECT_EQ(choisies, (std::vector<std::string>{print::kPdfPrinter, "Factures"}));
    EXPECT_EQ(champ(84, 1, 3), txt::pad_right(c.zone3, 3)) << "saved before printing";
    EXPECT_TRUE(b.loaded());
  }
}

TEST_F(Ggbillet, ThePadsMoveAndSizeTheCurrentZoneEveryTickWhileHeld) {
  ggbillet& b = ouvre();
  b.pp1.on_click(1);
  // The place pressed on the pad gives the direction and the speed: here straight up at one step,
  // further down at the corner (0, 0) three steps on both axes.
  b.Picture4.on_mouse_down({.x = 800, .y = 700});
  EXPECT_EQ(b.dx(), 0);
  EXPECT_EQ(b.dy(), -1);
  host->advance(450);
  // Three ticks of 56.7 bring the top from 510 to 339.9. The zone keeps the fraction while the
  // control shows 340, so repeated moves do not add up rounding errors.
  EXPECT_NEAR(b.zone(1).haut, 510 - 3 * 56.7, 1e-9);
  EXPECT_DOUBLE_EQ(b.zone(1).gauche, 150);
  EXPECT_EQ(b.pp1[1].top() - b.Picture1.top(), 340);
  b.Picture4.on_mouse_up({});
  host->advance(600);
  EXPECT_NEAR(b.zone(1).haut, 510 - 3 * 56.7, 1e-9) << "stopped at release";

  b.Picture3.on_mouse_down({.x = 0, .y = 0});
  EXPECT_EQ(b.dx(), -3);
  EXPECT_EQ(b.dy(), -3);
  host->advance(150);
  // The pad asks for a smaller zone, but sizing has floors of 500 in width and 200 in height. The
  // width of 435 was already under its floor and is therefore raised, and holding the pad longer
  // changes nothing more.
  EXPECT_DOUBLE_EQ(b.zone(1).largeur, 500);
  EXPECT_DOUBLE_EQ(b.zone(1).hauteur, 200);
  host->advance(600);
  EXPECT_DOUBLE_EQ(b.zone(1).largeur, 500);
  EXPECT_DOUBLE_EQ(b.zone(1).hauteur, 200);
  b.Picture3.on_mouse_up({});
  EXPECT_FALSE(b.Timer1.running());
  EXPECT_FALSE(b.Timer2.running());
}

TEST_F(Ggbillet, AnnulerBlanksTheLayoutAndTheSwitchOnlyWhenConfirmedTwice) {
  struct Cas {
    std::vector<std::string> reponses;
    bool remis;
  };
  // A refusal at the first question asks nothing further, and one at the second still cancels the
  // whole reset; the number of messages checked below follows from that.
  const Cas cas[] = {{{"#NON#"}, false}, {{"", "#NON#"}, false}, {{"", ""}, true}};
  for (const Cas& c : cas) {
    for (int n = 80; n <= 85; ++n) ecrit_fiche(n, "0 5    5    " + std::string(20, 'x'));
    m_switchi::ecrit_switch(86, 1);
    // Saved at 1 before the click, so that a refused reset is seen to leave the file alone and a
    // confirmed one to write 0.
    ASSERT_TRUE(m_switchi::sauve_switchs());
    g.texte_travail.clear();
    ggbillet& b = ouvre();
    messages.clear();
    reponses.assign(c.reponses.begin(), c.reponses.end());
    b.bt_prog[3].on_click();
    EXPECT_EQ(messages.size(), c.reponses.size());
    for (int n = 80; n <= 85; ++n)
      EXPECT_EQ(txt::trim(texte_fiche(n)).empty(), c.remis) << n;
    EXPECT_EQ(switch_86_sur_disque(), c.remis ? "0 " : "1 ");
    // The marker is left in the shared text only by a confirmed reset, which also closes the form.
    EXPECT_EQ(g.texte_travail, c.remis ? "#RETOUR#" : "");
    EXPECT_EQ(b.loaded(), !c.remis);
  }
  // Shown again after the reset, the designer is on its defaults.
  ggbillet& b = ouvre();
  EXPECT_EQ(b.pp1[0].width(), 435);
  EXPECT_EQ(txt::trim(b.Text2.text()), "");
}

TEST_F(Ggbillet, ThePictureIsCopiedOverTheTicketPictureOnlyByValider) {
  const std::string logo = donnees.file("logobill.jpg");
  // The picture in place is 4 wide and the new one 30, which tells them apart in memory; on disk
  // the whole contents are compared.
  pic::Picture ancien(4, 4, 0xFF0000);
  ASSERT_TRUE(ancien.save_jpeg(logo));
  const std::string avant = testsupport::read_all(logo);
  image("neuf.jpg", 30);
  ggbillet& b = ouvre();
  EXPECT_EQ(images_ressources::image("ggbil").width(), 4) << "the ticket picture held for printing";
  b.bt_prog[2].on_click();
  EXPECT_EQ(testsupport::read_all(logo), avant) << "nothing chosen yet";

  ASSERT_TRUE(listes_dossiers::montre_dossier(b.Dir1, b.File1, images.path()));
  ASSERT_EQ(b.File1.list_count(), 1);
  b.File1.set_list_index(0);
  b.File1.on_dbl_click();
  EXPECT_EQ(b.Label3.caption(), (fs::path(images.path()) / "neuf.jpg").string());
  // Choosing a picture replaces the one held in memory at once, while the file on disk waits for
  // Valider.
  EXPECT_EQ(images_ressources::image("ggbil").width(), 30) << "a test print uses the chosen picture";
  b.bt_prog[0].on_click();
  EXPECT_EQ(testsupport::read_all(logo), avant) << "Fin does not validate it";

  // The choice does not outlive the form, so it is made again before validating.
  ggbillet& c = ouvre();
  ASSERT_TRUE(listes_dossiers::montre_dossier(c.Dir1, c.File1, images.path()));
  c.File1.set_list_index(0);
  c.File1.on_dbl_click();
  c.bt_prog[2].on_click();
  EXPECT_EQ(testsupport::read_all(logo), testsupport::read_all(images.file("neuf.jpg")));
  EXPECT_TRUE(messages.empty());

  // The chosen file gone: told, the ticket picture kept.
  fs::remove(images.file("neuf.jpg"));
  const std::string valide = testsupport::read_all(logo);
  c.bt_prog[2].on_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas pu être copiée"), std::string::npos) << messages[0];
  EXPECT_EQ(testsupport::read_all(logo), valide);
}

}  // namespace
