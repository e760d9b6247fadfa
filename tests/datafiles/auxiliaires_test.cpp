// The auxiliary files opened by the parameter unit.
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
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

// A header that lost its tag is written again over records that stay; where the header counts
// what the file gives out, the count is rebuilt from those records, so that the next one given
// never overwrites a kept one.
TEST_F(AuxiliairesTest, EveryOpenerThatRepairsAHeaderKeepsItsRecordsAndRebuildsItsCount) {
  struct Cas {
    const char* nom;
    int longueur;
    bool (*ouvre)();
    int offset_marque;  // the header's "#INIT#" field
    long record_garde;  // a record written before the header is lost
    int offset_compte;  // -1: the header counts nothing
    int32_t compte;
  };
  const Cas cas[] = {
      {"w_cano68.wdo", 256, CAIS_INI::ouvre_touches_rapides, 0, 10, -1, 0},
      {"w_mulc93.wdo", 256, CAIS_INI::ouvre_touches_multiples, 0, 4, 233, 3},  // sub-category 3
      {"wenfo77d.wdo", 384, CAIS_INI::ouvre_zones_enfants, 356, 105, 352, 5},  // list line 5
      {"m_MENU1.wmo", 256, GES_ART::ouvre_menu, 0, 7, -1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.fiche_article.reference = "MENU1";  // the set menu's article
    ASSERT_TRUE(c.ouvre());
    {
      recfile::File f(fichier(c.nom), c.longueur);
      std::string garde(static_cast<size_t>(c.longueur), ' ');
      recfile::put_text(garde, 0, 10, "03-01-2024");
      ASSERT_TRUE(f.write(c.record_garde, garde));
      std::string entete = f.read(1);
      recfile::put_text(entete, c.offset_marque, 6, "");
      ASSERT_TRUE(f.write(1, entete));
    }
    g.fiche_article.reference = "MENU1";
    ASSERT_TRUE(c.ouvre());
    EXPECT_EQ(record(c.nom, c.longueur, 1).substr(static_cast<size_t>(c.offset_marque), 6), "#INIT#");
    EXPECT_EQ(record(c.nom, c.longueur, c.record_garde).substr(0, 10), "03-01-2024");
    if (c.offset_compte >= 0) {
      EXPECT_EQ(recfile::get_i32(record(c.nom, c.longueur, 1), c.offset_compte), c.compte);
    }
  }
  EXPECT_EQ(g.nb_touches_multiples, 3);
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
