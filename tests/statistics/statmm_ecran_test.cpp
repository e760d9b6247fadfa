// The monthly tables screen: its loading, the table set-up panel, the column editor and the
// receipt, A4 and text outputs of the result grid.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"
#include "till/statistics/statmm.h"

namespace {

namespace tm_ = tableaux_mensuels;

// Fixture of the screen tests: a temporary folder stands for both the program and the data folder,
// the clock stands still, and message boxes take their answers from a queue filled by the test
// before it clicks.
class EcranStatmm : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  // Answers of the message box: the button pressed and, when not null, the text typed first.
  struct Reponse {
    // An index into the box's bt_prog. With texte left null the text proposed by the box stays as
    // it is; "" really types an empty text, which is how a validated empty answer differs from an
    // untouched one.
    int bouton;
    const char* texte = nullptr;
  };
  // Answers leave from the front, one per box. Tests assign the whole queue before an action, so
  // an answer left over from an earlier step is dropped rather than used by the next box.
  std::deque<Reponse> reponses;
  // Texts of the boxes in the order they opened. They pile up over the whole test unless it calls
  // clear(), so a comparison with the complete vector also proves that no other box opened.
  std::vector<std::string> messages;

  void SetUp() override {
    // g outlives a test; without this reset a label, a margin or a virtual receipt set by one test
    // would reach the next one run in the same process.
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    g.format_montant = "0.00";
    dates::set_clock([] { return dates::DateTime{{2024, 3, 5}, 10, 20, 0}; });
    ASSERT_TRUE(CAISSE::ouvre_modes_reglement().ok);
    // Registered with -1, this one handler serves box after box; the export screens further down
    // are registered with 2, one call for each of the two exports.
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // ASSERT leaves this lambda alone, not the test, and does so before front() is called on an
      // empty deque. The text is recorded just above, so an unexpected question still shows up in
      // messages.
      ASSERT_FALSE(reponses.empty()) << g.msg_texte;
      const Reponse r = reponses.front();
      reponses.pop_front();
      if (r.texte) static_cast<ui::TextBox&>(d.control("Text2")).set_text(r.texte);
      d.click("bt_prog", r.bouton);
    }, -1);
  }
  // Runs before the members are destroyed, so the parameter file is closed while the temporary
  // folder still exists.
  void TearDown() override {
    dates::set_clock(nullptr);
    CAIS_INI::ferme_parametres();
  }

  // Indices of the box's buttons. Boxes that merely inform are answered with a literal 1 in the
  // tests.
  static constexpr int valider = 6, annuler = 5, non = 4;

  // Reads the file through its own handle, so a test sees what was stored and not what the form
  // shows. Record 1 carries the explanation of the table, record n + 1 describes column n and
  // record 40 keeps the number of columns.
  enr_article_ext colonne(int tableau, long n) {
    recfile::File f(dossier.file(tm_::nom_format(tableau)), enr_article_ext::size);
    return enr_article_ext::read(f, n);
  }
  // The record is read first and two fields are replaced, so the flag and note in zone_options
  // survive.
  void ecrit_colonne(int tableau, long n, const std::string& titre, const std::string& liste) {
    recfile::File f(dossier.file(tm_::nom_format(tableau)), enr_article_ext::size);
    enr_article_ext e = enr_article_ext::read(f, n);
    e.reference = titre;
    e.zone_complement = liste;
    ASSERT_TRUE(e.write(f, n));
  }
  // The row of the catalogue of variable v, 0 when none.
  static int rangee_variable(const statmm& f, int v) {
    // In g2, column 4 holds the kind of parameter, column 5 the variable's code and column 6 the
    // mark. Empty codes are skipped before the conversion to a number, and row 0 is left out so
    // that 0 can mean "none".
    for (int r = 1; r < f.g2.rows(); ++r)
      if (!f.g2.text_matrix(r, 5).empty() && txt::val(f.g2.text_matrix(r, 5)) == v) return r;
    return 0;
  }
  static int rangee_genre(const statmm& f, const std::string& genre) {
    for (int r = 1; r < f.g2.rows(); ++r)
      if (f.g2.text_matrix(r, 4) == genre) return r;
    return 0;
  }
  // The handler takes no row and works on the current one, which therefore has to be set first.
  static void double_clic_variable(statmm& f, int rangee) {
    f.g2.set_row(rangee);
    f.g2.on_dbl_click();
  }
};

TEST_F(EcranStatmm, FirstOpeningShowsTheMonthTableZeroAndTheCatalogue) {
  // A blank payment code is stored as "DIV" at every loading.
  auto efface_code = [] {
    recfile::File& modes = CAISSE::fichier_modes_reglement();
    std::string rec = modes.read(6);
    // put_text counts from 0 while txt::mid and txt::left count from 1; both address the code at
    // the head of the record here.
    recfile::put_text(rec, 0, 3, "   ");
    ASSERT_TRUE(modes.write(6, rec));
  };
  efface_code();
  statmm f;
  f.show();
  EXPECT_EQ(txt::left(CAISSE::fichier_modes_reglement().read(6), 3), "DIV");
  // Codes follow a prefix of 3 characters and take 4 each with their bar, so code k starts at 4 +
  // 4 * (k - 1). Position 20 is the fifth code, the one kept in record 6.
  EXPECT_EQ(txt::mid(f.codes_reglement, 20, 3), "DIV");
  // Blanked a second time to show that a reload repairs the code as well, not just the first
  // display.
  efface_code();
  f.recharge();
  EXPECT_EQ(txt::left(CAISSE::fichier_modes_reglement().read(6), 3), "DIV");
  EXPECT_EQ(f.caption(), "Statistiques mensuelles: 03-2024");
  EXPECT_EQ(f.tableau_courant, 0);
  EXPECT_TRUE(f.Timer_clic.enabled());
  EXPECT_GT(f.Timer_clic.interval(), 0);
  EXPECT_EQ(f.souris_clic.left(), f.bt_prog[5].left() - 100);
  EXPECT_EQ(txt::len(f.codes_reglement), 3 + 12 * 4);
  EXPECT_EQ(f.li_prog[5].caption(), "Analyse");
  EXPECT_EQ(f.li_prog[10].caption(), "Aucun");

  EXPECT_EQ(f.List2.list(0), "(Colonne Vide) :");
  EXPECT_EQ(f.g2.text_matrix(1, 0), "(Colonne Vide) :");
  EXPECT_EQ(f.g2.text_matrix(1, 5), "0");
  // Row r of g2 shows item r - 1 of List2; the two rows more than the list has items are the
  // heading and one after the last item.
  EXPECT_EQ(f.g2.rows(), f.List2.list_count() + 2);
  // Codes must rise strictly from one row to the next, which also rules out a variable listed
  // twice. Row 1 is left out since its code is 0.
  int precedente = 0;
  for (int r = 2; r <= f.List2.list_count(); ++r) {
    const int v = static_cast<int>(txt::val(f.g2.text_matrix(r, 5)));
    EXPECT_GT(v, precedente) << r;
    precedente = v;
    const std::string texte = f.List2.list(r - 1);
    // instr gives a position counted from 1, so "Total : CA de la journée" yields 6 and the 5
    // characters before it, "Total".
    EXPECT_EQ(f.g2.text_matrix(r, 0), txt::trim(txt::left(texte, txt::instr(texte, " : ") - 1))) << r;
    EXPECT_EQ(txt::right(f.g2.text_matrix(r, 1), 1), " ") << r;
    // The catalogue text ends with a marker such as "(((P1)"; it must be cut from the description,
    // its kind being shown in column 4 as "(P1)".
    EXPECT_EQ(f.g2.text_matrix(r, 1).find("(((P"), std::string::npos) << r;
  }
  for (const char* genre : {"(P1)", "(P2)", "(P3)", "(P4)"}) EXPECT_GT(rangee_genre(f, genre), 0) << genre;

  // The month chooser's answer lays that month out; "Fin" closes the format file.
  CAISSE::enregistre_ecran("ch_mois", [] { g.texte_travail = "02-2023"; });
  f.bt_prog.on_click(0);
  EXPECT_EQ(f.caption(), "Statistiques mensuelles: 02-2023");
  // March was laid out before, with 31 numbered rows. February 2023 keeps 28, so row 29 also
  // proves that old day numbers are wiped.
  EXPECT_EQ(f.g1.text_matrix(28, 0), "28");
  EXPECT_EQ(f.g1.text_matrix(29, 0), "");
  EXPECT_TRUE(f.format.is_open());
  f.bt_prog.on_click(1);
  EXPECT_FALSE(f.format.is_open());
}

// Row n + 1 of g3 stands for table n. A click in its column 4 asks for the name, the count and the
// explanation in turn, hence three answers for each click.
TEST_F(EcranStatmm, TableEditStoresNameCountAndExplanation) {
  statmm f;
  f.show();
  f.bt_prog.on_click(7);
  EXPECT_TRUE(f.Frame2.shown());
  ASSERT_NE(f.g3.cell_picture(1, 0), nullptr);
  EXPECT_TRUE(testsupport::meme_image(*f.g3.cell_picture(1, 0), ressources().Image4.picture()));
  // 20 and 3 are stored as typed; 1, 21, a text and an empty answer all give 10. The cancelled
  // question comes last, after "3", so that keeping the old count can't be mistaken for falling
  // back to 10.
  const struct {
    const char* nombre;  // nullptr: the question is cancelled
    std::string stocke;
  } cas[] = {{"20", "20     "}, {"1", "10     "}, {"21", "10     "}, {"abc", "10     "},
             {"", "10     "},   {"3", "3      "}, {nullptr, "3      "}};
  for (const auto& c : cas) {
    reponses = {{valider, "  Caisse du soir "}, {c.nombre ? valider : annuler, c.nombre},
                {valider, " Pour le soir "}};
    messages.clear();
    f.g3.click_cell(3, 4);
    EXPECT_EQ(colonne(2, 40).reference, txt::pad_right(c.stocke, 15)) << (c.nombre ? c.nombre : "annulé");
    EXPECT_EQ(f.g3.text_matrix(3, 2), txt::left(c.stocke, 2));
  }
  // What follows the bar is the value in force, proposed for editing. The vector is cleared in
  // each round, so these are the questions of the last one, where the count was still 3.
  EXPECT_EQ(messages, (std::vector<std::string>{"Entrez le nom du tableau (Max 20 caractères) ?|Caisse du soir",
                                                "Entrez le nb de colonnes (Max 19) ?|3",
                                                "Entrez une explication pour ce tableau ?|Pour le soir"}));
  // The name of table n is parameter 1100 + n, padded to 20 characters; the spaces around the
  // typed name are gone.
  EXPECT_EQ(CAIS_INI::lit_parametre(1102), "Caisse du soir      ");
  EXPECT_EQ(txt::trim(colonne(2, 1).zone_options), "Pour le soir");
  EXPECT_EQ(f.tableau_courant, 2);
  EXPECT_EQ(f.Label4.caption(), "Caisse du soir      ");

  // Blank name and cancelled explanation keep them; a validated empty explanation clears it.
  reponses = {{valider, "   "}, {annuler}, {annuler}};
  f.g3.click_cell(3, 4);
  EXPECT_EQ(CAIS_INI::lit_parametre(1102), "Caisse du soir      ");
  EXPECT_EQ(txt::trim(colonne(2, 1).zone_options), "Pour le soir");
  // An empty explanation is a valid answer, unlike a blank name, so the explanation can be removed
  // but the name can't.
  reponses = {{annuler}, {annuler}, {valider, ""}};
  f.g3.click_cell(3, 4);
  EXPECT_EQ(txt::trim(colonne(2, 1).zone_options), "");

  // Choosing a table marks it and leaves the grid alone until the panel's "Fin".
  const int colonnes = f.nb_colonnes;
  f.g3.click_cell(4, 1);
  EXPECT_EQ(f.tableau_courant, 3);
  ASSERT_NE(f.g3.cell_picture(4, 0), nullptr);
  EXPECT_TRUE(testsupport::meme_image(*f.g3.cell_picture(4, 0), ressources().Image4.picture()));
  EXPECT_EQ(f.g3.cell_picture(3, 0)->width(), ressources().vide.picture().width());
  // Label7 tells which table the grid is laid out for. It still says 0 although table 2 was edited
  // and table 3 chosen since.
  EXPECT_EQ(f.Label7.caption(), "0");
  EXPECT_EQ(f.nb_colonnes, colonnes);
  f.bt_prog.on_click(8);
  EXPECT_FALSE(f.Frame2.shown());
  EXPECT_EQ(f.Label7.caption(), "3");
}

TEST_F(EcranStatmm, CountAndNameFromThePanel) {
  statmm f;
  f.show();
  f.bt_prog.on_click(7);
  // This question accepts 8 to 19 and stores two digits: "8" becomes "08", and 7, just below the
  // range, becomes 10. Here the grid follows at once, as nb_colonnes shows.
  const struct {
    const char* reponse;
    std::string stocke;
    int colonnes;
  } cas[] = {{"8", "08     ", 8}, {"7", "10     ", 10}, {"19", "19     ", 19}};
  for (const auto& c : cas) {
    reponses = {{valider, c.reponse}};
    f.Label3.on_click();
    EXPECT_EQ(colonne(0, 40).reference, txt::pad_right(c.stocke, 15)) << c.reponse;
    EXPECT_EQ(f.nb_colonnes, c.colonnes) << c.reponse;
  }
  // The proposed 10 is what the refused 7 left behind, not the 19 typed in answer to this
  // question.
  EXPECT_EQ(messages.back(), "Entrez un nb de colonnes de 8 à 19 ?|10");
  reponses = {{annuler}};
  f.Label3.on_click();
  EXPECT_EQ(f.nb_colonnes, 19);

  const std::string nom = CAIS_INI::lit_parametre(1100);
  reponses = {{valider, " "}};
  f.Label4.on_dbl_click();
  EXPECT_EQ(CAIS_INI::lit_parametre(1100), nom);
  reponses = {{valider, "Ventes"}};
  f.Label4.on_dbl_click();
  EXPECT_EQ(CAIS_INI::lit_parametre(1100), "Ventes              ");
  // Label4 takes the name as typed, while the parameter holds it padded to 20 characters.
  EXPECT_EQ(f.Label4.caption(), "Ventes");
  EXPECT_EQ(txt::trim(f.g3.text_matrix(1, 1)), "Ventes");
}

TEST_F(EcranStatmm, ColumnEditorMarksAsksAndSaves) {
  statmm f;
  f.show();
  const int r1 = rangee_variable(f, 1);
  ASSERT_GT(r1, 0);
  // The prefix and three codes make 15 characters; with 284 spaces the parameter starts at
  // position 300. Codes 000 and 999 are there to show that neither marks a row, not even the
  // "(Colonne Vide)" row of code 0.
  ecrit_colonne(0, 4, "  Mix  ", "xxx000|001|999|" + std::string(284, ' ') + "TTC:020.00 %");
  // Column 0 holds the days and has no record to edit, so the double click must open nothing.
  f.g1.set_col(0);
  f.g1.on_dbl_click();
  EXPECT_FALSE(f.Frame1.shown());
  f.g1.set_col(3);
  f.g1.on_dbl_click();
  ASSERT_TRUE(f.Frame1.shown());
  EXPECT_EQ(f.Label1.caption(), "3");
  EXPECT_EQ(f.Text1.text(), "Mix");
  EXPECT_EQ(f.Text2.text(), "TTC:020.00 %");
  for (int r = 1; r < f.g2.rows(); ++r) EXPECT_EQ(f.g2.text_matrix(r, 6), r == r1 ? "1" : "") << r;
  EXPECT_EQ(f.g2.cell_back_colour(r1, 1), ui::rgb(192, 255, 192));
  ASSERT_NE(f.g2.cell_picture(r1, 0), nullptr);
  EXPECT_TRUE(testsupport::meme_image(*f.g2.cell_picture(r1, 0), ressources().Image4.picture()));

  // Each kind of parameter, a cancelled question leaving the text as it was.
  g.libelle_taxe = "Tva";
  // A rate is written with three digits, two decimals and " %", after a prefix that depends on the
  // kind: "5.5" and "5,5" both give "H.T:005.50 %". For (P4) the prefix is g.libelle_taxe.
  const struct {
    const char* genre;
    Reponse reponse;
    std::string texte;
  } cas[] = {{"(P2)", {valider, "20"}, "TTC:020.00 %"},  {"(P3)", {valider, "5.5"}, "H.T:005.50 %"},
             {"(P3)", {valider, "5,5"}, "H.T:005.50 %"}, {"(P4)", {valider, "20"}, "Tva:020.00 %"},
             {"(P1)", {valider, "BOISSONS"}, "BOISSONS"}, {"(P2)", {annuler}, "BOISSONS"}};
  for (const auto& c : cas) {
    const int r = rangee_genre(f, c.genre);
    ASSERT_GT(r, 0) << c.genre;
    // A double click toggles the mark, so the row is unmarked first; otherwise the second (P3)
    // round would unselect it and ask nothing.
    f.g2.set_text_matrix(r, 6, "0");
    reponses = {c.reponse};
    messages.clear();
    const std::string avant = f.Text2.text();
    double_clic_variable(f, r);
    EXPECT_EQ(f.Text2.text(), c.texte) << c.genre;
    // The row is marked even when its question was cancelled; the parameter simply keeps its
    // former text.
    EXPECT_EQ(f.g2.text_matrix(r, 6), "1") << c.genre;
    const std::string question = std::string(c.genre) == "(P1)" ? "Entrez le code catégorie doit être recherchée ?"
                                                                 : "Entrez le taux de Tva à centraliser ?";
    EXPECT_EQ(messages, std::vector<std::string>{question + avant}) << c.genre;
  }
  // Unselecting a row with a kind empties the parameter.
  double_clic_variable(f, rangee_genre(f, "(P1)"));
  EXPECT_EQ(f.Text2.text(), "");

  // "Aucun": "Annuler" keeps the marks, "Valider" clears them and nothing else.
  f.Check1[0].set_value(ui::vbChecked);
  reponses = {{non}};
  f.bt_prog.on_click(10);
  EXPECT_EQ(f.g2.text_matrix(r1, 6), "1");
  reponses = {{valider}};
  f.bt_prog.on_click(10);
  EXPECT_EQ(messages.back(), "Dévalider toutes les ligne ?");
  for (int r = 1; r < f.g2.rows(); ++r) EXPECT_NE(f.g2.text_matrix(r, 6), "1") << r;
  EXPECT_EQ(f.Text1.text(), "Mix");
  EXPECT_EQ(f.Check1[0].value(), ui::vbChecked);

  // With no name, the first row chosen names the column; a List2 click proposes its start.
  f.Text1.set_text("");
  double_clic_variable(f, r1);
  EXPECT_EQ(f.Text1.text(), f.g2.text_matrix(r1, 0));
  f.Text1.set_text("");
  f.List2.set_list_index(2);
  // The proposal is limited to 15 characters, the width of the title field in the column's record.
  EXPECT_EQ(f.Text1.text(), txt::trim(txt::left(f.List2.list(2), 15)));
  EXPECT_EQ(f.Label5.caption(), std::to_string(f.List2.item_data(2)));

  // A 51st variable is refused and stays unselected.
  int choisies = 1;
  int refusee = 0;
  for (int r = 2; r < f.g2.rows() && refusee == 0; ++r) {
    // Skipped are r1, which would be unselected, rows with a kind, which would open a question
    // with no answer queued, and rows without text.
    if (r == r1 || !f.g2.text_matrix(r, 4).empty() || f.g2.text_matrix(r, 0).empty()) continue;
    // With 50 rows marked, the next one must raise the warning, so an answer is queued for that
    // row alone.
    if (choisies == 50) {
      refusee = r;
      reponses = {{1}};
    }
    double_clic_variable(f, r);
    if (refusee == 0) ++choisies;
  }
  ASSERT_GT(refusee, 0);
  EXPECT_EQ(f.g2.text_matrix(refusee, 6), "0");
  EXPECT_EQ(messages.back(), statmm::trop_de_variables);

  // "Fin" saves what the editor shows and reloads.
  f.Text1.set_text("Soir");
  f.bt_prog.on_click(9);
  EXPECT_FALSE(f.Frame1.shown());
  EXPECT_EQ(txt::trim(colonne(0, 4).reference), "Soir");
  EXPECT_EQ(tm_::codes_colonne(colonne(0, 4).zone_complement)[1], 1);
  EXPECT_EQ(f.g1.text_matrix(0, 3), "Soir");
}

TEST_F(EcranStatmm, ReceiptLines) {
  // A line is name, ":", amount, " :" and share without its sign: 15 + 1 + 8 + 2 + 6 = 32
  // characters. Longer figures are never cut; they take their room from the name, which shrinks to
  // 14 for 100000.00 and to 13 when the share is 1000.00 as well.
  const struct {
    std::string nom, total, part, ligne;
  } cas[] = {
      {"Total", "1234.56", "100.00 %", "Total          : 1234.56 :100.00"},
      {"Sans part", "12.00", "", "Sans part      :   12.00 :      "},
      {"Un nom bien trop long", "100000.00", "5.00 %", "Un nom bien tr:100000.00 :  5.00"},
      {"Grand", "100000.00", "1000.00 %", "Grand        :100000.00 :1000.00"},
  };
  for (const auto& c : cas) {
    const std::string l = statmm::ligne_ticket(c.nom, c.total, c.part);
    EXPECT_EQ(l, c.ligne);
    EXPECT_EQ(txt::len(l), 32) << c.nom;
  }
}

TEST_F(EcranStatmm, ReceiptPrintOfATwelveColumnTable) {
  statmm f;
  f.show();
  ASSERT_EQ(f.Label3.caption(), "12");
  f.Label9.set_caption("Standard");
  f.g1.set_text_matrix(0, 1, "Total");
  // Rows 32 and 33 are the cumulative total and the share, filled by hand so that no analysis has
  // to run.
  f.g1.set_text_matrix(32, 1, "1234.56");
  f.g1.set_text_matrix(33, 1, "100.00 %");
  // Sends the receipt to the "ticv" screen, whose lines are read from listvirt. The margin of 2
  // explains the two spaces in front of the expected lines.
  g.ticket_virtuelle = -1;
  g.marge_ticket = 2;
  std::vector<std::string> imprime;
  host->respond("ticv", [&](ui::Driver& d) {
    for (int i = 0; i < ressources().listvirt.list_count(); ++i) imprime.push_back(ressources().listvirt.list(i));
    d.form().unload();
  });
  reponses = {{non}};
  f.bt_prog.on_click(2);
  EXPECT_TRUE(imprime.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression de l'analyse au format ticket ?"});
  reponses = {{valider}};
  f.bt_prog.on_click(2);
  const std::string tirets = "  " + std::string(32, '-');
  // Six heading lines, eleven columns and the closing rule make 18; the first seven are compared
  // in full.
  ASSERT_EQ(imprime.size(), 7u + 11u);
  EXPECT_EQ(std::vector<std::string>(imprime.begin(), imprime.begin() + 7),
            (std::vector<std::string>{tirets, "  Statistiques mensuelles: 03-2024", "  Impression: Standard", tirets,
                                      "  C.A.               T.T.C     %", tirets,
                                      "  Total          : 1234.56 :100.00"}));
  EXPECT_EQ(imprime.back(), tirets);
}

TEST_F(EcranStatmm, A4PrintInLandscape) {
  statmm f;
  f.show();
  testsupport::TempDir sortie;
  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  print::current().set_recording(true);
  reponses = {{valider}};
  f.bt_prog.on_click(3);
  // The traces are copied before recording is switched off and the PDF folder is put back, so the
  // checks below no longer depend on the printer.
  std::vector<print::Drawn> traces = print::current().recorded();
  print::current().set_recording(false);
  print::set_pdf_folder("");
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'impression de l'analyse au format A4 ?"});
  // An entry is a position in five digits, five more characters and a title. Entry 1 is for the
  // days, entries 2 to 12 for columns 1 to 11, and entry 13 marks the end of the table.
  EXPECT_EQ(g.colonnes_impression[1].substr(0, 5), "00100");
  EXPECT_EQ(g.colonnes_impression[2].substr(10), f.g1.text_matrix(0, 1));
  EXPECT_EQ(g.colonnes_impression[13].substr(5), "     Fin");
  // The widths of g1 fill its width: the table ends at 15100, less the parts cut off each column.
  const double fin = txt::val(g.colonnes_impression[13].substr(0, 5));
  // Twelve widths each lose less than one unit when cut to a whole number, so the end lies above
  // 15088.
  EXPECT_LE(fin, 15100);
  EXPECT_GT(fin, 15100 - 12);
  int regles = 0;
  bool paysage = true, jour_31 = false, sous_titre = false;
  for (const print::Drawn& x : traces) {
    if (x.kind == print::Drawn::Kind::line && x.colour == 192 + 256 * 192 + 65536 * 192) ++regles;
    paysage = paysage && x.orientation == print::Orientation::landscape;
    if (x.kind == print::Drawn::Kind::text && x.text == "Edition : " + f.Label9.caption()) sous_titre = true;
    if (x.kind == print::Drawn::Kind::text && x.text == "31") jour_31 = true;
  }
  // Only light grey lines are counted, as many as g1 has rows from 1 to 33: the days, the
  // cumulative total and the share.
  EXPECT_EQ(regles, 33);
  EXPECT_TRUE(paysage);
  EXPECT_TRUE(sous_titre);
  EXPECT_TRUE(jour_31);
  // The print settings shared through g must be back to neutral, or the next report would inherit
  // them.
  EXPECT_EQ(g.imp_sans_totaux, 0);
  EXPECT_EQ(g.sous_titre_etat, "");
}

TEST_F(EcranStatmm, ExportOfAThirtyDayMonth) {
  const std::string chemin = dossier.file("Export_programmable.txt");
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_ANA_PROG");
    EXPECT_EQ(g.titre_dialogue, "Export_programmable.txt");
    g.msg_texte = chemin;
    g.format_export_ref = txt::pad_right("#P#; 0", 20);
    d.form().unload();
  }, 2);
  host->respond("editxt", [](ui::Driver& d) { d.form().unload(); }, 2);
  statmm f;
  // Set before show(), which keeps a month already chosen instead of taking that of the clock.
  f.mois_courant = "04-2024";
  f.show();
  reponses = {{1}, {1}};
  // Without an analysis just the 30 rows of days are exported, so the first box announces 30
  // lines.
  f.bt_prog.on_click(4);
  // An analysis of a month without sales adds "Cumul" and no "%".
  f.lance_analyse();
  f.bt_prog.on_click(4);
  EXPECT_EQ(messages, (std::vector<std::string>{"30 lignes exportées !", "31 lignes exportées !"}));
}

}  // namespace
