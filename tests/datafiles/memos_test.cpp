// The memo files' openers: the headers of the counted files in `texte`, a lost header given back
// with its count rebuilt, the editions padded to 500 records, the customer messages made once.
#include <filesystem>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/stores/reparation.h"
#include "tests/datafiles/fixture.h"

namespace {

// Record length of the memo files: 24 characters, 2000 of text, two 4-byte numbers and 16
// characters.
constexpr long kMemo = 2048;

class MemosTest : public DonneesTest {
 protected:
  std::vector<std::string> reparations;

  void SetUp() override {
    DonneesTest::SetUp();
    // Set after the base SetUp, which installs its own clock. Day 27 cannot be a month, so the
    // order of the date in the header is certain.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 27}, 9, 5, 41}; });
    regle_signale_reparation([this](const std::string& t) { reparations.push_back(t); });
  }
  void TearDown() override {
    // The base TearDown does not close the memo files, so it is done here, before the next test
    // changes folder.
    bbignote::ferme_fichiers();
    // The callback holds `this` and must be removed before the test object is destroyed.
    regle_signale_reparation(nullptr);
    DonneesTest::TearDown();
  }
  // A memo file of `n` records, record k holding "note k" in `texte`.
  void memos(const char* nom, long n) {
    // Writes from record 1, so an existing header is replaced by "note 1". The file is never
    // shortened: records past n keep their content.
    recfile::File f(fichier(nom), kMemo);
    for (long k = 1; k <= n; ++k) {
      enr_memo_long m;
      m.texte = "note " + std::to_string(k);
      ASSERT_TRUE(f.write(k, m.encode()));
    }
  }
  static void entete_attendue(const std::string& r, const std::string& marque, int32_t nombre) {
    ASSERT_EQ(r.size(), static_cast<size_t>(kMemo));
    EXPECT_EQ(r.substr(0, 24), std::string(24, ' '));
    EXPECT_EQ(r.substr(24, 2000), txt::pad_right(marque, 2000));
    EXPECT_EQ(recfile::get_i32(r, 2024), nombre);
    EXPECT_EQ(recfile::get_i32(r, 2028), 0);
    EXPECT_EQ(r.substr(2032), std::string(16, ' '));
  }
};

TEST_F(MemosTest, CompositionsGetTheirHeaderOnceAndALostOneKeepsTheRecordsCounted) {
  ASSERT_TRUE(bbignote::ouvre_compositions());
  EXPECT_EQ(taille(bbignote::nom_compositions), kMemo);
  entete_attendue(record(bbignote::nom_compositions, kMemo, 1), "#INIT#03-27-2024:09:05:41", 0);

  const std::string avant = testsupport::read_all(fichier(bbignote::nom_compositions));
  // With the clock a day later, a header written again would carry another date and the comparison
  // would fail.
  dates::set_clock([] { return dates::DateTime{{2024, 3, 28}, 10, 0, 0}; });
  ASSERT_TRUE(bbignote::ouvre_compositions());
  EXPECT_EQ(testsupport::read_all(fichier(bbignote::nom_compositions)), avant);

  // Three compositions under a header overwritten: record 1 alone is written, counting them; no
  // article file is opened.
  bbignote::ferme_fichiers();
  // Four records are one overwritten header and three compositions, so the rebuilt count must be
  // 3.
  memos(bbignote::nom_compositions, 4);
  ASSERT_TRUE(bbignote::ouvre_compositions());
  entete_attendue(record(bbignote::nom_compositions, kMemo, 1), "#INIT#03-28-2024:10:00:00", 3);
  EXPECT_EQ(txt::trim(enr_memo_long::decode(record(bbignote::nom_compositions, kMemo, 4)).texte), "note 4");
  EXPECT_EQ(taille(bbignote::nom_compositions), 4 * kMemo);
  EXPECT_FALSE(std::filesystem::exists(fichier("w_caiar4.wdo")));
  // Making the new file was not reported; the lost header was, once.
  ASSERT_EQ(reparations.size(), 1u);
}

TEST_F(MemosTest, ANewNotesFileResetsTheArticlesNoteNumbersAndNothingElse) {
  ASSERT_TRUE(gesart::fichier_articles().is_open());
  for (const char* r : {"POMME", "POIRE"}) ASSERT_GT(GES_ART::cree_article(r), 0);
  recfile::File& articles = gesart::fichier_articles();
  // The two articles are in records 2 and 3, and offset 222 holds an article's note number. The 7
  // stands for a link to a note that a new notes file cannot contain.
  for (long r : {2L, 3L}) {
    std::string a = articles.read(r);
    recfile::put_i32(a, 222, 7);
    ASSERT_TRUE(articles.write(r, a));
  }
  const std::string avant = testsupport::read_all(fichier("w_caiar4.wdo"));

  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  entete_attendue(record(bbignote::nom_notes_articles, kMemo, 1), "#INIT#03-27-2024:09:05:41", 0);
  std::string attendu = avant;
  // Article records are 256 bytes, so the numbers are at bytes 478 and 734. Setting just these to
  // 0 in the earlier copy proves that no other byte changed.
  for (long r : {2L, 3L}) recfile::put_i32(attendu, static_cast<int>((r - 1) * 256 + 222), 0);
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), attendu);

  // The header there: no article is written.
  std::string a = articles.read(2);
  // This link must survive both the next opening and the later repair of the header.
  recfile::put_i32(a, 222, 1);
  ASSERT_TRUE(articles.write(2, a));
  const std::string lie = testsupport::read_all(fichier("w_caiar4.wdo"));
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), lie);

  // Notes there under a lost header: they stay counted and linked.
  bbignote::ferme_fichiers();
  memos(bbignote::nom_notes_articles, 3);
  ASSERT_TRUE(bbignote::ouvre_notes_articles());
  // Three records less the header leave two notes.
  EXPECT_EQ(recfile::get_i32(record(bbignote::nom_notes_articles, kMemo, 1), 2024), 2);
  EXPECT_EQ(testsupport::read_all(fichier("w_caiar4.wdo")), lie);
  EXPECT_EQ(reparations.size(), 1u);
}

TEST_F(MemosTest, EditionsArePaddedTo500Records) {
  struct Cas {
    // The cases show where padding stops: 490 records are filled up to 500, while 491 are left
    // alone.
    long avant, apres;
  } cas[] = {{0, 500}, {490, 500}, {491, 491}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    bbignote::ferme_fichiers();
    // The file must go between cases, since memos() would leave the records of the case before and
    // falsify the size.
    std::filesystem::remove(fichier(bbignote::nom_editions));
    memos(bbignote::nom_editions, c.avant);
    ASSERT_TRUE(bbignote::ouvre_editions());
    EXPECT_EQ(taille(bbignote::nom_editions), c.apres * kMemo);
    if (c.avant > 0) {
      EXPECT_EQ(txt::trim(enr_memo_long::decode(record(bbignote::nom_editions, kMemo, c.avant)).texte),
                "note " + std::to_string(c.avant));
    }
    if (c.apres > c.avant) {
      EXPECT_EQ(record(bbignote::nom_editions, kMemo, c.apres), enr_memo_long{}.encode());
    }
  }
}

TEST_F(MemosTest, CustomerMessagesGetOneBlankRecordPerCustomerOnce) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  recfile::File& clients = GES_CLI::fichier_clients();
  std::string tete = clients.read(1);
  // The header is set to 3 customers and the global to 0, so the result shows that the count is
  // taken from the file and not from memory.
  recfile::put_i32(tete, 254, 3);
  ASSERT_TRUE(clients.write(1, tete));
  g.nb_fiches_clients = 0;

  ASSERT_TRUE(bbignote::ouvre_messages_clients());
  // One header and one blank message for each of the three customers.
  EXPECT_EQ(taille(bbignote::nom_messages_clients), 4 * kMemo);
  // This header carries the date without the time, unlike the other memo files.
  entete_attendue(record(bbignote::nom_messages_clients, kMemo, 1), "#INIT#03-27-2024", 0);
  for (long r = 2; r <= 4; ++r) EXPECT_EQ(record(bbignote::nom_messages_clients, kMemo, r), enr_memo_long{}.encode());
  EXPECT_EQ(g.nb_fiches_clients, 3);

  // Holding its messages, it is left as it is.
  bbignote::ferme_fichiers();
  const std::string avant = testsupport::read_all(fichier(bbignote::nom_messages_clients));
  // Three records are written over a file of four, including its header. Here the opener must not
  // put the header back.
  memos(bbignote::nom_messages_clients, 3);
  const std::string trois = testsupport::read_all(fichier(bbignote::nom_messages_clients));
  ASSERT_TRUE(bbignote::ouvre_messages_clients());
  EXPECT_EQ(testsupport::read_all(fichier(bbignote::nom_messages_clients)), trois);
  EXPECT_NE(avant, trois);
}

}  // namespace
