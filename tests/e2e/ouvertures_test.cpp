// Run by CTest alone (test_e2e_ouvertures), once the entries that note what they open have run:
// every record file they opened in the shop's folders is in the shop's table, every whole-program
// entry that ran noted its openings, and the whole days of a sound shop raised no alarm. Without
// their feed (no folder, no journal, a whole-program entry that noted nothing) these checks fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "tests/e2e/ouvertures.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;

// The journals' folder that CTest names, or nothing (the test then fails).
const char* dossier_journaux() {
  const char* d = std::getenv("CAISSE_OUVERTURES_DOSSIER");
  return d && *d && fs::is_directory(d) ? d : nullptr;
}

// Every record file the tests' programs and fixtures opened in the shop's folders, the unit tests'
// as the whole programs' (a journal of the openers for each CTest entry, in
// CAISSE_OUVERTURES_DOSSIER, made as the entry starts), is in the shop's table or its patterns;
// each whole-program entry that ran (CAISSE_OUVERTURES_PROGRAMMES, its journal made) noted some.
TEST(OuverturesDesProgrammes, EveryRecordFileTheWholeProgramTestsOpenedIsInTheTable) {
  const char* dossier = dossier_journaux();
  ASSERT_NE(dossier, nullptr) << "CAISSE_OUVERTURES_DOSSIER names no folder: this check is run by CTest after the "
                                 "tests that note their openings (test_e2e_ouvertures)";
  // The names that a unit test's own fixture makes, no program: each with the entry it comes from.
  const std::set<std::string> noms_d_essai = {
      // An archive of the journal that the test opens itself and hands to the check, as a caller would.
      "test_contoool : DP purge.wdo (192)",
  };
  std::vector<std::string> hors_table;
  size_t journaux = 0;
  for (const auto& e : fs::directory_iterator(dossier)) {
    if (!e.is_regular_file()) continue;
    ++journaux;
    for (const std::string& l : e2e::hors_de_la_table(read_all(e.path().string()))) {
      const std::string vu = e.path().stem().string() + " : " + l;
      if (!noms_d_essai.count(vu)) hors_table.push_back(vu);
    }
  }
  ASSERT_GT(journaux, 0u) << "no entry's journal in " << dossier << ": nothing was checked";
  std::vector<std::string> muets;
  const char* programmes = std::getenv("CAISSE_OUVERTURES_PROGRAMMES");
  ASSERT_TRUE(programmes && *programmes) << "CAISSE_OUVERTURES_PROGRAMMES names the whole-program entries";
  size_t entrees = 0;
  for (const std::string& t : txt::split(programmes, ":")) {
    if (t.empty()) continue;
    ++entrees;
    const fs::path j = fs::path(dossier) / (t + ".txt");
    if (fs::exists(j) && fs::file_size(j) == 0) muets.push_back(t);
  }
  EXPECT_GT(entrees, 0u);
  EXPECT_EQ(muets, std::vector<std::string>{}) << "whole-program entries that ran and noted no opening";
  std::string liste;
  for (const std::string& l : hors_table) liste += "\n  " + l;
  EXPECT_TRUE(hors_table.empty()) << hors_table.size() << " file(s) outside the table, in " << journaux
                                  << " journal(s):" << liste;
}

// The whole days of a sound shop (the grocery's, the restaurant's, two posts') raised no damage
// report and wrote no event of the two highest levels: each entry's alarms, noted beside the
// openings' journals (CAISSE_JOURNAL_ALARMES), are none.
TEST(OuverturesDesProgrammes, TheWholeDaysOfASoundShopRaiseNoDamageMessageNorCriticalEvent) {
  const char* dossier = dossier_journaux();
  ASSERT_NE(dossier, nullptr) << "run by CTest after those days (test_e2e_ouvertures)";
  ASSERT_TRUE(fs::is_directory(fs::path(dossier) / "alarmes"));
  std::vector<std::string> alarmes;
  for (const auto& e : fs::directory_iterator(fs::path(dossier) / "alarmes"))
    for (const std::string& l : txt::split(read_all(e.path().string()), "\n"))
      if (!l.empty()) alarmes.push_back(e.path().stem().string() + " : " + l);
  EXPECT_EQ(alarmes, std::vector<std::string>{});
}

}  // namespace
