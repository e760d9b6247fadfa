// The payment-key bars under the ticket: the normal bar, its meal-voucher and settings forms,
// and the order bar with its counter.
#include "common/base/text.h"
#include "tests/sales_screen/fixture.h"
#include "till/payment/reglement.h"

namespace {

class Barres : public EcranVente {
 protected:
  void SetUp() override {
    EcranVente::SetUp();
    ouvre();
  }
  // Label and button share an index; joining caption, tag and tooltip with "|" lets one comparison
  // cover all three.
  std::string touche(int i) { return f.li_prog2[i].caption() + "|" + f.bt_prog2[i].tag() + "|" + f.bt_prog2[i].tooltip(); }
};

TEST_F(Barres, NormalBarAndItsSettings) {
  struct Cas {
    const char* nom;
    int switch_3, switch_125;
    std::string codes, touche_1, touche_2;
  } cas[] = {
      {"défaut", 0, 0, "CB :CHQ:ESP:", "Carte|/FCREGCA0/|Règlement par carte", "Chèque|/FCREGCA1/|Règlement par chèque"},
      {"tickets resto", 1, 0, "CB :TIR:ESP:", "Carte|/FCREGCA0/|Règlement par carte",
       "Ticket Resto|/FCREGCA1/|Ticket restaurant"},
      {"paramètres", 0, 1, "CB :   :ESP:", "Carte maison|/FCREGCA0/|Carte maison", "|/FCREGCA1/|"},
  };
  // These stay set for all three cases, yet the first two expect the built-in wording: only switch
  // 125 brings them in. 673 and 674 are not written here, so key 111 then expects a blank code and
  // empty texts.
  CAIS_INI::ecrit_parametre(671, "CB :120");
  CAIS_INI::ecrit_parametre(672, "Carte maison");
  CAIS_INI::ecrit_parametre(675, "ESP:115");
  CAIS_INI::ecrit_parametre(676, "Cash");
  for (const Cas& c : cas) {
    // Both switches are rewritten on each pass, so switch 3 from the second case does not carry
    // into the third.
    m_switchi::ecrit_switch(3, c.switch_3);
    m_switchi::ecrit_switch(125, c.switch_125);
    // Starts from the order bar's value, so the 0 expected below must come from the call.
    g.mode_commande = -1;
    reglement::affiche_boutons_reglements();
    EXPECT_EQ(g.codes_touches_reglement, c.codes) << c.nom;
    EXPECT_EQ(touche(110), c.touche_1) << c.nom;
    EXPECT_EQ(touche(111), c.touche_2) << c.nom;
    EXPECT_EQ(touche(113), "Autres règlem.|/FCREGCA3/|Autres règlements") << c.nom;
    EXPECT_EQ(g.mode_commande, 0) << c.nom;
  }
  // The bar still stands as the last case left it, with switch 125 on, hence the text of parameter
  // 676.
  EXPECT_EQ(touche(112), "Cash|/FCREGCA2/|Cash");
  EXPECT_EQ(f.Label1.caption(), "05-03-2024");
  EXPECT_EQ(f.Label1date.caption(), "Heure: 10:20");
}

TEST_F(Barres, OrderBarCountsEachShowing) {
  CAIS_INI::ecrit_parametre(660, "41");
  // Each showing adds one before display: 41 stored gives 42, then 43, and the new value is stored
  // back.
  for (int compteur : {42, 43}) {
    reglement::affiche_boutons_reglem_commande();
    EXPECT_EQ(txt::trim(param(660)), std::to_string(compteur));
    EXPECT_EQ(f.Label1.caption(), "Saisie de Commande" + std::string(21, ' ') + std::to_string(compteur));
  }
  EXPECT_EQ(touche(110), "Valide Saisie|/FCREGCA0/|Valide commande");
  EXPECT_EQ(touche(111), "Annule Saisie|/FCREGCA1/|Annule commande");
  // False only if both are hidden.
  EXPECT_FALSE(f.bt_prog2[112].visible() || f.li_prog2[113].visible());
  EXPECT_EQ(g.mode_commande, -1);

  // The normal bar must undo what the order bar hid.
  reglement::affiche_boutons_reglements();
  EXPECT_TRUE(f.bt_prog2[112].visible() && f.bt_prog2[113].visible());
  EXPECT_EQ(g.mode_commande, 0);
}

}  // namespace
