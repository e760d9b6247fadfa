// The customers' zone values "W_FADMIN.WDO": the header a new file gets, a reopened file left
// alone, a damaged header that keeps the customers' records, and the reading of one zone.
#include <gtest/gtest.h>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "tests/maintenance/fixture.h"

namespace {

class FichesAdresse : public StyleTest {
 public:
  void TearDown() override {
    Module6::ferme_fiches_adresse();
    StyleTest::TearDown();
  }
  std::string octets() const { return testsupport::read_all(data.file("W_FADMIN.WDO")); }
};

TEST_F(FichesAdresse, NouveauFichierPuisRouvertSansChangement) {
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  const std::string f = octets();
  ASSERT_EQ(f.size(), 2048u);
  EXPECT_EQ(f.substr(0, 2000), std::string(2000, ' '));
  EXPECT_EQ(f.substr(2000, 12), std::string(12, '\0'));
  EXPECT_EQ(f.substr(2012, 36), txt::pad_right("#INIT#03-05-2024:09:08:07", 36));
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  EXPECT_EQ(octets(), f);
}

TEST_F(FichesAdresse, EnTeteEndommageGardeLesFichesDesClients) {
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  enr_adresse client;
  client.texte = "{01}ABC{03}12{{";
  client.nombre_1 = 7;
  ASSERT_TRUE(Module6::ecrit_fiche_adresse(2, client));
  ASSERT_TRUE(Module6::ecrit_fiche_adresse(3, enr_adresse{}));
  Module6::ferme_fiches_adresse();
  {
    recfile::File f(data.file("W_FADMIN.WDO"), 2048);
    f.write(1, std::string(2048, ' '));
  }
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  const enr_adresse entete = Module6::lit_fiche_adresse(1);
  EXPECT_EQ(txt::left(entete.sceau, 6), "#INIT#");
  EXPECT_EQ(entete.nombre_1, 2);  // the next customer gets record 4
  EXPECT_EQ(Module6::zone_client(1, 3), "12");
}

TEST_F(FichesAdresse, ValeurDUneZone) {
  struct Cas {
    std::string texte;
    int zone;
    std::string attendu;
  } cas[] = {
      {"{01}ABC{03}12{{", 1, "ABC"}, {"{01}ABC{03}12{{", 3, "12"}, {"{01}ABC{03}12{{", 2, ""},
      {"{{", 1, ""},                 {std::string(2000, ' '), 1, ""}, {"{02}x{{", 2, "x"},
      {"{05}sans fin   ", 5, "sans fin"},
  };
  for (const auto& c : cas) EXPECT_EQ(Module6::valeur_zone(c.texte, c.zone), c.attendu) << c.texte << " " << c.zone;
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  EXPECT_EQ(Module6::zone_client(0, 1), "");   // no link: no zones, though record 1 exists
  EXPECT_EQ(Module6::zone_client(5, 1), "");   // past the end of the file
}

}  // namespace
