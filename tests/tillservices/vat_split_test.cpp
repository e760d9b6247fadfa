#include <gtest/gtest.h>

#include <vector>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/tillservices/CAISSE_services.h"

namespace {

struct Line {
  char family;
  double amount;
};

void split(const std::vector<Line>& lines) {
  g.nb_taux_presents = 0;
  for (const Line& l : lines) {
    g.indice_taux_ligne = l.family - 'A';
    g.montant_ttc_ligne = l.amount;
    CAISSE::cumule_tva();
  }
}

class VatSplit : public ::testing::Test {
 protected:
  void SetUp() override {
    g.tab_taux_tva = {};
    g.tab_taux_tva[0] = 20;
    g.tab_taux_tva[1] = 5.5;
    g.format_montant = "0.00";
    // Leftovers of an earlier document must not leak into new entries.
    g.cumul_tva_base.fill(99);
    g.cumul_tva_taxe.fill(99);
  }
};

TEST_F(VatSplit, BasesRoundedVatIsTheRemainderAndTotalsAddUpExactly) {
  split({{'A', 10.00}, {'B', 5.50}, {'A', -2.00}});
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(g.taux_presents[1], 20);
  EXPECT_EQ(g.taux_presents[2], 5.5);
  EXPECT_TRUE(money::same(g.cumul_tva_base[1], 6.66));
  EXPECT_TRUE(money::same(g.cumul_tva_base[2], 5.21));
  EXPECT_TRUE(money::same(g.cumul_tva_taxe[1], 1.34));
  EXPECT_TRUE(money::same(g.cumul_tva_taxe[2], 0.29));
  double sum = g.cumul_tva_base[1] + g.cumul_tva_base[2] + g.cumul_tva_taxe[1] + g.cumul_tva_taxe[2];
  EXPECT_NEAR(sum, 13.50, 1e-9);
  EXPECT_EQ(g.rang_taux_ligne, 1);
}

TEST_F(VatSplit, BlankRateFamilyFormsAZeroEntryWithTheWholeAmountAsBase) {
  split({{'C', 4.20}, {'A', 10.00}, {'C', 1.00}});
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(g.taux_presents[1], 0);
  EXPECT_TRUE(money::same(g.cumul_tva_base[1], 5.20));
  EXPECT_NEAR(g.cumul_tva_taxe[1], 0, 1e-12);
  EXPECT_TRUE(money::same(g.cumul_tva_base[2], 8.33));
  EXPECT_TRUE(money::same(g.cumul_tva_taxe[2], 1.67));
}

TEST_F(VatSplit, BaseFollowsTheAmountFormat) {
  g.format_montant = "0.000";
  split({{'A', 10.00}});
  EXPECT_NEAR(g.cumul_tva_base[1], 8.333, 1e-9);
  g.format_montant = "0";
  split({{'A', 10.00}});
  EXPECT_NEAR(g.cumul_tva_base[1], 8, 1e-9);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 2, 1e-9);
}

TEST_F(VatSplit, FamilyIndexOutsideTheTableBooksAtRateZero) {
  split({{'A', 12.00}, {'Z', 3.00}});
  ASSERT_EQ(g.nb_taux_presents, 2);
  EXPECT_EQ(g.taux_presents[2], 0);
  EXPECT_TRUE(money::same(g.cumul_tva_base[2], 3.00));
}

// The VAT table the receipts print: a rate whose lines add up below zero (a voucher booked
// under a family the ticket sold little or nothing of) is taken off the other rates in
// proportion to their amounts; a ticket that is a refund as a whole keeps its negative bases.
TEST_F(VatSplit, TheVatTableGivesNoNegativeBaseWhileTheTicketIsNotNegative) {
  struct Cas {
    std::vector<Line> lignes;
    std::vector<CAISSE::LigneTva> table;
  } cas[] = {
      {{{'A', 10.00}, {'B', 5.50}, {'A', -2.00}}, {{20, 6.66, 1.34}, {5.5, 5.21, 0.29}}},
      {{{'A', 12.00}, {'B', -3.00}}, {{20, 7.50, 1.50}}},
      {{{'A', 12.00}, {'B', 2.00}, {'B', -3.00}}, {{20, 9.17, 1.83}}},
      {{{'A', 12.00}, {'C', 6.00}, {'B', -3.00}}, {{20, 8.33, 1.67}, {0, 5.00, 0}}},
      {{{'B', -3.00}}, {{5.5, -2.84, -0.16}}},
  };
  for (const Cas& c : cas) {
    split(c.lignes);
    const std::vector<CAISSE::LigneTva> t = CAISSE::lignes_tva();
    ASSERT_EQ(t.size(), c.table.size()) << c.lignes.size() << " lignes, " << c.lignes[0].amount;
    double total = 0, attendu = 0;
    for (const Line& l : c.lignes) attendu += l.amount;
    for (size_t k = 0; k < t.size(); ++k) {
      EXPECT_EQ(t[k].taux, c.table[k].taux);
      EXPECT_TRUE(money::same(t[k].base, c.table[k].base)) << t[k].taux << " : " << t[k].base;
      EXPECT_TRUE(money::same(t[k].taxe, c.table[k].taxe)) << t[k].taux << " : " << t[k].taxe;
      total += t[k].base + t[k].taxe;
    }
    EXPECT_NEAR(total, attendu, 1e-9);
  }
}

}  // namespace
