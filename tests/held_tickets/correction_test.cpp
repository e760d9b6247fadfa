// The rules of the ticket correction on the tagged ticket text: the per-line edits, the total,
// the hand-over list of a validation and what a line deletion leaves.
#include "till/held_tickets/correction.h"

#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"

namespace {

// A ticket line: label, sign and amount, family letter, then the tokens after character 41.
std::string ligne_test(const std::string& libelle, const std::string& montant, char famille, const std::string& jetons) {
  // The amount must be nine characters, sign included: it then fills characters 21 to 29, the
  // family letter falls on 31 and the tokens start at 42. A shorter amount would shift the
  // positions read by the tests below.
  return txt::pad_right(libelle, 20) + montant + " " + std::string(1, famille) + std::string(10, ' ') + jetons;
}

class CorrectionRegles : public ::testing::Test {
 protected:
  void SetUp() override {
    g.format_montant = "0.00";
    // The rates live in a global, so all are cleared before families A and B get 20, C gets 5.5
    // and the others stay at 0.
    g.tab_taux_tva.fill(0);
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 20;
    g.tab_taux_tva[2] = 5.5;
  }
};

TEST_F(CorrectionRegles, MontantReecritSigneMontantPrixUnitaireEtDetail) {
  const std::string article = ligne_test("Vin", "+   10.00", 'A', "#U5.00 #Q2 #R12345          ");
  bool invalide = false;
  auto l = correction::change_montant(article, "-5", invalide);
  ASSERT_TRUE(l);
  EXPECT_EQ(txt::mid(*l, 21, 9), "-    5.00");
  // The unit price follows the signed amount divided by the quantity: -5.00 / 2 = -2.50, and the
  // reference stays behind it.
  EXPECT_NE(l->find("#U-2.50 #Q2 #R12345"), std::string::npos) << *l;

  // A quantity of 0 can't divide, so the unit price takes the whole new amount, 8.00.
  l = correction::change_montant(ligne_test("Vin", "+   10.00", 'A', "#U5.00 #Q0 #R1"), "8", invalide);
  EXPECT_NE(l->find("#U8.00 #Q0"), std::string::npos) << *l;

  // Here the quantity comes from the detail text: 6.00 / 2.000 gives 3.00.
  l = correction::change_montant(ligne_test("Pain", "+    4.00", 'B', "~A~?P?(2.00 x 2.000)~ #V03"), "6", invalide);
  EXPECT_NE(l->find("~A~?P?(3.00 x 2.000)~ #V03"), std::string::npos) << *l;

  // A blank answer changes nothing; a text that is no number neither, and is reported.
  EXPECT_FALSE(correction::change_montant(article, "  ", invalide));
  EXPECT_FALSE(invalide);
  EXPECT_FALSE(correction::change_montant(article, "abc", invalide));
  EXPECT_TRUE(invalide);
}

TEST_F(CorrectionRegles, LibelleFamilleVendeur) {
  const std::string l = ligne_test("Salade", "+    8.00", 'C', "#V01 #Q1");
  std::string affiche;
  auto r = correction::change_libelle(l, "*Promo des remises", affiche);
  ASSERT_TRUE(r);
  // The leading star goes and "des remises" is masked by eleven x, one per character, so the label
  // still fills its 20 columns and the amount doesn't move.
  EXPECT_EQ(txt::left(*r, 29), "Promo xxxxxxxxxxx   +    8.00");
  EXPECT_FALSE(correction::change_libelle(l, " ", affiche));

  EXPECT_EQ(txt::mid(*correction::change_famille(l, "3"), 31, 1), "D");
  EXPECT_EQ(txt::mid(*correction::change_famille(l, "*"), 31, 1), "A");  // "Tous"
  EXPECT_FALSE(correction::change_famille(l, ""));

  const std::string v = *correction::change_vendeur(l, "07 Paul");
  // The old #V01 is cut out, leaving the blank that followed it, and the new token is appended at
  // the end.
  EXPECT_EQ(txt::mid(v, 42), " #Q1#V07");
  EXPECT_FALSE(correction::change_vendeur(l, ""));
}

TEST_F(CorrectionRegles, RemiseGlobale) {
  for (const char* r : {"10", "10%", " 10 % "}) EXPECT_EQ(correction::taux_remise(r), 10.0) << r;
  for (const char* r : {"0", "100", "abc", "-5"}) EXPECT_FALSE(correction::taux_remise(r)) << r;

  const std::string l = correction::remise_ligne(ligne_test("Pizza", "+   12.00", 'A', "#Q1  "), 10);
  EXPECT_EQ(txt::mid(l, 21, 9), "+   10.80");
  // The discount, 10% of 12.00, is noted in a token after the existing ones, trailing blanks kept;
  // liste_validee adds up such tokens.
  EXPECT_EQ(txt::right(l, 13), "#Q1   #(1.20X");
  // A return shrinks towards zero and keeps its sign.
  EXPECT_EQ(txt::mid(correction::remise_ligne(ligne_test("Retour", "-   20.00", 'A', ""), 10), 21, 9), "-   18.00");

  EXPECT_TRUE(correction::compte_dans_total(ligne_test("Vin", "+    6.00", 'B', "")));
  EXPECT_FALSE(correction::compte_dans_total(ligne_test("Texte", "+    6.00", 'B', "{NO}")));
  EXPECT_FALSE(correction::compte_dans_total("(detail)"));
  EXPECT_FALSE(correction::compte_dans_total("#total:6.00"));
  EXPECT_EQ(correction::reference_ligne(ligne_test("Vin", "+    6.00", 'B', "#RVIN12          #Q1")), "VIN12");
}

TEST_F(CorrectionRegles, Exoneration) {
  EXPECT_EQ(correction::famille_exoneree("#I#3"), 3);
  // The family letter, as the settings page and the till write it.
  EXPECT_EQ(correction::famille_exoneree("#I#T"), 19);
  EXPECT_EQ(correction::famille_exoneree("#I#D   "), 3);
  EXPECT_EQ(correction::famille_exoneree(correction::parametre_exoneration(7)), 7);
  EXPECT_EQ(correction::parametre_exoneration(7), "#I#H");
  // 0 is also the index of family A, so a caller can't tell an unusable setting from that family
  // by the result alone.
  for (const char* p : {"#I#", "#I#*", "#I#25", "#I#-1"}) EXPECT_EQ(correction::famille_exoneree(p), 0) << p;

  auto l = correction::exonere_ligne(ligne_test("Pizza", "+   12.00", 'A', ""), 20, 'D');
  ASSERT_TRUE(l);
  // The tax is taken out of the price, 12.00 / 1.20 = 10.00, and the line moves to the exempt
  // family.
  EXPECT_EQ(txt::mid(*l, 21, 11), "+   10.00 D");
  l = correction::exonere_ligne(ligne_test("Vin", "+   12.00", 'A', "#U6.00 #Q2 #RVIN"), 20, 'D');
  EXPECT_NE(l->find("#U5.00  #Q2 #RVIN"), std::string::npos) << *l;
  l = correction::exonere_ligne(ligne_test("Vin", "+   12.00", 'A', "#U6.00 #Q0 #RVIN"), 20, 'D');
  // With a quantity of 0 the unit price is left alone, unlike in change_montant.
  EXPECT_NE(l->find("#U6.00 #Q0"), std::string::npos) << *l;
  EXPECT_FALSE(correction::exonere_ligne(ligne_test("Livre", "+   12.00", 'E', ""), 0, 'D'));
}

TEST_F(CorrectionRegles, TotalEtListeValidee) {
  std::vector<std::string> lignes = {
      "#numti:Ticket en cours - N° : 00042", "#carte:000000", "#utili:000003", "#total:0.00", "#okpli:Ok pour les lignes",
      ligne_test("Pizza", "+   12.00", 'A', "#(1.20X"),
      "(detail)                +   99.00",
      ligne_test("Texte", "+   50.00", 'A', "{NO}"),
      ligne_test("Vin", "+    6.00", 'B', ""),
      ligne_test("Livre", "+   10.55", 'C', ""),
  };
  // 12.00 + 6.00 + 10.55: the detail line and the {NO} line are left out.
  EXPECT_DOUBLE_EQ(correction::total(lignes), 28.55);
  correction::ecrit_total(lignes, 28.55);
  EXPECT_EQ(lignes[3], "#total:28.55");

  double remises = 0;
  const std::vector<std::string> v = correction::liste_validee(lignes, remises);
  // One #rectv line per rate in use, not per family, goes ahead of the unchanged lines. A and B
  // share 20%: 18.00 splits into 15.00 and 3.00; C gives 10.55 / 1.055 = 10.00.
  ASSERT_EQ(v.size(), lignes.size() + 2);
  EXPECT_EQ(v[0], "#rectv:     20.00     15.00      3.00");
  EXPECT_EQ(v[1], "#rectv:     05.50     10.00      0.55");
  EXPECT_EQ(std::vector<std::string>(v.begin() + 2, v.end()), lignes);
  EXPECT_DOUBLE_EQ(remises, 1.20);
}

TEST_F(CorrectionRegles, LigneHorsFamillesCompteEnA) {
  std::vector<std::string> lignes = {"#okpli:Ok pour les lignes", ligne_test("X", "+   12.00", 'Z', "")};
  double remises = 0;
  // Z has no rate of its own and takes that of A: 12.00 / 1.20 = 10.00, tax 2.00.
  EXPECT_EQ(correction::liste_validee(lignes, remises)[0], "#rectv:     20.00     10.00      2.00");
}

TEST_F(CorrectionRegles, SuppressionEntreeEtCuisine) {
  const std::string l = ligne_test("Salade", "+    8.00", 'C', "#ù00007 #Q1");
  EXPECT_EQ(correction::entree_suppression(l, "00042"),
            "F2Annulation ligne: 'Salade              ' Montant:+    8.00-C Ticket en cours N°00042");
  const std::vector<std::string> cuisine = {"a", "b #RRR#00007", "c", "d", "e #RRR#00008", "f #RRR#00007", "g"};
  // The number after #ù in the deleted line selects the kitchen lines whose #RRR# number is the
  // same, 00007; both go, and the rest keep their order.
  EXPECT_EQ(correction::lignes_cuisine_gardees(cuisine, l),
            (std::vector<std::string>{"a", "c", "d", "e #RRR#00008", "g"}));
}

}  // namespace
