/*
 * Feeds literal strings to the text helpers and the Windows-1252 conversion and compares whole
 * results. The txt helpers take UTF-8 and count in characters from 1, while cp1252::encode gives
 * one byte per character and decode turns the bytes back. The tests share no state, so their order
 * does not matter. The literals hold accented letters, so the source must stay UTF-8 or the
 * expected lengths go wrong.
 */
#include <gtest/gtest.h>

#include "common/base/cp1252.h"
#include "common/base/text.h"

using namespace txt;

TEST(Text, CountsCharactersNotBytes) {
  // Fifteen characters but eighteen bytes, since ê, é and è take two bytes each.
  const std::string s = "Crêperie Hélène";
  EXPECT_EQ(len(s), 15);
  EXPECT_EQ(mid(s, 4, 4), "peri");
  EXPECT_EQ(mid(s, 3, 1), "ê");
  EXPECT_EQ(mid(s, 10), "Hélène");
  EXPECT_EQ(left(s, 3), "Crê");
  EXPECT_EQ(right(s, 6), "Hélène");
  EXPECT_EQ(instr(s, "H"), 10);
  // The search starts at character 6, so the e at 5 is passed over, yet the position found still
  // counts from the start of the text.
  EXPECT_EQ(instr(s, "e", 6), 8);
  EXPECT_EQ(instr(s, "z"), 0);
  EXPECT_EQ(instr_rev(s, "è"), 13);
  EXPECT_EQ(mid(s, 40, 3), "");
  EXPECT_EQ(left(s, 99), s);
}

TEST(Text, PadTrimAndCase) {
  EXPECT_EQ(pad_right("é", 3), "é  ");
  EXPECT_EQ(pad_left("é", 3), "  é");
  // A text too long for its width loses the side that would be padded: pad_right keeps the first
  // characters, pad_left the last.
  EXPECT_EQ(pad_right("abcdé", 4), "abcd");
  EXPECT_EQ(pad_left("12345", 3, '0'), "345");
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(ltrim("  a "), "a ");
  EXPECT_EQ(rtrim("  a "), "  a");
  EXPECT_EQ(ucase("crème brûlée œuf"), "CRÈME BRÛLÉE ŒUF");
  EXPECT_EQ(lcase("ÉTÉ À ÇA"), "été à ça");
}

TEST(Text, ValReadsLeadingNumberAsTheOriginalDid) {
  // Blanks between the sign and the digits are skipped, a comma ends the number, and a text
  // without a leading number gives 0.
  struct Case { const char* in; double out; } cases[] = {
      {"12abc", 12}, {"", 0}, {" 3.5", 3.5}, {"1,5", 1}, {"+   10.00", 10},
      {"-    5.00", -5}, {"abc", 0}, {"-", 0}, {".5", 0.5}, {"1.2.3", 1.2},
      {"1e3", 1000}, {"  -0.25€", -0.25}, {"00042", 42},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, TypedValueTakesEitherPointElseItsLeadingNumber) {
  struct Case {
    const char* in;
    double out;
  } cases[] = {
      {"25,50", 25.5}, {" 25.50 ", 25.5}, {"-1,5", -1.5}, {"12 %", 12}, {"7,5 h", 7}, {"abc", 0}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(valeur_saisie(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, SplitReplace) {
  EXPECT_EQ(split("a|b||c", "|"), (std::vector<std::string>{"a", "b", "", "c"}));
  // The replacement holds the sought comma itself, so text already put in must not be searched
  // again.
  EXPECT_EQ(replace("a,b,c", ",", ", "), "a, b, c");
  EXPECT_EQ(str(12), "12");
  EXPECT_EQ(str(-0.5), "-0.5");
}

TEST(Cp1252, FrenchLettersAndEuroBothWays) {
  const std::string french = "àâäçéèêëîïôöùûüÿæœÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÆŒ€«»°";
  std::string bytes = cp1252::encode(french);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(len(french)));
  // Where char is signed, 0xE0 would compare as a negative number without the cast.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xE0);                  // à
  EXPECT_EQ(static_cast<unsigned char>(cp1252::encode("€")[0]), 0x80);    // euro sign
  EXPECT_EQ(static_cast<unsigned char>(cp1252::encode("œ")[0]), 0x9C);
  EXPECT_EQ(static_cast<unsigned char>(cp1252::encode("Ÿ")[0]), 0x9F);
  EXPECT_EQ(cp1252::decode(bytes), french);
}

// Texts tested eight bytes at a time: a letter outside ASCII or a blank at any place of a text
// longer or shorter than eight is still found.
TEST(Cp1252, EveryPlaceOfALongTextIsCodedAndTrimmed) {
  for (size_t taille : {1u, 7u, 8u, 9u, 16u, 17u, 40u}) {
    for (size_t place = 0; place < taille; ++place) {
      SCOPED_TRACE(std::to_string(taille) + " octets, place " + std::to_string(place));
      std::string texte(taille, 'a');
      // One ASCII byte gives way to the two bytes of é, so the UTF-8 text has taille + 1 bytes and
      // its encoded form taille.
      texte.replace(place, 1, "é");
      EXPECT_EQ(cp1252::encode(texte).size(), taille);
      EXPECT_EQ(cp1252::decode(cp1252::encode(texte)), texte);
      std::string blancs(taille, ' ');
      blancs[place] = 'x';
      EXPECT_EQ(rtrim_size(blancs), place + 1);
      EXPECT_EQ(trim(blancs), "x");
      EXPECT_EQ(rtrim(blancs), blancs.substr(0, place + 1));
    }
    EXPECT_EQ(trim(std::string(taille, ' ')), "");
  }
}

TEST(Cp1252, CharacterWithoutFormBecomesQuestionMark) {
  EXPECT_EQ(cp1252::encode("a→b中"), "a?b?");
  EXPECT_EQ(cp1252::decode(std::string("\x80", 1)), "€");
}

TEST(Cp1252, LineOfEitherPostReadsAsUtf8) {
  EXPECT_EQ(cp1252::utf8_or_decode("Crédit 5 €"), "Crédit 5 €");
  EXPECT_EQ(cp1252::utf8_or_decode(cp1252::encode("Crédit 5 €")), "Crédit 5 €");
  // A byte that cannot start UTF-8 makes the whole line Windows-1252, even beside valid pairs.
  EXPECT_EQ(cp1252::utf8_or_decode("é" + cp1252::encode("è")), "Ã©è");
}

TEST(Text, ZerosKeepTheSignAndAWiderNumberWhole) {
  EXPECT_EQ(txt::zeros(7, 2), "07");
  EXPECT_EQ(txt::zeros(123, 2), "123");
  // The sign counts in the width: four places hold the minus and three digits.
  EXPECT_EQ(txt::zeros(-5, 4), "-005");
  EXPECT_EQ(txt::zeros(0, 0), "0");
  EXPECT_EQ(txt::zeros(42, 7), "0000042");
  // A negative width pads with blanks on the right, as it does in printf.
  EXPECT_EQ(txt::zeros(42, -5), "42   ");
}
