// The settings request and its one-time token: served only to the program started with the
// token that stands beside it, once; "0" is written back whoever reads.
#include <gtest/gtest.h>

#include <set>

#include "common/base/text.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/inter_logg.h"
#include "tests/stores/fixture.h"

using DemandeParametrage = Dossiers;

TEST_F(DemandeParametrage, OnlyTheMatchingTokenIsServedAndOnlyOnce) {
  struct Cas {
    const char* nom;
    bool jeton_juste;  // the argument is the token written
    const char* argument;
    bool servie;
  };
  const Cas cas[] = {
      {"jeton juste", true, "", true},
      {"sans argument", false, "", false},
      {"autre jeton", false, "0123456789abcdef0123456789abcdef", false},
  };
  for (const Cas& c : cas) {
    const std::string jeton = demande_parametrage::ecrit("2266|CLIS2000=5");
    ASSERT_EQ(jeton.size(), 32u) << c.nom;
    const auto lue = demande_parametrage::lit(c.jeton_juste ? jeton : std::string(c.argument));
    EXPECT_EQ(lue.has_value(), c.servie) << c.nom;
    if (lue) {
      EXPECT_EQ(txt::trim(*lue), "2266|CLIS2000=5") << c.nom;
    }
    // Read once: "0" at once, the token gone, whatever the argument was.
    EXPECT_EQ(txt::trim(inter_logg::lit_message(demande_parametrage::cle_demande)), "0") << c.nom;
    EXPECT_EQ(txt::trim(inter_logg::lit_message(demande_parametrage::cle_jeton)), "") << c.nom;
    EXPECT_FALSE(demande_parametrage::lit(jeton)) << c.nom;
  }
}

// A request written by hand (the older writers) has no token: it is never served.
TEST_F(DemandeParametrage, ARequestWithoutItsTokenIsNotServed) {
  ASSERT_TRUE(inter_logg::ecrit_message("GRAPH:BOUT", "1012"));
  EXPECT_FALSE(demande_parametrage::lit(""));
  EXPECT_EQ(txt::trim(inter_logg::lit_message("GRAPH:BOUT")), "0");
}

TEST_F(DemandeParametrage, EachRequestHasANewToken) {
  std::set<std::string> jetons;
  for (int i = 0; i < 20; ++i) jetons.insert(demande_parametrage::ecrit("0"));
  EXPECT_EQ(jetons.size(), 20u);
}
