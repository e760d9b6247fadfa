// The letterhead editor form95 driven as a user would: the store's lines on a new folder, the
// repair of end lines, the default places, the direction pad, the logo boxes and "Visu", then
// what "Fin" and "Imprime" save and print.
#include <filesystem>

#include "common/base/globals.h"
#include "common/documents/entete_document.h"
#include "common/documents/form95.h"
#include "common/framework/images_ressources.h"
#include "common/stores/CAIS_INI.h"
#include "page_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test queues its actions on the headless host, shows the form modally, then reads the
// store's records to see what was kept. Heading line i (from 0) lives in record i + 2, so the
// fourth line is read with lit(5); the end lines seen here sit in records 10 to 12.
class Form95Test : public PageTest {
 protected:
  void TearDown() override {
    // The letterhead file is closed before the base classes take down the printer and the folders
    // it was opened in.
    GESENTE::fichier_entete_document().close();
    PageTest::TearDown();
  }
  // Shows form95 and runs `agit` in it; the form is closed afterwards unless `agit` did.
  void ouvre(const std::function<void(ui::Driver&, form95&)>& agit) {
    // The responder is queued before show_modal, which returns only when the form is closed;
    // queued after it, the actions would never run. The unload at the end lets the modal call
    // return when the test did not press "Fin".
    host->respond("form95", [&](ui::Driver& d) {
      agit(d, ui::the<form95>());
      if (ui::the<form95>().loaded()) ui::the<form95>().unload();
    });
    ui::the<form95>().show_modal();
    // A responder still pending means the form never came up, so the checks inside `agit` never
    // ran and the test would pass for nothing.
    EXPECT_EQ(host->pending_responders("form95"), 0);
  }
  // Queues the answer to one question box, so it must be called before the click that raises the
  // box. The lambda copies its arguments because it runs after this function has returned.
  void repond(const std::string& texte, int bouton) {
    host->respond("form97", [texte, bouton](ui::Driver& d) {
      EXPECT_EQ(d.caption("text1"), texte);
      d.click("bt_prog", bouton);
    });
  }
  static enr_entete_document lit(long n) {
    GESENTE::ouvre_entete_document();
    return enr_entete_document::read(GESENTE::fichier_entete_document(), n);
  }
};

TEST_F(Form95Test, NewFolderShowsTheDefaultLinesAndRepairsEndLines) {
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  enr_entete_document r = lit(11);
  // Record 11 gets a text and an ordinary font in place of the "#FINL#" mark, so the form must
  // take it for damaged. Record 12 below changes its text alone, keeps the mark, and must come
  // through untouched.
  r.texte = "Perdue";
  r.police = "Arial";
  ASSERT_TRUE(r.write(GESENTE::fichier_entete_document(), 11));
  r = lit(12);
  r.texte = "Merci de votre visite";
  ASSERT_TRUE(r.write(GESENTE::fichier_entete_document(), 12));

  ouvre([](ui::Driver& d, form95& f) {
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(f.Etiquette1[i].caption(), "");
      EXPECT_EQ(f.x_ligne(i), 500);
      EXPECT_EQ(f.y_ligne(i), 100 + 250 * i);
      EXPECT_EQ(f.Etiquette1[i].font().size, 8);
      EXPECT_EQ(g.polices_entete[size_t(i)], "Arial");
      // The first line is the chosen one on opening, and the border is what shows it.
      EXPECT_EQ(f.Etiquette1[i].border_style(), i == 0 ? 1 : 0);
    }
    EXPECT_EQ(d.text("Text1", 0), "");
    EXPECT_EQ(d.text("Text1", 1), " ");
    EXPECT_EQ(d.text("Text1", 2), "Merci de votre visite");
    EXPECT_EQ(d.text("lde2"), "8");
  });
  // The form was closed without "Fin", so this blank text and restored mark were written by the
  // loading itself.
  const enr_entete_document repare = lit(11);
  EXPECT_EQ(txt::rtrim(repare.police), "#FINL#");
  EXPECT_EQ(txt::trim(repare.texte), "");
}

TEST_F(Form95Test, DefaultPlacesThePadAndTheLogoBoxes) {
  ouvre([&](ui::Driver& d, form95& f) {
    d.click("Etiquette1", 3);
    EXPECT_EQ(g.ligne_entete_choisie, 3);
    EXPECT_EQ(f.Etiquette1[0].border_style(), 0);
    EXPECT_EQ(f.Etiquette1[3].border_style(), 1);
    // Rows and columns of 585 twips: top-left, centre, bottom-right, then right alone.
    const std::tuple<int, int, int, int> presses[] = {
        {10, 10, 440, 790}, {600, 900, 440, 790}, {1200, 1700, 500, 850}, {1500, 700, 560, 850}};
    // Each press moves the chosen line by 60 per axis from where the previous press left it. From
    // (500, 850), the top-left cell gives (440, 790), the centre changes nothing, the bottom-right
    // returns to (500, 850), and right alone gives (560, 850).
    for (const auto& [x, y, gauche, haut] : presses) {
      f.depla.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, x, y});
      EXPECT_EQ(f.x_ligne(3), gauche);
      EXPECT_EQ(f.y_ligne(3), haut);
    }
    // Button 4 refuses, so the line keeps its 560; button 6 further down accepts and puts the
    // eight lines back, 250 apart from 100.
    repond("Confirmez le repositionnement des zones de texte ?", 4);
    d.click("bt_prog", 2);
    EXPECT_EQ(f.x_ligne(3), 560);
    repond("Confirmez le repositionnement des zones de texte ?", 6);
    d.click("bt_prog", 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(std::pair(f.x_ligne(i), f.y_ligne(i)), std::pair(500, 100 + 250 * i));
    // One more move after the reset leaves the form different from the store, which gives the
    // check after closing something to detect.
    f.depla.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 10, 10});

    for (const auto& [boite, defaut] : {std::pair{"Textx", "10.00"}, {"TextY", "10.00"}, {"Textl", "40.00"},
                                        {"Texth", "40.00"}}) {
      // The check runs when the box loses the focus, not on set_text, hence the trips through
      // Text1. 250 is refused and the default comes back; "12.345abc" keeps its leading number,
      // rounded to 12.35.
      d.focus(boite);
      ui::TextBox& t = static_cast<ui::TextBox&>(d.control(boite));
      t.set_text("250");
      d.focus("Text1", 0);
      EXPECT_EQ(t.text(), defaut) << boite;
      t.set_text("12.345abc");
      d.focus(boite);
      d.focus("Text1", 0);
      EXPECT_EQ(t.text(), "12.35") << boite;
    }
  });
  // Closed without "Fin": line 4 stays where the store had it.
  EXPECT_EQ(lit(5).x, 500);
  EXPECT_EQ(lit(5).y, 850);
}

TEST_F(Form95Test, VisuThenFinSavesLinesEndLinesAndLogo) {
  const std::string images = prog.file("images");
  fs::create_directory(images);
  // The picture is twice as wide as high, so with the width box at 40.00 "Visu" must bring the
  // height box down to 20.00.
  ASSERT_TRUE(pic::Picture(152, 76, 0x00FF00).save_jpeg(images + "/logo.jpg"));
  ouvre([&](ui::Driver& d, form95& f) {
    f.File1.set_path(images);
    ASSERT_EQ(f.File1.list_count(), 1);
    f.File1.set_list_index(0);
    d.click("bt_prog", 3);
    EXPECT_TRUE(fs::exists(data.file("flogo.jpg")));
    EXPECT_EQ(d.caption("Label5"), "flogo.jpg");
    EXPECT_EQ(d.text("Textl"), "40.00");
    EXPECT_EQ(d.text("Texth"), "20.00");

    // Line 3: a text, bold, size 12, a font of the list; line 5 moved up-left.
    d.dbl_click("Etiquette1", 2);
    d.type("Boulangerie Martin").key(ui::vbKeyReturn);
    EXPECT_FALSE(f.tx1.visible());
    EXPECT_EQ(f.Etiquette1[2].caption(), "Boulangerie Martin");
    d.click("Option1");
    f.lde2.pick(3);
    ASSERT_GT(f.Lde1.list_count(), 0);
    // The last font of the list is taken, whatever it is called, so the test does not depend on
    // the fonts installed.
    const std::string police = f.Lde1.list(f.Lde1.list_count() - 1);
    f.Lde1.pick(f.Lde1.list_count() - 1);
    d.click("Etiquette1", 4);
    // The fifth line goes from (500, 1100) to (440, 1040), while the third must still be saved at
    // (500, 600): the pad acts on the chosen line alone.
    f.depla.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 10, 10});
    d.focus("Text1", 2);
    d.type("Payable à réception");

    f.Textx.set_text("10");
    f.TextY.set_text("10");
    d.click("oui");
    EXPECT_TRUE(f.plogo.visible());
    // One unit in the boxes is 57 on the page: 40 × 57 = 2280 wide.
    EXPECT_EQ(f.plogo.width(), 2280);
    // A value typed in a box that still has the focus is checked too.
    d.focus("Texth");
    f.Texth.set_text("20");
    d.click("bt_prog", 0);
    EXPECT_FALSE(f.loaded());

    const enr_entete_document l3 = lit(4);
    EXPECT_EQ(txt::rtrim(l3.texte), "Boulangerie Martin");
    EXPECT_EQ((std::vector<int>{l3.x, l3.y, l3.gras, l3.italique, l3.souligne}), (std::vector<int>{500, 600, -1, 0, 0}));
    EXPECT_EQ(l3.taille, 12);
    EXPECT_EQ(txt::rtrim(l3.police), police);
    const enr_entete_document l5 = lit(6);
    EXPECT_EQ(std::pair(l5.x, l5.y), std::pair(440, 1040));
    EXPECT_EQ(txt::rtrim(l5.police), "Arial");
  });
  const enr_entete_document fin = lit(12);
  EXPECT_EQ(txt::rtrim(fin.texte), "Payable à réception");
  EXPECT_EQ(txt::rtrim(fin.police), "#FINL#");
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2630)), "#I#1");
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2631)), "flogo.jpg");
  // Four fields of five digits: left 570, top 570, width 2280 and height 1140, that is 10, 10, 40
  // and 20 times 57.
  EXPECT_EQ(CAIS_INI::lit_parametre(2632), "00570005700228001140");
  EXPECT_EQ(g.logo_document[0], 1);
  EXPECT_EQ(g.logo_document[4], 1140);
  // "Fin" also refreshes the logo held in memory, so the new picture serves without a restart.
  EXPECT_EQ(images_ressources::image("logof").width(), 152);
}

TEST_F(Form95Test, TestPrintSavesAndPrintsTheLinesOnly) {
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  // An end line and the logo switch are both set beforehand, so that their absence from the test
  // print means something.
  enr_entete_document fin = lit(10);
  fin.texte = "Fin de facture";
  ASSERT_TRUE(fin.write(GESENTE::fichier_entete_document(), 10));
  CAIS_INI::ecrit_parametre(2630, "#I#1");
  ouvre([&](ui::Driver& d, form95& f) {
    d.dbl_click("Etiquette1", 0);
    d.type("Chez Paul").key(ui::vbKeyReturn);
    d.click("Option2");
    d.click("Etiquette1", 1);
    // Bottom-right of the pad: the second line goes from (500, 350) to (560, 410), the place the
    // print is checked against below.
    f.depla.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 1500, 1500});
    d.dbl_click("Etiquette1", 1);
    d.type("12 rue Haute").key(ui::vbKeyReturn);
    d.click("bt_prog", 1);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(txt::rtrim(lit(2).texte), "Chez Paul");
  EXPECT_EQ(lit(2).italique, -1);
  const auto t = textes();
  // Two texts only: the six heading lines left blank and the end line of record 10 draw nothing.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ((std::tuple{t[0].text, t[0].x1, t[0].y1, t[0].italic}), (std::tuple{std::string("Chez Paul"), 500.0, 100.0, true}));
  EXPECT_EQ((std::tuple{t[1].text, t[1].x1, t[1].y1, t[1].italic}), (std::tuple{std::string("12 rue Haute"), 560.0, 410.0, false}));
  EXPECT_TRUE(traces(print::Drawn::Kind::picture).empty());
  EXPECT_EQ(t[1].document, 1);
  EXPECT_FALSE(print::current().output_file().empty());
}

}  // namespace
