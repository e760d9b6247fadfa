// The line text: fixed columns, the amount that does not fit, the cleaner of typed texts, the
// reader of the validation and the side texts of the paper image.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "till/sale_entry/ligne_ticket.h"

namespace {

using namespace ligne_ticket;

// Clears the globals before each test, because refus_montant() reads the amount format and the
// running total from g: a value left by another test would change which amounts it refuses.
class LigneTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Globals{};
    g.format_montant = "0.00";
  }
};

TEST_F(LigneTicket, FixedColumnsKeepSignAmountAndCodeInPlace) {
  struct Cas {
    std::string libelle;
    double montant;
    std::string attendu;
  };
  // The label fills 20 columns, then come the sign, eight columns of right-aligned amount, a blank
  // and the code: 20 + 1 + 8 + 1 + 1 = 31. Zero takes the plus sign, and the 25-character label is
  // cut at 20, with é counted as one column.
  const Cas cas[] = {
      {"Remise", -12.5, "Remise              -   12.50 A"},
      {"Zero", 0, "Zero                +    0.00 A"},
      {"Une désignation de 25 car", 3, "Une désignation de 2+    3.00 A"},
      {"", 99999.99, "                    +99999.99 A"},
  };
  for (const Cas& c : cas) {
    const std::string l = colonnes_fixes(c.libelle, c.montant, "A");
    EXPECT_EQ(l, c.attendu) << c.libelle;
    EXPECT_EQ(txt::len(l), 31);
  }
}

TEST_F(LigneTicket, AnAmountOrATotalBeyondTheColumnIsRefused) {
  // An empty answer accepts the amount. The limit is eight characters without the sign: 99999.99
  // fits, 100000.00 does not. The total after the sale obeys the same limit, so 99990 + 9.99
  // passes and 99990 + 10 is refused.
  EXPECT_EQ(refus_montant(99999.99), "");
  EXPECT_EQ(refus_montant(-99999.99), "");
  EXPECT_NE(refus_montant(123456.78), "");
  EXPECT_NE(refus_montant(-100000), "");
  g.total_ticket = 99990;
  EXPECT_EQ(refus_montant(9.99), "");
  EXPECT_EQ(refus_montant(-100000 + 1), "");  // the total comes back inside the column
  EXPECT_NE(refus_montant(10), "");
  g.format_montant = "0.000";
  g.total_ticket = 0;
  EXPECT_NE(refus_montant(10000), "");  // "10000.000" is nine characters
}

TEST_F(LigneTicket, TypedTextsCannotCarryTagsOrMarkers) {
  // Characters that could open a tag or marker are replaced one for one, while a leading run of
  // dashes, stars and slashes is removed in whatever order it comes. "des remises" becomes eleven
  // x, so the length is kept.
  const std::pair<const char*, const char*> cas[] = {
      {"Table #Q3 ~A~x~ |a|", "Table NQ3 -A-x- !a!"},
      {"{NO}{N1}", "(NO)(N1)"},
      {"--**/\\nom", "nom"},
      {"*--/\\-nom", "nom"},
      {"a\\\\&b", "a&b"},
      {"voir des remises", "voir xxxxxxxxxxx"},
  };
  for (const auto& [avant, apres] : cas) {
    const std::string propre = nettoie_saisie(avant);
    EXPECT_EQ(propre, apres) << avant;
    const std::string ligne = txt::pad_right(colonnes_fixes(propre, 1, "A"), 100);
    EXPECT_TRUE(ligne_journalisee(ligne)) << avant;
  }
}

TEST_F(LigneTicket, TheValidationPassesOverMarkedLines) {
  // Dashes mark a line only when they start it, which is why the last case is still recorded.
  const std::pair<std::string, bool> cas[] = {
      {"   ", false},
      {"**** 12.00 FRF *****", false},
      {"--------------------------------", false},
      {"/\\ composé", false},
      {"( Total des remises :    1.00 )", false},
      {"A rendre                 5.00{NO}", false},
      {"Menu {N1}", false},
      {"Pain                +    1.00 A", true},
      {" -- pas au début", true},
  };
  for (const auto& [ligne, journalisee] : cas) EXPECT_EQ(ligne_journalisee(ligne), journalisee) << ligne;
  EXPECT_TRUE(separateur_total(std::string(22, ' ') + "----------"));
  EXPECT_FALSE(separateur_total("Pain                +    1.00 A"));
}

TEST_F(LigneTicket, AnItemLineReadsBack) {
  const std::string ligne =
      txt::pad_right(colonnes_fixes("Croissant", -13.5, "A") + std::string(10, ' ') +
                         zone_detail("4.50", "3.00", "CRO001", "   ", "#(1.50X"),
                     largeur_ligne_article);
  ASSERT_EQ(txt::len(ligne), 100);
  EXPECT_DOUBLE_EQ(montant_ligne(ligne), -13.5);
  EXPECT_EQ(code_ligne(ligne), "A  ");
  EXPECT_DOUBLE_EQ(nombre_apres(ligne, "#Q"), 3);
  EXPECT_DOUBLE_EQ(nombre_apres(ligne, "#U"), 4.5);
  EXPECT_EQ(reference(ligne), "CRO001");
  // A missing tag reads as 0 or an empty reference, not as an error.
  EXPECT_DOUBLE_EQ(nombre_apres("Pain", "#Q"), 0);
  EXPECT_EQ(reference("Pain"), "");
}

TEST_F(LigneTicket, TagsAfterColumn100KeepTheLeadingColumns) {
  const std::string blanc = std::string(20, ' ') + "+    1.00 Z" + std::string(69, ' ');
  // Trailing blanks go before the tag is added, so it lands at column 32, and 31 + 5 + 100 new
  // blanks give 136. With 0 as the last argument no blanks follow.
  const std::string l = ajoute_tag(blanc, " #V03");
  EXPECT_EQ(txt::left(l, 31), txt::left(blanc, 31));
  EXPECT_EQ(txt::mid(l, 32, 5), " #V03");
  EXPECT_EQ(txt::len(l), 136);
  EXPECT_EQ(ajoute_tag("x   ", "  #?Pains|", 0), "x  #?Pains|");
}

TEST_F(LigneTicket, SideTextsOfThePaperImage) {
  const std::string l = "Pain ~A~un~ ~A~   ~ ~A~?P?(2.50 x 3)~ ~P~après~ ~P~?P?brut~";
  // The blank ~A~ text is dropped. With true the ?P? prefix is taken off; with false it stays in
  // the text.
  EXPECT_EQ(textes_annexes(l, "~A~", true), (std::vector<std::string>{"un", "(2.50 x 3)"}));
  EXPECT_EQ(textes_annexes(l, "~P~", false), (std::vector<std::string>{"après", "?P?brut"}));
  EXPECT_TRUE(textes_annexes("Pain", "~A~", true).empty());
}

}  // namespace
