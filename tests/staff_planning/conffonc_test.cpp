// The action log viewer: rows, period and filters, the 1000-row limit, the preset of record 45,
// the version note, and the export of every date (formats, refusal, a path that cannot be written).
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/stores/CAISSE.h"
#include "settings/staff_planning/conffonc.h"
#include "tests/staff_planning/journaux_fixture.h"

namespace {

// Appends log entries, opens the viewer with a scripted pilot, and reads back its rows, fonts,
// messages and exported text. The first letter and digit of an entry's text give its category and
// level, which the two lists filter on, while the period is changed through a chooser. Answers for
// the chooser and the export are queued before the click that uses them. The cases of a table can
// share one open form, so a period set by one case stays in force for the next. The form is a
// single instance, unloaded before the base teardown.
class Conffonc : public JournauxTest {
 protected:
  void TearDown() override {
    ui::the<conffonc>().unload();
    JournauxTest::TearDown();
  }
  // Unlike a helper that starts afresh, this one does not unload the form first; a test that needs
  // a new load must do it itself, as the preset test does.
  void ouvre(const std::function<void(conffonc&, ui::Driver&)>& pilote) {
    host->respond("conffonc", [&](ui::Driver& d) {
      pilote(ui::the<conffonc>(), d);
      if (ui::the<conffonc>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<conffonc>().show_modal();
  }
  static std::string rang(const conffonc& f, int r) { return cellules(f.g1, r, 4); }
  // The rows shown, up to the first blank one.
  static std::vector<std::string> rangs(const conffonc& f) {
    std::vector<std::string> v;
    // A blank date cell ends the list, because the grid keeps empty rows below the entries. The
    // row count is tested first so that a full grid does not read past its end.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 0).empty(); ++r) v.push_back(rang(f, r));
    return v;
  }
  // Four entries, the oldest first; the last one dated 2099.
  static void quatre_entrees() {
    entree({{2021, 3, 4}, 10, 0, 0}, "A1Ouverture");
    // `C5` becomes category "Force Accès" and "Niveau 5", and the two numbers after the text are
    // shown as `01` and `00` in the user and till columns.
    entree({{2021, 3, 5}, 14, 35, 0}, "C5Forçage", 1, 0);
    entree({{2021, 3, 6}, 9, 5, 0}, "F2Ligne annulée", 2, 3);
    entree({{2099, 12, 31}, 23, 59, 0}, "B3Avoir futur");
  }
  const std::string forcage = "05-03-2021 14h35|01|00|Force Accès\r\nNiveau 5|Forçage";
  const std::string annulee = "06-03-2021 09h05|02|03|Annulations\r\nNiveau 2|Ligne annulée";
  const std::string futur = "31-12-2099 23h59|00|00|Avoirs\r\nNiveau 3|Avoir futur";
};

TEST_F(Conffonc, ThePeriodAndTheListsChooseTheRowsNewestFirst) {
  ouvre([&](conffonc& f, ui::Driver&) {
    // No journal yet: the headers over 25 blank rows, and no journal created.
    EXPECT_EQ(f.g1.rows(), 26);
    EXPECT_EQ(cellules(f.g1, 0, 4), "Date|Utilis|Poste|Importance|Procédure éxécutée");
    EXPECT_EQ(f.Text1.text(), "20-03-2026");
    EXPECT_EQ(f.Text2.text(), "20-03-2026");
  });
  // Viewing must not create the journal, so its absence is checked after the form has opened and
  // closed.
  EXPECT_FALSE(std::filesystem::exists(g.chemin_donnees + Modclclry::nom_journal_evenements));

  quatre_entrees();
  struct Cas {
    const char* nom;
    std::string periode;
    int categorie, niveau;
    std::vector<std::string> rangs;
  };
  // Order matters here: an empty period keeps the previous one, so the three filter cases run on
  // 05-03-2021 to 06-03-2021. List index 3 selects letter C and 6 selects F, while 0 leaves that
  // filter off. Category 6 with level 5 finds nothing, since the F entry has level 2.
  const Cas cas[] = {
      {"today", "", 0, 0, {}},
      // The 2099 entry is newer but after the period: skipped, the older ones still listed.
      {"period", "05-03-202106-03-2021", 0, 0, {annulee, forcage}},
      {"category", "", 6, 0, {annulee}},
      {"level", "", 6, 5, {}},
      {"category and level", "", 3, 5, {forcage}},
      {"to 2099", "01-01-202131-12-2099", 0, 0, {futur, annulee, forcage, "04-03-2021 10h00|00|00|Normales\r\nNiveau 1|Ouverture"}},
      {"from 1999", "01-01-199931-12-2021", 0, 0, {}},
  };
  ouvre([&](conffonc& f, ui::Driver& d) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.nom);
      // The period is two ten-character dates joined, start then end, and is queued before the
      // click that opens the chooser.
      if (!c.periode.empty()) {
        periode(c.periode);
        d.click("Label7");
      }
      // Setting a list index is enough to refill the grid; no button is pressed before the rows
      // are read.
      f.Combo1.set_list_index(c.categorie);
      f.Combo2.set_list_index(c.niveau);
      EXPECT_EQ(rangs(f), c.rangs);
      EXPECT_EQ(f.g1.rows(), 26);
    }
    // A cancelled chooser keeps the period.
    periode("");
    d.click("Label7");
    EXPECT_EQ(f.Text1.text() + f.Text2.text(), "01-01-199931-12-2021");
    periode("05-03-202105-03-2021");
    d.click("Label7");
    f.Combo1.set_list_index(0);
    f.Combo2.set_list_index(0);
    ASSERT_EQ(rangs(f), std::vector<std::string>{forcage});
    // The importance in 8-point bold, in the colour of level 5.
    ASSERT_TRUE(f.g1.cell_font(1, 3).has_value());
    EXPECT_EQ(f.g1.cell_font(1, 3)->size, 8);
    EXPECT_TRUE(f.g1.cell_font(1, 3)->bold);
    EXPECT_EQ(f.g1.cell_fore_colour(1, 3), ui::rgb(255, 128, 0));
  });
}

TEST_F(Conffonc, TheGridShowsTheNewestThousandAndTheExportEveryEntry) {
  entree({{2021, 1, 2}, 8, 0, 0}, "A1Ancienne");
  // The index is spread over hours and minutes to keep the entries in time order: 1199 gives 19:59
  // and 200 gives 03:20. With the older entry that makes 1201.
  for (int i = 0; i < 1200; ++i) entree({{2026, 3, 20}, i / 60, i % 60, 0}, "E4Entrée " + std::to_string(i));
  testsupport::TempDir sortie;
  exporte(sortie.path(), 0, false, true);
  ouvre([&](conffonc& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 1002);
    EXPECT_EQ(rang(f, 1), "20-03-2026 19h59|00|00|Sauvegarde-Maj\r\nNiveau 4|Entrée 1199");
    // Row 1 holds entry 1199, so row 1000 holds 1199 - 999 = 200; entries 0 to 199 and the one of
    // 2021 are left out of the grid.
    EXPECT_EQ(rang(f, 1000), "20-03-2026 03h20|00|00|Sauvegarde-Maj\r\nNiveau 4|Entrée 200");
    d.click("bt_prog", 1);
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Confirmez l'exportation des procédures dans un fichier texte/excel ?");
  // The heading line is not counted: 1200 entries plus the old one.
  EXPECT_EQ(messages[1], "1201 lignes exportées !");
  EXPECT_EQ(vues, 1);
  // The file is in code page 1252, so it is decoded before being compared with the literals. The
  // inner `find` stops at the end of the heading and the outer one starts two characters later,
  // which cuts out exactly two lines. This works because the line break inside an importance cell
  // is exported as " - ".
  const std::string texte = cp1252::decode(testsupport::read_all(sortie.file("exportation_des_procedures.txt")));
  // Header, then every entry newest first, older than the period included; Tab, no quote.
  EXPECT_EQ(texte.substr(0, texte.find("\r\n", texte.find("\r\n") + 2) + 2),
            "Date\tUtilis\tPoste\tImportance\tProcédure éxécutée\t\r\n"
            "20-03-2026 19h59\t00\t00\tSauvegarde-Maj - Niveau 4\tEntrée 1199\t\r\n");
  const std::string derniere = "02-01-2021 08h00\t00\t00\tNormales - Niveau 1\tAncienne\t\r\n";
  EXPECT_EQ(texte.substr(texte.size() - derniere.size()), derniere);
}

TEST_F(Conffonc, TheExportWritesQuotedFieldsOrNothing) {
  // The text carries the separator and double quotes on purpose: the export turns `;` into `.` and
  // `"` into `'`, so neither can break a quoted field.
  entree({{2021, 3, 5}, 14, 35, 0}, "C5Forçage; \"vu\"", 1, 0);
  entree({{2021, 3, 6}, 14, 35, 0}, "A1Autre");
  testsupport::TempDir sortie;
  // The filter applies, not the period.
  exporte(sortie.path(), 2, true, false);
  ouvre([&](conffonc& f, ui::Driver& d) {
    // Index 3 keeps the C entry and drops the A one. Both are dated 2021, outside the default
    // one-day period, yet the C entry is still exported.
    f.Combo1.set_list_index(3);
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(testsupport::read_all(sortie.file("exportation_des_procedures.txt")),
            cp1252::encode("\"05-03-2021 14h35\";\"01\";\"00\";\"Force Accès - Niveau 5\";\"Forçage. 'vu'\";\r\n"));
  EXPECT_EQ(messages.back(), "1 lignes exportées !");

  // "Annuler": no chooser, nothing written.
  messages.clear();
  actions.push_back([](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  ouvre([&](conffonc&, ui::Driver& d) { d.click("bt_prog", 1); });
  EXPECT_EQ(host->pending_responders("Form7"), 0);
  // The confirmation is the sole message; no line count follows a refusal.
  EXPECT_EQ(messages.size(), 1u);

  // A path that cannot be written is told and leaves no file.
  messages.clear();
  testsupport::TempDir bloque;
  // A directory bearing the export's file name makes opening that path for writing fail.
  std::filesystem::create_directories(bloque.file("exportation_des_procedures.txt"));
  exporte(bloque.path(), 2, true, false);
  ouvre([&](conffonc&, ui::Driver& d) { d.click("bt_prog", 1); });
  EXPECT_EQ(messages.back(), "Erreur d'exportation, vérifiez le chemin !");
  EXPECT_TRUE(std::filesystem::is_directory(bloque.file("exportation_des_procedures.txt")));
}

TEST_F(Conffonc, ThePresetOfTheTillAndTheVersionNote) {
  entree({{2021, 3, 5}, 14, 35, 0}, "F2Ligne annulée");
  struct Cas {
    std::string preset;
    int categorie, niveau;
  };
  // The letter and the digit are judged separately: `Z3` has no matching category but still sets
  // level 3, and `C0` sets category 3 with no level.
  const Cas cas[] = {{"F2", 6, 2}, {"", 0, 0}, {"Z3", 0, 3}, {"C0", 3, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.preset);
    // Unloading makes the next opening load the form again and take up the preset written just
    // below.
    ui::the<conffonc>().unload();
    ASSERT_TRUE(CAISSE::ecrit_parametre_local(45, c.preset));
    ouvre([&](conffonc& f, ui::Driver&) {
      EXPECT_EQ(f.Combo1.list_index(), c.categorie);
      EXPECT_EQ(f.Combo2.list_index(), c.niveau);
      EXPECT_EQ(f.Text1.text(), "20-03-2026");
    });
  }
  // No stamp: day 0.
  ouvre([&](conffonc& f, ui::Driver&) {
    EXPECT_EQ(f.Label3.caption(), "Passage du dossier en version 10.2 le : 30-12-1899");
  });
  // Showing the note for a missing stamp must not create the store.
  EXPECT_FALSE(std::filesystem::exists(g.chemin_donnees + Modclclry::nom_magasin_cache));
  // The stamp is a day number counted from 30-12-1899, so 44260 is 05-03-2021.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(21, 7, 12, "#-Dat-#44260"));
  ouvre([&](conffonc& f, ui::Driver&) {
    EXPECT_EQ(f.Label3.caption(), "Passage du dossier en version 10.2 le : 05-03-2021");
  });
}

}  // namespace
