// The key detail screen: its size code, the standard validation with the forced price and the
// quantity, the colours and "Fin", the existing pictures, the family key's category, the graphic
// key's drawing and conversion, and its source pictures (clipboard, article photo, chooser).
#include "till/look_and_setup/detabout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/peripherals/icc.h"
#include "common/posts/conversion_jpeg.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/support/images.h"
#include "tests/support/reponses_message.h"
#include "tests/support/tempdir.h"
#include "till/article_catalogue/ins_logo.h"
#include "till/look_and_setup/detabout_fiche.h"

namespace {


std::string blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }


// The size code has 18 characters: "#", a width digit, a height digit, ":", two characters of font
// size, then blanks.
TEST(DetailToucheRegles, SizeCodePriceAndGridRows) {
  // Text without the leading "#" counts as no code and opens as 18 blanks; a real code is kept as
  // it is.
  EXPECT_EQ(detabout_fiche::code_ouvert("ABC"), blancs(18));
  EXPECT_EQ(detabout_fiche::code_ouvert("#11:9"), "#11:9");
  // The size goes into the fifth and sixth characters even when the "#" is still absent, so a
  // later format choice finds it there.
  const std::string taille = detabout_fiche::avec_taille_police(blancs(18), 12);
  EXPECT_EQ(taille, "    12" + blancs(12));
  // Choosing a format writes only the first four characters; format 1 is "10", wide and of normal
  // height, and the 12 survives.
  EXPECT_EQ(detabout_fiche::avec_format(taille, 1), "#10:12" + blancs(12));
  // A one-digit size is padded to two characters, so no digit of the former 12 remains, and a
  // short code is completed to 18.
  EXPECT_EQ(detabout_fiche::avec_taille_police("#01:12", 8), "#01:8 " + blancs(12));
  // A blank size falls back on the default passed in, here 9.
  EXPECT_EQ(detabout_fiche::taille_police("#00:  ", 9), 9);
  // An existing picture's size: the first three characters only.
  EXPECT_EQ(detabout_fiche::code_image_existante("#00:14", 2100, 900), "#10:14" + blancs(12));
  // The picture's twips choose the digits: a width of 1500 gives 0 and 2001 gives 1, a height of
  // 900 gives 0 and 1001 gives 1.
  EXPECT_EQ(detabout_fiche::code_image_existante("#11:14", 1500, 1200), "#01:14" + blancs(12));
  // On a blank code the ":" is not added, since only three characters are written.
  EXPECT_EQ(detabout_fiche::code_image_existante(blancs(18), 2001, 1001), "#11" + blancs(15));

  // A forced price is recognised by its "[" mark; other content of the same field, such as a date,
  // shows as zero.
  EXPECT_EQ(detabout_fiche::prix_affiche("[2.5", "0.00"), "2.50");
  EXPECT_EQ(detabout_fiche::prix_affiche("12-03-2025", "0.00"), "0.00");
  EXPECT_EQ(detabout_fiche::prix_affiche("[2.5", "0.000"), "2.500");

  // Up to 15 pictures the grid keeps 5 rows. Above that these figures fit n / 3 rounded to the
  // nearest, plus one: 17 / 3 rounds to 6 and gives 7 rows, 16 / 3 rounds to 5 and gives 6.
  for (auto [n, lignes] : {std::pair{0, 5}, {15, 5}, {16, 6}, {17, 7}, {18, 7}, {21, 8}, {40, 14}})
    EXPECT_EQ(detabout_fiche::lignes_grille(n), lignes) << n;

  // The picture mark fills 31 columns, "#G#" plus 28 for the file name. A name of 28 characters
  // just fits; one of 29 gives an empty result instead of a cut name.
  EXPECT_EQ(detabout_fiche::colonnes_image("bt_a_2.jpg"), "#G#bt_a_2.jpg" + blancs(18));
  EXPECT_EQ(detabout_fiche::colonnes_image(std::string(28, 'x')), "#G#" + std::string(28, 'x'));
  EXPECT_EQ(detabout_fiche::colonnes_image(std::string(29, 'x')), "");
  // The picture area loses 60 twips on each side, 1635 - 120 = 1515, and the caption band below
  // it, 960 - 280 = 680.
  const detabout_fiche::Geometrie k = detabout_fiche::geometrie(1635, 960);
  EXPECT_EQ(k.bande, 280);
  EXPECT_EQ(k.largeur_image(), 1515);
  EXPECT_EQ(k.hauteur_image(), 680);
  EXPECT_EQ(detabout_fiche::geometrie(3270, 1920).bande, 400);
  // The factor is source size over available size. It never falls below 1 here: a source of 750 in
  // 1515 is left at its own size, not enlarged.
  EXPECT_DOUBLE_EQ(detabout_fiche::facteur(4500, 1515), 4500.0 / 1515);
  EXPECT_DOUBLE_EQ(detabout_fiche::facteur(750, 1515), 1);
}

// Opens the key detail screen on a record and acts on it while it is modal. The record, the mode
// and the picture base name go in through `g`, and the edited record comes back in
// `g.fiche_article`.
class DetailTouche : public ::testing::Test {
 protected:
  testsupport::TempDir data, prog;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::deque<int> boutons;

  void SetUp() override {
    print::ensure_application();
    // Resets the globals left by the previous test, so the paths and the font size must be set
    // after it.
    g = Globals{};
    g.chemin_donnees = data.path();
    g.chemin_programme = prog.path();
    g.taille_police_touches = 9;
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    testsupport::repond_messages(*host, messages, boutons);
    // The "Images" button opens the chooser under this name, so the name must be registered before
    // any test clicks it.
    CAISSE::enregistre_ecran("ins_logo", [] { ui::the<ins_logo>().show_modal(); });
    // Each colour picture has its own width, 20 plus its number, so a test can tell which colour a
    // key shows: 22 pixels is colour 2.
    for (int n = 0; n < 10; ++n) ressources().bt_coul[n].set_picture(pic::Picture(20 + n, 4, 0x00FFFF));
  }
  void TearDown() override {
    // `ui::the` hands back one shared screen; left loaded, it would carry its state into the next
    // test.
    if (ecran().loaded()) ecran().unload();
    sys::set_clipboard_hooks({});
    CAIS_INI::ferme_parametres();
  }
  static detabout& ecran() { return ui::the<detabout>(); }
  // The 101 blank characters are the tooltip's 70 columns followed by the 31 of the picture mark.
  static enr_article touche(const std::string& reference, const std::string& nom) {
    enr_article r;
    r.reference = reference;
    r.designation = nom;
    r.zone_infos = blancs(101);
    return r;
  }
  // Shows the screen on `r` as the editor does; `geste` acts while it is open.
  void ouvre(const enr_article& r, const std::function<void(detabout&, ui::Driver&)>& geste,
             const std::string& mode = "", const std::string& base = "a_2") {
    // These three globals are the screen's whole input and must be set before `show_modal`. The
    // base name serves for a converted picture: "a_2" becomes "bt_a_2.jpg".
    g.fiche_article = r;
    g.texte_travail = mode;
    g.texte_travail_2 = base;
    host->respond("detabout", [&](ui::Driver& d) {
      geste(ecran(), d);
      // A gesture that ends with the screen still open, as after a refused validation, must not
      // leave it loaded for the next call.
      if (ecran().loaded()) ecran().unload();
    });
    ecran().show_modal();
  }
  // A picture of w x h pixels in the data folder.
  void image(const std::string& nom, int w, int h, pic::Colour c = pic::rgb(200, 30, 30)) {
    // A ".gif" name receives PNG data, so tests using one rely on the picture being recognised by
    // its content and not its extension.
    pic::Picture p(w, h, c);
    ASSERT_TRUE(nom.ends_with(".gif") ? p.save_png(data.file(nom)) : p.save_jpeg(data.file(nom)));
  }
  // The sheets' controls report their top from the form; this takes off the height above the
  // sheets.
  static int haut_dans_feuille(const ui::Control& c) { return c.top() - detabout::haut_feuilles; }
};

TEST_F(DetailTouche, TheOpeningPlacesTabsAndShowsTheRecord) {
  enr_article r = touche("3250000000017", "  Croissant ");
  r.zone_infos = txt::pad_right("  Pur beurre ", 101);
  // The forced price is kept in `date_entree` behind a "[", and the quantity in `prix_achat`,
  // whatever these field names suggest.
  r.date_entree = "[2.5";
  r.prix_achat = 3;
  ouvre(r, [&](detabout& f, ui::Driver& d) {
    EXPECT_EQ(f.caption(), "Gestion des touches rapides");
    EXPECT_EQ(f.width(), 15360);
    // The four sheets lie on top of each other at the same place, so showing a tab means making
    // one visible and hiding the rest.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(f.onglet[i].left(), 2550 * i);
      EXPECT_EQ(f.feuill[i].left(), 0);
      EXPECT_EQ(f.feuill[i].top(), 585);
      EXPECT_EQ(f.feuill[i].visible(), i == 0);
    }
    EXPECT_EQ(f.nomlab[3].caption(), "Action Spécifique");
    EXPECT_EQ(f.Label30.caption(), "a_2");
    EXPECT_EQ(f.Label10[0].caption(), "3250000000017");
    EXPECT_EQ(f.Text1.text(), "Croissant");
    EXPECT_EQ(f.Text6.text(), "Croissant");
    EXPECT_EQ(f.Text2.text(), "Pur beurre");
    EXPECT_EQ(f.Text3.text(), "2.50");
    EXPECT_EQ(f.Text4.text(), "3.00");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.Combo1.list_count(), 5);
    EXPECT_EQ(f.Combo1.text(), "1 pixel");
    EXPECT_EQ(f.Combo2.list(0), "7");
    EXPECT_EQ(f.Combo2.list(f.Combo2.list_count() - 1), "24");
    for (int i = 1; i < 10; ++i) {
      EXPECT_EQ(f.btrafff[i].left(), f.btrafff[0].left());
      EXPECT_EQ(f.btrafff[i].top() - f.btrafff[i - 1].top(), 515);
    }
    EXPECT_EQ(f.Picture1.picture().width(), 161);
    EXPECT_EQ(f.Picture4.picture().height(), 51);
    // A tab or its caption brings its frame to the front.
    d.click("nomlab", 3);
    EXPECT_TRUE(f.feuill[3].visible());
    EXPECT_FALSE(f.feuill[0].visible());
    // `shown()` also depends on the sheet that holds the control: Text3 stops being shown once
    // another tab is in front.
    EXPECT_TRUE(f.Text3.shown());
    d.click("onglet", 2);
    EXPECT_TRUE(f.Picturex.shown());
    EXPECT_FALSE(f.Text3.shown());
    // The buttons follow the tab: the drawing button 6 appears on the graphic tab, the standard
    // validation 3 goes, and "Fin" (0) stays.
    EXPECT_TRUE(f.bt_prog[6].shown());
    EXPECT_FALSE(f.bt_prog[3].shown());
    EXPECT_TRUE(f.bt_prog[0].shown());
  });
}

TEST_F(DetailTouche, SizeCodeFontSizeAndThePreview) {
  enr_article r = touche("R1", "Pain");
  r.date_sortie = "ABC";
  enr_article sortie;
  ouvre(r, [&](detabout& f, ui::Driver& d) {
    EXPECT_EQ(f.text7.caption(), blancs(18));
    EXPECT_EQ(f.Combo2.text(), "9");
    EXPECT_EQ(f.btraf[0].width(), 1635);
    // A size chosen while the code lacks "#" waits for a format button.
    f.Combo2.set_list_index(5);  // 12
    // The list starts at 7, so index 5 is 12. The size is already noted in the code, but the
    // preview keeps 9 until the code has its "#".
    EXPECT_EQ(f.btraf[0].width(), 1635);
    EXPECT_EQ(f.btrap[0].font().size, 9);
    d.click("ttbout", 1);
    EXPECT_EQ(f.text7.caption(), "#10:12" + blancs(12));
    EXPECT_EQ(f.btraf[0].width(), 3270);
    EXPECT_EQ(f.btraf[0].height(), 960);
    // The preview stays centred as it changes size: 11190 + 3270 / 2 = 12825 across, and 3990 +
    // 960 / 2 = 4470 down, the same 4470 as 3510 + 1920 / 2 for the double height.
    EXPECT_EQ(f.btraf[0].left(), 11190);
    EXPECT_EQ(haut_dans_feuille(f.btraf[0]), 3990);
    EXPECT_EQ(f.btrap[0].font().size, 12);
    EXPECT_EQ(f.btrap[0].caption(), "Pain");
    EXPECT_EQ(f.btrap[0].left(), 11250);
    d.click("ttbout", 3);
    EXPECT_EQ(f.btraf[0].height(), 1920);
    EXPECT_EQ(haut_dans_feuille(f.btraf[0]), 3510);
    d.click("ttbout", 0);
    f.Text1.set_text("Pain de mie");
    EXPECT_EQ(f.btrap[0].caption(), "Pain de mie");
    d.click("bt_prog", 3);
    sortie = g.fiche_article;
  });
  // The record keeps ten characters of the 18-character code, enough for the format and the size.
  EXPECT_EQ(sortie.date_sortie, "#00:12    ");
  EXPECT_EQ(sortie.designation, "Pain de mie");

  // Opened on a field that is no size code and validated at once: stored blank.
  ouvre(r, [&](detabout&, ui::Driver& d) { d.click("bt_prog", 3); });
  // The default size 9 shown on screen is not written back; only the code is, and here it is
  // blank.
  EXPECT_EQ(g.fiche_article.date_sortie, blancs(10));
}

TEST_F(DetailTouche, StandardValidationWritesNameTooltipPriceAndQuantity) {
  struct Cas {
    const char* prix;
    const char* quantite;
    std::string champ_prix;  // offset 83 once validated
    double quantite_ecrite;
  };
  // A comma is read as a decimal point and spaces around the value are ignored. A zero or empty
  // price clears the field rather than storing "[0", and an empty quantity is stored as 0.
  const std::vector<Cas> cas = {
      {"3.20", "2", "[3.2", 2}, {"5,50", "1", "[5.5", 1},   {"0", "0", "", 0},
      {"", "", "", 0},          {" 0.00 ", "4,5", "", 4.5},
  };
  enr_article r = touche("R1", "Pain");
  r.date_entree = "[9";
  r.prix_achat = 7;
  // The key starts with a picture in its last 31 columns. The standard validation must blank them,
  // or the key would go on showing the old picture instead of its name.
  r.zone_infos = txt::pad_right(blancs(70) + "#G#bt_ancien.jpg", 101);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.prix);
    ouvre(r, [&](detabout& f, ui::Driver& d) {
      f.Text1.set_text("  Baguette ");
      // After trimming, the 75 characters are cut to the tooltip's 70, so they cannot run into the
      // picture columns.
      f.Text2.set_text("  " + std::string(75, 'b'));
      f.Text3.set_text(c.prix);
      f.Text4.set_text(c.quantite);
      d.click("li_prog", 3);
      EXPECT_FALSE(f.loaded());
    });
    const enr_article& s = g.fiche_article;
    EXPECT_EQ(s.designation, "Baguette");
    EXPECT_EQ(s.zone_infos, std::string(70, 'b') + blancs(31));
    EXPECT_EQ(s.date_entree, c.champ_prix);
    EXPECT_EQ(s.prix_achat, c.quantite_ecrite);
  }
  EXPECT_TRUE(messages.empty());

  // A value that is not wholly a number: said, the screen stays, nothing is written.
  for (auto [prix, quantite] : {std::pair{"3.2.1", "1"}, std::pair{"2", "1x"}, std::pair{"1234567890", "1"}}) {
    messages.clear();
    // The init-captures bind references to the loop's structured bindings, which not every
    // compiler lets a plain [&] capture.
    ouvre(r, [&, &prix = prix, &quantite = quantite](detabout& f, ui::Driver& d) {
      f.Text3.set_text(prix);
      f.Text4.set_text(quantite);
      d.click("bt_prog", 3);
      EXPECT_TRUE(f.loaded());
    });
    // "1234567890" is refused although it holds only digits; with its "[" it would need eleven
    // characters.
    EXPECT_EQ(messages, std::vector<std::string>{"Valeur incorrecte !"}) << prix;
    // Comparing the encoded records covers the other fields too, so a refused value cannot leave a
    // half-written key.
    EXPECT_EQ(g.fiche_article.encode(), r.encode());
  }

  // A key without reference has no price panel and keeps its price and quantity.
  enr_article sans = touche("", "Titre");
  sans.date_entree = "[4";
  sans.prix_achat = 2;
  ouvre(sans, [&](detabout& f, ui::Driver& d) {
    // The hidden panel's boxes are empty, and for a key with a reference empty boxes clear the
    // price and the quantity. The validation must therefore not read them here.
    EXPECT_FALSE(f.Frame1.visible());
    EXPECT_EQ(f.Text3.text(), "");
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(g.fiche_article.date_entree, "[4");
  EXPECT_EQ(g.fiche_article.prix_achat, 2);
}

TEST_F(DetailTouche, ColoursAndFinLeaveTheRecordAsItOpened) {
  enr_article r = touche("R1", "Pain");
  r.no_memo_notes = 2;
  ouvre(
      r,
      [&](detabout& f, ui::Driver& d) {
        EXPECT_EQ(f.btraf[0].picture().width(), 22);
        d.click("btrafff", 7);
        // A colour click writes to the global record at once, before any validation, which is why
        // "Fin" has to put the opening value back.
        EXPECT_EQ(g.fiche_article.no_memo_notes, 7);
        EXPECT_EQ(f.btraf[0].picture().width(), 27);
        // The caption palette colours the graphic caption and its box, the border palette the border.
        const ui::Colour texte = f.Picture1.point(20, 20), bord = f.Picture4.point(1500, 300);
        // The handler is called with a position in twips, and the colour taken must be the one
        // `point` reads at that same position.
        f.Picture1.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 20, 20});
        EXPECT_EQ(f.Label25.fore_colour(), texte);
        EXPECT_EQ(f.Text6.fore_colour(), texte);
        EXPECT_EQ(f.Label3.caption(), std::to_string(texte));
        f.Picture4.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 1500, 300});
        EXPECT_EQ(f.Label31.caption(), std::to_string(bord));
        EXPECT_NE(texte, bord);
        f.Text1.set_text("Autre");
        d.click("bt_prog", 0);
      },
      "#BTFAM#");
  EXPECT_EQ(g.fiche_article.encode(), r.encode());
  // The emptied mode tells the caller that the screen was left without validating; after a
  // validation it still holds "#BTFAM#".
  EXPECT_EQ(g.texte_travail, "");

  // The close box leaves as "Fin" does; a validation keeps the colour.
  ouvre(r, [&](detabout& f, ui::Driver& d) {
    d.click("btrafff", 5);
    f.user_close();
  });
  EXPECT_EQ(g.fiche_article.no_memo_notes, 2);
  ouvre(
      r,
      [&](detabout&, ui::Driver& d) {
        d.click("btrafff", 5);
        d.click("bt_prog", 3);
      },
      "#BTFAM#");
  EXPECT_EQ(g.fiche_article.no_memo_notes, 5);
  EXPECT_EQ(g.texte_travail, "#BTFAM#");
}

TEST_F(DetailTouche, ExistingPictures) {
  for (auto [nombre, lignes] : {std::pair{15, 5}, {16, 6}, {17, 7}}) {
    for (int k = 0; k < nombre; ++k) image("bt_" + txt::zeros(k, 2) + ".jpg", 10, 10);
    std::filesystem::remove(data.file("bt_" + txt::zeros(nombre, 2) + ".jpg"));
    ouvre(touche("R1", "Pain"), [&, &nombre = nombre, &lignes = lignes](detabout& f, ui::Driver& d) {
      d.click("onglet", 1);
      EXPECT_EQ(f.g1.rows(), lignes);
      EXPECT_EQ(f.g1.cols(), 3);
      EXPECT_EQ(f.g1.col_width(2), 3360);
      // The second grid holds the file name at the same cell as the picture in the first, three to
      // a row: the 17th, index 16, is at row 5, column 1.
      EXPECT_EQ(f.g2.text_matrix((nombre - 1) / 3, (nombre - 1) % 3),
                "bt_" + txt::zeros(nombre - 1, 2) + ".jpg");
      EXPECT_NE(f.g1.cell_picture(0, 0), nullptr);
      EXPECT_EQ(f.g1.cell_picture_alignment(0, 0), ui::flexAlignCenterCenter);
    });
  }
  // Clears the numbered pictures so that the cells below hold only the two named ones.
  for (int k = 0; k < 17; ++k) std::filesystem::remove(data.file("bt_" + txt::zeros(k, 2) + ".jpg"));
  image("bt_large.jpg", 140, 60);  // 2100 x 900 twips
  image("bt_haut.jpg", 100, 80);   // 1500 x 1200 twips
  // Without the "bt_" prefix this file must stay out of the grid, which leaves the third cell
  // empty.
  image("notes.jpg", 10, 10);

  // Nothing chosen: said, and the screen stays.
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
    d.click("onglet", 1);
    EXPECT_EQ(f.g1.rows(), 5);
    EXPECT_EQ(f.g2.text_matrix(0, 2), "");
    // Clicking an empty cell chooses nothing, so the validation that follows is refused.
    d.click_cell("g1", 0, 2);
    d.click("bt_prog", 2);
    EXPECT_TRUE(f.loaded());
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas sélectionné d'image !"});

  struct Cas {
    int colonne;
    const char* nom;
    const char* code;
  };
  // The columns follow the names in alphabetical order: "bt_haut.jpg" is in column 0 and
  // "bt_large.jpg" in column 1.
  for (const Cas& c : {Cas{1, "bt_large.jpg", "#10:14"}, Cas{0, "bt_haut.jpg", "#01:14"}}) {
    enr_article r = touche("R1", "Pain");
    r.date_sortie = "#11:14";
    r.zone_infos = txt::pad_right("Bulle", 101);
    ouvre(r, [&](detabout& f, ui::Driver& d) {
      d.click("onglet", 1);
      d.click_cell("g1", 0, c.colonne);
      EXPECT_EQ(f.Label43.caption(), c.nom);
      // Both pictures are centred on the same point, 12875 across and 2635 down, whatever their
      // size.
      EXPECT_EQ(f.Picture2.left() + f.Picture2.width() / 2, 12875);
      EXPECT_EQ(haut_dans_feuille(f.Picture2) + f.Picture2.height() / 2, 2635);
      d.click("bt_prog", 2);
    });
    // The former "#11" gives way to the format of the chosen picture, 2100 x 900 twips giving
    // "#10", while the font size 14 is kept.
    EXPECT_EQ(g.fiche_article.date_sortie, std::string(c.code) + blancs(4));
    // A key that takes a picture loses its name, but keeps its tooltip in the first 70 columns.
    EXPECT_EQ(g.fiche_article.designation, "");
    EXPECT_EQ(g.fiche_article.zone_infos, txt::pad_right("Bulle", 70) + txt::pad_right(std::string("#G#") + c.nom, 31));
  }

  // A key that shows a picture opens with it, nothing chosen yet.
  enr_article r = touche("R1", "Pain");
  r.zone_infos = blancs(70) + txt::pad_right("#G#bt_large.jpg", 31);
  ouvre(r, [&](detabout& f, ui::Driver&) {
    // Label11 names the picture the key already has and Label43 the one chosen in the grid, so the
    // second stays empty until a cell is clicked.
    EXPECT_EQ(f.Label11.caption(), "bt_large.jpg");
    EXPECT_EQ(f.Picture2.width(), 2100);
    EXPECT_EQ(f.Label43.caption(), "");
  });
}

// In the "#BTFAM#" mode the category panel takes the place of the tooltip, and both share the same
// columns of the record, where "#CII#" marks a category.
TEST_F(DetailTouche, FamilyKeyCategory) {
  enr_article r = touche("", "Boissons");
  r.zone_infos = txt::pad_right("#CII#PROFESSIONNELS-LONG", 101);
  ouvre(
      r,
      [&](detabout& f, ui::Driver& d) {
        EXPECT_TRUE(f.Frame2.visible());
        EXPECT_EQ(haut_dans_feuille(f.Frame2), 510);
        EXPECT_FALSE(f.Frame1.visible());
        EXPECT_FALSE(f.Text2.visible());
        EXPECT_FALSE(f.Line1.visible());
        EXPECT_EQ(f.Checkv[0].value(), ui::vbChecked);
        // The category is cut to 15 characters on opening: "PROFESSIONNELS" has 14, and the hyphen
        // is the last one kept.
        EXPECT_EQ(f.Text5.text(), "PROFESSIONNELS-");
        EXPECT_TRUE(testsupport::meme_image(f.oui[0].picture(), ressources().oui[1].picture()));
        d.click("onglet", 3);
        // The tick is a picture standing for the hidden state in `Checkv`; a click must change
        // both together.
        d.click("oui", 0);
        EXPECT_EQ(f.Checkv[0].value(), ui::vbUnchecked);
        EXPECT_TRUE(testsupport::meme_image(f.oui[0].picture(), ressources().oui[0].picture()));
        d.click("onglet", 0);
        d.click("bt_prog", 3);
      },
      "#BTFAM#");
  // With the box unticked, the mark and the category text are both erased, not just the mark.
  EXPECT_EQ(g.fiche_article.zone_infos, blancs(101));

  ouvre(
      touche("", "Boissons"),
      [&](detabout& f, ui::Driver& d) {
        EXPECT_EQ(f.Checkv[0].value(), ui::vbUnchecked);
        d.click("onglet", 3);
        d.click("oui", 0);
        f.Text5.set_text("PRO");
        d.click("onglet", 0);
        d.click("bt_prog", 3);
      },
      "#BTFAM#");
  EXPECT_EQ(g.fiche_article.zone_infos, txt::pad_right("#CII#PRO", 101));

  // An ordinary key keeps its tooltip whatever the hidden category panel holds.
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
    EXPECT_FALSE(f.Frame2.visible());
    f.Text2.set_text("Bulle");
    d.click("bt_prog", 3);
  });
  EXPECT_EQ(g.fiche_article.zone_infos, txt::pad_right("Bulle", 101));
}

// Replaces the external JPEG converter with a function that plays its part: it reads the request
// file, loads the bitmap, saves the JPEG and writes "OK" in the answer file. What it found on
// starting is kept in `conversions` for the test to check.
class DetailToucheGraphique : public DetailTouche {
 protected:
  struct Conversion {
    std::vector<std::string> demande;
    std::string drapeau;  // record 1 of "tempobmp.wdo" when the converter starts
    int largeur = 0, hauteur = 0;
  };
  std::vector<Conversion> conversions;
  bool repond = true;
  std::function<void()> pendant;  // what the user does while the converter works
  std::function<bool()> ancien;
  int attente = 0;

  void SetUp() override {
    DetailTouche::SetUp();
    attente = conversion_jpeg::attente_ms();
    // The wait is cut to 300 ms so that the case of a converter that never answers ends quickly.
    conversion_jpeg::attente_ms() = 300;
    ancien = conversion_jpeg::lanceur();
    conversion_jpeg::lanceur() = [this] {
      Conversion c;
      std::ifstream ini(prog.file("Jepster.ini"), std::ios::binary);
      for (std::string l; std::getline(ini, l);) {
        // The file is read in binary, so a CR before the line feed would otherwise stay at the end
        // of each line.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        c.demande.push_back(l);
      }
      recfile::File retour(prog.file("tempobmp.wdo"), 20);
      // Read before anything is answered, to show whether an old "OK" was still there when the
      // converter started.
      c.drapeau = retour.read(1);
      pic::Picture bitmap;
      bitmap.load(prog.file("provimag.bmp"));
      c.largeur = bitmap.width();
      c.hauteur = bitmap.height();
      if (pendant) pendant();
      // The request gives the target without its extension. "OK" is written only once the JPEG is
      // saved, so the screen is never told of a file that does not exist.
      if (repond && c.demande.size() == 3 && bitmap.save_jpeg(c.demande[1] + ".jpg", 90))
        retour.write(1, txt::pad_right("OK", 20));
      conversions.push_back(std::move(c));
      // Reports a successful start even when no answer will come; the silence is left for the
      // screen to notice.
      return true;
    };
  }
  void TearDown() override {
    // The replacement holds a pointer to this fixture and must not outlive it.
    conversion_jpeg::lanceur() = ancien;
    conversion_jpeg::attente_ms() = attente;
    DetailTouche::TearDown();
  }
  // The surface's pixel at (x, y) twips.
  static pic::Colour pixel(const detabout& f, int x, int y) { return f.Picturex.surface().point(x / 15, y / 15); }
};

TEST_F(DetailToucheGraphique, TheDrawingFollowsTheKeySize) {
  struct Cas {
    int format;
    int largeur, hauteur, bande;
    double taille;
  };
  // The caption band and its font follow the height, not the width: both keys of 1920 have a band
  // of 400 and size 14, though one is twice as wide.
  for (const Cas& c : {Cas{0, 1635, 960, 280, 11}, Cas{2, 1635, 1920, 400, 14}, Cas{3, 3270, 1920, 400, 14}}) {
    SCOPED_TRACE(c.format);
    ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
      d.click("ttbout", c.format);
      sys::set_clipboard_picture(pic::Picture(50, 30, pic::rgb(0, 0, 255)));
      d.click("onglet", 2);
      d.click("bt_prog", 4);  // a new source lays the previews out at the new size
      EXPECT_EQ(f.Picturex.width(), c.largeur);
      // The drawing is centred on 12775 across and 5092 down at each size.
      EXPECT_EQ(f.Picturex.left(), 12775 - c.largeur / 2);
      EXPECT_EQ(f.Picturex.top() - detabout::haut_feuilles, 5092 - c.hauteur / 2);
      EXPECT_EQ(f.photox.left() - f.Picturex.left(), 60);
      EXPECT_EQ(f.photox.top() - f.Picturex.top(), 60);
      EXPECT_EQ(f.photox.width(), c.largeur - 120);
      EXPECT_EQ(f.photox.height(), c.hauteur - c.bande);
      EXPECT_EQ(f.photo1.width(), c.largeur);
      // Recording must be on before button 6 draws, or the text would leave nothing to inspect but
      // pixels.
      f.Picturex.set_recording(true);
      d.click("bt_prog", 6);
      const auto& dessin = f.Picturex.recorded();
      const auto texte = std::find_if(dessin.begin(), dessin.end(),
                                      [](const auto& x) { return x.kind == ui::PictureBox::Drawn::Kind::text; });
      ASSERT_NE(texte, dessin.end());
      EXPECT_EQ(texte->text, "Pain");
      EXPECT_EQ(texte->font, "Arial");
      EXPECT_TRUE(texte->bold);
      EXPECT_EQ(texte->size, c.taille);
      EXPECT_EQ(texte->y1, c.hauteur - c.bande);
      // The caption is centred, then moved 30 twips to the left.
      EXPECT_EQ(texte->x1, c.largeur / 2 - f.Picturex.text_width("Pain") / 2 - 30);
      EXPECT_EQ(texte->colour, 8421504);
      // The 50 x 30 source at its own size from 6 pixels in; the background past it.
      EXPECT_EQ(pixel(f, 90, 90), pic::rgb(0, 0, 255));
      EXPECT_EQ(pixel(f, 90 + 49 * 15, 90 + 29 * 15), pic::rgb(0, 0, 255));
      EXPECT_EQ(pixel(f, 90 + 50 * 15, 90), ui::colour_window);
      EXPECT_EQ(pixel(f, 90, 90 + 30 * 15), ui::colour_window);
    });
  }
}

TEST_F(DetailToucheGraphique, SamplingBorderAndEmptyCaption) {
  // A 300 x 300 source whose pixel (x, y) is coloured (x % 256, y % 256, x / 256 + 2 y / 256).
  pic::Picture source(300, 300);
  // Red and green wrap at 256 and blue tells the wrapped pixels apart: (4, 10) is rgb(4, 10, 0),
  // but (260, 10) is rgb(4, 10, 1).
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 300; ++y) source.set_point(x, y, pic::rgb(x % 256, y % 256, x / 256 + 2 * (y / 256)));
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
    sys::set_clipboard_picture(source);
    d.click("onglet", 2);
    d.click("bt_prog", 4);
    f.Text6.set_text("  ");
    f.Combo1.set_list_index(2);  // "3 pixels"
    f.Picturex.set_recording(true);
    d.click("bt_prog", 6);
    // The 300-pixel source measures 4500 twips and is reduced separately in each direction to 1515
    // x 680, so its proportions are not kept.
    const double rx = 4500.0 / 1515, ry = 4500.0 / 680;
    for (auto [x, y] : {std::pair{0, 0}, {15, 30}, {600, 300}, {1395, 600}}) {
      if (x + 90 >= 1635 || y + 90 >= 960) continue;
      // Both divisions cut downwards. For (600, 300), 2.97 x 600 gives 1782 and then pixel 118,
      // and 6.62 x 300 gives 1985 and then pixel 132.
      const int sx = static_cast<int>(rx * x) / 15, sy = static_cast<int>(ry * y) / 15;
      EXPECT_EQ(pixel(f, x + 90, y + 90), source.point(sx, sy)) << x << "," << y;
    }
    // A caption of spaces counts as empty: no text at all may be drawn.
    for (const auto& x : f.Picturex.recorded()) EXPECT_NE(x.kind, ui::PictureBox::Drawn::Kind::text);
    // Three black frames from each edge in, the fourth pixel is the background.
    const int w = 1635 / 15, h = 960 / 15;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(f.Picturex.surface().point(k, h / 2), 0) << k;
      EXPECT_EQ(f.Picturex.surface().point(w - 1 - k, h / 2), 0) << k;
      EXPECT_EQ(f.Picturex.surface().point(w / 2, k), 0) << k;
      EXPECT_EQ(f.Picturex.surface().point(w / 2, h - 1 - k), 0) << k;
    }
    EXPECT_EQ(f.Picturex.surface().point(3, h / 2), ui::colour_window);
    EXPECT_NE(f.Picturex.surface().point(w - 4, h / 2), 0);  // the picture reaches the border
  });

  // "Double Largeur" reaches the graphic preview only with the next source; "Articles" is one.
  image("R1.jpg", 40, 40);
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
    EXPECT_EQ(f.photo1.picture().width(), 40);
    d.click("ttbout", 1);
    d.click("onglet", 2);
    d.click("bt_prog", 6);
    EXPECT_EQ(f.Picturex.width(), 1635);
    d.click("bt_prog", 5);
    EXPECT_EQ(f.Picturex.width(), 3270);
  });
}

TEST_F(DetailToucheGraphique, ValidationConvertsTheKeyPicture) {
  enr_article r = touche("R1", "Pain");
  r.zone_infos = txt::pad_right("Bulle", 70) + txt::pad_right("#G#bt_ancien.jpg", 31);
  // Meanwhile the screen neither closes nor takes its buttons.
  pendant = [] {
    // The close box, "Fin" and a change of tab are tried in turn in the middle of the conversion.
    // Any one of them getting through would take the screen away from the work in progress.
    ui::the<detabout>().user_close();
    ui::the<detabout>().bt_prog_Click(0);
    ui::the<detabout>().montre_onglet(0);
    EXPECT_TRUE(ui::the<detabout>().loaded());
    EXPECT_TRUE(ui::the<detabout>().feuill[2].visible());
  };
  ouvre(r, [&](detabout&, ui::Driver& d) {
    d.click("ttbout", 1);
    d.click("onglet", 2);
    // The reference has no photo here, yet the button still lays the previews out again; without
    // it the bitmap would keep the width of 1635.
    d.click("bt_prog", 5);  // the previews at 3270 x 960
    d.click("bt_prog", 1);
  });
  pendant = nullptr;
  ASSERT_EQ(conversions.size(), 1u);
  // The bitmap and the target are both named without extension, and the target carries the full
  // path of the data folder.
  EXPECT_EQ(conversions[0].demande, (std::vector<std::string>{"provimag", data.file("bt_a_2"), "100"}));
  // The answer record must be blank before the converter starts, or an "OK" from an earlier run
  // would pass for its answer. It is blanked again afterwards.
  EXPECT_EQ(conversions[0].drapeau, blancs(20));
  EXPECT_EQ(conversions[0].largeur, 3270 / 15);
  EXPECT_EQ(conversions[0].hauteur, 960 / 15);
  EXPECT_TRUE(std::filesystem::exists(data.file("bt_a_2.jpg")));
  EXPECT_EQ(recfile::File(prog.file("tempobmp.wdo"), 20).read(1), blancs(20));
  // The new name replaces "bt_ancien.jpg" in the last 31 columns and leaves the tooltip before
  // them alone.
  EXPECT_EQ(g.fiche_article.zone_infos, txt::pad_right("Bulle", 70) + txt::pad_right("#G#bt_a_2.jpg", 31));
  EXPECT_EQ(g.fiche_article.designation, "");
  // No font size was chosen, so its two characters stay blank after the format.
  EXPECT_EQ(g.fiche_article.date_sortie, "#10:" + blancs(6));
  EXPECT_TRUE(messages.empty());

  // A converter that never answers: its message, the screen stays, the earlier picture stays.
  repond = false;
  ouvre(r, [&](detabout& f, ui::Driver& d) {
    d.click("onglet", 2);
    d.click("bt_prog", 1);
    EXPECT_TRUE(f.loaded());
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas répondu"), std::string::npos);
  EXPECT_EQ(g.fiche_article.zone_infos, r.zone_infos);

  // A base name that cannot name a file of the data folder converts nothing.
  messages.clear();
  ouvre(
      r,
      [&](detabout& f, ui::Driver& d) {
        d.click("onglet", 2);
        d.click("bt_prog", 1);
        EXPECT_TRUE(f.loaded());
      },
      "", "../a_2");
  // The count stays at 2, the answered run and the silent one, which shows that the refusal comes
  // before the converter is started.
  EXPECT_EQ(conversions.size(), 2u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("ne peut pas nommer"), std::string::npos);
}

TEST_F(DetailToucheGraphique, SourcePictures) {
  // "Articles": the reference's ".gif", then its ".jpg", which wins.
  image("R1.gif", 30, 30);
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver&) { EXPECT_EQ(f.photo1.picture().width(), 30); });
  image("R1.jpg", 40, 40);
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver&) {
    EXPECT_EQ(f.photo1.picture().width(), 40);
    EXPECT_EQ(f.photox.picture().width(), 40);
  });
  // A reference that reaches outside the data folder loads nothing.
  image("x.jpg", 40, 40);
  // The path leads back into the data folder, to an "x.jpg" that does exist. Only the refusal of
  // the reference itself can therefore leave the picture empty.
  ouvre(touche("../" + std::filesystem::path(data.path()).filename().string() + "/x", "Pain"),
        [&](detabout& f, ui::Driver&) { EXPECT_TRUE(f.photo1.picture().empty()); });

  // "Import" with no picture on the clipboard leaves the source empty.
  sys::set_clipboard_text("pas une image");
  ouvre(touche("R1", "Pain"), [&](detabout& f, ui::Driver& d) {
    d.click("onglet", 2);
    d.click("bt_prog", 4);
    // The screen opened with the 40-pixel article photo; a failed import drops it instead of
    // keeping it.
    EXPECT_TRUE(f.photo1.picture().empty());
    EXPECT_TRUE(f.photox.picture().empty());
  });

  // "Images": the chooser in selection mode; its "Valider" hands over its picture, its "Annuler"
  // then "Fin", or "Fin" alone, changes nothing.
  const std::string fichier = prog.file("chat.bmp");
  // Widths tell the sources apart: 70 pixels for the chooser's file, 40 for the article photo, 90
  // for the clipboard.
  ASSERT_TRUE(pic::Picture(70, 20, pic::rgb(1, 2, 3)).save_bmp(fichier));
  struct Cas {
    std::vector<int> boutons;
    int largeur;  // the source afterwards
  };
  for (const Cas& c : {Cas{{8}, 70}, Cas{{9, 3}, 40}, Cas{{3}, 40}}) {
    sys::set_clipboard_picture(pic::Picture(90, 90));
    std::string mode;
    // Button 7 opens the chooser from inside the other screen's responder, so this one must be
    // queued before `ouvre`.
    host->respond("ins_logo", [&](ui::Driver& d) {
      mode = g.texte_travail;
      ASSERT_TRUE(ui::the<ins_logo>().charge_source(fichier));
      for (int b : c.boutons) d.click("bt_prog", b);
    });
    ouvre(
        touche("R1", "Pain"),
        [&](detabout& f, ui::Driver& d) {
          d.click("onglet", 2);
          d.click("bt_prog", 7);
          EXPECT_EQ(f.photo1.picture().width(), c.largeur);
          EXPECT_EQ(f.photox.picture().width(), c.largeur);
          // The chooser gets its own mode through the same global, so the caller's "#BTFAM#" has
          // to be put back on return, whether a picture was taken or not.
          EXPECT_EQ(g.texte_travail, "#BTFAM#");
        },
        "#BTFAM#");
    EXPECT_EQ(mode, "#JUSTSEL#");
  }
}

}  // namespace
