// The settings program's list printing: the engine with the program's settings, on a
// recording printer.
#include <gtest/gtest.h>

#include <map>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/IMP_LIST.h"
#include "fixture.h"
#include "platform/print/printer.h"
#include "settings/statistiques/quarnimp.h"

namespace {

// Runs the shared print engine under the settings made by `reglages_quarnet`. SetUp first plants a
// line step of 150 and a font size of 11, so a setting that was not replaced would shift the rows
// away from their expected 250-twip step.
class ImpressionQuarnet : public StatistiquesTest {
 protected:
  void SetUp() override {
    StatistiquesTest::SetUp();
    imprimante_page(data.path());
    print::current().set_recording(true);
    g.imp_hauteur_ligne = 150;  // another program's line step, reset by the settings
    g.imp_taille_police = 11;
    quarnimp::reglages_quarnet();
  }
  // The printer and `g` outlive a test, so orientation, recording and the free sub-title flag are
  // put back here; a test ending in landscape would otherwise hand that orientation on.
  void TearDown() override {
    print::current().end_doc();
    print::current().set_orientation(print::Orientation::portrait);
    print::current().set_recording(false);
    g.imp_sous_titre_libre = 0;
    StatistiquesTest::TearDown();
  }
};

// A landscape page is about 11900 twips high: its lists end at 9000, portrait ones at 14500.
TEST_F(ImpressionQuarnet, RowsBreakAtTheBottomKeepingOrientationAndABlankSubTitle) {
  struct Cas {
    print::Orientation orientation;
    double bas;
    int rangees;
    std::map<int, int> par_page;
  };
  // The first row sits at 950 + 450 = 1400. In portrait, row 52 starts at 14150 and row 53 would
  // end at 14650, past 14500. In landscape, row 30 starts at 8650 and row 31 would end at 9150,
  // past 9000.
  const Cas cas[] = {
      {print::Orientation::portrait, 14500, 60, {{1, 52}, {2, 8}}},
      {print::Orientation::landscape, 9000, 40, {{1, 30}, {2, 10}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bas);
    print::Printer& p = print::current();
    p.end_doc();
    p.set_recording(true);
    p.set_orientation(c.orientation);
    g.imp_nb_colonnes = 2;
    g.imp_y_entete_colonnes = 950;
    g.imp_y_bas_page = c.bas;
    g.imp_sans_totaux = -1;
    g.colonnes_impression[1] = "00100     Rang";
    g.colonnes_impression[2] = "02300     Valeur";
    g.colonnes_impression[3] = "10500     fin ligne";
    IMP_LIST::imprime_entetes_colonnes();
    g.titre_etat = "Essai";
    g.sous_titre_etat = "   ";
    // Numbering starts here; "Page N° 002" must then come from the page break alone, since the
    // loop calls no header itself.
    g.imp_num_page = 1;
    IMP_LIST::imprime_entete_page();
    for (int r = 1; r <= c.rangees; ++r) {
      g.texte_travail = "L" + std::to_string(r);
      g.imp_colonne = 1;
      g.imp_alignement = 0;
      g.imp_largeur_colonne = g.tab_imp_valeurs[1];
      IMP_LIST::imprime_cellule();
      IMP_LIST::saut_ligne_page();
    }
    EXPECT_EQ(txt::trim(g.sous_titre_etat), "");

    std::map<int, int> par_page;
    std::map<int, std::string> numeros;
    for (const print::Drawn& d : p.recorded()) {
      EXPECT_EQ(d.orientation, c.orientation) << d.text;
      if (d.kind != print::Drawn::Kind::text) continue;
      EXPECT_FALSE(d.x1 == 300 && d.y1 == 500) << "sous-titre imprimé : " << d.text;
      if (txt::left(d.text, 1) == "L") {
        ++par_page[d.page];
        // Lines of 250 twips from the band top + 450.
        const int rang = static_cast<int>(txt::val(txt::mid(d.text, 2))) - 1;
        // Rows of page 2 count from its own top: in portrait L53 has rank 52, less the 52 rows of
        // page 1, hence 1400 again.
        EXPECT_DOUBLE_EQ(d.y1, 1400 + 250 * (d.page == 1 ? rang : rang - c.par_page.at(1))) << d.text;
      }
      if (d.page <= 2 && txt::left(d.text, 4) == "Page") numeros[d.page] = d.text;
    }
    EXPECT_EQ(par_page, c.par_page);
    EXPECT_EQ(numeros, (std::map<int, std::string>{{1, "Page N° 001"}, {2, "Page N° 002"}}));
  }
}

}  // namespace
