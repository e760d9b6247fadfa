// The rules of the barcode settings: the amount's place read from a label, the list line, the
// tidying of the table.
#include <gtest/gtest.h>

#include "common/base/text.h"
#include "settings/codes_barres/regles_codes_barres.h"

namespace {

namespace r = regles_codes_barres;

TEST(ReglesCodesBarres, PositionAndLengthFromTheLabel) {
  struct Cas {
    std::string libelle;
    const char* position;
    const char* longueur;
  };
  // The digits after the first # give position then length, so "Jambon #75" gives 7 and 5, and
  // "#12 et #34" stops at 1 and 2. A label without # gives 9 and 4. A missing digit gives an empty
  // text, as when # is the 20th and last character.
  const Cas cas[] = {
      {txt::pad_right("Jambon #75", 20), "7", "5"},
      {txt::pad_right("Fruits", 20), "9", "4"},
      {std::string(19, 'x') + "#", "", ""},
      {txt::pad_right("A #1", 20), "1", ""},
      {txt::pad_right("#12 et #34", 20), "1", "2"},
  };
  for (const Cas& c : cas) {
    const auto pl = r::position_longueur(c.libelle);
    EXPECT_EQ(pl[0], c.position) << c.libelle;
    EXPECT_EQ(pl[1], c.longueur) << c.libelle;
  }
  // The entry is cut by place: the root fills 13 columns, the letter sits at offset 19, and the
  // label takes 20 columns, hence 14 blanks after "Fruits".
  EXPECT_EQ(r::ligne_liste(txt::pad_right("200", 19) + "A" + "Fruits"),
            "200" + std::string(10, ' ') + " : Fam (A) - Fruits" + std::string(14, ' '));
}

TEST(ReglesCodesBarres, TidyingDropsBlankEntriesAndSortsLongerRootsFirst) {
  std::array<std::string, 501> t;
  t[1] = txt::pad_right("200", 19) + "BFruits";
  t[2] = std::string(40, ' ');
  t[3] = txt::pad_right("21", 19) + "A";
  t[4] = txt::pad_right("2001", 19) + "A";
  // This has the same root as entry 1, and the two must keep their order.
  t[5] = txt::pad_right("200", 19) + "AFleurs";
  t[6] = "reste";
  int n = 5;
  r::range_table(t, n);
  ASSERT_EQ(n, 4);
  // Length alone does not decide: "21" precedes "2001" because its second character is higher,
  // while "2001" precedes "200", the shorter root it starts with.
  EXPECT_EQ(txt::trim(txt::left(t[1], 13)), "21");
  EXPECT_EQ(txt::trim(txt::left(t[2], 13)), "2001");
  EXPECT_EQ(t[3].substr(19, 7), "BFruits");
  EXPECT_EQ(t[4].substr(19, 7), "AFleurs");
  EXPECT_EQ(txt::len(t[4]), 40);
  EXPECT_EQ(t[5], txt::pad_right("200", 19) + "AFleurs") << "past the count, an old text stays";
  EXPECT_EQ(t[6], "reste");
}

TEST(ReglesCodesBarres, TypedValuesAreCheckedBeforeTheyAreStored) {
  EXPECT_EQ(r::coefficient_enregistre("6,55957"), "#C#6.55957");
  EXPECT_EQ(r::coefficient_enregistre(" 2.5 "), "#C#2.5");
  for (const char* faux : {"0", "abc", "-1", "", "1,2,3"}) EXPECT_FALSE(r::coefficient_enregistre(faux)) << faux;
  EXPECT_EQ(r::racine_substitution("7"), "0007");
  EXPECT_FALSE(r::racine_substitution("12345"));
  EXPECT_EQ(r::racine_macros("885000"), "885000");
  // "-88500" has six characters, but the sign is not a digit.
  for (const char* faux : {"12345", "88500A", "8850001", "-88500"}) EXPECT_FALSE(r::racine_macros(faux)) << faux;
  // The index counts from 0, so 19 is T; 20 falls back to A.
  EXPECT_EQ(r::famille_choisie("19"), 'T');
  EXPECT_EQ(r::famille_choisie("20"), 'A');
  EXPECT_EQ(r::famille_tapee("b"), 'B');
  EXPECT_EQ(r::famille_tapee("TA"), 'A');
}

}  // namespace
