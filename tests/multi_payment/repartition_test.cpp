// The texts of the payment window, as rules without the screen.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/vouchers/boncadomod.h"
#include "platform/ui/keys.h"
#include "till/payment/paiement_carte.h"
#include "till/payment/repartition.h"

namespace {

// Checks the rules behind the payment window as plain functions: split text, prefill, arrow moves,
// excess line, card list and voucher centring. No window is opened, but some functions read or
// rewrite the global g, so most tests that depend on it reset it or set the field they need first.
repartition::Codes codes_par_defaut() {
  return {"CB ", "CHQ", "ESP", "MCA", "AME", "VIR", "TIR", "DIV", "DIV", "DIV", "DIV", "DIV"};
}

TEST(Repartition, SplitTextWritesTwoDecimalsInSlotOrder) {
  g = Globals{};
  struct Cas {
    const char* format;
    repartition::Valeurs valeurs;
    const char* attendu;
  };
  // Slots not listed hold zero and are skipped, but a negative amount is kept: -2 for cash gives
  // "ESP-2.00|".
  const Cas cas[] = {
      {"0.00", {12.5, 0, 7.5}, "CB 12.50|ESP7.50|"},
      {"0.000", {12.5, 0, 7.5}, "CB 12.50|ESP7.50|"},
      {"0.00", {20, 0, -2}, "CB 20.00|ESP-2.00|"},
      {"0.00", {}, ""},
  };
  for (const Cas& c : cas) {
    g.format_montant = c.format;
    EXPECT_EQ(repartition::texte(codes_par_defaut(), c.valeurs), c.attendu) << c.attendu;
  }
}

TEST(Repartition, PrefillTakesItemsInSlotOrderOnly) {
  g = Globals{};
  auto e = repartition::preremplissage(codes_par_defaut(), "ESP10.00|");
  EXPECT_EQ(e[2], "10.00");
  e = repartition::preremplissage(codes_par_defaut(), "ESP5.00|CB 5.00|");
  // The search only moves forward through the slots: once "ESP" is placed in slot 2, the "CB "
  // item behind it can no longer reach slot 0.
  EXPECT_EQ(e[0], "");
  EXPECT_EQ(e[2], "5.00");
  e = repartition::preremplissage(codes_par_defaut(), "CB 12.50|ESP7.50|");
  EXPECT_EQ(e[0], "12.50");
  EXPECT_EQ(e[2], "7.50");
  for (int i : {1, 3, 11}) EXPECT_EQ(e[i], "") << i;
}

TEST(Repartition, ArrowsWrapSidewaysAndStopAtTheTopAndBottomRows) {
  struct Cas {
    int depuis, touche, vers;
  };
  // The slots form three rows of four, so Up and Down move by 4 (7 to 11), while Left and Right
  // move by 1 and wrap between 0 and 11.
  const Cas cas[] = {{0, ui::vbKeyLeft, 11}, {11, ui::vbKeyRight, 0}, {5, ui::vbKeyLeft, 4},
                     {2, ui::vbKeyUp, 2},    {4, ui::vbKeyUp, 0},     {9, ui::vbKeyDown, 9},
                     {7, ui::vbKeyDown, 11}};
  for (const Cas& c : cas) EXPECT_EQ(repartition::slot_fleche(c.depuis, c.touche), c.vers) << c.depuis << " " << c.touche;
}

TEST(Repartition, ExcessLineAndCashBackText) {
  g = Globals{};
  g.devise_libelle = "€";
  EXPECT_EQ(repartition::texte_rendu_especes(2), "(A rendre en espèce :    2.00 €)");
  enr_article a;
  a.designation = "Avoir sur ticket à déduire";
  a.code_famille = "A";
  // The designation is cut to 20 characters, which keeps the amount in the same column whatever
  // its length.
  EXPECT_EQ(repartition::ligne_trop_percu(a, 2, "8888880000004"),
            "Avoir sur ticket à d+    2.00 A      #U2.00 #Q1  #R8888880000004 ");
}

TEST(Repartition, CardListItemsAreReadOneAfterTheOther) {
  const std::string liste = repartition::item_carte("9900100000128", "12.50", "3") +
                            repartition::item_carte("9900100000135", "4.00", "7");
  EXPECT_EQ(liste, "#CAR#9900100000128#M#12.50#N#3|#CAR#9900100000135#M#4.00#N#7|");
  const auto u = paiement_carte::premiere(liste);
  EXPECT_EQ(u.code, "9900100000128");
  EXPECT_DOUBLE_EQ(u.montant, 12.5);
  EXPECT_EQ(u.index, 3);
  // suite drops the first item, so premiere then reads the second; after the last item it gives an
  // empty text, which ends the walk.
  EXPECT_EQ(paiement_carte::premiere(paiement_carte::suite(liste)).index, 7);
  EXPECT_EQ(paiement_carte::suite(paiement_carte::suite(liste)), "");
}

TEST(Vouchers, CentredOnTwentyEightHalvesToEven) {
  struct Cas {
    int longueur, marge;
  };
  // An odd number of blanks is halved to the even side: 3 characters leave 25, and 12.5 gives 12;
  // 1 character leaves 27, and 13.5 gives 14.
  for (const Cas c : {Cas{3, 12}, Cas{1, 14}, Cas{25, 2}, Cas{27, 0}, Cas{28, 0}}) {
    g.texte_travail = std::string(static_cast<size_t>(c.longueur), 'x');
    boncadomod::centre_28();
    EXPECT_EQ(g.texte_travail.size(), 28u);
    EXPECT_EQ(g.texte_travail.find('x'), size_t(c.marge)) << c.longueur;
  }
  // A text longer than 28 is cut to 28 and gets no margin.
  g.texte_travail = std::string(30, 'y');
  boncadomod::centre_28();
  EXPECT_EQ(g.texte_travail, std::string(28, 'y'));
}

}  // namespace
