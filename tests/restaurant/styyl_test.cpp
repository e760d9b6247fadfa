// The cooking styles: the style file made on a new data folder, the choice for a sale line and
// its answer, the choice of a column for an article, the scrolling, and the sale's comment.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stores/CAIS_INI.h"
#include "tests/sale_entry/fixture.h"
#include "common/framework/images.h"
#include "common/restaurant/styyl.h"
#include "till/sale_entry/suite_vente.h"

namespace {

// The form talks through globals: styles_mode picks its use (0 edits the lists, 1 chooses for a
// sale line, 2 chooses a column), article_ligne_type carries the comment in and out, and
// texte_travail carries the column asked for and the one chosen.
class Styles : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    // The scroll position is a global that outlives the form, so a test that scrolled would
    // otherwise shift the columns the next one reads.
    g.styles_premiere_colonne = 0;
    g.texte_travail.clear();
  }
  void TearDown() override {
    // One test puts its own lambda into the shared dialogue table, and the style file is a shared
    // handle; both would carry over into the next test.
    vente::dialogues_vente() = vente::dialogues_vente_par_defaut();
    restomod::fichier_styles().close();
    VenteTest::TearDown();
  }
  // The script has to be registered before show_modal, which returns only once the form is closed.
  // Each script must therefore end with something that closes it: "Fin" (bt_prog 0), Escape, or a
  // cell click in mode 2.
  void ouvre(int mode, const std::function<void(styyl&, ui::Driver&)>& actions) {
    g.styles_mode = static_cast<int16_t>(mode);
    host->respond("styyl", [&](ui::Driver& d) { actions(ui::the<styyl>(), d); });
    ui::the<styyl>().show_modal();
  }
  // Each grid of g1 shows one column of the lists, so the text is at column 0 of its 15 rows.
  static std::vector<std::string> colonne(styyl& f, int i) {
    std::vector<std::string> c;
    for (int r = 0; r < 15; ++r) c.push_back(f.g1[i].text_matrix(r, 0));
    return c;
  }
};

TEST_F(Styles, ANewDataFolderGetsTheDefaultLists) {
  ouvre(1, [](styyl& f, ui::Driver& d) {
    EXPECT_EQ(colonne(f, 0), (std::vector<std::string>{"Viandes", "Saignante", "Bleu", "A point", "", "", "", "",
                                                       "Sauces", "Béarnaise", "Mayonnaise", "Sauce Poivre", "", "",
                                                       ""}));
    EXPECT_EQ(f.g1[0].cell_back_colour(0, 0), 419837);
    EXPECT_EQ(f.g1[0].cell_fore_colour(0, 0), 6685957);
    EXPECT_EQ(f.g1[1].text_matrix(5, 0), "Salade");
    EXPECT_EQ(f.g1[2].text_matrix(0, 0), "");
    EXPECT_EQ(f.g1[3].text_matrix(10, 0), "Fromage");
    EXPECT_EQ(f.g1[3].text_matrix(11, 0), "Buffet Dessert");
    EXPECT_EQ(f.g1[3].cell_back_colour(12, 0), 16777215);
    d.click("bt_prog", 0);
  });
  recfile::File& fichier = restomod::fichier_styles();
  // One header record and 500 others. The first cell of column c is record 20 * (c + 1): column 0,
  // row 10 is record 30, "Mayonnaise", and column 2, row 2 is record 62.
  EXPECT_EQ(fichier.count(), 501);
  EXPECT_EQ(enr_style_cuisine::read(fichier, 1).cle, "#INIT#03-05-202");
  EXPECT_EQ(enr_style_cuisine::read(fichier, 30).libelle, txt::pad_right("Mayonnaise", 40));

  // A file that lost its header keeps its cells: only the header and the missing records come.
  enr_style_cuisine propre;
  // The same record goes to two places. At 1 its unset key wipes the "#INIT#" mark; at 20 it
  // replaces "Viandes", so a refill with the defaults would show.
  propre.libelle = "Maison";
  ASSERT_TRUE(propre.write(fichier, 1));
  ASSERT_TRUE(propre.write(fichier, 20));
  ASSERT_TRUE(restomod::ouvre_styles());
  EXPECT_TRUE(txt::starts_with(enr_style_cuisine::read(fichier, 1).cle, "#INIT#"));
  EXPECT_EQ(txt::trim(enr_style_cuisine::read(fichier, 20).libelle), "Maison");
}

TEST_F(Styles, ChoosingForASaleLine) {
  // In the answer each choice ends with "*" and the whole with "|", so no choice gives "|" alone.
  // Row 4 of the first column is an empty cell, and clicking it adds nothing.
  struct Cas {
    const char* nom;
    std::string recu;  // the comment handed in
    std::function<void(styyl&, ui::Driver&)> actions;
    std::string reponse;
  } cas[] = {
      {"deux choix", "",
       [](styyl&, ui::Driver& d) { d.click_cell("g1", 1, 0, 0).click_cell("g1", 1, 0, 1); }, "Saignante*Frites*|"},
      {"rien", "", [](styyl&, ui::Driver& d) { d.click_cell("g1", 4, 0, 0); }, "|"},
      {"remarque coupee", "",
       [](styyl& f, ui::Driver& d) {
         // The remark is trimmed before it is cut to 25 characters: the two leading spaces don't
         // count, and "une remarque de trente le" is what fits. It comes after the cells chosen.
         d.click_cell("g1", 2, 0, 0);
         f.Text1.set_text("  une remarque de trente lettres  ");
       },
       "Bleu*une remarque de trente le*|"},
      {"commentaire repris", "Saignante*Frites*",
       [](styyl& f, ui::Driver& d) {
         EXPECT_EQ(f.List1.list_count(), 2);
         d.click_cell("g1", 3, 0, 0);
       },
       "Saignante*Frites*A point*|"},
      {"retire et efface", "Bleu*Riz*|{sans sel",
       [](styyl& f, ui::Driver& d) {
         // What follows "|{" in the comment handed in is the free remark: it goes to the text box,
         // not to the list of choices.
         EXPECT_EQ(f.Text1.text(), "sans sel");
         f.List1.set_list_index(0);
         d.dbl_click("List1");
         EXPECT_EQ(f.List1.list(0), "Riz");
         // This button empties the list but leaves the text box alone, which is why "sans sel" is
         // still in the answer, now as an ordinary choice.
         d.click("bt_prog", 1);
         EXPECT_EQ(f.List1.list_count(), 0);
       },
       "sans sel*|"},
  };
  for (const Cas& c : cas) {
    g.article_ligne_type = c.recu;
    // A column request left over from the other mode; leaving the form must clear it, or the
    // caller could take it for an answer.
    g.texte_travail = "#JJ#1";
    ouvre(1, [&](styyl& f, ui::Driver& d) {
      c.actions(f, d);
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(g.article_ligne_type, c.reponse) << c.nom;
    EXPECT_EQ(g.texte_travail, "") << c.nom;
  }
  // Escape leaves as "Fin" does, with the choices made.
  g.article_ligne_type.clear();
  g.texte_travail = "#JJ#1";
  ouvre(1, [](styyl&, ui::Driver& d) { d.click_cell("g1", 1, 0, 0).key(ui::vbKeyEscape); });
  EXPECT_FALSE(ui::the<styyl>().loaded());
  EXPECT_EQ(g.article_ligne_type, "Saignante*|");
  // Choosing a column, Escape chooses none.
  g.texte_travail = "#JJ#1";
  ouvre(2, [](styyl&, ui::Driver& d) { d.key(ui::vbKeyEscape); });
  EXPECT_FALSE(ui::the<styyl>().loaded());
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(Styles, ChoosingAColumnAndScrolling) {
  struct Cas {
    std::string demande;
    int premiere;
  } ouvertures[] = {{"#JJ#5", 4}, {"#JJ#0", 0}, {"#JJ#25", 0}, {"#JJ#21", 20}};
  // The request counts columns from 1 and the scroll position from 0, so 5 opens at 4 and 21 at
  // 20, the last position. 0 and 25 are out of range and open at 0, not at the nearest end.
  for (const Cas& c : ouvertures) {
    g.texte_travail = c.demande;
    ouvre(2, [&](styyl&, ui::Driver& d) {
      EXPECT_EQ(g.styles_premiere_colonne, c.premiere) << c.demande;
      EXPECT_TRUE(d.visible("Label1"));
      EXPECT_FALSE(d.visible("Frame2"));
      d.click_cell("g1", 6, 0, 2);
    });
    // Grid 2 is the third column shown, and the answer counts from 1: opened at 4, the click
    // answers "7". The row clicked plays no part.
    EXPECT_EQ(g.texte_travail, std::to_string(c.premiere + 3)) << c.demande;
  }
  // "Fin" answers nothing; the page arrow stops at 15, the column arrow goes on to 20.
  g.texte_travail = "#JJ#1";
  ouvre(2, [](styyl& f, ui::Driver& d) {
    // A page is five columns: three clicks reach 15 and the other two change nothing.
    for (int i = 0; i < 5; ++i) d.click("fll", 0);
    EXPECT_EQ(g.styles_premiere_colonne, 15);
    EXPECT_EQ(f.g1[0].text_matrix(0, 0), "");
    // From 15, five clicks of one column reach 20 and the last two are ignored.
    for (int i = 0; i < 7; ++i) d.click("Label8");
    EXPECT_EQ(g.styles_premiere_colonne, 20);
    d.click("fll", 1);
    EXPECT_EQ(g.styles_premiere_colonne, 15);
    // Three pages lead back from 15 to 0; the fourth, then the single-column arrow, check that the
    // position never goes below 0.
    for (int i = 0; i < 4; ++i) d.click("fll", 1);
    d.click("Label7");
    EXPECT_EQ(g.styles_premiere_colonne, 0);
    EXPECT_EQ(f.g1[3].text_matrix(0, 0), "Menus");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(g.texte_travail, "");
}

TEST_F(Styles, EditingTheTextSize) {
  struct Cas {
    std::string stocke;
    int choisi;  // entry of the size list, -1 none
    std::string garde;
  } cas[] = {{"", 5, "#I#14"}, {"#I#9", 0, "#I#9"}, {"#I#20", -1, "#I#20"}};
  // Parameter 680 holds the size after "#I#". Nothing stored selects entry 5 and saves 14 on
  // leaving; a size the list lacks, such as 20, selects nothing and must be kept as it was.
  for (const Cas& c : cas) {
    CAIS_INI::ecrit_parametre(680, c.stocke);
    ouvre(0, [&](styyl& f, ui::Driver& d) {
      EXPECT_TRUE(d.visible("Frame1"));
      EXPECT_FALSE(d.visible("Frame2"));
      EXPECT_EQ(f.Combo1.list_index(), c.choisi) << c.stocke;
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(680)), c.garde);
  }
  ouvre(0, [](styyl& f, ui::Driver& d) {
    f.Combo1.set_list_index(3);
    // The size applies to all seven grids as soon as it is picked, before the form is left.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.g1[i].font().size, 12) << i;
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(680)), "#I#12");
}

TEST_F(Styles, EditingCellTextsAndColours) {
  std::vector<std::string> saisies = {" Frites maison ", "abcdefghijklmnopqrstuvwxyz1234", "\x1b", ""};
  // Each question takes the next answer from saisies, which must hold one per question since
  // front() on an empty vector is undefined. Escape stands for a cancelled box, distinct from an
  // empty text that is validated.
  reponse = [&](ui::Driver& d) {
    const std::string s = saisies.front();
    saisies.erase(saisies.begin());
    if (s == "\x1b") {
      d.key(ui::vbKeyEscape);
      return;
    }
    d.control("Text2").set_text(s);
    d.key(ui::vbKeyReturn);
  };
  ouvre(0, [&](styyl& f, ui::Driver& d) {
    d.click_cell("g1", 2, 0, 2);
    EXPECT_EQ(messages.back().texte, "Entrez le libellé (Max 25 caractères)?|");
    EXPECT_EQ(f.g1[2].text_matrix(2, 0), "Frites maison");
    d.click_cell("g1", 3, 0, 2);
    EXPECT_EQ(f.g1[2].text_matrix(3, 0), "abcdefghijklmnopqrstuvwxy");
    d.click_cell("g1", 2, 0, 2);  // cancelled: kept
    // The text after "|" is the cell's present content, offered as the starting answer; it was
    // empty at the first question.
    EXPECT_EQ(messages.back().texte, "Entrez le libellé (Max 25 caractères)?|Frites maison");
    EXPECT_EQ(f.g1[2].text_matrix(2, 0), "Frites maison");
    d.click_cell("g1", 3, 0, 2);  // validated empty: emptied
    EXPECT_EQ(f.g1[2].text_matrix(3, 0), "");

    // A colour armed goes to the next cell clicked; a second press on its palette disarms it.
    const size_t questions = messages.size();
    f.Picture1.on_mouse_down({ui::vbLeftButton, 0, 450, 75});
    const int32_t fond = f.Picture1.point(450, 75);
    EXPECT_EQ(f.couleur_armee(), styyl::Armee::fond);
    EXPECT_EQ(f.mouse_pointer(), 10);
    d.click_cell("g1", 0, 0, 0);
    EXPECT_EQ(f.couleur_armee(), styyl::Armee::aucune);
    EXPECT_EQ(f.mouse_pointer(), 0);
    EXPECT_EQ(f.g1[0].cell_back_colour(0, 0), fond);
    EXPECT_EQ(messages.size(), questions) << "a colour asks nothing";
    f.Picture2.on_mouse_down({ui::vbLeftButton, 0, 450, 75});
    EXPECT_EQ(f.couleur_armee(), styyl::Armee::texte);
    f.Picture2.on_mouse_down({ui::vbLeftButton, 0, 450, 75});
    EXPECT_EQ(f.couleur_armee(), styyl::Armee::aucune);
    d.click("bt_prog", 0);
  });
  recfile::File& fichier = restomod::fichier_styles();
  // The spaces typed are kept in the record and trimmed only for display. Record 62 is 20 * (2 +
  // 1) + 2, the cell at row 2 of column 2.
  EXPECT_EQ(enr_style_cuisine::read(fichier, 62).libelle, txt::pad_right(" Frites maison ", 40)) << "stored as typed";
  EXPECT_EQ(txt::trim(enr_style_cuisine::read(fichier, 63).libelle), "");
  // The palette is pressed in twips and the picture read in pixels, 15 twips each: 450 / 15 = 30
  // and 75 / 15 = 5. Colouring the cell must leave its text in place.
  EXPECT_EQ(enr_style_cuisine::read(fichier, 20).couleur_fond, images::charge_image("kq_img_094.gif").point(30, 5));
  EXPECT_EQ(txt::trim(enr_style_cuisine::read(fichier, 20).libelle), "Viandes");
}

// The sale's comment of the last line goes through the chooser.
TEST_F(Styles, TheLastLineTakesTheStylesChosen) {
  // The real form stands in for the fixture's styles dialogue, so the test covers the whole path
  // from the ticket line to the chooser and back.
  vente::dialogues_vente().styles = [] { ui::the<styyl>().show_modal(); };
  ajoute({.reference = "ENTRE", .designation = "Entrecote", .prix = 18});
  scanne("XENTRE");
  host->respond("styyl", [](ui::Driver& d) { d.click_cell("g1", 1, 0, 0).click_cell("g1", 1, 0, 1).click("bt_prog", 0); });
  vente::ajoute_style_ligne();
  const std::string ligne = lignes().back();
  // The chooser's answer is stored in the line behind " #K", its closing "|" included, which ends
  // the tag.
  EXPECT_NE(ligne.find(" #KSaignante*Frites*|"), std::string::npos) << ligne;
  // Opened again, the comment is offered back and kept when nothing else is chosen.
  host->respond("styyl", [](ui::Driver& d) {
    // The two entries come from the tag already on the line; leaving at once must write the same
    // tag again.
    EXPECT_EQ(ui::the<styyl>().List1.list_count(), 2);
    d.click("bt_prog", 0);
  });
  vente::ajoute_style_ligne();
  EXPECT_NE(lignes().back().find(" #KSaignante*Frites*|"), std::string::npos) << lignes().back();
}

}  // namespace
