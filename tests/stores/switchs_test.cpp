#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <thread>
#include <utility>

#include "common/base/dates.h"
#include "common/stores/m_switchi.h"
#include "tests/stores/fixture.h"
#include "tests/support/sous_defauts.h"

using testsupport::read_all;
using testsupport::write_all;

using Switchs = Dossiers;

namespace {
const std::string entete = "#INIT#03-07-202409:05:03";

// Another program that loaded the switches sets each (switch, value) and saves; true when it did.
bool autre_programme_sauve(std::initializer_list<std::pair<int, int>> valeurs) {
  const pid_t autre = fork();
  if (autre == 0) {
    bool ok = m_switchi::charge_switchs();
    for (const auto& [n, v] : valeurs) m_switchi::ecrit_switch(n, v);
    ok = m_switchi::sauve_switchs() && ok;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(autre, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST_F(Switchs, NewStoreHasHeaderAndSwitch44) {
  ASSERT_TRUE(m_switchi::charge_switchs());
  std::string f = read_all(donnees("switch63.wdo"));
  ASSERT_EQ(f.size(), 1024u);
  EXPECT_EQ(f.substr(0, 24), entete);
  std::string attendu(1000, ' ');
  attendu.replace(88, 2, "1 ");
  EXPECT_EQ(f.substr(24), attendu);
  EXPECT_EQ(m_switchi::lit_switch(44), 1);
  EXPECT_EQ(m_switchi::lit_switch(0), 0);
  EXPECT_TRUE(reparations_.empty());
}

TEST_F(Switchs, ValuesKeepTwoCharactersAndSaveKeepsTheHeader) {
  ASSERT_TRUE(m_switchi::charge_switchs());
  struct Cas { int n; double v; const char* stocke; int relu; };
  for (const Cas& c : {Cas{0, 1, "1 ", 1}, Cas{1, 123, "12", 12}, Cas{2, -12, "-1", -1},
                       Cas{3, 0, "0 ", 0}, Cas{4, 2.6, "3 ", 3}, Cas{499, -1, "-1", -1}}) {
    m_switchi::ecrit_switch(c.n, c.v);
    EXPECT_EQ(m_switchi::switchs().substr(2 * c.n, 2), c.stocke) << c.n;
    EXPECT_EQ(m_switchi::lit_switch(c.n), c.relu) << c.n;
  }
  // Not on disk before the save.
  EXPECT_EQ(read_all(donnees("switch63.wdo")).substr(1022, 2), "  ");
  dates::set_clock([] { return dates::DateTime{{2030, 1, 1}, 0, 0, 0}; });
  ASSERT_TRUE(m_switchi::sauve_switchs());
  std::string f = read_all(donnees("switch63.wdo"));
  ASSERT_EQ(f.size(), 1024u);
  EXPECT_EQ(f.substr(0, 24), entete);
  EXPECT_EQ(f.substr(1022, 2), "-1");
  EXPECT_EQ(f.substr(24, 2), "1 ");

  m_switchi::ecrit_switch(1, 5);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(1), 12);
}

// Two programs that loaded the switches, each saving its own change: the settings program's
// cheque option and the till's kitty; many rounds of both at once lose neither.
TEST_F(Switchs, EachProgramSavesOnlyWhatItChangedAndSeesTheOthersSave) {
  ASSERT_TRUE(m_switchi::charge_switchs());
  ASSERT_TRUE(m_switchi::sauve_switchs());
  // The settings program: loaded with the same switches, sets switch 79 and saves.
  ASSERT_TRUE(autre_programme_sauve({{79, 1}}));
  // The till still holds its start-up copy: it changes switch 198 and saves.
  m_switchi::ecrit_switch(198, 1);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  std::string f = read_all(donnees("switch63.wdo"));
  EXPECT_EQ(f.substr(24 + 2 * 79, 2), "1 ") << "the other program's switch was written back from memory";
  EXPECT_EQ(f.substr(24 + 2 * 198, 2), "1 ");
  EXPECT_EQ(m_switchi::lit_switch(79), 1);  // taken in at the save

  // Read at use: a switch saved by the other program is seen here without a reload, unless
  // changed here meanwhile.
  m_switchi::ecrit_switch(12, 3);
  ASSERT_TRUE(autre_programme_sauve({{79, 0}, {12, 5}}));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(m_switchi::lit_switch(79), 0);
  EXPECT_EQ(m_switchi::lit_switch(12), 3);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  EXPECT_EQ(read_all(donnees("switch63.wdo")).substr(24 + 2 * 12, 2), "3 ");

  // Both at once, many times: every change of each survives.
  constexpr int tours = 40;
  pid_t enfants[2];
  for (int k = 0; k < 2; ++k) {
    enfants[k] = fork();
    if (enfants[k] == 0) {
      bool ok = true;
      for (int i = 0; i < tours; ++i) {
        ok = m_switchi::charge_switchs() && ok;
        m_switchi::ecrit_switch(300 + 2 * i + k, 1);
        ok = m_switchi::sauve_switchs() && ok;
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t p : enfants) {
    int status = 0;
    waitpid(p, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ASSERT_TRUE(m_switchi::charge_switchs());
  for (int n = 300; n < 300 + 2 * tours; ++n) EXPECT_EQ(m_switchi::lit_switch(n), 1) << n;
}

// A screen that writes back every switch it shows, through what it read at opening: another
// program's save meanwhile stays unless the screen shows that switch changed.
TEST_F(Switchs, AScreenWritesBackOnlyWhatItShowsChangedFromItsOpening) {
  m_switchi::ecrit_switch(91, 0);
  m_switchi::ecrit_switch(3, 0);
  m_switchi::ecrit_switch(18, 12);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  const m_switchi::Lus lus;  // the screen opens
  ASSERT_TRUE(autre_programme_sauve({{91, 1}}));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(m_switchi::lit_switch(91), 1);  // read at use, as every program does
  // The screen's end: 91 and 18 as it showed them, 3 changed by its user.
  lus.ecrit_switch(91, 0);
  lus.ecrit_switch(18, 12);
  lus.ecrit_switch(3, 1);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  const std::string f = read_all(donnees("switch63.wdo"));
  EXPECT_EQ(f.substr(24 + 2 * 91, 2), "1 ") << "the screen wrote back the switch it showed at opening";
  EXPECT_EQ(f.substr(24 + 2 * 3, 2), "1 ");
  EXPECT_EQ(f.substr(24 + 2 * 18, 2), "12");
}

// What a screen writes is judged by the number it shows: a blank switch shown as 0 and left so
// keeps another program's save. A value decided here (a question answered) is written even when
// this program last read it so, if another program changed it since.
TEST_F(Switchs, AShownBlankStaysAsTheStoreHoldsItAndADecisionIsWrittenOverAnotherSave) {
  m_switchi::ecrit_switch(120, 0);
  m_switchi::ecrit_switch(26, 1);
  ASSERT_TRUE(m_switchi::sauve_switchs());
  std::string f = read_all(donnees("switch63.wdo"));
  f.replace(24 + 2 * 120, 2, "  ");
  write_all(donnees("switch63.wdo"), f);
  ASSERT_TRUE(m_switchi::charge_switchs());
  const m_switchi::Lus lus;  // the screen opens, showing switch 120 as 0
  ASSERT_TRUE(autre_programme_sauve({{120, 1}, {26, 0}}));
  lus.ecrit_switch(120, 0);
  m_switchi::ecrit_switch(26, 1);  // answered "OUI" here, as this program last read it
  ASSERT_TRUE(m_switchi::sauve_switchs());
  f = read_all(donnees("switch63.wdo"));
  EXPECT_EQ(f.substr(24 + 2 * 120, 2), "1 ") << "the screen wrote back the blank it showed as 0";
  EXPECT_EQ(f.substr(24 + 2 * 26, 2), "1 ") << "the answer was lost under the other program's save";
}

TEST_F(Switchs, LostHeaderIsRewrittenAndSwitchesKept) {
  std::string switches(1000, ' ');
  switches.replace(2 * 7, 2, "4 ");
  write_all(donnees("SWITCH63.WDO"), std::string(24, 'x') + switches);
  ASSERT_TRUE(m_switchi::charge_switchs());
  EXPECT_EQ(m_switchi::lit_switch(7), 4);
  EXPECT_EQ(m_switchi::lit_switch(44), 0);
  std::string f = read_all(donnees("SWITCH63.WDO"));
  EXPECT_EQ(f.substr(0, 24), entete);
  EXPECT_EQ(f.substr(24), switches);
  ASSERT_EQ(reparations_.size(), 1u);
  EXPECT_NE(reparations_[0].find("switch63.wdo"), std::string::npos);
  EXPECT_EQ(copies_beside("SWITCH63.WDO"), std::vector<std::string>{std::string(24, 'x') + switches});
}

// A file that holds no readable switches (cut, or random bytes) is copied beside and told before
// it is made anew; meeting it again leaves no second copy.
TEST_F(Switchs, UnreadableFileIsCopiedToldAndCreatedAfresh) {
  std::string bruit(1024, '\0');
  unsigned v = 63;
  for (char& c : bruit) c = static_cast<char>((v = v * 1103515245u + 12345u) >> 16);
  for (const std::string& abime : {std::string("garbage"), bruit}) {
    SCOPED_TRACE(abime.size());
    for (int fois = 0; fois < 2; ++fois) {
      write_all(donnees("switch63.wdo"), abime);
      ASSERT_TRUE(m_switchi::charge_switchs());
      EXPECT_EQ(m_switchi::lit_switch(44), 1);
      EXPECT_EQ(m_switchi::lit_switch(7), 0);
      EXPECT_EQ(read_all(donnees("switch63.wdo")).size(), 1024u);
    }
    ASSERT_EQ(reparations_.size(), 2u);
    EXPECT_NE(reparations_[0].find("Le fichier switch63.wdo est endommagé"), std::string::npos) << reparations_[0];
    EXPECT_NE(reparations_[0].find("recréé"), std::string::npos) << reparations_[0];
    reparations_.clear();
    EXPECT_EQ(copies_beside("switch63.wdo"), std::vector<std::string>{abime});
    for (const auto& e : std::filesystem::directory_iterator(donnees("")))
      if (e.path().filename().string().find(".endommage-") != std::string::npos) std::filesystem::remove(e.path());
  }
}

// An emptied file beside a journal the share will not let be read: nothing tells the folder is
// new, so the settings are not made anew by default.
TEST_F(Switchs, EmptiedFileBesideAnUnreadableJournalIsNotMadeAnew) {
  if (!testsupport::poursuit_aux_lectures_refusees(CAISSE_ECRITURE_ECHOUEE)) return;
  std::string journal(3 * 192, ' ');
  journal[118] = 2;
  journal[119] = journal[120] = journal[121] = 0;
  write_all(donnees("W_CAI028.WDO"), journal);
  write_all(donnees("switch63.wdo"), "");
  ::setenv("CAISSE_ECHEC_FICHIERS", "W_CAI028.WDO", 1);
  EXPECT_FALSE(m_switchi::charge_switchs());
  ::unsetenv("CAISSE_ECHEC_FICHIERS");
  EXPECT_EQ(read_all(donnees("switch63.wdo")), "");
  ASSERT_EQ(reparations_.size(), 1u);
  EXPECT_NE(
      reparations_[0].find("le journal des ventes ne peut pas être lu : rien ne dit que c'est un nouveau dossier"),
      std::string::npos)
      << reparations_[0];
}
