// The quick keys' macro file: created with 250 blank records when empty, kept as it is otherwise.
#include <filesystem>
#include <fstream>

#include "common/setup/qzcoo.h"
#include "tests/graphic_printing/fixture.h"

namespace {

class FichierMacros : public GraphiqueTest {
 protected:
  void TearDown() override {
    qzcoo::ferme_fichier_macros();
    GraphiqueTest::TearDown();
  }
  std::string chemin() const { return data.file(qzcoo::nom_macros); }
};

TEST_F(FichierMacros, AnEmptyFileGetsRecords1To250BlankWithZeroNumbers) {
  std::ofstream(chemin()).close();  // an empty file, as a crashed creation leaves it
  ASSERT_TRUE(qzcoo::ouvre_lignes_graphiques());
  EXPECT_EQ(std::filesystem::file_size(chemin()), 64000u);

  std::ifstream in(chemin(), std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(in)), {});
  for (long r : {0L, 1L, 249L}) {
    SCOPED_TRACE(r);
    const std::string e = octets.substr(r * 256, 256);
    EXPECT_EQ(e.substr(0, 200), std::string(200, ' '));
    EXPECT_EQ(e.substr(200, 28), std::string(28, '\0')) << "six Longs and the Single at zero";
    EXPECT_EQ(e.substr(228, 28), std::string(28, ' '));
  }

  // Macro 250 lies past the created end: it reads empty until it is written there.
  EXPECT_EQ(qzcoo::lit_macro(250), "");
  enr_macro m;
  m.touches = "12[RC]";
  m.nom = "Deux croissants";
  m.delai = 3;
  ASSERT_TRUE(m.write(qzcoo::fichier_macros(), 251));
  EXPECT_EQ(qzcoo::lit_macro(250), "12[RC]");
  const enr_macro relu = enr_macro::read(qzcoo::fichier_macros(), 251);
  EXPECT_EQ(relu.delai, 3);
  EXPECT_EQ(txt::rtrim(relu.nom), "Deux croissants");
}

// A file with anything in it, even shorter than its 251 records, is another post's work.
TEST_F(FichierMacros, AFileWithContentIsLeftAsItIs) {
  for (size_t octets : {size_t{1}, size_t{3} * 256}) {
    SCOPED_TRACE(octets);
    qzcoo::ferme_fichier_macros();
    const std::string contenu(octets, 'x');
    std::ofstream(chemin(), std::ios::binary | std::ios::trunc) << contenu;
    ASSERT_TRUE(qzcoo::ouvre_lignes_graphiques());
    EXPECT_EQ(std::filesystem::file_size(chemin()), octets);
  }
}

}  // namespace
