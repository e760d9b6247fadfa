// The tariff choice at the till: each level row in its colour, by the colour mode.
#include <gtest/gtest.h>

#include "common/articles/modiutarffi.h"
#include "tests/sale_entry/fixture.h"
#include "till/article_tools/chtardii.h"

namespace {

// Builds an article with a standard price of 2 and two tariff levels. The article points to level
// 1, stored in record 2 behind the header; its suivant leads to level 2 in record 3, where the
// chain ends.
class Chtardii : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
    recfile::File& f = modiutarffi::fichier_tarifs_articles();
    enr_tarif_article tete;
    tete.suivant = 2;
    ASSERT_TRUE(tete.write(f, 1));
    enr_tarif_article emporter;
    emporter.nom_tarif = "Emporter";
    emporter.prix = 4;
    emporter.famille = 1;
    emporter.suivant = 2;
    ASSERT_TRUE(emporter.write(f, 2));
    enr_tarif_article place;
    place.nom_tarif = "Sur place";
    place.prix = 6;
    ASSERT_TRUE(place.write(f, 3));
    // Each level is a "#", its name padded to 11 columns, its colour on nine digits and a ":". The
    // names must match those of the tariff records for a row to find its colour.
    g.liste_tarifs = "#Emporter   012648384:#Sur place  000000255:";
    g.fiche_article.prix_vente = 2;
    g.fiche_article.premier_tarif = 1;
  }
  void TearDown() override {
    modiutarffi::fichier_tarifs_articles().close();
    // The colour mode is shared state, so it is put back for the tests that follow.
    g.style_tarif = 0;
    VenteTest::TearDown();
  }
};

TEST_F(Chtardii, PaintsEachLevelInItsColourByTheColourMode) {
  constexpr ui::Colour noir = 0, blanc = 0xFFFFFF;
  struct Cas {
    int16_t mode;
    ui::Colour fond_emporter, texte_emporter, fond_place, texte_place;
  };
  // Mode 1 fills the cell with the level's colour under black text; modes 0 and 2 write in that
  // colour on white.
  for (const Cas& c : {Cas{1, 12648384, noir, 255, noir}, Cas{0, blanc, 12648384, blanc, 255},
                       Cas{2, blanc, 12648384, blanc, 255}}) {
    g.style_tarif = c.mode;
    host->respond("chtardii", [&](ui::Driver& d) {
      const chtardii& f = ui::the<chtardii>();
      // Row 0 is the standard price, followed by the two levels in chain order.
      ASSERT_EQ(f.g1.rows(), 3);
      EXPECT_GE(f.g1.font().size, 18) << "large type for touch";
      for (int col = 0; col < 2; ++col) {
        EXPECT_EQ(f.g1.cell_back_colour(1, col), c.fond_emporter) << c.mode << " " << col;
        EXPECT_EQ(f.g1.cell_fore_colour(1, col), c.texte_emporter) << c.mode << " " << col;
        EXPECT_EQ(f.g1.cell_back_colour(2, col), c.fond_place) << c.mode << " " << col;
        EXPECT_EQ(f.g1.cell_fore_colour(2, col), c.texte_place) << c.mode << " " << col;
      }
      // The standard row and the family column keep the grid's own colours.
      for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(f.g1.cell_back_colour(r, 2), -1) << r;
        EXPECT_EQ(f.g1.cell_fore_colour(r, 2), -1) << r;
      }
      EXPECT_EQ(f.g1.cell_back_colour(0, 0), -1);
      // Families are numbered from 0, so famille = 1 shows as "B".
      EXPECT_EQ(f.g1.text_matrix(1, 2), "B");
      d.key(ui::vbKeyEscape);
    });
    ui::the<chtardii>().show_modal();
  }
}

}  // namespace
