/*
 * Checks the files each post keeps in the program folder: its parameters, its events memory and
 * the workstation slots. The first two hold 20-byte records numbered from 1, the first being a
 * header of "#INIT#" and the date of the fixture's clock. Tests go through the CAISSE and spec_ind
 * calls, then compare the bytes on disk. Before a test replaces a file already opened, it closes
 * it, so that the next opening examines the new contents.
 */
#include <gtest/gtest.h>

#include "common/stores/CAISSE.h"
#include "common/stores/spec_ind.h"
#include "tests/stores/fixture.h"

using testsupport::read_all;
using testsupport::write_all;

using FichiersPoste = Dossiers;

namespace {
// Records count from 1: record 9 starts at byte 160.
std::string fiche(const std::string& f, int n) { return f.substr((n - 1) * 20, 20); }
const std::string blanc(20, ' ');
}  // namespace

TEST_F(FichiersPoste, PerPostParameterFileIsCreatedWith201Records) {
  ASSERT_TRUE(CAISSE::ouvre_fichier_local());
  std::string f = read_all(programme("WFICH142.WDO"));
  ASSERT_EQ(f.size(), 4020u);
  EXPECT_EQ(fiche(f, 1), "#INIT#03-07-2024    ");
  EXPECT_EQ(f.substr(20), std::string(4000, ' '));

  ASSERT_TRUE(CAISSE::ecrit_parametre_local(9, "03"));
  EXPECT_EQ(fiche(read_all(programme("WFICH142.WDO")), 9), "03" + std::string(18, ' '));
  ASSERT_TRUE(CAISSE::ouvre_fichier_local(501));  // an initialised file is not touched again
  EXPECT_EQ(CAISSE::lit_parametre_local(9), "03" + std::string(18, ' '));
  EXPECT_EQ(read_all(programme("WFICH142.WDO")).size(), 4020u);
}

// The number of records asked for matters at creation: here 501 records of 20 bytes, 10020 in all.
TEST_F(FichiersPoste, SettingsProgramCreates501Records) {
  ASSERT_TRUE(CAISSE::ouvre_fichier_local(501));
  EXPECT_EQ(read_all(programme("WFICH142.WDO")).size(), 501u * 20);
}

TEST_F(FichiersPoste, LostHeaderKeepsThePostSettings) {
  std::string f = blanc + std::string(4000, ' ');
  f.replace(8 * 20, 2, "05");  // record 9
  // Only 50 of the 201 records are left, so this file has lost its header and its end as well.
  f.resize(50 * 20);
  // Written in lower case on purpose: the file must be found and repaired under the spelling it
  // has on disk.
  write_all(programme("wfich142.wdo"), f);
  ASSERT_TRUE(CAISSE::ouvre_fichier_local());
  std::string apres = read_all(programme("wfich142.wdo"));
  ASSERT_EQ(apres.size(), 4020u);
  EXPECT_EQ(fiche(apres, 1), "#INIT#03-07-2024    ");
  EXPECT_EQ(fiche(apres, 9), "05" + std::string(18, ' '));
  // Records 51 to 201 are added as blanks, 151 of them.
  EXPECT_EQ(apres.substr(20 * 50), std::string(20 * 151, ' '));
  EXPECT_EQ(reparations_.size(), 1u);
  // The copy holds the bytes from before the repair, so nothing is lost if the repair keeps too
  // little.
  EXPECT_EQ(copies_beside("wfich142.wdo"), std::vector<std::string>{f});
}

// A file cut after its header is not extended in silence: copied beside and told, its remaining
// settings kept and the rest blanked; opened again, it is whole and nothing more is told.
TEST_F(FichiersPoste, CutFileIsCopiedAndTold) {
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(9, "05"));
  CAISSE::ferme_fichier_local();
  // Ten whole records and 7 bytes of the eleventh, 207 bytes, the size named in the report.
  const std::string coupe = read_all(programme("WFICH142.WDO")).substr(0, 10 * 20 + 7);
  write_all(programme("WFICH142.WDO"), coupe);
  // The first opening repairs; the second must find a whole file, hence a single report and a
  // single copy below.
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_TRUE(CAISSE::ouvre_fichier_local());
    CAISSE::ferme_fichier_local();
  }
  const std::string apres = read_all(programme("WFICH142.WDO"));
  ASSERT_EQ(apres.size(), 4020u);
  EXPECT_EQ(fiche(apres, 9), "05" + std::string(18, ' '));
  EXPECT_EQ(apres.substr(20 * 10), std::string(20 * 191, ' '));
  ASSERT_EQ(reparations_.size(), 1u);
  EXPECT_NE(reparations_[0].find("Le fichier WFICH142.WDO est endommagé : il est coupé (207 octets)"), std::string::npos)
      << reparations_[0];
  EXPECT_EQ(copies_beside("WFICH142.WDO"), std::vector<std::string>{coupe});
}

// Length decides here, not the header: 220 bytes without "#INIT#" are left as they are, while 200
// bytes are replaced by a new file of 2001 records, the old contents dropped.
TEST_F(FichiersPoste, EventsMemoryIsRecreatedOnlyWhenShort) {
  write_all(programme("WFICT331.WDO"), std::string(220, 'k'));
  ASSERT_TRUE(CAISSE::ouvre_fichier_evenements());
  EXPECT_EQ(read_all(programme("WFICT331.WDO")), std::string(220, 'k'));
  CAISSE::ferme_fichier_evenements();

  write_all(programme("WFICT331.WDO"), std::string(200, 'k'));
  ASSERT_TRUE(CAISSE::ouvre_fichier_evenements());
  std::string f = read_all(programme("WFICT331.WDO"));
  ASSERT_EQ(f.size(), 2001u * 20);
  EXPECT_EQ(fiche(f, 1), "#INIT#03-07-2024    ");
  EXPECT_EQ(fiche(f, 2), blanc);
  ASSERT_TRUE(CAISSE::ecrit_fichier_evenements(2, "mariage.wdo"));
  EXPECT_EQ(CAISSE::lit_fichier_evenements(2), "mariage.wdo" + std::string(9, ' '));
}

TEST_F(FichiersPoste, WorkstationSlotsHold20Characters) {
  // The first read creates the whole file, filled with blanks.
  EXPECT_EQ(spec_ind::lit_reglage_poste("1"), blanc);
  std::string f = read_all(programme("per151dpo.wdo"));
  EXPECT_EQ(f, std::string(128000, ' '));
  // "0001" and "1" name the same slot, the first of the file.
  ASSERT_TRUE(spec_ind::ecrit_reglage_poste("0001", "#R#01280:01024"));
  EXPECT_EQ(spec_ind::lit_reglage_poste("1"), "#R#01280:01024      ");
  EXPECT_EQ(read_all(programme("per151dpo.wdo")).substr(0, 128), "#R#01280:01024" + std::string(114, ' '));
  // Slots count from 1, so "0" is refused and the file keeps its size.
  EXPECT_FALSE(spec_ind::ecrit_reglage_poste("0", "x"));
  EXPECT_EQ(read_all(programme("per151dpo.wdo")).size(), 128000u);
}
