// The journal of cancelled orders: the blocks read for a day or a month (other months of the
// file, tags out of place, details), the dashed and total lines, a missing file, a long month,
// the file closed after reading, and the export (header always, cells cleaned, a failed write).
#include <filesystem>

#include "common/base/cp1252.h"
#include "settings/statistiques/annulations_commandes.h"
#include "settings/statistiques/visu_ann_cde.h"
#include "tests/statistiques/fixture.h"

namespace {

// Replaces the day and month choosers with handlers that answer `choix` at once, so a test sets
// `choix` before it clicks. The journals are real files in the data folder, read through the
// screen itself by ouvre_visu.
class VisuAnnCde : public StatistiquesTest {
 protected:
  void SetUp() override {
    StatistiquesTest::SetUp();
    for (const char* nom : {"ch_date", "ch_mois"})
      CAISSE::enregistre_ecran(nom, [this, nom] {
        // The name is logged before the answer is given, so a test can check which chooser each
        // button opened. The answer travels through g.texte_travail, and an empty one plays a
        // chooser closed without a choice.
        choix_demandes.push_back(nom);
        g.texte_travail = choix;
      });
  }
  // The screen is unloaded first. The two handlers must go too: they hold `this`, and a later call
  // would write into a fixture already destroyed.
  void TearDown() override {
    ui::the<visu_ann_cde>().unload();
    CAISSE::enregistre_ecran("ch_date", nullptr);
    CAISSE::enregistre_ecran("ch_mois", nullptr);
    StatistiquesTest::TearDown();
  }
  // One cancellation as the journal holds it: an opening line with date, time and user, three
  // tagged lines, then free detail lines between #okpli and #okfin. `montant` is text so that a
  // test can give one that is no number.
  static std::string bloc(const std::string& date, const std::string& ref, const std::string& raison,
                          const std::string& montant, const std::vector<std::string>& details) {
    std::string s = "#Annul " + date + " 10:15       " + "Sophie\r\n#refco " + ref + "\r\n#Raiso " + raison +
                    "\r\n#total " + montant + "\r\n#okpli\r\n";
    for (const auto& d : details) s += d + "\r\n";
    return s + "#okfin\r\n";
  }
  void journal_mars(const std::string& texte) {
    testsupport::write_all(g.chemin_donnees + "Kcde0326.wdo", cp1252::encode(texte));
  }
  // show_modal returns only when the screen is closed, so the pilot is registered before it and
  // runs inside it. The last click is skipped when the pilot has already closed the screen.
  void ouvre_visu(const std::function<void(visu_ann_cde&, ui::Driver&)>& pilote) {
    host->respond("visu_ann_cde", [&](ui::Driver& d) {
      pilote(ui::the<visu_ann_cde>(), d);
      if (ui::the<visu_ann_cde>().loaded()) d.click("bt_prog", 2);
    });
    ui::the<visu_ann_cde>().show_modal();
  }
  static std::string rang(const visu_ann_cde& f, int r) { return cellules(f.g1, r, 6); }
  // Row 0 is left out, and so are the blank rows at the end, because the grid may hold more rows
  // than the list fills. Seven empty cells joined give the six bars compared here.
  static std::vector<std::string> rangs(const visu_ann_cde& f) {
    std::vector<std::string> v;
    for (int r = 1; r < f.g1.rows(); ++r) v.push_back(rang(f, r));
    while (!v.empty() && v.back() == "||||||") v.pop_back();
    return v;
  }

  std::string choix;
  std::vector<std::string> choix_demandes;
  const std::string tirets = std::string(80, '-');
  const std::string ligne_tirets = tirets + "|" + tirets + "|" + tirets + "|" + tirets + "|" + tirets + "|" + tirets + "|";
};

// The month total stays at 12.50: the amount "abc" is listed as written but adds nothing, and
// neither the 99.00 of February nor the 5.00 outside a block is counted.
TEST_F(VisuAnnCde, ADayOrAMonthListsItsCancellationsWithTheirTotal) {
  journal_mars(bloc("12-03-2026", "CDE0001", "Client absent", "12.50", {"Pizza", "Boisson"}) +
               // Another month in the same file: nothing of it is taken.
               bloc("12-02-2026", "CDE0000", "Vieux", "99.00", {"Ancien"}) +
               // Tags out of their place are passed over.
               "#refco HORS\r\n#total 5.00\r\nPerdu\r\n" +
               bloc("13-03-2026", "CDE0002", "Erreur", "abc", {"Tarte aux pommes maison extra"}));
  struct Cas {
    std::string bouton, choix, nom;
    std::vector<std::string> rangs;
  };
  // Each detail is followed by " /" and one space ends the cell. A detail is cut to 20 characters,
  // so "Tarte aux pommes maison extra" is listed as "Tarte aux pommes mai".
  const std::string premiere = "12-03-2026|10:15|Sophie|CDE0001|Client absent|12.50|Pizza /Boisson / ";
  // The first case clicks nothing and checks what the screen lists on opening. The last two
  // differ: a day without cancellations still gets its dashes and a 0.00 total, a missing file
  // gives no row at all.
  const Cas cas[] = {
      {"", "", "today", {ligne_tirets, "Total :|||||0.00|"}},
      {"Jour", "12-03-2026", "day", {premiere, ligne_tirets, "Total :|||||12.50|"}},
      {"Mois", "03-2026", "month",
       {premiere, "13-03-2026|10:15|Sophie|CDE0002|Erreur|abc|Tarte aux pommes mai / ", ligne_tirets,
        "Total :|||||12.50|"}},
      {"Jour", "14-03-2026", "day without", {ligne_tirets, "Total :|||||0.00|"}},
      {"Jour", "14-04-2026", "missing file", {}},
  };
  ouvre_visu([&](visu_ann_cde& f, ui::Driver& d) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.nom);
      if (!c.bouton.empty()) {
        choix = c.choix;
        d.click("bt_prog", c.bouton == "Jour" ? 0 : 1);
      }
      EXPECT_EQ(rangs(f), c.rangs);
    }
    EXPECT_EQ(f.g1.rows(), 1);
    EXPECT_EQ(f.Label1.caption(), "14-04-2026");
    // A cancelled chooser changes nothing.
    choix = "";
    d.click("bt_prog", 1);
    EXPECT_EQ(f.Label1.caption(), "14-04-2026");
  });
  // The first case opens no chooser; the last entry is the cancelled one.
  EXPECT_EQ(choix_demandes, (std::vector<std::string>{"ch_date", "ch_mois", "ch_date", "ch_date", "ch_mois"}));
  EXPECT_TRUE(messages.empty());
  // A month is passed with dashes in place of the day, which keeps month and year where a full
  // date has them.
  EXPECT_EQ(annulations_commandes::nom_fichier("---03-2026"), "Kcde0326.wdo");
}

TEST_F(VisuAnnCde, ALongMonthGrowsTheGridAndTheFileIsClosedAfterReading) {
  std::string texte;
  for (int i = 0; i < 1001; ++i) texte += bloc("20-03-2026", "C" + std::to_string(i), "R", "1.00", {"L"});
  journal_mars(texte);
  ouvre_visu([&](visu_ann_cde& f, ui::Driver&) {
    // Row 0 is not part of the list, so the 1001 cancellations take rows 1 to 1001, the dashes row
    // 1002 and the total row 1003: at least 1004 rows.
    ASSERT_GE(f.g1.rows(), 1004);
    EXPECT_EQ(rang(f, 1001), "20-03-2026|10:15|Sophie|C1000|R|1.00|L / ");
    EXPECT_EQ(rang(f, 1003), "Total :|||||1001.00|");
  });
  // No descriptor of the program is left on the journal.
  const std::string chemin = std::filesystem::canonical(g.chemin_donnees + "Kcde0326.wdo").string();
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // A descriptor can be gone by the time its link is read; the error code form then gives an
    // empty path instead of throwing.
    EXPECT_NE(std::filesystem::read_symlink(e.path(), ec).string(), chemin);
  }
}

TEST_F(VisuAnnCde, TheExportAlwaysWritesItsHeaderAndCleansTheCells) {
  journal_mars(bloc("20-03-2026", "CDE\"9", "Trop; tard, vu", "12.50", {"Pizza"}));
  testsupport::TempDir sortie;
  exporte(sortie.path(), 2, true, false);
  ouvre_visu([&](visu_ann_cde&, ui::Driver& d) { d.click("bt_prog", 3); });
  // Dashed cells are exported with an apostrophe in front, inside the quotes.
  const std::string tirets_exportes = "\"'" + tirets + "\";";
  EXPECT_EQ(cp1252::decode(testsupport::read_all(sortie.file("annulations_de_commandes.txt"))),
            "\"Date\";\"Heure\";\"Utilis\";\"Reference\";\"Raison\";\"Montant\";\"Détail\";\r\n"
            "\"20-03-2026\";\"10:15\";\"Sophie\";\"CDE'9\";\"Trop. tard. vu\";\"12.50\";\"Pizza /\";\r\n" +
                tirets_exportes + tirets_exportes + tirets_exportes + tirets_exportes + tirets_exportes + tirets_exportes +
                "\"\";\r\n"
                "\"Total :\";\"\";\"\";\"\";\"\";\"12.50\";\"\";\r\n");
  // The count covers the cancellation, the dashes and the total, not the header.
  EXPECT_EQ(messages, std::vector<std::string>{"3 lignes exportées !"});
  EXPECT_EQ(vues, 1);

  // A file that cannot be written is told, never reported as exported.
  messages.clear();
  testsupport::TempDir bloque;
  // A folder that bears the name of the export makes the file impossible to open for writing,
  // whatever rights the tests run with.
  std::filesystem::create_directories(bloque.file("annulations_de_commandes.txt"));
  exporte(bloque.path(), 2, true, false);
  ouvre_visu([&](visu_ann_cde&, ui::Driver& d) { d.click("bt_prog", 3); });
  EXPECT_EQ(messages, std::vector<std::string>{"Erreur d'exportation, vérifiez le chemin !"});
  EXPECT_EQ(vues, 1);
}

}  // namespace
