// Window sizes and places on the work area, the skin frame and the colour theme.
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "fixture.h"
#include "platform/ui/ui.h"

namespace {

using ui::Kind;

// The last text of a row is the tag that picks the theme entry: 1, 3, 8 and 9 name entries, while
// 12 and -1 check that other numbers are passed over. The ccb pieces start tiny at the origin, so
// any place found later comes from the code under test.
constexpr ui::ControlDef kDialog[] = {
    {"Label1", 0, Kind::label, 600, 600, 2000, 300, "Nom", {}, "1"},
    {"Label2", 0, Kind::label, 600, 900, 2000, 300, "Ville", {}, "12"},
    {"Label3", 0, Kind::label, 600, 1200, 2000, 300, "Code", {}, "-1"},
    {"Label4", 0, Kind::label, 600, 1500, 2000, 300, "Pays", {}, "3"},
    {"grille", 0, Kind::grid, 600, 1800, 4000, 2000, "", {}, "8"},
    {"Shape1", 0, Kind::shape, 600, 4000, 4000, 500, "", {}, "9"},
    {"ccb", 0, Kind::image, 0, 0, 10, 10},
    {"ccb", 1, Kind::image, 0, 0, 10, 10},
    {"ccb", 2, Kind::image, 0, 0, 10, 10},
    {"ccb", 3, Kind::image, 0, 0, 10, 10},
    {"ccb", 4, Kind::image, 0, 0, 10, 10},
    {"ccb", 5, Kind::image, 0, 0, 10, 10},
    {"ccb", 6, Kind::image, 0, 0, 10, 10},
    {"ccb", 7, Kind::image, 0, 0, 10, 10},
};

// Each member is tied to its control by name, so the names here have to match those in kDialog.
struct Dialog : ui::Form {
  Dialog() : Form("dialogue") {
    set_width(9930);
    set_height(6825);
    apply(kDialog);
  }
  ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"};
  ui::Grid grille{*this, "grille"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
};

class Gesecra : public FrameworkTest {
 protected:
  Dialog& d = ui::the<Dialog>();
  void SetUp() override {
    FrameworkTest::SetUp();
    // Loaded without being shown: sizes, places and colours can be read from the loaded form.
    d.load_form();
  }
  void TearDown() override {
    d.unload();
    FrameworkTest::TearDown();
  }
};

// The height that counts is the 11070 of the work area, not the screen's. Across, (15360 - 9930) /
// 2 = 2715; down, 4245 / 2 gives 2122 in whole twips, on both screens.
TEST_F(Gesecra, DialogIsCentredInTheWorkAreaWhateverTheScreenHeight) {
  for (int screen_height : {11520, 16200}) {
    host->set_screen(15360, screen_height);
    FORM31::centre_fenetre(d);
    EXPECT_EQ(d.left(), 2715);
    EXPECT_EQ(d.top(), (11070 - 6825) / 2);
    EXPECT_EQ(d.width(), 9930);
  }
}

TEST_F(Gesecra, OnlyWideModeOneGivesTheWideWidth) {
  // Mode 2 is there to show that a non-zero mode is not enough: it gets the ordinary 15360.
  const std::pair<int, int> cases[] = {{0, 15360}, {1, 20490}, {2, 15360}};
  for (auto [mode, width] : cases) {
    g.mode_ecran_large = static_cast<int16_t>(mode);
    gesecra::plein_ecran_large(d);
    EXPECT_EQ(d.width(), width) << "mode " << mode;
    EXPECT_EQ(d.height(), 11070);
    EXPECT_EQ(d.top(), 0);
  }
}

TEST_F(Gesecra, SkinFramePiecesSitAtTheEdgesBehindEverything) {
  X_CAIS_22::place_cadre_habillage(d);
  // C is the side of a corner piece. The bottom edge runs between two corners, 9930 - 960 = 8970
  // wide, and the side piece is 6825 - 960 = 5865 high.
  const int W = 9930, H = 6825, C = 480;
  EXPECT_EQ(d.ccb[1].left(), W - C);
  EXPECT_EQ(d.ccb[1].top(), 0);
  EXPECT_EQ(d.ccb[1].width(), C);
  EXPECT_EQ(d.ccb[7].left(), C);
  EXPECT_EQ(d.ccb[7].top(), H - C);
  EXPECT_EQ(d.ccb[7].width(), W - 2 * C);
  EXPECT_EQ(d.ccb[7].height(), C);
  EXPECT_EQ(d.ccb[4].height(), H - 2 * C);
  EXPECT_FALSE(d.ccb[0].stretch());
  EXPECT_TRUE(d.ccb[6].stretch());
  // The two start values lie beyond any depth expected here. Comparing the highest frame piece
  // with the lowest other control covers every pair at once.
  int highest_piece = -1000000, lowest_other = 1000000;
  for (ui::Control* c : d.controls())
    (c->name() == "ccb" ? highest_piece = std::max(highest_piece, c->z()) : lowest_other = std::min(lowest_other, c->z()));
  EXPECT_LT(highest_piece, lowest_other);
  // The thin frame reuses the same pieces with corners of 180, so corner 2 moves to 9750, 6645.
  gesecra::place_cadre_fin(d);
  EXPECT_EQ(d.ccb[2].left(), W - 180);
  EXPECT_EQ(d.ccb[2].top(), H - 180);
}

// Entry n reads its text colour from parameter 170 + n and its background from 180 + n. A value
// counts when it starts with "#I#".
TEST_F(Gesecra, ThemeFollowsTagsAndSkipsUnsetEntries) {
  CAISSE::ecrit_parametre_local(171, "#I#255");      // entry 1 fore: red
  CAISSE::ecrit_parametre_local(181, "#I#65280");    // entry 1 back: green
  CAISSE::ecrit_parametre_local(173, "255");         // entry 3 fore lacks "#I#"
  CAISSE::ecrit_parametre_local(183, "#I#16711680"); // entry 3 back is set
  CAISSE::ecrit_parametre_local(178, "#I#1");
  CAISSE::ecrit_parametre_local(188, "#I#2");
  CAISSE::ecrit_parametre_local(179, "#I#3");
  CAISSE::ecrit_parametre_local(189, "#I#4");
  gesecra::charge_theme_couleurs();
  // The text colour of entry 3 has no prefix and loads as -1. Its background is set, yet the
  // checks below expect Label4 to keep its own.
  EXPECT_EQ(g.theme_couleur_texte[3], -1);
  // A value that does not fit 32 bits keeps the slot's colour.
  CAISSE::ecrit_parametre_local(172, "#I#123");
  gesecra::charge_theme_couleurs();
  // One value too large and one too small for 32 bits. The 123 loaded just before must survive
  // both.
  for (const char* trop : {"#I#99999999999", "#I#-3000000000"}) {
    CAISSE::ecrit_parametre_local(172, trop);
    gesecra::charge_theme_couleurs();
    EXPECT_EQ(g.theme_couleur_texte[2], 123) << trop;
  }

  // Taken before any theme is applied, to compare with the controls that must stay as they were.
  const ui::Colour label_back = d.Label1.back_colour(), grid_back = d.grille.back_colour();
  gesecra::applique_couleurs(d);  // switch 90 at 0
  EXPECT_EQ(d.Label1.fore_colour(), ui::colour_window_text);
  EXPECT_EQ(d.Label1.back_colour(), label_back);

  // The loaded theme has no effect until switch 90 is on; the call just above, with the switch at
  // 0, left the label unchanged.
  m_switchi::ecrit_switch(90, 1);
  gesecra::applique_couleurs(d);
  EXPECT_EQ(d.Label1.fore_colour(), 255);
  EXPECT_EQ(d.Label1.back_colour(), 65280);
  EXPECT_EQ(d.Label2.fore_colour(), ui::colour_window_text);  // tag 12
  EXPECT_EQ(d.Label3.fore_colour(), ui::colour_window_text);  // tag -1
  EXPECT_EQ(d.Label4.back_colour(), label_back);               // entry 3 not set
  EXPECT_EQ(d.grille.back_colour(), grid_back);                // tag 8: fixed cells only
  EXPECT_EQ(d.grille.fore_colour_fixed(), 1);
  EXPECT_EQ(d.grille.back_colour_fixed(), 2);
  EXPECT_EQ(d.Shape1.back_colour(), 4);
  EXPECT_EQ(d.Shape1.fill_colour(), 4);
}

// With language 0 the call leaves the tooltip in place; with language 1 it empties it.
TEST_F(Gesecra, TooltipsGoOnlyUnderTranslation) {
  d.Label1.set_tooltip("Nom du client");
  gesecra::efface_infobulles(d);
  EXPECT_EQ(d.Label1.tooltip(), "Nom du client");
  g.numero_langue = 1;
  gesecra::efface_infobulles(d);
  EXPECT_EQ(d.Label1.tooltip(), "");
}

// Needs no form or stores, hence a plain TEST. The size counts bytes, so the separator must fit in
// one char.
TEST(DecimalSeparator, IsOneCharacterOfTheLocale) {
  EXPECT_EQ(gesecra::separateur_decimal().size(), 1u);
}

}  // namespace
