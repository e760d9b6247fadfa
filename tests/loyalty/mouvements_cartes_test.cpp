// The card movements file: the one append of every writer (credit, payment, use) with its record
// layout and count, the reading in file order, and the reset mark.
#include <gtest/gtest.h>

#include "tests/loyalty/cartes_fixture.h"

namespace {

class MouvementsCartes : public CartesTest {};

TEST_F(MouvementsCartes, AppendsWriteTheRecordAndRaiseTheCount) {
  struct Cas {
    const char* nature;
    double montant;
    int32_t client;
    const char* ticket;
    const char* operateur;
    const char* ticket_ecrit;
  } cas[] = {
      {"CR", 60, 7, "00042", "0100CR", "00042     "},   // credit
      {"  ", -12.5, 0, "00043", "0100  ", "00043     "},  // payment, card without customer
      {"  ", 0, 3, "", "0100  ", "          "},          // use of a multi-use card
  };
  dates::set_clock([] { return dates::DateTime{{2026, 12, 16}, 9, 5, 0}; });
  long k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.operateur + std::string(c.ticket));
    mouvement("9900100000128  ", c.nature, c.montant, c.client, c.ticket);
    ++k;
    const std::string f = fichier_mouvements();
    ASSERT_EQ(f.size(), 64u * (k + 1));  // on a missing file the first goes to record 2
    EXPECT_EQ(recfile::get_i32(f, avoir_mod::position_compte_mouvements), k);
    const std::string m = f.substr(64 * k, 64);
    EXPECT_EQ(recfile::get_text(m, 0, 30), "16-12-202609:059900100000128  ");
    EXPECT_EQ(recfile::get_text(m, 30, 6), c.operateur);
    EXPECT_FLOAT_EQ(recfile::get_f32(m, 36), 1);
    EXPECT_DOUBLE_EQ(recfile::get_f64(m, 40), c.montant);
    EXPECT_EQ(recfile::get_i32(m, 48), c.client);
    EXPECT_EQ(recfile::get_i16(m, 52), 0);
    EXPECT_EQ(recfile::get_text(m, 54, 10), c.ticket_ecrit);
  }
  EXPECT_FALSE(avoir_mod::fichier_cartes_paiement().is_open());  // the writer closes the file
}

TEST_F(MouvementsCartes, ResetMarksOnlyTheCardsMovementsAndKeepsTheCount) {
  mouvement("9900100000128  ", "  ", 0, 0, "");
  mouvement("9900100000135  ", "  ", 0, 0, "");
  mouvement("9900100000128  ", "CR", 20, 0, "00041");
  std::string erreur;
  ASSERT_TRUE(avoir_mod::archive_mouvements("9900100000128  ", erreur)) << erreur;
  const std::vector<enr_mouvement_stock> m = avoir_mod::lit_mouvements();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].reference_article, "9900100000128--");
  EXPECT_EQ(m[1].reference_article, "9900100000135  ");
  EXPECT_EQ(m[2].reference_article, "9900100000128--");
  EXPECT_DOUBLE_EQ(m[2].prix_mouvement, 20);
  EXPECT_EQ(recfile::get_i32(fichier_mouvements(), avoir_mod::position_compte_mouvements), 3);
  // The next append still follows the last movement.
  mouvement("9900100000128  ", "  ", 0, 0, "");
  EXPECT_EQ(avoir_mod::lit_mouvements().size(), 4u);
}

TEST_F(MouvementsCartes, AMissingFileHasNoMovements) {
  EXPECT_TRUE(avoir_mod::lit_mouvements().empty());
  std::string erreur;
  EXPECT_TRUE(avoir_mod::archive_mouvements("9900100000128  ", erreur));
}

}  // namespace
