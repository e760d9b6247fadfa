// The auxiliary files opened by the parameter unit.
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "tests/datafiles/fixture.h"

namespace {

class AuxiliairesTest : public DonneesTest {};

TEST_F(AuxiliairesTest, NewFilesGetTheirInitialContent) {
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  EXPECT_EQ(taille("w_cano68.wdo"), 201 * 256);
  EXPECT_EQ(record("w_cano68.wdo", 256, 1).substr(0, 15), "#INIT#03-05-202");
  EXPECT_EQ(recfile::get_i32(record("w_cano68.wdo", 256, 201), 105), 0);
  EXPECT_EQ(txt::trim(g.fiche_article.reference), "");  // the last key written

  ASSERT_TRUE(CAIS_INI::ouvre_touches_multiples());
  EXPECT_EQ(taille("w_mulc93.wdo"), 501 * 256);
  EXPECT_EQ(record("w_mulc93.wdo", 256, 1).substr(0, 15), "#INIT#03-05-202");
  EXPECT_EQ(recfile::get_i32(record("w_mulc93.wdo", 256, 1), 233), 0);
  EXPECT_EQ(recfile::get_i32(record("w_mulc93.wdo", 256, 2), 233), 1001);
  EXPECT_EQ(recfile::get_i32(record("w_mulc93.wdo", 256, 501), 233), 1500);
  EXPECT_EQ(record("w_mulc93.wdo", 256, 501).substr(0, 15), std::string(15, ' '));

  ASSERT_TRUE(CAIS_INI::ouvre_zones_enfants());
  EXPECT_EQ(taille("wenfo77d.wdo"), 101 * 384);
  EXPECT_EQ(record("wenfo77d.wdo", 384, 1).substr(356, 27), "#INIT#03-05-2024           ");

  ASSERT_TRUE(CAIS_INI::ouvre_cartes_passages());
  EXPECT_EQ(taille("wmultipas99.wdo"), 501 * 2048);
}

TEST_F(AuxiliairesTest, ExistingContentIsKept) {
  testsupport::write_all(fichier("wmultipas99.wdo"), std::string(301, 'x'));
  ASSERT_TRUE(CAIS_INI::ouvre_cartes_passages());
  EXPECT_EQ(testsupport::read_all(fichier("wmultipas99.wdo")), std::string(301, 'x'));

  // Multiple keys whose header lost its tag: the keys stay, the missing ones are added.
  ASSERT_TRUE(CAIS_INI::ouvre_touches_multiples());
  recfile::File f(fichier("w_mulc93.wdo"), 256);
  std::string touche = f.read(3);
  recfile::put_text(touche, 0, 15, "CAFE");
  f.write(3, touche);
  f.truncate(300);
  f.write(1, std::string(256, ' '));
  ASSERT_TRUE(CAIS_INI::ouvre_touches_multiples());
  EXPECT_EQ(record("w_mulc93.wdo", 256, 3).substr(0, 4), "CAFE");
  EXPECT_EQ(record("w_mulc93.wdo", 256, 1).substr(0, 6), "#INIT#");
  EXPECT_EQ(recfile::get_i32(record("w_mulc93.wdo", 256, 501), 233), 1500);
}

TEST_F(AuxiliairesTest, ChildCardTemplates) {
  auto modeles = CAIS_INI::charge_zones_enfants(2);
  ASSERT_EQ(modeles.size(), 2u);
  EXPECT_EQ(modeles[0], "02000:T:G:09XXXXXX:Date" + std::string(300, ' '));
  EXPECT_EQ(modeles[1], "02000:T:G:09XXXXXX:Commentaire" + std::string(300, ' '));

  // Group 2 is records 31 to 38; a record with a blank 27-character field is not a template.
  recfile::File f(fichier("wenfo77d.wdo"), 384);
  std::string r(384, ' ');
  recfile::put_text(r, 0, 332, "03000:N:G:Taille");
  recfile::put_text(r, 356, 27, "x");
  f.write(33, r);
  recfile::put_text(r, 356, 27, "");
  f.write(34, r);
  modeles = CAIS_INI::charge_zones_enfants(2);
  ASSERT_EQ(modeles.size(), 1u);
  EXPECT_EQ(txt::trim(modeles[0]), "03000:N:G:Taille");
  EXPECT_EQ(g.zones_enfants, modeles);
}

}  // namespace
