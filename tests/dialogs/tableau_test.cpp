/*
 * Checks the grid services of tableau_module, the export to a text file and the printing, on a
 * small list screen filled by the fixture. An export needs an answer queued beforehand for each
 * window it opens: the chooser Form7, the message with the number of lines, and the viewer editxt.
 * A print run asks for confirmation, goes to the PDF printer in a temporary folder, and is judged
 * by g.imp_num_page and the number of PDF files. Both services share state through g, so the tests
 * also check what is left there afterwards.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include "common/base/globals.h"
#include "common/dialogs/tableau_module.h"
#include "common/stores/CAISSE.h"
#include "platform/print/printer.h"
#include "platform/ui/ui.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"

namespace {

// A list screen as the grid services see it: its grid `g1`.
class liste_test : public ui::Form {
 public:
  liste_test() : ui::Form("liste_test") {}
  ui::Grid g1{*this, "g1"};
};

class GridExport : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ecran.load_form();
    ui::Grid& t = ecran.g1;
    t.set_rows(4);
    t.set_cols(4);
    // Row 0 holds the titles and column 0 the key. Row 2 has a blank key and must be skipped,
    // which leaves two lines to export. The last column lies beyond the ones the tests ask for, so
    // "Caché" must not appear in a file.
    const char* cells[4][4] = {{"Code", "Nom", "Prix", "Caché"},
                               {"A1", "Café, \"noir\"", "1,50", "x"},
                               {" ", "sans clé", "9", "x"},
                               {"B2", " tab\there; ", "2", "x"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) t.set_text_matrix(r, c, cells[r][c]);
    // The key under which the chooser remembers the path. An export replaces it with the layout,
    // so a second export in the same test has to set it again.
    g.format_export_ref = "REF_TEST";
    g.titre_dialogue = "Liste test.txt";
  }

  // Answers the export file chooser with a folder, a name, a separator (0 tab, 1 ",", 2 ";"),
  // quotes and the title line.
  void chooser(std::string folder, std::string name, int separator, bool quotes, bool titles) {
    // The arguments are captured by value because the responder runs during the export, after
    // chooser has returned.
    host->respond("Form7", [=](ui::Driver& d) {
      static_cast<ui::TextBox&>(d.control("Text1")).set_text(folder);
      static_cast<ui::TextBox&>(d.control("Text2")).set_text(name);
      static_cast<ui::ComboBox&>(d.control("Combo1")).pick(separator);
      if ((static_cast<ui::CheckBox&>(d.control("Check1")).value() == ui::vbChecked) != quotes) d.click("oui", 0);
      if ((static_cast<ui::CheckBox&>(d.control("Check2")).value() == ui::vbChecked) != titles) d.click("oui", 1);
      d.click("bt_prog", 1);
    });
  }
  void viewer(std::string expected_start) {
    host->respond("editxt", [=](ui::Driver& d) {
      // Only the beginning is compared, so an empty expectation accepts whatever the viewer shows.
      EXPECT_EQ(d.text("Text1").substr(0, expected_start.size()), expected_start);
      d.key(ui::vbKeyEscape);
    });
  }

  liste_test ecran;
  testsupport::TempDir out;
};

// A typed text never runs as a formula in the spreadsheet that opens the export; amounts stay numbers.
TEST(GridCleaning, FormulaLikeTextsGoOutAsText) {
  struct Cas {
    const char *cellule, *sortie;
  };
  // An apostrophe goes in front when the first character after any blanks is =, +, - or @, unless
  // the whole cell reads as a number. "-12,50" is a number once its comma is a point, whereas "+33
  // 6 12" has blanks inside and a lone "-" has no digits, so both count as text. A hyphen further
  // on, as in "Dupont-Martin", changes nothing.
  for (const Cas c : {Cas{"=1+1", "'=1+1"}, Cas{"+33 6 12", "'+33 6 12"}, Cas{"-Remise", "'-Remise"},
                      Cas{"@SOMME(A1)", "'@SOMME(A1)"}, Cas{"  =HYPERLINK(x)", "'  =HYPERLINK(x)"},
                      Cas{"-12,50", "-12.50"}, Cas{"+3", "+3"}, Cas{" -0.5 ", " -0.5 "}, Cas{"-", "'-"},
                      Cas{"Dupont-Martin", "Dupont-Martin"}, Cas{"12.50", "12.50"}})
    EXPECT_EQ(tableau_module::nettoie_cellule(c.cellule), c.sortie) << c.cellule;
}

TEST(GridCleaning, CellsFileNamesAndOptions) {
  // Commas and semicolons become points, double quotes become apostrophes, and tab, CR and LF
  // become one blank each, so a cell cannot contain a separator or end its line.
  EXPECT_EQ(tableau_module::nettoie_cellule("a,b;c\"d\"\te\r\nf"), "a.b.c'd' e  f");
  EXPECT_EQ(tableau_module::nettoie_cellule("Crème brûlée"), "Crème brûlée");
  // An accented letter takes two bytes in UTF-8 but gives a single underscore: in "Café Noir" one
  // stands for the "é" and one for the blank.
  EXPECT_EQ(tableau_module::nom_fichier_valide("Café Noir.TXT"), "caf__noir.txt");
  EXPECT_EQ(tableau_module::nom_fichier_valide("  Ventes-2024_été.xls "), "ventes-2024__t_.xls");
  // The slashes are replaced, so the result is one file name and not a path; the points are kept.
  EXPECT_EQ(tableau_module::nom_fichier_valide("../../etc/x"), ".._.._etc_x");
  g.texte_travail = "Mon Export.txt";
  // Without an argument the function works in place on g.texte_travail.
  tableau_module::nom_fichier_valide();
  EXPECT_EQ(g.texte_travail, "mon_export.txt");

  // The value runs from the end of the marker to the next bar, or to the end of the text when no
  // bar follows. A marker that is absent, or written in another case, gives an empty text.
  EXPECT_EQ(tableau_module::valeur_option("|COU|DEU|Du : 01-01-2024|", "|DEU|"), "Du : 01-01-2024");
  EXPECT_EQ(tableau_module::valeur_option("|POR|TIT|Liste des cartes", "|TIT|"), "Liste des cartes");
  EXPECT_EQ(tableau_module::valeur_option("|POR|COU|", "|TAI|"), "");
  EXPECT_EQ(tableau_module::valeur_option("|por|", "|POR|"), "");
}

TEST_F(GridExport, WritesTheKeyedRowsInWindows1252WithCrLf) {
  chooser(out.path(), "export", 2, false, true);
  // The title line is not counted, nor is the row with the blank key.
  answer_message(*host, "2 lignes exportées !");
  viewer("Code;Nom;Prix;\r\nA1;Café. 'noir';1.50;");
  // The 2 is the index of the last column to export, so three columns go out.
  tableau_module::exporte_tableau(ecran, 2, 0, "");
  // The file holds "é" as the single byte E9, while the viewer shows it as UTF-8. Cells are
  // trimmed, so " tab", a tab and "here; " become "tab here.", and the separator follows the last
  // cell of a line as well.
  EXPECT_EQ(testsupport::read_all(out.file("export.txt")),
            "Code;Nom;Prix;\r\n"
            "A1;Caf\xE9. 'noir';1.50;\r\n"
            "B2;tab here.;2;\r\n");
  EXPECT_EQ(g.format_export_ref, "#P#; 1              ");
  EXPECT_EQ(CAISSE::lit_parametre_local(20), "#P#; 1              ");
}

TEST_F(GridExport, TitleQuotesAndTabs) {
  chooser(out.path(), "Titre.TXT", 0, true, false);
  answer_message(*host, "2 lignes exportées !");
  viewer("Cartes clients");
  tableau_module::exporte_tableau(ecran, 1, 0, "|POR|TIT|Cartes clients");
  // The text after TIT heads the file, followed by a line with a single blank. The column titles
  // are missing because the title box was left off. Quotes go around every cell, inside the
  // separators.
  EXPECT_EQ(testsupport::read_all(out.file("titre.txt")),
            "Cartes clients\r\n \r\n"
            "\"A1\"\t\"Caf\xE9. 'noir'\"\t\r\n"
            "\"B2\"\t\"tab here.\"\t\r\n");
}

TEST_F(GridExport, TheChooserRemembersThePathAndTheLayout) {
  chooser(out.path(), "premier", 1, true, true);
  answer_message(*host, "");
  viewer("");
  tableau_module::exporte_tableau(ecran, 0, 0, "");

  g.format_export_ref = "REF_TEST";
  host->respond("Form7", [&](ui::Driver& d) {
    // The one stored path comes back in two parts: the folder with its final slash, and the name
    // with the ".txt" that validation added.
    EXPECT_EQ(d.text("Text1"), out.path());
    EXPECT_EQ(d.text("Text2"), "premier.txt");
    EXPECT_EQ(static_cast<ui::ComboBox&>(d.control("Combo1")).list_index(), 1);
    EXPECT_EQ(static_cast<ui::CheckBox&>(d.control("Check1")).value(), ui::vbChecked);
    EXPECT_EQ(static_cast<ui::CheckBox&>(d.control("Check2")).value(), ui::vbChecked);
    d.key(ui::vbKeyEscape);
  });
  tableau_module::exporte_tableau(ecran, 0, 0, "");
}

TEST_F(GridExport, CancelWritesNothingAndABadPathIsTold) {
  host->respond("Form7", [](ui::Driver& d) { d.click("li_prog", 2); });
  tableau_module::exporte_tableau(ecran, 2, 0, "");
  // The chooser is the sole window opened: after a cancel there is neither a message nor a viewer.
  EXPECT_EQ(host->modal_log(), std::vector<std::string>{"Form7"});
  EXPECT_EQ(g.msg_texte, "");

  // The folders in this path do not exist, so the file cannot be created.
  chooser(out.path() + "absent/dossier/", "export", 2, false, true);
  answer_message(*host, "Erreur d'exportation, vérifiez le chemin !");
  tableau_module::exporte_tableau(ecran, 2, 0, "");
  // The queued answer was used, which shows that the error message really appeared.
  EXPECT_EQ(host->pending_responders("form97"), 0);
  EXPECT_EQ(host->pending_responders("editxt"), 0);
}

TEST_F(GridExport, AllRowsWithoutKeyExportOnlyTheTitles) {
  for (int r = 1; r < 4; ++r) ecran.g1.set_text_matrix(r, 0, "  ");
  chooser(out.path(), "vide.txt", 2, false, true);
  answer_message(*host, "0 lignes exportées !");
  viewer("");
  tableau_module::exporte_tableau(ecran, 1, 0, "");
  // With no row to export, the file is still written with its title line and shown in the viewer.
  EXPECT_EQ(testsupport::read_all(out.file("vide.txt")), "Code;Nom;\r\n");
}

// ---- Print

class GridPrint : public GridExport {
 protected:
  void SetUp() override {
    GridExport::SetUp();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    // Widths chosen so that the column positions can be worked out by hand in the layout test.
    ecran.g1.set_col_width(0, 2000);
    ecran.g1.set_col_width(1, 3000);
    ecran.g1.set_col_width(2, 1500);
  }
  void TearDown() override {
    print::set_pdf_folder("");
    GridExport::TearDown();
  }
  int pdf_files() const {
    int n = 0;
    if (DIR* d = opendir(pdf.path().c_str())) {
      while (dirent* e = readdir(d)) n += std::string(e->d_name).find(".pdf") != std::string::npos;
      closedir(d);
    }
    return n;
  }
  // Pages a list of `rows` lines takes from y 1400 with this step and bottom.
  static int pages(int rows, double step, double bottom) {
    int page = 1;
    double y = 1400;
    for (int r = 0; r < rows; ++r) {
      // The step is added before the test, and a line that passes bottom - 200 opens a new page
      // with y back at 1400. With step 1000 and bottom 10500 the limit is 10300: eight lines reach
      // 9400 and the ninth 10400, so there is a break every nine lines.
      y += step;
      if (y > bottom - 200) ++page, y = 1400;
    }
    return page;
  }
  void many_rows(int n) {
    // One more than `n` for the title row. Column 0 is filled for each line so that none has a
    // blank key.
    ecran.g1.set_rows(n + 1);
    for (int r = 1; r <= n; ++r) {
      ecran.g1.set_text_matrix(r, 0, "R" + std::to_string(r));
      ecran.g1.set_text_matrix(r, 1, "Ligne " + std::to_string(r));
    }
  }
  testsupport::TempDir pdf;
};

TEST_F(GridPrint, LayoutFromTheOptions) {
  const auto defaut = tableau_module::lit_mise_en_page("|COU|");
  EXPECT_FALSE(defaut.portrait);
  EXPECT_EQ(defaut.bas, 10500);
  EXPECT_EQ(defaut.echelle, 1);
  EXPECT_EQ(defaut.taille, 9);
  EXPECT_EQ(defaut.pas, 0);
  EXPECT_TRUE(defaut.couleurs);
  // "|POR|" moves the bottom from 10500 to 15000 and scales the columns by 0.75; size, step and
  // subtitle come from the values behind their own markers.
  const auto choisi = tableau_module::lit_mise_en_page("|POR|TAI|12|PAS|300|DEU|Du 01-01-2024|");
  EXPECT_TRUE(choisi.portrait);
  EXPECT_EQ(choisi.bas, 15000);
  EXPECT_EQ(choisi.echelle, 0.75);
  EXPECT_EQ(choisi.taille, 12);
  EXPECT_EQ(choisi.pas, 300);
  EXPECT_EQ(choisi.sous_titre, "Du 01-01-2024");

  // A position is 100 plus the scaled widths before it: 100, then 100 + 2000 x 0.75 = 1600, 1600 +
  // 3000 x 0.75 = 3850 and 3850 + 1500 x 0.75 = 4975. Each is written with five digits, and an
  // extra entry, "fin ligne", marks the right edge.
  tableau_module::prepare_colonnes(ecran.g1, 3, choisi);
  EXPECT_EQ(g.colonnes_impression[0], "1" + std::string(18, ' '));
  EXPECT_EQ(g.colonnes_impression[1], "00100     Code");
  EXPECT_EQ(g.colonnes_impression[2], "01600     Nom");
  EXPECT_EQ(g.colonnes_impression[3], "03850     Prix");
  EXPECT_EQ(g.colonnes_impression[4], "04975     fin ligne");
  // Two columns at scale 1 put the right edge at 100 + 2000 + 3000 = 5100.
  tableau_module::prepare_colonnes(ecran.g1, 2, defaut);
  EXPECT_EQ(g.colonnes_impression[3], "05100     fin ligne");
}

TEST_F(GridPrint, PrintsPagesWithTheDefaultStepAndRestoresTheEngine) {
  // Enough lines that the step of another font size would change the page count.
  const int rows = 350;
  many_rows(rows);
  // The column table is shared with the screen, and preparing a print fills it with new positions.
  // Recognisable texts in all 21 entries show whether it is given back intact.
  for (int i = 0; i <= 20; ++i) g.colonnes_impression[i] = "colonne de l'écran " + std::to_string(i);
  // The expected step is measured on a separate printer object: the height of a 9-point Arial line
  // plus 50.
  print::Printer mesure(print::kPdfPrinter);
  mesure.set_font_name("Arial");
  mesure.set_font_size(9);
  const double step = mesure.text_height("X") + 50;
  mesure.set_font_size(8);
  const double step_8pt = mesure.text_height("X") + 50;  // the engine's own size, not the grid's

  for (auto [options, bottom] : {std::pair{"", 10500.0}, {"|POR|", 15000.0}}) {
    answer_message(*host, "Confirmez l'impression du tableau ?", 6);
    tableau_module::imprime_tableau(ecran, 3, 0, options, "Liste test");
    EXPECT_EQ(g.imp_num_page, pages(rows, step, bottom)) << options;
    // Keeps the check above meaningful: if both sizes led to the same page count, it could not
    // tell which one had been used.
    EXPECT_NE(g.imp_num_page, pages(rows, step_8pt, bottom)) << options;
  }
  EXPECT_EQ(pdf_files(), 2);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(g.colonnes_impression[i], "colonne de l'écran " + std::to_string(i));
  EXPECT_EQ(g.imp_taille_police, 0);
  EXPECT_EQ(g.imp_hauteur_ligne, 0);
  EXPECT_EQ(g.imp_sans_totaux, 0);
  // The first run used the default landscape layout, so the orientation has to be put back as
  // well.
  EXPECT_EQ(print::current().orientation(), print::Orientation::portrait);

  // A given step is used as it is.
  answer_message(*host, "", 6);
  tableau_module::imprime_tableau(ecran, 3, 0, "|PAS|1000|", "Liste test");
  // At nine lines a page, 350 lines cause 38 breaks, which makes 39 pages.
  EXPECT_EQ(g.imp_num_page, pages(rows, 1000, 10500));
}

TEST_F(GridPrint, DecliningPrintsNothing) {
  // Answer 4 declines, where the 6 of the other print tests accepts.
  answer_message(*host, "Confirmez l'impression du tableau ?", 4);
  tableau_module::imprime_tableau(ecran, 3, 0, "", "Liste test");
  EXPECT_EQ(pdf_files(), 0);
}

TEST_F(GridPrint, AChosenPrinterHandsBackToTheInvoicePrinter) {
  // The two redirections are positions in this list: entry 2 is the PDF printer that takes the
  // job, and entry 4 is a name that matches no printer.
  g.liste_imprimantes.assign(5, "");
  g.liste_imprimantes[2] = print::kPdfPrinter;
  g.liste_imprimantes[4] = "Imprimante inconnue";
  g.imprimante_redir_2 = 2;
  g.imprimante_redir_1 = 4;  // unknown: the current printer stays
  answer_message(*host, "", 6);
  tableau_module::imprime_tableau(ecran, 3, 0, "|COU|", "Liste test");
  EXPECT_EQ(pdf_files(), 1);
  // Handing back to the unknown entry 4 has no effect, so the PDF printer is still the current
  // one.
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
}

}  // namespace
