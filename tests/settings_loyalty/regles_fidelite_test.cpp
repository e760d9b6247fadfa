// The loyalty rules as their parameter records hold them.
#include <gtest/gtest.h>

#include <string>

#include "settings/loyalty/regles_fidelite.h"

namespace {

namespace rf = regles_fidelite;

// Checks the conversions between loyalty parameter records, which are fixed-position strings, and
// the values they stand for. The repair functions replace a blank record with a default, the
// readers fall back to a valid value when a field is out of range, and the writers pad or cut to
// the field width. Expected strings are spelled out to the character because readers depend on
// those positions.
TEST(ReglesFidelite, BoxRulesAreRepairedReadAndWrittenAtTheirPositions) {
  EXPECT_EQ(rf::repare_boites(std::string(20, ' ')), "4:010:0:5");
  EXPECT_EQ(rf::repare_boites("3:020:1:10"), "3:020:1:10");
  // Family 1 is padded to "1 " so that the flag after it keeps its position.
  EXPECT_EQ(rf::ecrit_boites(4, 1, false, "5.00"), "4:01 :0:5.00");
  EXPECT_EQ(rf::ecrit_boites(9, 20, true, "12"), "9:20 :1:12");
  struct Cas {
    const char* r43;
    int lignes, famille;
    bool cumul;
  };
  // The family is the two characters from position 2: "250" gives 25, out of range, hence 1, while
  // "200" gives 20. A flag of 2 still counts as set.
  for (const Cas& c : {Cas{"4:010:0:5", 4, 1, false}, Cas{"0:250:1:5", 1, 1, true}, Cas{"9:200:2:5", 9, 20, true},
                       Cas{"X:-10:0:5", 1, 1, false}}) {
    EXPECT_EQ(rf::lignes_boites(c.r43), c.lignes) << c.r43;
    EXPECT_EQ(rf::famille_boites(c.r43), c.famille) << c.r43;
    EXPECT_EQ(rf::base_cumul(c.r43), c.cumul) << c.r43;
  }
  EXPECT_EQ(rf::libelle_grilles(4), "4 x 5   soit 20 Grilles");
  EXPECT_EQ(rf::libelle_grilles(1), "1 x 5   soit 05 Grilles");
}

TEST(ReglesFidelite, DiscountLimitIsRoundedHalfToEvenAndKeptOnlyFrom0To100) {
  struct Cas {
    const char* saisie;
    const char* limite;
  };
  // Rounding comes before the range test: 100.4 becomes 100 and is kept. Values outside the range
  // become 0 and are not clamped.
  for (const Cas& c : {Cas{"150", "0"}, Cas{"-5", "0"}, Cas{"12.7", "13"}, Cas{"100.6", "0"}, Cas{"100.4", "100"},
                       Cas{"12.5", "12"}, Cas{"13.5", "14"}, Cas{"", "0"}})
    EXPECT_EQ(rf::limite_remise(c.saisie), c.limite) << c.saisie;
}

TEST(ReglesFidelite, PointsAndTurnoverRecordsKeepTheirWidths) {
  EXPECT_EQ(rf::famille_points("C        0.5"), 3);
  EXPECT_EQ(rf::famille_points("Z"), 1);
  EXPECT_EQ(rf::famille_points(""), 1);
  // Writing takes a zero-based index, reading returns a one-based family: index 2 writes C, which
  // reads as 3.
  EXPECT_EQ(rf::ecrit_points(2, "0.5"), "C        0.5");
  // Each threshold fills ten characters; zero or empty input is stored as 1.
  EXPECT_EQ(rf::ecrit_tranches("0", ""), "1" + std::string(9, ' ') + "1" + std::string(9, ' '));
  EXPECT_EQ(rf::ecrit_tranches(" 10 ", "12345678901"), "10        1234567890");
  EXPECT_EQ(rf::ecrit_type_bon(std::nullopt), std::string(20, ' '));
  EXPECT_EQ(rf::ecrit_type_bon(std::pair<std::string, int>{"99001", 3}), "99001          00003");
  const rf::RegleChiffre r{1, 2, 1, "1500"};
  EXPECT_EQ(rf::ecrit_chiffre(r), "1:2:1:   1500      ");
  const rf::RegleChiffre lu = rf::lit_chiffre(rf::ecrit_chiffre(r));
  EXPECT_EQ(lu.actif, 1);
  EXPECT_EQ(lu.action, 2);
  EXPECT_EQ(lu.suite, 1);
  EXPECT_EQ(lu.base, "1500");
  // Digits this screen never writes fall back to the first item.
  EXPECT_EQ(rf::lit_chiffre("1:7:5:").action, 0);
  EXPECT_EQ(rf::lit_chiffre("1:7:5:").suite, 0);
  EXPECT_EQ(rf::ecrit_valeur_chiffre("12345678901"), "1234567890");
}

TEST(ReglesFidelite, ImmediateDiscountFamilyHoldsTwentyCharacters) {
  EXPECT_EQ(rf::repare_remise_immediate("   "), "#I#00A");
  // The five-character prefix leaves fifteen for the label, which is cut there.
  EXPECT_EQ(rf::ecrit_remise_immediate(0, "A : Alimentation générale"), "#I#00A : Alimentatio");
  EXPECT_EQ(rf::famille_remise_immediate("#I#07H : X"), 7);
  EXPECT_EQ(rf::famille_remise_immediate("#I#25"), 0);
  EXPECT_EQ(rf::repare_libelle_remise("   "), "Cagnotte");
  EXPECT_EQ(rf::repare_libelle_remise(" Remise "), "Remise");
}

TEST(ReglesFidelite, KittyMinimumIsAtLeastOneAndPercentagesHaveThreeDecimals) {
  EXPECT_EQ(rf::repare_minimum(""), "#M#5");
  EXPECT_EQ(rf::repare_minimum("#M#2.50"), "#M#2.50");
  EXPECT_DOUBLE_EQ(rf::minimum_cagnotte("#M#2.50"), 2.5);
  EXPECT_EQ(rf::ecrit_minimum(0.5, "0.00"), "#M#1.00");
  // Zero is not the floor here: anything below 1, negatives included, is stored as 1.
  EXPECT_EQ(rf::ecrit_minimum(-4, "0.00"), "#M#1.00");
  EXPECT_EQ(rf::ecrit_minimum(7.25, "0.00"), "#M#7.25");
  EXPECT_EQ(rf::ecrit_pourcentage(2.5), "2.500|");
  EXPECT_EQ(rf::ecrit_pourcentage(0), "0.000|");
  EXPECT_DOUBLE_EQ(rf::pourcentage_famille("2.500|"), 2.5);
}

}  // namespace
