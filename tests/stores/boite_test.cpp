/*
 * Checks the message file W_intlog.wdo both through inter_logg and byte by byte. The file is made
 * of 128-byte records: a header with "#INIT#" and the number of entries at offset 124, then the
 * entries, each with its key in the first 15 bytes and its 40-character text from offset 23. Each
 * test starts in a new folder, so the first call on the box creates the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/base/recfile.h"
#include "common/stores/inter_logg.h"
#include "platform/sys/modes_prives.h"
#include "tests/stores/fixture.h"

using testsupport::read_all;
using testsupport::write_all;

using Boite = Dossiers;

TEST_F(Boite, FirstReadCreatesHeaderAndOneBlankEntry) {
  // The mask of the process limits the rights of a new file, so the one the programs use is set
  // for the creation and the former one put back at once.
  const mode_t avant_masque = ::umask(sys::masque_creation);
  EXPECT_EQ(inter_logg::lit_message("X"), "");
  ::umask(avant_masque);
  std::string f = read_all(programme("W_intlog.wdo"));
  ASSERT_EQ(f.size(), 256u);
  EXPECT_EQ(f.substr(0, 124), "#INIT#" + std::string(118, ' '));
  EXPECT_EQ(recfile::get_i32(f, 124), 0);
  EXPECT_EQ(f.substr(128, 124), std::string(124, ' '));
  struct stat st;
  ASSERT_EQ(::stat(programme("W_intlog.wdo").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u) << "the programs of the post, whichever user of the group runs them";
}

TEST_F(Boite, KeysAreTrimmedUpperCasedAndCutTo15) {
  inter_logg::lit_message("X");
  ASSERT_TRUE(inter_logg::ecrit_message("graph:bout", "1012"));
  std::string f = read_all(programme("W_intlog.wdo"));
  ASSERT_EQ(f.size(), 256u);
  EXPECT_EQ(recfile::get_i32(f, 124), 1);
  EXPECT_EQ(f.substr(128, 15), "GRAPH:BOUT     ");
  EXPECT_EQ(f.substr(128 + 23, 40), "1012" + std::string(36, ' '));
  EXPECT_EQ(inter_logg::lit_message("GRAPH:BOUT "), "1012" + std::string(36, ' '));

  ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "0"));
  // Both long keys are cut to "ABCDEFGHIJKLMNO", so the text written under "-1" is read under
  // "-2".
  ASSERT_TRUE(inter_logg::ecrit_message("abcdefghijklmno-1", std::string(45, 'v')));
  EXPECT_EQ(inter_logg::lit_message("ABCDEFGHIJKLMNO-2"), std::string(40, 'v'));
  EXPECT_EQ(inter_logg::lit_message("graph:bout"), "0" + std::string(39, ' '));
  // Three writes but two keys: the second write to GRAPH:BOUT replaced its text.
  EXPECT_EQ(recfile::get_i32(read_all(programme("W_intlog.wdo")), 124), 2);
}

TEST_F(Boite, LostHeaderKeepsTheEntries) {
  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", "AUTO"));
  ASSERT_TRUE(inter_logg::ecrit_message("ATTIN44", "AUTO"));
  std::string f = read_all(programme("W_intlog.wdo"));
  write_all(programme("W_intlog.wdo"), std::string(128, '\0') + f.substr(128));

  EXPECT_EQ(inter_logg::lit_message("ATTIN44"), "AUTO" + std::string(36, ' '));
  std::string apres = read_all(programme("W_intlog.wdo"));
  EXPECT_EQ(apres.substr(0, 6), "#INIT#");
  // The count was lost with the header, so 2 can only come from the entries themselves.
  EXPECT_EQ(recfile::get_i32(apres, 124), 2);
  EXPECT_EQ(apres.substr(128), f.substr(128));
  EXPECT_EQ(reparations_.size(), 1u);

  ASSERT_TRUE(inter_logg::ecrit_message("SAVAUT55", " "));
  EXPECT_EQ(inter_logg::lit_message("SAVAUT55"), std::string(40, ' '));
  EXPECT_EQ(read_all(programme("W_intlog.wdo")).size(), apres.size());
}
