// The base set-up screen: categories and style grid, the detail of a style, the validation and
// its confirmation, the file missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "tests/maintenance/fixture.h"
#include "till/maintenance/init_00.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"

namespace {

// The tests write a small style file, open the set-up screen on it and act as the user would: pick
// a category, click a grid cell to open the detail, then validate or cancel. The file is read when
// the screen opens and needed again at validation, so it has to exist before `montre`. What a
// validated style leaves is read back from the parameter file and from `g.options_style`. Message
// boxes are answered by "form97" responders registered beforehand, one showing each, in the order
// of registration.
class Init00 : public StyleTest {
 protected:
  // Shows the screen and plays `geste` on it while it is open.
  void montre(const std::function<void(ui::Driver&)>& geste) {
    host->respond("init_00", [&](ui::Driver& d) {
      geste(d);
      // A gesture that validated may have closed the screen already; unloading covers the others,
      // so `show_modal` returns in both cases.
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<init_00>().show_modal();
  }
  // Reads row by row and leaves empty cells out, so the result does not depend on the size of the
  // grid. The texts come back raw, as in "Epicerie\r ".
  std::vector<std::string> grille(ui::Driver& d) {
    auto& g1 = static_cast<ui::Grid&>(d.control("g1"));
    std::vector<std::string> t;
    for (int r = 0; r < g1.rows(); ++r)
      for (int c = 0; c < g1.cols(); ++c)
        if (!g1.text_matrix(r, c).empty()) t.push_back(g1.text_matrix(r, c));
    return t;
  }
};

// The two styles differ on purpose: the first has a title, a text, functions, an option and twenty
// families, the second a header with ">" and two "#O#" lines. Each ends at its "#F#". The list of
// the first category, 999 000, matches neither.
const std::vector<std::string> deux_styles = {
    "###Tous|S:/999 000/",
    "###Commerces|C:255|S:/001 001/002>005/",
    "###Services|S:/002>005/",
    "#N#001 001 Epicerie",
    "#T#  Epicerie fine  ",
    "#L#Ligne un|Ligne deux",
    "#M#Stock",
    "#M#Clients",
    "#S#0168 01     Gérer les stocks",
    "#Z#0001 00     Option spéciale",
    "#G#" + vingt("Fam"),
    "#O#RESTO",
    "#F#",
    "#N#002>005 Coiffure",
    "#O#TIRES",
    "#O#DEPOT",
    "#F#",
};

TEST_F(Init00, CategoriesEtGrille) {
  ecrit_styles(deux_styles);
  montre([&](ui::Driver& d) {
    EXPECT_EQ(d.form().caption(), "Choix du paramétrage de base");
    // Category 0 lists every style whatever its own list says.
    EXPECT_EQ(grille(d), (std::vector<std::string>{"Epicerie\r ", "Coiffure\r "}));
    EXPECT_EQ(d.caption("li_cat", 1), "Commerces");
    EXPECT_EQ(d.control("li_cat", 1).fore_colour(), 255);
    d.click("li_cat", 2);
    EXPECT_EQ(grille(d), (std::vector<std::string>{"Coiffure\r "}));
    // The list of category 1 names both styles, so the second one joins the first again; `bt_cat`
    // and `li_cat` select alike.
    d.click("bt_cat", 1);
    EXPECT_EQ(grille(d), (std::vector<std::string>{"Epicerie\r ", "Coiffure\r "}));
    // An empty cell does nothing.
    d.click_cell("g1", 0, 3);
    EXPECT_FALSE(d.visible("detail"));
    EXPECT_TRUE(ui::the<init_00>().style_choisi().empty());
  });
}

using testsupport::meme_image;

// A header with ">" shows its services picture in the grid, its articles picture in the detail.
TEST_F(Init00, ImageDesPrestationsDansLaGrille) {
  ecrit_styles(deux_styles);
  montre([&](ui::Driver& d) {
    auto& f = static_cast<init_00&>(d.form());
    // Styles fill the grid from left to right, so column 1 holds "002>005": the number after ">"
    // gives the picture of the cell.
    const pic::Picture* cellule = f.g1.cell_picture(0, 1);
    ASSERT_TRUE(cellule);
    EXPECT_TRUE(meme_image(*cellule, images::charge_image("ac_img_005.gif")));
    EXPECT_FALSE(meme_image(*cellule, images::charge_image("ac_img_002.gif")));
    d.click_cell("g1", 0, 1);
    EXPECT_TRUE(meme_image(f.ima.picture(), images::charge_image("ac_img_002.gif")));
    EXPECT_TRUE(meme_image(f.imp.picture(), images::charge_image("ac_img_005.gif")));
  });
}

TEST_F(Init00, DetailOptionEtFamilles) {
  ecrit_styles(deux_styles);
  montre([&](ui::Driver& d) {
    auto& f = static_cast<init_00&>(d.form());
    d.click_cell("g1", 0, 0);
    EXPECT_TRUE(d.visible("detail"));
    EXPECT_FALSE(d.visible("g1"));
    // Only the blanks at the end of the title are cut, the two in front stay. In the description,
    // "|" becomes a line break.
    EXPECT_EQ(d.caption("titre"), "  Epicerie fine");
    EXPECT_EQ(d.caption("description"), "Ligne un\r\nLigne deux");
    EXPECT_EQ(d.caption("fonctions"), "- Stock\r\n- Clients\r\n");
    // The "#Z#" line replaces the "#S#" one.
    EXPECT_EQ(f.option().code, "ZZ0001");
    EXPECT_EQ(d.caption("libelle_option"), "Option spéciale");
    EXPECT_TRUE(d.visible("opt1"));
    EXPECT_EQ(f.bt_fam.count(), 20);
    EXPECT_EQ(d.caption("li_fam", 19), "Fam20");
    d.click("opt1");
    EXPECT_EQ(f.option().etat, 1);
    d.click("opt1");
    EXPECT_EQ(f.option().etat, 0);
    // Annuler, then the second style: no option, the boxes not made again.
    d.click("li_prog", 1);
    EXPECT_FALSE(d.visible("detail"));
    d.click_cell("g1", 0, 1);
    EXPECT_FALSE(d.visible("opt1"));
    EXPECT_EQ(f.bt_fam.count(), 20);
    // Opening a detail builds this text anew: RESTO, from the first style, is gone, and each "#O#"
    // line is preceded by its own "  /  ".
    EXPECT_EQ(g.options_style, "  /  #O#TIRES  /  #O#DEPOT");
  });
}

TEST_F(Init00, ValiderDemandeConfirmation) {
  ecrit_styles(deux_styles);
  std::vector<std::string> questions;
  host->respond("form97", [&](ui::Driver& d) {
    questions.push_back(g.msg_texte);
    // Button 4 declines; button 6, in the tests below, accepts.
    d.click("bt_prog", 4);
  });
  montre([&](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    d.click("bt_prog", 0);
    EXPECT_TRUE(d.form().loaded());
    EXPECT_TRUE(d.visible("detail"));
  });
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Confirmez vous ce parametrage en mode \r\n\r\n'' Epicerie fine ''\r\n\r\nvotre caisse sera "
                          "initialisée avec ces parametres et vous pourrez continuer l'installation ?");
  // An applied style leaves "#N#" and its number in parameter 2362, so its absence shows that
  // declining wrote nothing there.
  EXPECT_TRUE(parametre(2362).find("#N#") == std::string::npos);
}

// Showing A, Annuler, showing B and validating: B is applied, only its "#O#" lines kept, the
// screen closes.
TEST_F(Init00, ValiderAppliqueLeStyleMontreEnDernier) {
  ecrit_styles(deux_styles);
  host->respond("form97", [](ui::Driver& d) { d.click("bt_prog", 6); });
  bool fermee = false;
  montre([&](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    d.click("bt_prog", 1);
    d.click_cell("g1", 0, 1);
    d.click("li_prog", 0);
    // Read inside the gesture, because `montre` unloads the screen afterwards and it would then
    // look closed in any case.
    fermee = !d.form().loaded();
  });
  EXPECT_TRUE(fermee);
  // Of the header "002>005" only the part before ">" is stored, padded to 20 characters.
  EXPECT_EQ(parametre(2362), txt::pad_right("#N#002", 20));
  EXPECT_EQ(g.options_style, "  /  #O#TIRES  /  #O#DEPOT");
  EXPECT_EQ(parametre(100).find("Fam"), std::string::npos) << "B has no families";
}

TEST_F(Init00, OptionCocheeAppliquee) {
  ecrit_styles(deux_styles);
  host->respond("form97", [](ui::Driver& d) { d.click("bt_prog", 6); });
  montre([&](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    d.click("opt1");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(parametre(2362), txt::pad_right("#N#001", 20));
  EXPECT_EQ(parametre(89), txt::pad_right("1 01", 20));
  EXPECT_EQ(parametre(119), txt::pad_right("Divers/Exonéré", 20));
  EXPECT_EQ(g.options_style, "  /  #O#RESTO");
}

// No file, an unreadable one or one without a style: the message, and the screen closes
// without a style.
TEST_F(Init00, SansFichierLisibleLEcranSeFerme) {
  // The case without a file has to come first, since the files written by the next ones stay in
  // the program folder. The last one has a header but no "#F#" to end it.
  for (const std::vector<std::string>& contenu :
       {std::vector<std::string>{}, std::vector<std::string>{"###Tous"}, std::vector<std::string>{"#N#001 000 A"}}) {
    if (!contenu.empty()) ecrit_styles(contenu);
    std::vector<std::string> messages;
    host->respond("form97", [&](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    });
    // An old value is planted to show that the options are cleared even when no style is found.
    g.options_style = "ancien";
    // Opened without `montre`: the screen has to close by itself, with no gesture to unload it.
    ui::the<init_00>().show_modal();
    EXPECT_FALSE(ui::the<init_00>().loaded());
    EXPECT_EQ(messages, std::vector<std::string>{style_base::message_sans_style});
    EXPECT_EQ(g.options_style, "");
  }
  EXPECT_EQ(testsupport::read_all(data.file("w_cai020.wdo")).find("#N#"), std::string::npos);
}

TEST_F(Init00, FichierDisparuAvantLaValidation) {
  ecrit_styles(deux_styles);
  std::vector<std::string> messages;
  // The first responder accepts the confirmation without noting it; the second notes the message
  // that follows, so `messages` holds that one text.
  host->respond("form97", [](ui::Driver& d) { d.click("bt_prog", 6); });
  host->respond("form97", [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  });
  montre([&](ui::Driver& d) {
    d.click_cell("g1", 0, 0);
    // The detail is already on show here, so the style displayed is not enough: validating needs
    // the file again.
    std::remove(program.file("stylepar.txt").c_str());
    d.click("bt_prog", 0);
    EXPECT_FALSE(d.form().loaded());
  });
  EXPECT_EQ(messages, std::vector<std::string>{style_base::message_sans_style});
  EXPECT_EQ(parametre(2362).find("#N#"), std::string::npos);
}

// The first run of a new folder offers the styles of the delivered "stylepar.txt", and the README
// names exactly those: each style it quotes before ", which sets" is offered, and no other is.
TEST_F(Init00, TheDeliveredStylesAreTheOnesTheReadmeNames) {
  const char* racine = std::getenv("CAISSE_SOURCE_DIR");
  ASSERT_NE(racine, nullptr);
  const std::string source = racine;
  testsupport::write_all(program.file("stylepar.txt"),
                         testsupport::read_all(source + "/till/maintenance/stylepar.txt"));
  std::string readme = testsupport::read_all(source + "/README.md");
  // A quoted name may run over a line end in the README. With line ends turned into blanks, and
  // double blanks made single below, it still equals the grid's text.
  for (char& c : readme)
    if (c == '\n') c = ' ';
  const size_t debut = readme.find("the business style (");
  ASSERT_NE(debut, std::string::npos);
  const size_t fin = readme.find(", which sets", debut);
  ASSERT_NE(fin, std::string::npos);
  std::set<std::string> nommes;
  // Quotes are taken in pairs: `a` opens a name, `b` closes it, and the search resumes after `b`.
  // An opening quote past `fin`, or none at all, ends the loop.
  for (size_t a = readme.find('"', debut); a < fin; a = readme.find('"', a + 1)) {
    const size_t b = readme.find('"', a + 1);
    nommes.insert(txt::trim(txt::replace(readme.substr(a + 1, b - a - 1), "  ", " ")));
    a = b;
  }
  std::set<std::string> offerts;
  montre([&](ui::Driver& d) {
    for (const std::string& cellule : grille(d)) offerts.insert(txt::trim(txt::replace(cellule, "\r", "")));
  });
  // The count is checked as well as the match, since two empty sets would also be equal.
  EXPECT_EQ(offerts.size(), 4u);
  EXPECT_EQ(offerts, nommes);
}

}  // namespace
