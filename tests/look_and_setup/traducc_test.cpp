// The language tables of traducc: French untouched under language 0, a table that fills itself
// with the French texts under another language, its blanking at opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/setup/traducc.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

class Traduction : public ::testing::Test {
 protected:
  testsupport::TempDir prog;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    traducc::ferme_table_langue();
  }
  void TearDown() override {
    traducc::ferme_table_langue();
    g.numero_langue = 0;
  }
  std::string table() const { return prog.file("w_llg01T.wdo"); }
  std::string octets() const {
    std::ifstream f(table(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(Traduction, FrenchReturnsTheTextGivenAndTouchesNoFile) {
  ASSERT_TRUE(traducc::ouvre_table_langue(0));
  for (const char* texte : {"  Fiche Client ", "", "Dépôt M", "NON"}) EXPECT_EQ(traducc::traduit(2001, texte), texte);
  traducc::charge_mots_usuels();
  EXPECT_EQ(traducc::mot_oui(), "OUI");
  EXPECT_EQ(traducc::mot_usuel(2009), "Dépôt M");
  EXPECT_TRUE(fs::is_empty(prog.path()));
}

TEST_F(Traduction, ANewTableFillsItselfWithTheFrenchTexts) {
  g.numero_langue = 1;
  ASSERT_TRUE(traducc::ouvre_table_langue(1));
  EXPECT_EQ(fs::file_size(table()), 1920384u);
  EXPECT_EQ(octets().substr(0, 384), std::string(384, '\0'));

  EXPECT_EQ(traducc::traduit(2001, "NON"), "NON");
  const std::string r = octets().substr(768000, 384);
  std::string texte = std::string(332, ' ');
  texte.replace(0, 3, "NON");
  texte.replace(150, 3, "NON");
  EXPECT_EQ(r.substr(0, 332), texte);
  EXPECT_EQ(recfile::get_i32(r, 332), 1);
  EXPECT_EQ(r.substr(332, 4), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(r.substr(336, 20), std::string(20, '\0'));
  EXPECT_EQ(r.substr(356, 28), std::string(28, ' '));

  // Once translated, the translation comes back whatever French text is given.
  std::string traduit = enr_langue::decode(r).texte;
  traduit = txt::left(traduit, 150) + txt::pad_right("NO", 182);
  enr_langue e = enr_langue::decode(r);
  e.texte = traduit;
  {
    recfile::File f(table(), 384);
    ASSERT_TRUE(e.write(f, 2001));
  }
  EXPECT_EQ(traducc::traduit(2001, "NON"), "NO");
  EXPECT_EQ(traducc::traduit(2001, "Autre chose"), "NO");

  // The common words go through the table too; accents stay one byte a character on disk.
  traducc::charge_mots_usuels();
  EXPECT_EQ(traducc::mot_non(), "NO");
  EXPECT_EQ(traducc::mot_usuel(2004), "Mètre");
  EXPECT_EQ(octets().substr(2004 * 384 - 384, 5), "M\xE8tre");

  // A French text of 200 characters comes back cut to its first 182.
  std::string long_texte;
  for (int i = 0; i < 200; ++i) long_texte += static_cast<char>('a' + i % 26);
  EXPECT_EQ(traducc::traduit(40, long_texte), long_texte.substr(0, 182));
  EXPECT_EQ(octets().substr(39 * 384, 150), long_texte.substr(0, 150));
}

TEST_F(Traduction, ShortTablesAreBlankedAgainLongerOnesKept) {
  g.numero_langue = 1;
  struct Cas {
    size_t taille;
    bool blanchie;
  };
  for (const Cas c : {Cas{0, true}, Cas{1000, true}, Cas{1001, false}}) {
    SCOPED_TRACE(c.taille);
    {
      std::ofstream f(table(), std::ios::binary | std::ios::trunc);
      f << std::string(c.taille, 'x');
    }
    ASSERT_TRUE(traducc::ouvre_table_langue(1));
    traducc::ferme_table_langue();
    EXPECT_EQ(fs::file_size(table()), c.blanchie ? 1920384u : c.taille);
    if (c.blanchie) EXPECT_EQ(octets().substr(384, 332), std::string(332, ' '));
    else EXPECT_EQ(octets(), std::string(c.taille, 'x'));
  }
}

TEST_F(Traduction, ATableThatCannotBeOpenedLeavesTheFrenchText) {
  g.numero_langue = 1;
  fs::create_directory(table());  // a folder in the table's place
  EXPECT_FALSE(traducc::ouvre_table_langue(1));
  EXPECT_EQ(traducc::traduit(2001, "NON"), "NON");
  EXPECT_EQ(traducc::traduit(0, "Rien"), "Rien");
}

}  // namespace
