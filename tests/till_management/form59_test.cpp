// The detailed sales report screen: its lists and kept options, the criteria summary, the grid
// of a run with its colours, the messages, the customer filter, today's report at opening, the
// saving on leaving, the export with or without the total lines and the print.
#include "till/till_management/form59.h"

#include <algorithm>
#include <functional>

#include "common/datafiles/GES_CLI.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"
#include "tests/support/images.h"
#include "tests/till_management/etat_ventes_fixture.h"

namespace {

// Drives the report screen as a user would, by clicks, keys and list choices, and reads back the
// grid, messages, stored settings, export file and printed text. Because a modal screen blocks
// until it is left, `etat` registers its actions before showing it and ends them with "Fin";
// dialogs opened from the screen are likewise given their answers before the click that opens
// them. Settings go through the parameter and switch files, so one showing can check what the
// previous one stored. The criteria chosen on the screen reach the same calculation as the figures
// tests, and `grille` renders the result.
class Form59 : public DossierEtatVentes {
 protected:
  // The base SetUp must run first, since it sets the folder into which the period is written and
  // from which the switches are loaded. The period is one text of two ten-character dates with
  // nothing between them.
  void SetUp() override {
    DossierEtatVentes::SetUp();
    CAIS_INI::ecrit_parametre(form59::parametre_periode, "01-01-202431-01-2024");
    ASSERT_TRUE(m_switchi::charge_switchs());
  }
  void TearDown() override {
    // A test may register a customer screen whose callback refers to its local variables. It is
    // replaced here because those variables are gone once the test body ends.
    CAISSE::enregistre_ecran("lit_cli", {});
    DossierEtatVentes::TearDown();
  }
  // Shows the screen, runs `geste` on it, then leaves it by "Fin".
  void etat(const std::function<void(form59&, ui::Driver&)>& geste) {
    host->respond("form59", [&](ui::Driver& d) {
      geste(ui::the<form59>(), d);
      // "Fin" also saves the period and the options, so whatever `geste` leaves on the screen
      // carries over to the next showing in the same test.
      d.click("bt_prog", 1);
    });
    ui::the<form59>().show_modal();
    // If the screen had never opened, the checks inside `geste` would not have run and the test
    // would pass without them; this catches that.
    EXPECT_EQ(host->pending_responders("form59"), 0);
  }
  // Grid rows 1 to the last written, columns 0 to 8 joined by "|"; a blank row as "".
  static std::vector<std::string> grille(const form59& f) {
    std::vector<std::string> out;
    // Row 0 holds the titles. The grid has about fifty rows even for a short report, so blank rows
    // at the end are removed while those between the lines are kept.
    for (int r = 1; r < f.g1.rows(); ++r) {
      std::string l;
      for (int c = 0; c < 9; ++c) l += (c ? "|" : "") + f.g1.text_matrix(r, c);
      out.push_back(l == "||||||||" ? "" : l);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
};

TEST_F(Form59, ListesEtOptionsAuChargement) {
  CAIS_INI::ecrit_parametre(210, "Marie");
  ASSERT_TRUE(GES_CLI::ouvre_fournisseurs());
  enr_fiche tete, supprime, actif;
  tete.nb_fiches = 2;
  // The "(NUL)" prefix marks a deleted supplier, which the list must leave out: two entries
  // remain, the choice of all suppliers and the active one.
  supprime.nom = "(NUL)Ancien fournisseur";
  actif.nom = "Fournisseur Un";
  ASSERT_TRUE(tete.write(GES_CLI::fichier_fournisseurs(), 1));
  ASSERT_TRUE(supprime.write(GES_CLI::fichier_fournisseurs(), 2));
  ASSERT_TRUE(actif.write(GES_CLI::fichier_fournisseurs(), 3));
  // The file is left closed, so the screen has to open it for its list.
  GES_CLI::fichier_fournisseurs().close();
  // 5 is neither of the two values that the screen saves, 0 and 1, and is taken as tax included.
  m_switchi::ecrit_switch(form59::switch_achat_ht, 5);
  m_switchi::ecrit_switch(form59::switch_marge_pct, 1);
  etat([](form59& f, ui::Driver&) {
    // One entry for all families, twenty letters from A to T, and X. A letter without a name is
    // still listed, so a position in the list gives the letter: 1 is A, 20 is T.
    ASSERT_EQ(f.Combo1.list_count(), 22);
    EXPECT_EQ(f.Combo1.list(0), "- : Toutes les familles");
    EXPECT_EQ(f.Combo1.list(1), "A : Boissons");
    EXPECT_EQ(f.Combo1.list(3), "C : ");
    EXPECT_EQ(f.Combo1.list(20), "T : ");
    EXPECT_EQ(f.Combo1.list(21), "X : Sélection de familles");
    EXPECT_EQ(f.Combo1.text(), "- : Toutes les familles");
    ASSERT_EQ(f.Combo2.list_count(), 21);
    // User names are padded to 20 characters, so "Marie" is followed by 15 blanks.
    EXPECT_EQ(f.Combo2.list(1), "01 : Marie" + std::string(15, ' '));
    EXPECT_EQ(f.Combo2.list(20), "20 : " + std::string(20, ' '));
    ASSERT_EQ(f.Combo5.list_count(), 21);
    EXPECT_EQ(f.Combo5.list(0), "- : Tous les Postes");
    EXPECT_EQ(f.Combo5.list(1), "01 - Poste N° 01");
    EXPECT_EQ(f.Combo5.list(20), "20 - Poste N° 20");
    EXPECT_EQ(f.Combo4.list_count(), 2);
    EXPECT_EQ(f.Combo4.list(1), txt::pad_right("Fournisseur Un", 40));
    EXPECT_EQ(f.Combo3.list(0), "- : Toutes catégories");
    EXPECT_TRUE(f.Option1[0].value());
    EXPECT_EQ(f.Option1[0].caption(), "Le prix d'achat  est T.T.C.");
    // `oui` 4 and 5 set the purchase price to before tax or tax included, 6 and 7 the percentage
    // column to share or margin. The picture of the chosen one of each pair must match the stored
    // switch.
    EXPECT_TRUE(testsupport::meme_image(f.oui[5].picture(), ressources().oui[1].picture()));
    EXPECT_TRUE(testsupport::meme_image(f.oui[7].picture(), ressources().oui[1].picture()));
    EXPECT_TRUE(testsupport::meme_image(f.oui[6].picture(), ressources().oui[0].picture()));
    EXPECT_EQ(f.g1.text_matrix(0, 5), "C.A. TTC");
    EXPECT_EQ(f.g1.text_matrix(0, 6), "% Marge");
    EXPECT_EQ(f.Text1.text(), "01-01-2024");
    EXPECT_EQ(f.Text2.text(), "31-01-2024");
    EXPECT_EQ(f.caption(), "Etat détaillé des Ventes");
  });
}

TEST_F(Form59, CriteresResumeEtGrille) {
  // Four sales and one total line. The 50.00 was sold on post 03 and the 10.00 belongs to family
  // B, so the two show how the post and the family filters differ in the total.
  journal({vente("10-01-2024", "A  ", 24, "COCA", 2), vente("10-01-2024", "A  ", 6, "EAU", 4),
           vente("10-01-2024", "A  ", 50, "EAU", 1, "0103:000001"), vente("10-01-2024", "B  ", 10, "PAIN", 1),
           total("10-01-2024", 90)});
  etat([this](form59& f, ui::Driver& d) {
    // Button 0 opens the criteria panel; button 6 closes it and runs the report.
    d.click("bt_prog", 0);
    EXPECT_TRUE(f.Frame1.shown());
    EXPECT_TRUE(f.Combo1.shown());
    f.Combo1.pick(1);
    f.Combo2.pick(1);
    f.Combo5.pick(2);
    d.click("bt_prog", 6);
    EXPECT_FALSE(f.Frame1.shown());
    EXPECT_EQ(f.Label12.caption(), "Famille: A/Utilisateur: 01/N° Poste: 02/");
    // The shares are taken from 40.00, not 30.00: the other post's 50.00 is gone altogether, but
    // family B's 10.00 is still in the general total. Hence 24 / 40 = 60.00 % and a last line of
    // 75.00 %.
    EXPECT_EQ(grille(f), (std::vector<std::string>{
                             "COCA           |Coca-Cola 33cl|A|BOI|2.00|24.00|60.00 %|10.00|20.00",
                             "EAU            |Eau plate|A||4.00|6.00|15.00 %|4.33|5.00",
                             "|Total : Boissons   (A) |||6.00|30.00|75.00 %|14.33|25.00",
                             "",
                             "|Cumul Général|||6.00|30.00|75.00 %|14.33|25.00",
                         }));
    // Row 3 is the family sub-total and row 5 the general total, each with its own colour.
    EXPECT_EQ(f.g1.cell_back_colour(3, 0), ui::rgb(255, 224, 192));
    EXPECT_EQ(f.g1.cell_back_colour(3, 7), ui::rgb(255, 224, 192));
    EXPECT_EQ(f.g1.cell_back_colour(5, 7), ui::rgb(255, 192, 128));
    EXPECT_EQ(f.g1.rows(), 53);
    EXPECT_EQ(f.g1.top_row(), 1);
    EXPECT_TRUE(messages.empty());

    // Articles not detailed: one row per family, no sub-total, no margin.
    f.clic_oui(1);
    f.clic_oui(7);
    f.Combo1.pick(0);
    f.Combo2.pick(0);
    f.Combo5.pick(0);
    // Button 4 runs the report directly. With the filters back to all, family A adds up to 24 + 6
    // + 50 = 80.00 for 2 + 4 + 1 = 7 units, and 80 / 90 is 88.89 %.
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label12.caption(), "");
    EXPECT_EQ(f.g1.text_matrix(0, 6), "% CA");
    EXPECT_EQ(f.g1.text_matrix(0, 7), "");
    EXPECT_EQ(grille(f), (std::vector<std::string>{
                             "Sans Code (A)  |Ventes diverses|A||7.00|80.00|88.89 %||66.67",
                             "Sans Code (B)  |Ventes diverses|B||1.00|10.00|11.11 %||9.48",
                             "",
                             "|Cumul Général : |||8.00|90.00|||",
                         }));
  });
}

// "X": the families of the analytic grouping chosen on `sel_ana`; leaving it without a choice
// keeps the previous selection.
TEST_F(Form59, SelectionAnalytiqueDeFamilles) {
  CAIS_INI::ecrit_parametre(801, "Pain et eaux");
  // The grouping named in parameter 801 has its families in 821, one position per letter: a blank
  // for A, then B.
  CAIS_INI::ecrit_parametre(821, " B");
  journal({vente("10-01-2024", "A  ", 24, "COCA", 2), vente("10-01-2024", "B  ", 10, "PAIN", 1)});
  etat([this](form59& f, ui::Driver& d) {
    f.Combo1.pick(21);
    // Button 0 of `sel_ana` takes the grouping and button 1 leaves without one. The answer is
    // registered before the run, because running with X opens that screen.
    host->respond("sel_ana", [](ui::Driver& s) { s.click("bt_prog", 0); });
    d.click("bt_prog", 4);
    EXPECT_EQ(f.Label12.caption(), "Famille: X/");
    EXPECT_EQ(g.nom_edition_analytique, "Pain et eaux");
    EXPECT_EQ(f.g1.text_matrix(1, 0), "PAIN           ");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Total : Boulangerie   (B) ");
    // The stored grouping is changed to family A before the choice is cancelled. If leaving
    // `sel_ana` read it again, COCA would take the place of PAIN.
    CAIS_INI::ecrit_parametre(821, "A");
    host->respond("sel_ana", [](ui::Driver& s) { s.click("bt_prog", 1); });
    d.click("bt_prog", 4);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "PAIN           ");
  });
}

TEST_F(Form59, MessagesSelonLesVentes) {
  // The only sale is 7.00 in family C on 10 January. A start on 1 February is later than the end
  // of the period, so it finds nothing; family B finds no row, but the 7.00 still counts as sales.
  journal({vente("10-01-2024", "C  ", 7, "")});
  etat([this](form59& f, ui::Driver& d) {
    struct Cas {
      const char* debut;
      int famille;
      bool gratuits;
      std::vector<std::string> messages, grille;
    };
    // The message appears when there were no sales at all and free lines are not asked for. In the
    // other two cases the grid shows a general total of zero in row 2, below a blank row; the
    // share is blank for free lines and 0.00 % otherwise.
    const Cas cas[] = {
        {"01-02-2024", 0, false, {form59::pas_de_ventes}, {}},
        {"01-02-2024", 0, true, {}, {"", "|Cumul Général|||0.00|0.00||0.00|0.00"}},
        {"01-01-2024", 2, false, {}, {"", "|Cumul Général|||0.00|0.00|0.00 %|0.00|0.00"}},
    };
    for (const Cas& k : cas) {
      messages.clear();
      f.Text1.set_text(k.debut);
      f.Combo1.pick(k.famille);
      // `clic_oui` flips the box and the screen stays open from case to case, so it is clicked
      // just when its state differs from the one wanted.
      if ((f.Check2.value() == ui::vbChecked) != k.gratuits) f.clic_oui(2);
      d.click("bt_prog", 4);
      EXPECT_EQ(messages, k.messages) << k.debut << k.famille;
      EXPECT_EQ(grille(f), k.grille) << k.debut << k.famille;
      // The titles must survive a run that leaves the grid empty.
      EXPECT_EQ(f.g1.text_matrix(0, 1), "Désignation");
    }
  });
}

TEST_F(Form59, SortieParFinOuParLaCroix) {
  etat([](form59& f, ui::Driver&) {
    // Three characters too many: the date is cut to ten when saved, so the stored text keeps its
    // fixed length of twenty.
    f.Text2.set_text("31-01-2024999");
    f.clic_oui(4);
    f.clic_oui(7);
    f.clic_oui(10);
    // Leaving by "Fin" must drop the customer filter, or the next report would still be limited to
    // customer 12.
    g.client_stats = 12;
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(form59::parametre_periode), "01-01-202431-01-2024");
  EXPECT_EQ(g.client_stats, 0);
  // The switches are loaded again before the checks, so that these see what was stored.
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_achat_ht), 1);
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_marge_pct), 1);
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_ca_ht), 1);

  // Escape saves as "Fin" does, a short date padded; the close box saves nothing.
  host->respond("form59", [](ui::Driver& d) {
    // The purchase price option saved by the first showing must be the one chosen when the screen
    // opens again.
    EXPECT_TRUE(ui::the<form59>().Option1[1].value());
    static_cast<ui::TextBox&>(d.control("Text1")).set_text("1-2-24");
    ui::the<form59>().clic_oui(5);
    ui::the<form59>().clic_oui(6);
    d.key(ui::vbKeyEscape);
  });
  ui::the<form59>().show_modal();
  // The six characters of "1-2-24" are filled up with four blanks, so the second date still begins
  // at the eleventh character.
  EXPECT_EQ(CAIS_INI::lit_parametre(form59::parametre_periode), "1-2-24    31-01-2024");
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_achat_ht), 0);
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_marge_pct), 0);
  host->respond("form59", [](ui::Driver& d) {
    // A new date, an option and a customer are all changed before closing, so that each check
    // below would fail if the close box saved or reset anything.
    static_cast<ui::TextBox&>(d.control("Text1")).set_text("01-06-2024");
    ui::the<form59>().clic_oui(4);
    g.client_stats = 12;
    d.form().user_close();
  });
  ui::the<form59>().show_modal();
  EXPECT_EQ(CAIS_INI::lit_parametre(form59::parametre_periode), "1-2-24    31-01-2024");
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(form59::switch_achat_ht), 0);
  EXPECT_EQ(g.client_stats, 12);
}

// Opened for today's report, then a customer chosen and the choice cancelled: the reloads keep
// the stored period and do not run today's report again.
TEST_F(Form59, RapportDuJourEtClient) {
  // The journal is dated today because the report of the day sets its own period. The COCA ticket
  // belongs to customer 37 and the EAU ticket to none.
  const std::string jour = dates::today();
  journal({vente(jour, "A  ", 3, "COCA"), total(jour, 3, 37), vente(jour, "A  ", 5, "EAU"), total(jour, 5, 0)});
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
  // Customer 37 is in record 38, after the header, and the header must count at least 37
  // customers.
  tete.nb_fiches = 37;
  ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  enr_fiche dupont;
  dupont.nom = "  Dupont Jean";
  ASSERT_TRUE(dupont.write(GES_CLI::fichier_clients(), 38));
  // The customer screen answers with the name filled to 80 characters, a colon and the number. The
  // callback refers to this variable, so changing the text later changes the next answer.
  std::string reponse = txt::pad_right("Dupont Jean", 80) + ":37";
  CAISSE::enregistre_ecran("lit_cli", [&] { g.texte_travail = reponse; });
  // The request is read when the screen loads, so it must be set before it is shown. It is cleared
  // once used, which keeps the reloads below from running the report again.
  g.titre_dialogue = "#AUTOJOUR#";
  etat([&](form59& f, ui::Driver& d) {
    EXPECT_EQ(g.titre_dialogue, "");
    EXPECT_EQ(f.Text1.text(), jour);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "COCA           ");
    EXPECT_EQ(f.g1.text_matrix(2, 0), "EAU            ");

    d.click("bt_prog", 5);
    EXPECT_EQ(g.client_stats, 37);
    EXPECT_EQ(f.caption(), "Stats : Dupont Jean");
    EXPECT_EQ(f.Text1.text(), "01-01-2024");
    // Choosing a customer reloaded the screen with the stored January period, so today's date is
    // entered again before the run.
    f.Text1.set_text(jour);
    f.Text2.set_text(jour);
    d.click("bt_prog", 4);
    EXPECT_EQ(f.g1.text_matrix(1, 0), "COCA           ");
    // With the filter just COCA is left; row 2 is now its family sub-total, whose reference column
    // is blank.
    EXPECT_EQ(f.g1.text_matrix(2, 0), "");

    // An answer of blanks, without a number, stands for a cancelled choice and removes the filter.
    reponse = std::string(85, ' ');
    d.click("bt_prog", 5);
    EXPECT_EQ(g.client_stats, 0);
    EXPECT_EQ(f.caption(), "Etat détaillé des Ventes");
    EXPECT_EQ(f.Text1.text(), "01-01-2024");
  });
}

TEST_F(Form59, ExportAvecOuSansCumulsEtImpression) {
  journal({vente("10-01-2024", "A  ", 24, "COCA", 2), vente("10-01-2024", "B  ", 10, "PAIN", 1)});
  testsupport::TempDir sortie;
  for (bool cumuls : {true, false}) {
    etat([&](form59& f, ui::Driver& d) {
      d.click("bt_prog", 4);
      // Registered before the export is clicked, since that click opens the dialog and does not
      // return until it is closed.
      host->respond("Form7", [&](ui::Driver& c) {
        EXPECT_EQ(g.format_export_ref, "REF_EXP_VENTES");
        EXPECT_EQ(g.titre_dialogue, "Export_ventes.txt");
        static_cast<ui::TextBox&>(c.control("Text1")).set_text(sortie.path());
        static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
        // The dialog's boxes are flipped by a click, so each is clicked just when it is set;
        // `Check2` is the one that adds the titles.
        if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
        if (static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) c.click("oui", 1);
        c.click("bt_prog", 1);
      });
      host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
      messages.clear();
      // The first key answers the question about the total lines, Enter for yes and Escape for no;
      // the second closes the message that follows.
      touches = {cumuls ? ui::vbKeyReturn : ui::vbKeyEscape, ui::vbKeyReturn};
      d.click("bt_prog", 3);
      (void)f;
    });
    const std::string texte = testsupport::read_all(sortie.file("export_ventes.txt"));
    const std::string coca = "COCA;Coca-Cola 33cl;A;BOI;2.00;24.00;70.59 %;10.00;20.00;\r\n";
    // The margin is the difference of two rounded amounts: 10 / 1.055 = 9.48 less 0.50 / 1.055 =
    // 0.47 gives 9.01, where unrounded values would give 9.00.
    const std::string pain = "PAIN;Pain de campagne;B;;1.00;10.00;29.41 %;9.01;9.48;\r\n";
    if (cumuls) {
      EXPECT_EQ(messages.front(), "ON|Voulez vous aussi exporter les lignes de cumul ?");
      // Sub-totals keep their place after each family, while the blank row before the general
      // total is not exported. The trailing blanks of the references are gone too.
      EXPECT_EQ(texte, coca + ";Total : Boissons   (A);;;2.00;24.00;70.59 %;10.00;20.00;\r\n" + pain +
                           ";Total : Boulangerie   (B);;;1.00;10.00;29.41 %;9.01;9.48;\r\n" +
                           ";Cumul G\xE9" "n\xE9" "ral;;;3.00;34.00;100.00 %;19.01;29.48;\r\n");  // Windows-1252
    } else {
      EXPECT_EQ(texte, coca + pain);
    }
  }

  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  // Recording keeps the drawn texts in memory, so the page is checked without reading the PDF.
  print::current().set_recording(true);
  etat([&](form59&, ui::Driver& d) {
    // Printing takes what is in the grid, so the report must be run first.
    d.click("bt_prog", 4);
    touches = {ui::vbKeyReturn};
    d.click("bt_prog", 2);
  });
  std::vector<std::string> textes;
  for (const print::Drawn& x : print::current().recorded())
    if (x.kind == print::Drawn::Kind::text) textes.push_back(x.text);
  // The printer outlives this test, so recording and the folder are put back; the temporary folder
  // will soon be gone.
  print::current().set_recording(false);
  print::set_pdf_folder("");
  auto imprime = [&](const std::string& t) { return std::find(textes.begin(), textes.end(), t) != textes.end(); };
  EXPECT_TRUE(imprime("Etat détaillé des ventes"));
  EXPECT_TRUE(imprime("Du : 01-01-2024 au 31-01-2024"));
  EXPECT_TRUE(imprime("Cumul Général"));
  EXPECT_TRUE(imprime("Marge HT"));
  // 20.00 is COCA's amount before tax and appears in no other column of this report, so finding it
  // would mean that column 8 was printed.
  EXPECT_FALSE(imprime("20.00"));  // column 8 stays on screen
}

// Exported with its titles, each of the nine values of a line has its name.
TEST_F(Form59, TheExportsTitlesNameEveryValue) {
  // A single sale makes the figures easy to follow: its share is 24 / 24 = 100.00 %.
  journal({vente("10-01-2024", "A  ", 24, "COCA", 2)});
  testsupport::TempDir sortie;
  etat([&](form59&, ui::Driver& d) {
    d.click("bt_prog", 4);
    host->respond("Form7", [&](ui::Driver& c) {
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(sortie.path());
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
      if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
      // Here the titles box must end up set, so it is clicked when it is not.
      if (static_cast<ui::CheckBox&>(c.control("Check2")).value() != ui::vbChecked) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
    // Escape refuses the total lines, Enter closes the message after the export.
    touches = {ui::vbKeyEscape, ui::vbKeyReturn};
    d.click("bt_prog", 3);
  });
  const std::string texte = testsupport::read_all(sortie.file("export_ventes.txt"));
  // Just the first line is compared, up to its line end. It must have nine names, each closed by a
  // semicolon like the values, or the columns would shift against their titles. The accents are
  // single Windows-1252 bytes.
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")),
            "Ref;D\xE9signation;Famille;Cat\xE9gorie;Quantit\xE9;C.A. TTC;% CA;Marge HT;Montant HT;");
  EXPECT_NE(texte.find("COCA;Coca-Cola 33cl;A;BOI;2.00;24.00;100.00 %;10.00;20.00;\r\n"), std::string::npos) << texte;
}

}  // namespace
