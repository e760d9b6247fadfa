// The recharge asked from the card detail: the amounts typed, the two confirmations, and what
// is handed back to the till.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "tests/dialogs/fixture.h"
#include "till/loyalty/detacartep.h"

namespace {

class RechargeCarte : public DialogsTest {
 protected:
  std::vector<std::string> questions;
  // Answers the next message boxes in turn: a text for an input, "" for yes, "NON" for no.
  void repond(std::vector<std::string> reponses) {
    for (const std::string& r : reponses)
      host->respond("form97", [this, r](ui::Driver& d) {
        questions.push_back(g.msg_texte);
        if (r == "NON") {
          d.key(ui::vbKeyEscape);
          return;
        }
        if (!r.empty()) d.type(r);
        d.key(ui::vbKeyReturn);
      });
  }
  void SetUp() override {
    DialogsTest::SetUp();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.tab_valeurs_stat = {};
    g.tab_libelles_stat[1].clear();
  }
};

TEST_F(RechargeCarte, AConfirmedRechargeHandsBackItsAmounts) {
  g.droits_utilisateur = std::string(60, '1');
  repond({"20", "5,5", "", ""});
  EXPECT_TRUE(detacartep::demande_recharge());
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[1], 20);
  EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[2], 5.5);
  EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[3], 25.5);
  EXPECT_EQ(g.tab_libelles_stat[1], "#OKCREDC#");
}

TEST_F(RechargeCarte, WithoutRight17NoFreeCreditAndARefusalSetsNothing) {
  g.droits_utilisateur = std::string(60, '0');
  repond({"20", "", "NON"});
  EXPECT_FALSE(detacartep::demande_recharge());
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[3], 0);
  EXPECT_TRUE(g.tab_libelles_stat[1].empty());
}

}  // namespace
