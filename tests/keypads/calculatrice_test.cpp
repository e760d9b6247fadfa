#include <gtest/gtest.h>

#include "common/keypads/calculatrice.h"

namespace {

// Keys as the cashier presses them: digits and "." go to the entry, "E" is "Effacer",
// "<" the keyboard's backspace, anything else an operator key.
std::string run(std::string_view keys, std::string format = "0.00") {
  Calculatrice c(std::move(format));
  for (char k : keys) {
    if ((k >= '0' && k <= '9') || k == '.') c.tape(k);
    else if (k == 'E') c.efface();
    else if (k == '<') c.retire_dernier();
    else if (k != ' ') c.touche(k);
  }
  return c.total_affiche();
}

TEST(Calculatrice, AddingMachineSequences) {
  struct Case {
    const char* keys;
    const char* total;
  } cases[] = {
      {"25+30+", "55.00"},
      {"25", "0.00"},        // no operator: the entry never reaches the total
      {"10+4-", "6.00"},
      {"8+/2=", "4.00"},
      {"8+/=", "8.00"},      // "/" by an empty entry leaves the total
      {"8+/0=", "8.00"},     // ... and by zero too
      {"=", "0.00"},
      {"7=", "0.00"},        // "=" right after opening discards the entry
      {"7-", "7.00"},        // the first operand is the entry
      {"3*4*", "12.00"},
      {"2+3*", "6.00"},      // "*" multiplies the total by the entry
      {"10/2=", "5.00"},     // a division typed first keeps its dividend
      {"10/3=", "3.33"},     // the total is kept as shown
      {"1.5.7+", "1.50"},    // an entry with two points reads up to the second
      {"12<3+", "13.00"},    // backspace removes the last character, computes nothing
      {"5+E7-", "7.00"},     // after "Effacer" the entry is a first operand again
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.keys), c.total) << c.keys;
}

TEST(Calculatrice, ComputedZeroIsARealZero) {
  EXPECT_EQ(run("5+5-3-"), "-3.00");
  EXPECT_EQ(run("5+5-3*"), "0.00");
  EXPECT_EQ(run("4-4-9*"), "0.00");
}

TEST(Calculatrice, TotalFollowsTheAmountFormat) {
  EXPECT_EQ(run("10/3=", "0.000"), "3.333");
  EXPECT_EQ(run("2.5+", "0"), "3");
  EXPECT_EQ(run("1-1-", "0.00"), "0.00");
  EXPECT_EQ(formate_montant(-0.001, "0.00"), "0.00");
  EXPECT_EQ(formate_montant(2.675, "0.00"), "2.68");
}

}  // namespace
