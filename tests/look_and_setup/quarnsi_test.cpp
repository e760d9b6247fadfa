// The preset family keys of a business style: the style line read, the graphic buttons drawn
// from the icon sheet into their pictures, the plain text keys, and the family key records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/quarnsi.h"

namespace {

constexpr int kPx = 15;

// Cell k of the test sheet is one plain colour of its own.
ui::Colour couleur_cellule(int k) { return ui::rgb(k * 5, 100, 200); }

class Preselection : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  quarnsi& q = ui::the<quarnsi>();

  void SetUp() override {
    print::ensure_application();
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    host->respond("form97", [this](ui::Driver& d) { messages.push_back(g.msg_texte); d.key(ui::vbKeyReturn); }, -1);
    g.ligne_familles = "#G#Pains|Viennoiseries|Boissons chaudes|";
    // Families that held their own key: a reference, a forced price, an icon, colours.
    ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
    for (int i = 0; i < quarnsi::kNbFamilles; ++i) {
      enr_article r;
      r.reference = "REF" + std::to_string(i);
      r.designation = "Ancien";
      r.prix_achat = 2;
      r.date_entree = "[1.00";
      r.zone_infos = "#CII#GROS";
      r.no_composition = 1;
      r.no_memo_notes = i % 10;
      r.premier_tarif = 12;
      r.coefficient = 1.5;
      ASSERT_TRUE(r.write(CAIS_INI::fichier_touches_rapides(), i + 2));
    }
  }
  void TearDown() override {
    if (q.loaded()) q.unload();
    CAIS_INI::fichier_touches_rapides().close();
    CAIS_INI::ferme_parametres();
  }

  // The screen opened on a style line, the icon sheet replaced by one of plain cells.
  void ouvre(const std::string& ligne) {
    g.titre_dialogue = ligne;
    q.load_form();
    pic::Picture planche(8 * 99, 5 * 54);
    for (int k = 0; k < 40; ++k) planche.rectangle((k % 8) * 99, (k / 8) * 54, 99, 54, couleur_cellule(k), true);
    q.pp3.set_picture(planche);
  }
  enr_article famille(int i) {
    EXPECT_TRUE(CAIS_INI::ouvre_touches_rapides());
    return enr_article::read(CAIS_INI::fichier_touches_rapides(), i + 2);
  }
  pic::Picture image(int n) {
    pic::Picture p;
    p.load(data.file("rbt_x" + txt::zeros(n, 2) + ".bmp"));
    return p;
  }
  static ui::Colour fond(int x, int y) {
    return ressources().bt_fonc[46].picture().scaled(1635 / kPx, 945 / kPx).point(x / kPx, y / kPx);
  }
};

TEST_F(Preselection, TheStyleLineGivesTheIconListAndTheSampleCaption) {
  struct Cas {
    const char* ligne;
    const char* liste;
    const char* legende;
  };
  for (const Cas& c : {Cas{"#X#3,5[Ma Boutique]", "3,5", "Ma Boutique"}, Cas{"#X#7,8,[Sans fin", "7,8,", "Sans fin"},
                       Cas{"#X#5", quarnsi::kIconesStandard, "Famille"}}) {
    SCOPED_TRACE(c.ligne);
    ouvre(c.ligne);
    EXPECT_EQ(q.Text1.text(), c.liste);
    EXPECT_EQ(q.Label2.caption(), c.legende);
    q.unload();
  }
  const std::vector<int> standard = quarnsi::icones(quarnsi::kIconesStandard);
  EXPECT_EQ(standard[0], 31);
  EXPECT_EQ(standard[2], 0);
  std::string longue;
  for (int i = 0; i < 25; ++i) longue += std::to_string(i) + ",";
  EXPECT_EQ(quarnsi::icones(longue).size(), 20u);
  EXPECT_EQ(quarnsi::icones(longue)[19], 19);
  EXPECT_EQ(quarnsi::icones("x,4,-2,2.5")[0], -1);
  EXPECT_EQ(quarnsi::icones("x,4,-2,2.5")[1], 4);
  EXPECT_EQ(quarnsi::icones("x,4,-2,2.5")[2], -1);
  EXPECT_EQ(quarnsi::icones("x,4,-2,2.5")[3], -1);
  EXPECT_EQ(quarnsi::icones("x,4,-2,2.5")[4], -1);
  const std::vector<std::string> noms = quarnsi::noms_familles("#G#A|B ");
  EXPECT_EQ(noms.size(), 20u);
  EXPECT_EQ(noms[1], "B");
  EXPECT_EQ(noms[2], "");
}

TEST_F(Preselection, AClickOnTheSheetAppendsItsCell) {
  ouvre("#X#1,[x]");
  // The list's numbers are told as cells of the sheet, beside it.
  EXPECT_TRUE(q.Label5.shown());
  EXPECT_NE(q.Label5.caption().find("case de la planche"), std::string::npos);
  q.pp3.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 3000, 900});
  q.pp3.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 0, 0});
  EXPECT_EQ(q.Text1.text(), "1,10,0,");
}

TEST_F(Preselection, GraphicButtonsAreDrawnSavedAndNamedInTheFamilyKeys) {
  for (const bool avec_texte : {true, false}) {
    SCOPED_TRACE(avec_texte);
    // Cell 31, cell 0, then a cell past the sheet; the other families have no icon.
    ouvre("#X#31,0,99,[Boutique]");
    q.pp1.set_recording(true);
    if (avec_texte) q.pp11.on_click();
    else q.pp1.on_click();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(q.loaded());
    EXPECT_EQ(q.Check1.value() != 0, avec_texte);

    // The icon at (x + 75, s × y + 75); with text, the band over its foot.
    const pic::Picture p1 = image(1), p3 = image(3), p4 = image(4);
    ASSERT_EQ(p1.width(), 1635 / kPx);
    ASSERT_EQ(p1.height(), 945 / kPx);
    EXPECT_EQ(p1.point(775 / kPx, 300 / kPx), couleur_cellule(31));
    EXPECT_EQ(image(2).point(775 / kPx, 300 / kPx), couleur_cellule(0));
    EXPECT_EQ(p3.point(775 / kPx, 300 / kPx), fond(775, 300));
    EXPECT_EQ(p4.point(775 / kPx, 300 / kPx), fond(775, 300));
    EXPECT_EQ(p1.point(200 / kPx, 750 / kPx), avec_texte ? ui::rgb(255, 224, 192) : couleur_cellule(31));
    EXPECT_EQ(p3.point(200 / kPx, 750 / kPx), avec_texte ? ui::rgb(255, 224, 192) : fond(200, 750));
    EXPECT_EQ(p1.point(1580 / kPx, 500 / kPx), fond(1580, 500));  // past the cell's width

    std::vector<std::string> textes;
    std::vector<int> lignes;
    for (const ui::PictureBox::Drawn& d : q.pp1.recorded()) {
      if (d.kind == ui::PictureBox::Drawn::Kind::text) {
        textes.push_back(d.text);
        EXPECT_EQ(d.x1, 800 - q.pp1.text_width(d.text) / 2);
        EXPECT_EQ(d.y1, 645);
        EXPECT_EQ(d.font, "Arial");
        EXPECT_EQ(d.size, 8);
      } else if (d.kind == ui::PictureBox::Drawn::Kind::line && textes.empty()) {
        EXPECT_EQ(d.x1, 100);
        EXPECT_EQ(d.x2, 1500);
        EXPECT_EQ(d.colour, ui::rgb(255, 224, 192));
        lignes.push_back(d.y1);
      }
    }
    if (avec_texte) {
      std::vector<std::string> attendus(20, "");
      attendus[0] = "Pains";
      attendus[1] = "Viennoiseries";
      attendus[2] = "Boissons chaudes";
      EXPECT_EQ(textes, attendus);
      EXPECT_EQ(lignes.size(), 13u);
      EXPECT_EQ(lignes.front(), 660);
      EXPECT_EQ(lignes.back(), 840);
    } else {
      EXPECT_TRUE(textes.empty());
      EXPECT_TRUE(lignes.empty());
    }

    for (int n = 1; n <= 20; ++n) {
      SCOPED_TRACE(n);
      const enr_article r = famille(n - 1);
      EXPECT_TRUE(txt::trim(r.designation).empty());
      EXPECT_EQ(r.zone_infos, txt::pad_right(std::string(70, ' ') + "#G#rbt_x" + txt::zeros(n, 2) + ".bmp", 101));
      EXPECT_TRUE(txt::trim(r.date_entree).empty());
      EXPECT_EQ(r.prix_achat, 0);
      EXPECT_EQ(r.no_composition, (n - 1) % 10);
      EXPECT_EQ(r.premier_tarif, 0);
      EXPECT_EQ(txt::trim(r.reference), "REF" + std::to_string(n - 1));
      EXPECT_EQ(r.coefficient, 1.5);
    }
  }
}

TEST_F(Preselection, GeneratingKeepsTheScreenOpenAndFinClosesOnlyIt) {
  ouvre("#X#1,2,[x]");
  q.Command2.on_click();
  EXPECT_TRUE(q.loaded());
  EXPECT_FALSE(image(20).empty());
  q.Command1.on_click();
  EXPECT_FALSE(q.loaded());
}

TEST_F(Preselection, PlainTextKeysTakeTheFamilyNames) {
  ouvre("#X#1,2,[x]");
  q.Picture1.on_click();
  EXPECT_FALSE(q.loaded());
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const enr_article r = famille(i);
    EXPECT_EQ(txt::trim(r.designation), i < 3 ? quarnsi::noms_familles(g.ligne_familles)[i] : "");
    EXPECT_TRUE(txt::trim(r.zone_infos).empty());
    EXPECT_TRUE(txt::trim(r.date_entree).empty());
    EXPECT_EQ(r.prix_achat, 0);
    EXPECT_EQ(r.no_composition, i % 10);
    EXPECT_EQ(r.premier_tarif, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(data.file("rbt_x01.bmp")));
}

TEST_F(Preselection, AFamilyFileThatCannotBeOpenedIsToldAndTheScreenStays) {
  ouvre("#X#1,[x]");
  CAIS_INI::fichier_touches_rapides().close();
  std::filesystem::remove(data.file(CAIS_INI::nom_touches_rapides));
  std::filesystem::create_directory(data.file(CAIS_INI::nom_touches_rapides));
  q.pp1.on_click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(txt::starts_with(messages[0], "Le fichier des touches familles ne peut pas être ouvert"));
  EXPECT_TRUE(q.loaded());
  q.Picture1.on_click();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(q.loaded());
}

}  // namespace
