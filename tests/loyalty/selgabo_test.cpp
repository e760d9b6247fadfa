// The analytic zones: the buttons file as it is created and kept, and the screen that chooses a
// sale's values.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/journal_records.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"
#include "till/loyalty/selgabo.h"

namespace {

class ZonesAnalytiques : public DialogsTest {
 protected:
  void TearDown() override {
    Module7::fichier_boutons_analytiques().close();
    DialogsTest::TearDown();
  }
  std::string chemin() const { return data.file(Module7::nom_boutons_analytiques); }
  // Record r of the file: its text, and when given its flags, value, colour, section, picture
  // and font size.
  static void ecrit(long r, const std::string& texte, const std::string& drapeaux = "", float valeur = 0,
                    float section = 0, int32_t taille = 0) {
    recfile::File& f = Module7::fichier_boutons_analytiques();
    enr_journal_ventes e = enr_journal_ventes::read(f, r);
    e.libelle = texte;
    e.detail_reglement = drapeaux;
    e.quantite = valeur;
    e.taux_tva = section;
    e.lien = taille;
    ASSERT_TRUE(e.write(f, r));
  }
};

TEST_F(ZonesAnalytiques, NewFileHas1001RecordsAndAnOldOneIsKept) {
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  const std::string octets = testsupport::read_all(chemin());
  ASSERT_EQ(octets.size(), 192192u);
  EXPECT_EQ(octets.substr(0, 15), "17-01-202410:00");
  EXPECT_EQ(octets.substr(30, 6), "L05H05");
  EXPECT_EQ(octets.substr(190, 2), "\r\n");
  for (long r : {2L, 1001L}) {
    SCOPED_TRACE(r);
    const std::string e = octets.substr(static_cast<size_t>(r - 1) * 192, 192);
    EXPECT_EQ(e.substr(0, 15), "17-01-202410:00") << "the same buffer as record 1";
    EXPECT_EQ(e.substr(30, 40), std::string(40, ' '));
    EXPECT_EQ(e.substr(70, 16), std::string(16, '\0'));
    EXPECT_EQ(e.substr(190, 2), "\r\n");
  }

  Module7::fichier_boutons_analytiques().close();
  testsupport::write_all(chemin(), std::string(60, 'x'));
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  EXPECT_EQ(testsupport::read_all(chemin()), std::string(60, 'x'));
}

// A 3 x 2 grid: a value-0 button chooses nothing, a second button of one zone replaces the
// first, the confirmed values are two digits a zone, blanks for none.
TEST_F(ZonesAnalytiques, ChosenValuesMakeTheSaleCodes) {
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  ecrit(1, "L03C02");
  ecrit(21, "Serveur", "01110");
  ecrit(261, "Salle", "01110");
  ecrit(500, "Paul", "", 3, 0, 12);
  ecrit(501, "Libre", "", 0, 1);
  ecrit(502, "Marc", "", 4, 0, 0);
  ecrit(512, "Terrasse", "", 12, 2);
  g.zones_analytiques.clear();
  host->respond("selgabo", [](ui::Driver& d) {
    selgabo& s = ui::the<selgabo>();
    ASSERT_EQ(s.g1.cols(), 3);
    ASSERT_EQ(s.g1.rows(), 2);
    EXPECT_EQ(s.g1.text_matrix(0, 0), "Paul");
    EXPECT_EQ(s.etiquette(1, 2), "02:12:0512");
    EXPECT_EQ(s.g1.cell_font(0, 2)->size, 9) << "a size below 9 shows as 9";
    EXPECT_EQ(s.g1.cell_font(0, 0)->size, 12);
    EXPECT_EQ(s.g2.text_matrix(0, 0), "Serveur");
    d.click_cell("g1", 0, 1);
    EXPECT_EQ(s.g2.text_matrix(1, 5), "") << "a value-0 button does nothing";
    d.click_cell("g1", 0, 2).click_cell("g1", 0, 0).click_cell("g1", 1, 2);
    EXPECT_EQ(s.g2.text_matrix(0, 2), "Paul");
    EXPECT_EQ(s.g2.cell_back_colour(0, 1), selgabo::vert);
    d.click("bt_prog", 0);
  });
  ui::the<selgabo>().show_modal();
  EXPECT_EQ(g.zones_analytiques, "03  12");
}

// A required zone left empty: the message, its status cell red, the screen stays; once it has
// a value "Valider" closes.
TEST_F(ZonesAnalytiques, RequiredZoneKeepsTheScreenOpen) {
  ASSERT_TRUE(Module7::ouvre_boutons_analytiques());
  ecrit(141, "Caisse", "1");
  ecrit(500, "Paul", "", 3, 0);
  ecrit(501, "Caisse 2", "", 2, 1);
  host->respond("selgabo", [this](ui::Driver& d) {
    selgabo& s = ui::the<selgabo>();
    d.click_cell("g1", 0, 0);
    answer_message(*host, "Vous  n'avez pas rempli toutes les zones analytiques !");
    d.click("bt_prog", 0);
    EXPECT_TRUE(s.loaded());
    EXPECT_EQ(s.g2.cell_back_colour(1, 1), selgabo::rouge);
    EXPECT_EQ(g.zones_analytiques, "03    ") << "the values chosen so far";
    d.click_cell("g1", 0, 1).click("bt_prog", 0);
  });
  ui::the<selgabo>().show_modal();
  EXPECT_EQ(g.zones_analytiques, "0302  ");
}

}  // namespace
