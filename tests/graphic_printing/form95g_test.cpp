// The graphic ticket's settings screen: the zones and their questions, what "Fin" saves, the
// logo's choice, validation and cancelling, and the test print.
#include <filesystem>
#include <functional>

#include "common/framework/images_ressources.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "tests/graphic_printing/fixture.h"
#include "till/graphic_printing/form95g.h"

namespace {

using Mark = print::Drawn;

// Runs the settings screen with scripted answers. montre registers a gesture and opens the screen
// modally; the form97 responder answers the boxes this raises from reponse and reponse_oui_non,
// and keeps their texts in messages. Set the answers before calling montre, and clear messages
// between calls whose boxes are checked separately, since they accumulate.
class Form95g : public GraphiqueTest {
 protected:
  testsupport::TempDir images;
  std::vector<std::string> messages;
  // The answer of the next text box: "\x1b" cancels it.
  std::string reponse;
  // 6 answers yes through button 6; another value, such as 7, answers no through button 4.
  int reponse_oui_non = 6;

  void SetUp() override {
    GraphiqueTest::SetUp();
    // The picture store is emptied before and after each test, so that a "plogo" placed by one
    // cannot satisfy or spoil the checks of another.
    images_ressources::vide();
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // Tested first, so the cancel answer sends Escape to whichever box is open.
      if (reponse == "\x1b") {
        d.key(ui::vbKeyEscape);
      } else if (d.visible("Text2")) {
        d.control("Text2").set_text(reponse);
        d.key(ui::vbKeyReturn);
      } else if (txt::starts_with(g.msg_texte, "ON|")) {
        d.click("bt_prog", reponse_oui_non == 6 ? 6 : 4);
      } else {
        d.key(ui::vbKeyReturn);
      }
    }, -1);
  }
  void TearDown() override {
    images_ressources::vide();
    std::error_code ec;
    // The screen writes this file in the working directory, outside the temporary folders, so it
    // has to be removed by name. The error code keeps a missing file from throwing.
    std::filesystem::remove("provpicxx.bmp", ec);
    GraphiqueTest::TearDown();
  }
  // Shows the screen and runs the gesture; true when the screen closed itself.
  bool montre(const std::function<void(form95g&, ui::Driver&)>& geste) {
    bool ferme = false;
    host->respond("form95g", [&](ui::Driver& d) {
      geste(ui::the<form95g>(), d);
      // Read before the forced unload, which would otherwise make every run look as if the screen
      // had closed itself. The unload then ends the modal call after gestures that leave the
      // screen open.
      ferme = !d.form().loaded();
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<form95g>().show_modal();
    return ferme;
  }
  static enr_entete_document enregistrement(long r) {
    // EXPECT rather than ASSERT, which returns without a value and so cannot be used in a function
    // that has a result.
    EXPECT_TRUE(GESENTE::ouvre_entete_graphique());
    return enr_entete_document::read(GESENTE::fichier_entete_graphique(), r);
  }
  // A picture of w x h pixels in the pictures folder, chosen in the file list.
  void choisit_image(form95g& f, int w, int h) {
    ASSERT_TRUE(pic::Picture(w, h, pic::rgb(200, 10, 10)).save_bmp(images.file("logo.bmp")));
    f.Dir1.set_path(images.path());
    f.File1.set_path(images.path());
    for (int k = 0; k < f.File1.list_count(); ++k)
      if (f.File1.list(k) == "logo.bmp") f.File1.set_list_index(k);
    f.choisit_logo();
  }
};

TEST_F(Form95g, OpensOnZoneZeroWithItsListsAndSize) {
  ligne_entete(2, "Chez Paul", 10);
  int zone = -1;
  std::vector<ui::Colour> cellules;
  std::vector<std::string> tailles;
  std::string taille;
  int polices = 0;
  // The values are copied out while the screen is loaded; montre has unloaded it by the time the
  // checks run.
  montre([&](form95g& f, ui::Driver&) {
    zone = f.zone_courante();
    for (int c = 0; c < 8; ++c) cellules.push_back(f.g1.cell_back_colour(0, c));
    for (int c = 0; c < 8; ++c) cellules.push_back(f.g2.cell_back_colour(0, c));
    for (int k = 0; k < f.lde2.list_count(); ++k) tailles.push_back(f.lde2.list(k));
    taille = f.lde2.text();
    polices = f.Lde1.list_count();
  });
  EXPECT_EQ(zone, 0);
  ASSERT_EQ(cellules.size(), 16u);
  // The zones run through g1 and then g2, eight cells each, so index 0 is zone 0, the only cell in
  // orange (33023); the others are white.
  for (size_t c = 0; c < cellules.size(); ++c) EXPECT_EQ(cellules[c], c == 0 ? 33023u : 0x00FFFFFFu) << c;
  EXPECT_EQ(tailles, (std::vector<std::string>{"6.00", "8.25", "9.75", "12.00", "14.00", "18.00", "24.00", "36.00",
                                               "48.00"}));
  // 10 is not one of the listed sizes, yet the box shows the record's own value.
  EXPECT_EQ(taille, "10.00");
  EXPECT_EQ(polices, static_cast<int>(print::current().fonts().size()));
}

// A grid cell makes its zone current and asks for its text; "Annuler" keeps the line, an
// empty text validated empties it.
TEST_F(Form95g, AZoneTakesItsTextFromTheQuestion) {
  struct Cas {
    const char* reponse;
    const char* texte;
  };
  const Cas cas[] = {{"  A bientôt  ", "A bientôt"}, {"", ""}, {"\x1b", "Merci"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    // Rewritten for each case, because the previous one may have saved another text in record 13.
    ligne_entete(13, "Merci");
    ligne_entete(2, "Chez Paul");
    messages.clear();
    reponse = c.reponse;
    int zone = -1;
    ui::Colour orange = 0;
    int haut_11 = -1, haut_12 = -1;
    montre([&](form95g& f, ui::Driver& d) {
      f.Etiquette1[12].set_caption("Suite");
      // Column 3 of the second grid is zone 8 + 3 = 11, and a zone's text is in record zone + 2,
      // here 13.
      d.click_cell("g2", 0, 3);
      zone = f.zone_courante();
      orange = f.g2.cell_back_colour(0, 3);
      haut_11 = f.Etiquette1[11].top();
      haut_12 = f.Etiquette1[12].top();
      f.termine();
    });
    EXPECT_EQ(zone, 11);
    EXPECT_EQ(orange, 33023u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Entrez le texte de ligne de fin de ticket ?|Merci");
    EXPECT_EQ(txt::rtrim(enregistrement(13).texte), c.texte);
    // A blank line takes no room: the next line sits where it would be.
    EXPECT_EQ(haut_12 == haut_11, std::string(c.texte).empty());
  }
  EXPECT_EQ(form95g_regles::question_zone(3, "Tel"), "Entrez le texte de ligne d'entête ?|Tel");
}

TEST_F(Form95g, FinSavesTheZonesAndTheTextReceiptHeader) {
  // A sentinel just past the ten parameters the header fills: five lines take two each, so a sixth
  // line would start at 310.
  CAIS_INI::ecrit_parametre(310, "garde");
  for (int n = 300; n <= 309; ++n) CAIS_INI::ecrit_parametre(n, "vieux");
  ligne_entete(2, "Boulangerie Pâtisserie du Marché", 14, -1);
  ligne_entete(7, "Ligne six");
  ligne_entete(10, "Merci");
  const bool ferme = montre([](form95g& f, ui::Driver&) { f.termine(); });
  EXPECT_TRUE(ferme);
  const enr_entete_document e = enregistrement(2);
  EXPECT_EQ(txt::rtrim(e.texte), "Boulangerie Pâtisserie du Marché");
  EXPECT_EQ(e.taille, 14.0f);
  EXPECT_EQ(e.gras, -1);
  EXPECT_EQ(e.italique, 0);
  EXPECT_EQ(txt::trim(e.police), "Arial");
  EXPECT_EQ(txt::rtrim(enregistrement(10).texte), "Merci");
  // The text is cut at 30 characters: 20 in parameter 300, the next 10 in 301, padded to 20. The
  // final "hé" is dropped here, while the record above keeps the whole line.
  EXPECT_EQ(CAIS_INI::lit_parametre(300), "Boulangerie Pâtisser");
  EXPECT_EQ(CAIS_INI::lit_parametre(301), "ie du Marc" + std::string(10, ' '));
  for (int n = 302; n <= 309; ++n) EXPECT_EQ(CAIS_INI::lit_parametre(n), std::string(20, ' ')) << n;
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(310)), "garde") << "line 6 reaches no parameter";
  // The logo box unticked.
  EXPECT_EQ(enregistrement(25).taille, 0.0f);
  EXPECT_EQ(CAIS_INI::lit_parametre(2640), std::string(20, ' '));
  EXPECT_TRUE(images_ressources::image("plogo").empty());
}

TEST_F(Form95g, ALogoIsChosenScaledValidatedAndCancelled) {
  // "Valider" before any choice.
  montre([](form95g& f, ui::Driver&) { f.valide_logo(); });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous devez sélectionner un logo !"});
  EXPECT_EQ(enregistrement(25).taille, 8.0f) << "a new file prints no logo until the first Fin";
  messages.clear();

  int largeur = 0, hauteur = 0;
  bool ferme = montre([&](form95g& f, ui::Driver&) {
    choisit_image(f, 600, 300);
    largeur = f.provpic.width();
    hauteur = f.provpic.height();
    f.valide_logo();
    f.termine();
  });
  EXPECT_TRUE(ferme);
  EXPECT_TRUE(messages.empty());
  // 600 pixels at 15 twips are 9000, over the limit, so the width becomes 3700 and the height 4500
  // * 3700 / 9000 = 1850.
  EXPECT_EQ(largeur, 3700);
  EXPECT_EQ(hauteur, 1850);
  EXPECT_TRUE(std::filesystem::exists("provpicxx.bmp"));
  EXPECT_TRUE(std::filesystem::exists(data.file("logtcgrf.bmp")));
  enr_entete_document e = enregistrement(25);
  EXPECT_EQ(e.x, 450);
  EXPECT_EQ(e.y, 0);
  // The logo's record reuses the font fields: gras holds the width, italique the height, and a
  // taille of 1 turns printing on.
  EXPECT_EQ(e.gras, 3700);
  EXPECT_EQ(e.italique, 1850);
  EXPECT_EQ(e.taille, 1.0f);
  EXPECT_EQ(txt::rtrim(CAIS_INI::lit_parametre(2640)), "#I#Logo");
  EXPECT_FALSE(images_ressources::image("plogo").empty());

  // "Annuler" answered "Non" changes nothing; "Oui" turns the logo off, file and place kept.
  for (int oui_non : {7, 6}) {
    reponse_oui_non = oui_non;
    messages.clear();
    montre([](form95g& f, ui::Driver&) { f.annule_logo(); });
    EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'annulation du logo ?"});
    e = enregistrement(25);
    EXPECT_EQ(e.taille, oui_non == 6 ? 0.0f : 1.0f);
    EXPECT_EQ(e.x, 450);
    EXPECT_EQ(e.gras, 3700);
    EXPECT_TRUE(std::filesystem::exists(data.file("logtcgrf.bmp")));
  }
}

TEST_F(Form95g, APictureIsScaledOnlyWhenWiderThan3700Twips) {
  struct Cas {
    int w, h;        // pixels
    int largeur, hauteur;  // twips
  };
  const Cas cas[] = {{600, 300, 3700, 1850}, {240, 100, 3600, 1500}, {246, 10, 3690, 150}, {1000, 1000, 3700, 3700}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.w);
    pic::Picture source(c.w, c.h, pic::rgb(255, 255, 255));
    // A single black pixel in the last column shows whether a picture that fits comes back at its
    // own scale.
    source.set_point(c.w - 1, 0, pic::rgb(0, 0, 0));
    int largeur = 0, hauteur = 0;
    const pic::Picture p = form95g_regles::reduit_logo(source, largeur, hauteur);
    EXPECT_EQ(largeur, c.largeur);
    EXPECT_EQ(hauteur, c.hauteur);
    if (c.w * 15 <= 3700) {
      EXPECT_EQ(p.width(), c.w);
      EXPECT_EQ(p.point(c.w - 1, 0), pic::rgb(0, 0, 0));
    } else {
      // The width is a whole number of pixels: 3700 / 15 is 246.67, and these two bounds admit
      // only 247, which is 3705 twips.
      EXPECT_LE(p.width() * 15, 3700 + 15);
      EXPECT_GE(p.width() * 15, 3700);
    }
  }
}

TEST_F(Form95g, TesterPrintsTheLogoTheLinesTheBodyAndTheFooter) {
  images_ressources::place("plogo", 0, pic::Picture(40, 20));  // 600 x 300 twips
  ligne_entete(25, "", 1);
  ligne_entete(2, "Chez Paul", 12);
  ligne_entete(4, "Tel 01", 9);
  ligne_entete(10, "Merci", 9);
  montre([](form95g& f, ui::Driver&) { f.teste_impression(); });
  EXPECT_EQ(documents(), 1);
  ASSERT_EQ(nombre(Mark::Kind::picture), 1);
  EXPECT_EQ(marques().front().x1, 2150 - 300);
  EXPECT_EQ(marques().front().y1, 0);
  EXPECT_EQ(textes(), (std::vector<std::string>{"Chez Paul", "Tel 01", "Merci"}));
  const Mark paul = texte("Chez Paul"), tel = texte("Tel 01"), merci = texte("Merci");
  EXPECT_NEAR((paul.x1 + paul.x2) / 2, 2150, 1);
  // The logo's height of 300 twips plus the 100 left under it.
  EXPECT_EQ(paul.y1, 400);
  EXPECT_GT(tel.y1, paul.y1) << "the blank line 2 takes no room";
  ASSERT_EQ(nombre(Mark::Kind::box), 1);
  const auto boite = std::find_if(marques().begin(), marques().end(), [](const Mark& m) { return m.kind == Mark::Kind::box; });
  EXPECT_EQ(boite->x1, 300);
  EXPECT_EQ(boite->x2, 4000);
  // The test print draws a box of fixed height in place of the articles, and the footer starts at
  // its lower edge.
  EXPECT_EQ(boite->y2 - boite->y1, 1000);
  EXPECT_GT(boite->y1, tel.y1);
  EXPECT_EQ(merci.y1, boite->y2);
}

}  // namespace
