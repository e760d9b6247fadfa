// The address zones' two files as the openers make and repair them, and the zones text codec.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "tests/support/tempdir.h"

namespace {

// Runs the openers of the zones file and of the customers' address records on files in a temporary
// directory, then checks the bytes or the records they leave. Module6 holds both files behind
// plain functions, so they are shared state: the fixture closes them before and after each test,
// resets the globals, points them at its own directory and fixes the clock that dates a new
// header. The last test works on strings alone and does without the fixture.
class ZonesAdresse : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 9, 7, 2}; });
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
  }
  void TearDown() override {
    Module6::ferme_zones_adresse();
    Module6::ferme_fiches_adresse();
    dates::set_clock(nullptr);
  }
  // Binary mode keeps sizes and offsets exact; a file that cannot be opened reads as an empty
  // string.
  std::string octets(const char* nom) {
    std::ifstream in(donnees.file(nom), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  testsupport::TempDir donnees;
};

TEST_F(ZonesAdresse, NewFilesHoldTheirHeadersAndStayAsTheyAre) {
  ASSERT_TRUE(Module6::ouvre_zones_adresse());
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  Module6::ferme_zones_adresse();
  Module6::ferme_fiches_adresse();
  const std::string zones = octets(Module6::nom_zones_adresse);
  // Two records of 128 bytes: the header, with its count of 1 at offset 72, and one default zone.
  ASSERT_EQ(zones.size(), 256u);
  EXPECT_EQ(zones.substr(0, 25), "#INIT#03-05-2024:09:07:02");
  EXPECT_EQ(recfile::get_i32(zones, 72), 1);
  EXPECT_EQ(zones.substr(128, 71), txt::pad_right("  0022403384T044010" + std::string(22, ' ') + "E-Mail", 71));
  EXPECT_EQ(recfile::get_i32(zones, 128 + 72), 0);
  EXPECT_EQ(recfile::get_i32(zones, 128 + 76), 0);
  const std::string fiches = octets(Module6::nom_fiches_adresse);
  ASSERT_EQ(fiches.size(), 2048u);
  EXPECT_EQ(fiches.substr(0, 2000), std::string(2000, ' '));
  EXPECT_EQ(recfile::get_i32(fiches, 2000), 0);
  EXPECT_EQ(fiches.substr(2012, 6), "#INIT#");

  // With another date on the clock, a header written again would carry a new stamp, so equal bytes
  // show that reopening writes nothing.
  dates::set_clock([] { return dates::DateTime{dates::Date{2025, 1, 1}, 0, 0, 0}; });
  ASSERT_TRUE(Module6::ouvre_zones_adresse());
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  Module6::ferme_zones_adresse();
  Module6::ferme_fiches_adresse();
  EXPECT_EQ(octets(Module6::nom_zones_adresse), zones);
  EXPECT_EQ(octets(Module6::nom_fiches_adresse), fiches);
}

// A header that lost its tag: the zones and customers' records stay, the counts cover them, so
// the next zone and the next record are new ones.
TEST_F(ZonesAdresse, ADamagedHeaderKeepsTheRecordsAndCountsThem) {
  {
    // Record 1 is the header, so zone k sits in record k + 1. The inner block closes both files
    // before Module6 opens them.
    recfile::File z(donnees.file(Module6::nom_zones_adresse), 128);
    enr_liste_parametres tete;
    tete.texte = "abimé";
    tete.numero_liste = 1;  // stale: three zones follow
    ASSERT_TRUE(z.write(1, tete.encode()));
    for (int k = 1; k <= 3; ++k) {
      enr_liste_parametres e;
      e.texte = "zone " + std::to_string(k);
      ASSERT_TRUE(z.write(k + 1, e.encode()));
    }
    recfile::File f(donnees.file(Module6::nom_fiches_adresse), 2048);
    ASSERT_TRUE(f.write(1, enr_adresse{}.encode()));
    for (int p = 1; p <= 2; ++p) {
      enr_adresse e;
      e.texte = "{01}client " + std::to_string(p) + "{{";
      e.nombre_1 = p * 10;
      ASSERT_TRUE(f.write(p + 1, e.encode()));
    }
  }
  ASSERT_TRUE(Module6::ouvre_zones_adresse());
  ASSERT_TRUE(Module6::ouvre_fiches_adresse());
  EXPECT_TRUE(txt::starts_with(Module6::lit_zone(1).texte, "#INIT#"));
  // Four records less the header make 3, which replaces the stale 1. lit_zone takes a record
  // number, hence "zone 2" in record 3.
  EXPECT_EQ(Module6::lit_zone(1).numero_liste, 3);
  EXPECT_EQ(txt::rtrim(Module6::lit_zone(3).texte), "zone 2");
  EXPECT_EQ(Module6::lit_fiche_adresse(1).nombre_1, 2);
  EXPECT_EQ(Module6::lit_fiche_adresse(3).texte, txt::pad_right("{01}client 2{{", 2000));

  // The result is the zone's number, not its record: 3 + 1 = 4, written to record 5. From the
  // stale count it would have been 2, over an existing zone.
  EXPECT_EQ(Module6::ajoute_zone([](long n) { return "nouvelle " + std::to_string(n); }, 99), 4);
  EXPECT_EQ(txt::rtrim(Module6::lit_zone(4).texte), "zone 3");
  EXPECT_EQ(Module6::ajoute_fiche_adresse(30), 3);
  EXPECT_EQ(Module6::ajoute_fiche_adresse(31), 4);
  // nombre_1 holds the customer's number in a record but the count in the header, so record 5
  // shows 31 and record 1 shows 4.
  EXPECT_EQ(Module6::lit_fiche_adresse(5).nombre_1, 31);
  EXPECT_EQ(Module6::lit_fiche_adresse(1).nombre_1, 4);
}

TEST(TexteZones, ReadAndWritten) {
  struct Cas {
    std::string texte;
    std::map<int, std::string> zones;
  } lus[] = {{"{01}ABC{03}12{{", {{1, "ABC"}, {3, "12"}}},
             {"{02}x{{", {{2, "x"}}},
             {"{{", {}},
             {std::string(2000, ' '), {}},
             {"", {}}};
  for (const Cas& c : lus) EXPECT_EQ(Module6::lit_valeurs(c.texte), c.zones) << c.texte;
  // A "{" typed in a value would end it and shift the zones after it.
  const std::string t = Module6::texte_valeurs({{1, "a{b"}, {2, "c"}});
  // "(" replaces "{" one for one, so the value comes back as "a(b" and not as it was typed.
  EXPECT_EQ(t, "{01}a(b{02}c{{");
  EXPECT_EQ(Module6::lit_valeurs(t), (std::map<int, std::string>{{1, "a(b"}, {2, "c"}}));
}

}  // namespace
