/*
 * Checks the keyed settings that Module1 keeps in files of 144-byte records. The first record is a
 * header with the entry count at offset 110, and each later one holds a value from offset 0 and
 * its key at offset 118. The tests write through Module1, then read back both through it and from
 * the raw bytes. Others damage the header, cut the file or write from two processes, and one last
 * table covers name cleaning.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "common/base/recfile.h"
#include "common/stores/Module1.h"
#include "tests/stores/fixture.h"

using testsupport::read_all;

using Reglages = Dossiers;

TEST_F(Reglages, FirstSetWritesHeaderAndEntry) {
  EXPECT_EQ(Module1::lit_reglage("CREDLIB"), "");
  ASSERT_TRUE(Module1::ecrit_reglage("CREDLIB", "  Crédit client  "));
  std::string f = read_all(donnees("WFICH_IA.WDO"));
  ASSERT_EQ(f.size(), 2u * 144);
  EXPECT_EQ(recfile::get_i32(f, 110), 1);
  EXPECT_EQ(f.substr(118, 25), std::string(25, ' '));
  std::string e = f.substr(144);
  // The accented letter is one byte on disk. The literal is split because the d after \xE9 would
  // otherwise be read as another hex digit.
  EXPECT_EQ(e.substr(0, 17), "  Cr\xE9" "dit client  ");
  EXPECT_EQ(e.substr(118, 25), "CREDLIB" + std::string(18, ' '));
  EXPECT_EQ(recfile::get_i32(e, 106) | recfile::get_i32(e, 110) | recfile::get_i32(e, 114), 0);
  // The blanks around the value are stored, then trimmed when it is read.
  EXPECT_EQ(Module1::lit_reglage("CREDLIB"), "Crédit client");
  EXPECT_EQ(Module1::lit_reglage("CREDLIB "), "Crédit client");
}

TEST_F(Reglages, KeysAreExactOn25CharactersAndValuesCutTo106) {
  ASSERT_TRUE(Module1::ecrit_reglage("abc", "minuscules"));
  ASSERT_TRUE(Module1::ecrit_reglage("ABC", "majuscules"));
  ASSERT_TRUE(Module1::ecrit_reglage("abc", "deuxième"));
  std::string longue(25, 'K');
  // The key has 30 characters and only its first 25 count, so the read ending in BBBBB below finds
  // this entry.
  ASSERT_TRUE(Module1::ecrit_reglage(longue + "AAAAA", std::string(120, 'v')));
  EXPECT_EQ(Module1::lit_reglage("abc"), "deuxième");
  EXPECT_EQ(Module1::lit_reglage("ABC"), "majuscules");
  EXPECT_EQ(Module1::lit_reglage(longue + "BBBBB"), std::string(106, 'v'));
  std::string f = read_all(donnees("WFICH_IA.WDO"));
  // The header and three entries: the second write to "abc" replaced its value instead of adding a
  // record.
  EXPECT_EQ(f.size(), 4u * 144);
  EXPECT_EQ(recfile::get_i32(f, 110), 3);
}

TEST_F(Reglages, PerPostStoreIsInTheProgramFolder) {
  ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "03 : Caisse 3"));
  EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "03 : Caisse 3");
  EXPECT_EQ(Module1::lit_reglage("NUM_POSTE"), "");
  EXPECT_EQ(read_all(programme("WFICP_IA.WDO")).size(), 2u * 144);
}

// A per-post store whose count was damaged or that was cut is copied beside and told once; its
// entries stay readable and a write keeps them.
TEST_F(Reglages, ADamagedStoreIsCopiedToldAndItsEntriesKept) {
  const auto compte = [](long n) {
    return [n](std::string f) {
      recfile::put_i32(f, 110, static_cast<int32_t>(n));
      return f;
    };
  };
  // Each case damages a fresh copy of the same sound file, so nothing carries over from the case
  // before. The cut takes 20 bytes from the last of four 144-byte records, leaving 556 bytes.
  const struct {
    const char* quoi;
    std::function<std::string(std::string)> abime;
  } cas[] = {
      {"compte nul", compte(0)},
      {"compte négatif", compte(-7)},
      {"compte au-delà", compte(1000)},
      {"coupé", [](const std::string& f) { return f.substr(0, f.size() - 20); }},
  };
  ASSERT_TRUE(Module1::ecrit_reglage_local("NUM_POSTE", "03 : Caisse 3"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("IMPRIMANTE", "PDF"));
  ASSERT_TRUE(Module1::ecrit_reglage_local("TIROIR", "1"));
  const std::string sain = read_all(programme("WFICP_IA.WDO"));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::string abime = c.abime(sain);
    testsupport::write_all(programme("WFICP_IA.WDO"), abime);
    reparations_.clear();
    EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "03 : Caisse 3");
    EXPECT_EQ(Module1::lit_reglage_local("IMPRIMANTE"), "PDF");
    ASSERT_EQ(reparations_.size(), 1u);
    EXPECT_NE(reparations_[0].find("WFICP_IA.WDO est endommagé"), std::string::npos) << reparations_[0];
    const std::vector<std::string> copies = copies_beside("WFICP_IA.WDO");
    // Copies from earlier cases are still in the folder, so this one is searched for among them.
    EXPECT_NE(std::find(copies.begin(), copies.end(), abime), copies.end());
    ASSERT_TRUE(Module1::ecrit_reglage_local("ECRAN", "2"));
    EXPECT_EQ(Module1::lit_reglage_local("NUM_POSTE"), "03 : Caisse 3");
    EXPECT_EQ(Module1::lit_reglage_local("ECRAN"), "2");
    EXPECT_EQ(reparations_.size(), 1u) << "told once";
  }
}

TEST_F(Reglages, CountBeyondTheFileIsNotFollowed) {
  ASSERT_TRUE(Module1::ecrit_reglage("A", "1"));
  // Records are numbered from 1 here, so record 1 is the header.
  recfile::File f(donnees("WFICH_IA.WDO"), 144);
  std::string h = f.read(1);
  recfile::put_i32(h, 110, 1000);
  f.write(1, h);
  EXPECT_EQ(Module1::lit_reglage("B"), "");
  ASSERT_TRUE(Module1::ecrit_reglage("B", "2"));
  EXPECT_EQ(Module1::lit_reglage("B"), "2");
  // Header, A and B: the new entry follows the real end of the file, not the 1000 entries the
  // header claims.
  EXPECT_EQ(f.count(), 3);
}

TEST_F(Reglages, TwoPostsAddingTheSameNewKeysAddEachOnce) {
  constexpr int cles = 200;
  int depart[2];
  ASSERT_EQ(pipe(depart), 0);
  pid_t enfants[2];
  for (int k = 0; k < 2; ++k) {
    pid_t& p = enfants[k];
    p = fork();
    if (p == 0) {
      // A child keeping its own write end open would never see the pipe close, and its read would
      // block forever.
      close(depart[1]);
      char c;
      (void)!read(depart[0], &c, 1);  // both start together when the pipe closes
      bool ok = true;
      // Opposite orders: each key is new to both at some point, and both append at once.
      for (int i = 0; i < cles; ++i) {
        int n = k == 0 ? i : cles - 1 - i;
        // The write stands before the && so that a failed one does not skip those after it.
        ok = Module1::ecrit_reglage("CLE" + std::to_string(n), "v" + std::to_string(n)) && ok;
      }
      // Leaves without running the test program's own exit work in the child; the status carries
      // the result to the parent.
      _exit(ok ? 0 : 1);
    }
  }
  close(depart[0]);
  close(depart[1]);
  for (pid_t p : enfants) {
    int status = 0;
    waitpid(p, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string f = read_all(donnees("WFICH_IA.WDO"));
  EXPECT_EQ(recfile::get_i32(f, 110), cles);
  // 201 records, header included; a key added by both children would make the file longer.
  EXPECT_EQ(f.size(), (cles + 1u) * 144);
  for (int n = 0; n < cles; ++n)
    EXPECT_EQ(Module1::lit_reglage("CLE" + std::to_string(n)), "v" + std::to_string(n));
}

// Runs of replaced characters give one underscore, outer blanks go, the first letter is
// capitalised and the name stops at 25 characters, so the 30-character case ends at y.
TEST(NormaliseNom, SafeFileNames) {
  struct Cas { const char* nom; const char* attendu; };
  for (const Cas& c : {Cas{" Étiquette 50 x 30 ", "_tiquette_50_x_30"}, Cas{"Mon  Format", "Mon_format"},
                       Cas{"a/b\\..c", "A_b_c"}, Cas{"x___y", "X_y"}, Cas{"", ""},
                       Cas{"abcdefghijklmnopqrstuvwxyz0123", "Abcdefghijklmnopqrstuvwxy"}})
    EXPECT_EQ(Module1::normalise_nom(c.nom), c.attendu) << c.nom;
}
