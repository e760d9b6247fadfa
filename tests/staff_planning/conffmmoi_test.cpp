// The month and year closures: the mode of the request, the columns of a closure entry, the
// stripes, a short entry, an empty journal and the export.
#include <filesystem>

#include "common/base/cp1252.h"
#include "common/peripherals/icc.h"
#include "settings/staff_planning/conffmmoi.h"
#include "tests/staff_planning/journaux_fixture.h"

namespace {

// Each test fills the event journal with closure entries, opens the modal form through a scripted
// pilot, and compares captions, cells, stripe pictures and exported bytes with literal
// expectations. The request number placed in the globals before loading decides whether monthly or
// yearly closures are listed. The form is one shared instance, so it is unloaded before each
// opening and again at teardown, ahead of the base fixture's own teardown. Answers for the export
// dialogs are queued before the click that needs them.
class Conffmmoi : public JournauxTest {
 protected:
  void TearDown() override {
    ui::the<conffmmoi>().unload();
    JournauxTest::TearDown();
  }
  // The responder has to be registered before `show_modal`, because the pilot runs while that call
  // is waiting. Button 0 is clicked only if the pilot has left the form loaded.
  void ouvre(int requete, const std::function<void(conffmmoi&, ui::Driver&)>& pilote) {
    g.rg_compteur_import = requete;
    ui::the<conffmmoi>().unload();
    host->respond("conffmmoi", [&](ui::Driver& d) {
      pilote(ui::the<conffmmoi>(), d);
      if (ui::the<conffmmoi>().loaded()) d.click("bt_prog", 0);
    });
    ui::the<conffmmoi>().show_modal();
  }
  static std::string rang(const conffmmoi& f, int r) { return cellules(f.g1, r, 9); }
  // Pictures alike in size and in the colour of their middle point.
  static bool pareilles(const pic::Picture& a, const pic::Picture& b) {
    // Only the size and one pixel are compared, so pictures differing elsewhere count as alike.
    // The stripe test therefore first asserts that the two stripes differ by this same measure.
    return a.width() == b.width() && a.height() == b.height() &&
           a.point(a.width() / 2, a.height() / 2) == b.point(b.width() / 2, b.height() / 2);
  }
};

TEST_F(Conffmmoi, EachRequestShowsItsJournalNewestFirst) {
  // The form reorders the fields: `01-2021|1500.00|350` is shown as `01-2021|350|1500.00 `, count
  // before amount, with a blank after the amount. The last two columns come from the entry's own
  // date and time, so 00:15 gives `00H15`.
  entree({{2021, 2, 1}, 0, 15, 0}, "#MM#AA01-2021|1500.00|350|351|1001|1350|12345.67|13845.67|Ut:03|");
  // With only three fields, columns 3 to 7 must stay empty while the closing date and time still
  // land in columns 8 and 9.
  entree({{2021, 3, 1}, 9, 30, 0}, "#MM#AA02-2021|13845.67|701");
  entree({{2022, 1, 3}, 18, 5, 0}, "#AA#AA2021|0.00|0|1200|1|1200|99999.00|99999.00|Ut:01|");
  struct Cas {
    int requete;
    std::string titre, entete;
    std::vector<std::string> rangs;
  };
  const Cas cas[] = {
      {5444, "Historique des Clôture Mensuelles", "Mois",
       {"02-2021|701|13845.67 ||||||01-03-2021|09H30",
        "01-2021|350|1500.00 |351|1001|1350|12345.67 |13845.67 |01-02-2021|00H15"}},
      {5445, "Historique des  Clôture Annuelles", "Année",
       {"2021|0|0.00 |1200|1|1200|99999.00 |99999.00 |03-01-2022|18H05"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.requete);
    ouvre(c.requete, [&](conffmmoi& f, ui::Driver&) {
      EXPECT_EQ(f.caption(), c.titre);
      EXPECT_EQ(f.Label1.caption(), std::to_string(c.requete));
      EXPECT_EQ(cellules(f.g1, 0, 9), c.entete +
                                          "|Nb de tickets|Solde Antérieur|Nb de ticket|Ticket Début|Ticket Fin|"
                                          "Montant Période|Report|Cloturé le|à");
      std::vector<std::string> rangs;
      for (size_t r = 1; r <= c.rangs.size(); ++r) rangs.push_back(rang(f, static_cast<int>(r)));
      EXPECT_EQ(rangs, c.rangs);
      EXPECT_EQ(f.g1.rows(), 26);
      // Row 1 carries stripe 1, row 2 stripe 0, on every cell.
      ASSERT_FALSE(pareilles(ressources().lisbar[0].picture(), ressources().lisbar[1].picture()));
      for (int r = 1; r <= static_cast<int>(c.rangs.size()); ++r)
        for (int col = 0; col < 10; ++col) {
          // A fatal assertion, since the next line dereferences the pointer.
          ASSERT_NE(f.g1.cell_picture(r, col), nullptr);
          EXPECT_TRUE(pareilles(*f.g1.cell_picture(r, col), ressources().lisbar[r % 2].picture())) << r << " " << col;
        }
      EXPECT_EQ(f.g1.cell_picture(3, 0), nullptr);
    });
  }
}

TEST_F(Conffmmoi, TheExportWritesTheRowsOnlyUnderTheSameNameInBothModes) {
  // An empty year journal: no data line.
  testsupport::TempDir sortie;
  exporte(sortie.path(), 2, false, false);
  ouvre(5445, [&](conffmmoi& f, ui::Driver& d) {
    EXPECT_EQ(f.g1.rows(), 26);
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(testsupport::read_all(sortie.file("recapitulatif_cloture_des_mois.txt")), "");
  EXPECT_EQ(messages, (std::vector<std::string>{"Confirmez l'exportation des procédures dans un fichier texte/excel ?",
                                                "0 lignes exportées !"}));

  entree({{2021, 2, 1}, 0, 15, 0}, "#MM#AA01-2021|1500.00|350|351|1001|1350|12345.67|13845.67|Ut:03|");
  exporte(sortie.path(), 2, false, false);
  ouvre(5444, [&](conffmmoi&, ui::Driver& d) { d.click("bt_prog", 1); });
  // The export drops the blank that follows amounts in the grid, and ends the last field with a
  // separator too.
  EXPECT_EQ(testsupport::read_all(sortie.file("recapitulatif_cloture_des_mois.txt")),
            "01-2021;350;1500.00;351;1001;1350;12345.67;13845.67;01-02-2021;00H15;\r\n");

  // "Annuler" asks no file.
  messages.clear();
  actions.push_back([](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  ouvre(5444, [&](conffmmoi&, ui::Driver& d) { d.click("bt_prog", 1); });
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
