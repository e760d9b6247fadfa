/*
 * Checks the screen that lists data folders and switches the till from one to another. The list is
 * read from a text file of "label|folder" lines, shown in a grid under one heading row, and
 * written back on leaving. A switch goes through a confirmation; only a yes writes the folder
 * file, tries the launcher and asks the till to end. The tests plan their answers before opening
 * the screen, since the message boxes appear while it is open.
 */
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/posts/fin_programme.h"
#include "common/posts/lisdoss.h"
#include "tests/posts/fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

class Dossiers : public PostesTest {
 protected:
  void SetUp() override {
    PostesTest::SetUp();
    faux_programme("qzilien");
  }
  // The function plays the user inside show_modal, which returns once the screen has closed.
  void ouvre(std::function<void(ui::Driver&, lisdoss&)> agit) {
    host->respond("lisdoss", [agit](ui::Driver& d) { agit(d, static_cast<lisdoss&>(d.form())); });
    ui::the<lisdoss>().show_modal();
  }
  std::string dossier_ecrit() { return read_all(programme.file("wfichdir.wdo")); }
};

TEST_F(Dossiers, LinesShowTheirLabelAndFolderEndingWithOneSeparator) {
  // The first bar parts label from folder, so "Deux|barres|/x" keeps "barres|" in its folder; a
  // line with no bar is all folder. The added separator follows the style of the path: a backslash
  // for "C:\caisse\bar", a slash for "/srv/boutique", and none where one already ends it.
  struct Cas {
    const char* ligne;
    const char* libelle;
    const char* dossier;
  } cas[] = {
      {"Boutique|/srv/boutique", "Boutique", "/srv/boutique/"},
      {"Salon|/srv/salon/", "Salon", "/srv/salon/"},
      {"Bar|C:\\caisse\\bar", "Bar", "C:\\caisse\\bar\\"},
      {"Cave|D:\\cave\\", "Cave", "D:\\cave\\"},
      {"/srv/sans_libelle", "", "/srv/sans_libelle/"},
      {"Deux|barres|/x", "Deux", "barres|/x/"},
  };
  for (const auto& c : cas) {
    const lisdoss::Entree e = lisdoss::lit_entree(c.ligne);
    EXPECT_EQ(e.libelle, c.libelle) << c.ligne;
    EXPECT_EQ(e.dossier, c.dossier) << c.ligne;
  }
}

TEST_F(Dossiers, TheListSkipsBlankLinesAndFinRewritesIt) {
  // An empty line and one of three blanks stand between the two folders, yet Salon must come in
  // row 2, directly under Boutique.
  write_all(programme.file("lis-prog_dos.txt"), "Boutique|" + donnees.path() + "\r\n\r\n   \r\nSalon|/srv/salon\r\n");
  // The folder's business picture set comes from its parameter 67.
  recfile::File(donnees.file("w_cai020.wdo"), 20).write(67, "#I#02");
  ouvre([&](ui::Driver& d, lisdoss& f) {
    // The heading row, then the 101 folder rows.
    EXPECT_EQ(f.g1.rows(), 102);
    EXPECT_EQ(f.g1.fixed_rows(), 1);
    EXPECT_EQ(f.g1.text_matrix(0, 2), "Libellé");
    EXPECT_EQ(f.g1.text_matrix(0, 3), "Dossier");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "Boutique");
    EXPECT_EQ(f.g1.text_matrix(1, 3), donnees.path());
    EXPECT_EQ(f.g1.text_matrix(2, 3), "/srv/salon/");
    EXPECT_EQ(f.g1.text_matrix(3, 3), "");
    EXPECT_NE(f.g1.cell_picture(1, 0), nullptr);
    EXPECT_EQ(f.g1.cell_picture(2, 0), nullptr);  // unreachable folder: no picture, its line stays
    EXPECT_FALSE(f.Text1.visible());
    d.click("bt_prog", 2);
    EXPECT_TRUE(f.Text1.visible());
    d.click("bt_prog", 0);
  });
  // Lines are written back as they were read: "/srv/salon" has no final slash here although the
  // grid shows one. The blank lines between entries are gone and one empty line ends the file.
  EXPECT_EQ(read_all(programme.file("lis-prog_dos.txt")),
            "Boutique|" + donnees.path() + "\r\nSalon|/srv/salon\r\n\r\n");
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_TRUE(lances().empty());
}

// Without a list, the screen says how to make one; its row names no folder and switches to none.
TEST_F(Dossiers, AnEmptyListSaysHowToListAFolder) {
  ouvre([&](ui::Driver& d, lisdoss& f) {
    // Row 0 is the heading, so help line i stands in row i + 1.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f.g1.text_matrix(i + 1, 2), lisdoss::texte_liste_vide[i]);
      EXPECT_EQ(f.g1.text_matrix(i + 1, 3), "");
    }
    f.g1.set_row(1);
    d.dbl_click("g1");
    EXPECT_TRUE(f.loaded());
    d.click("bt_prog", 0);
  });
  EXPECT_FALSE(fin_programme::demande());
  EXPECT_TRUE(lances().empty());
}

TEST_F(Dossiers, AConfirmedSwitchWritesTheFolderRestartsAndEnds) {
  write_all(programme.file("lis-prog_dos.txt"), "Boutique|/srv/boutique\r\n");
  // The answers are used in order: the first double-click on the folder is refused, the second
  // accepted.
  reponse_non();
  reponse_oui();
  ouvre([&](ui::Driver& d, lisdoss& f) {
    // The list has one folder, so row 3 is empty. A question asked here would use up the planned
    // no and upset the rest of the test.
    f.g1.click_cell(3, 2);
    d.dbl_click("g1");  // an empty row asks nothing
    EXPECT_TRUE(messages.empty());
    f.choisit_ligne(0);  // nor the heading
    EXPECT_TRUE(messages.empty());
    f.g1.click_cell(1, 2);
    d.dbl_click("g1");
    EXPECT_EQ(messages.back(), "ON|Confirmez la validation du repertoire \r\n/srv/boutique/ ?");
    EXPECT_FALSE(fs::exists(programme.file("wfichdir.wdo")));
    d.dbl_click("g1");
  });
  // The file has three lines, the folder in the first and two left empty; the base folder is the
  // same file with the first line empty too.
  EXPECT_EQ(dossier_ecrit(), "/srv/boutique/\r\n\r\n\r\n");
  EXPECT_TRUE(lance("qzilien"));
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(Dossiers, TheBaseFolderIsThreeEmptyLines) {
  // Without the launcher a third message follows the two questions. It has no planned answer and
  // is closed with Enter, and the switch still takes effect.
  fs::remove(bin.file("qzilien"));
  reponse_non();
  reponse_oui();
  ouvre([&](ui::Driver& d, lisdoss&) {
    d.click("bt_prog", 1);
    EXPECT_FALSE(fs::exists(programme.file("wfichdir.wdo")));
    d.click("li_prog", 1);
  });
  EXPECT_EQ(messages.at(1), "ON|Confirmez la validation du repertoire de base ?");
  ASSERT_EQ(messages.size(), 3u);  // the launcher that could not start is told
  EXPECT_TRUE(messages[2].starts_with("Le lanceur qzilien n'a pas pu être démarré"));
  EXPECT_EQ(dossier_ecrit(), "\r\n\r\n\r\n");
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
