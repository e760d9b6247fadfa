// A customer's payment cards: listed by the roots of the payment-card kinds, the first one
// selected, the chosen reference handed back.
#include <gtest/gtest.h>

#include <functional>

#include "tests/loyalty/cartes_fixture.h"
#include "till/loyalty/cpcli.h"

namespace {

class CartesClient : public CartesTest {
 protected:
  cpcli& f = ui::the<cpcli>();

  void SetUp() override {
    CartesTest::SetUp();
    ecrit_client(7, "MARTIN Alice");
    enr_type_bon paiement, cadeau;
    paiement.reference = "99001";
    paiement.module = "#CP#";
    cadeau.reference = "99002";
    cadeau.module = "#CC#";
    ecrit_type(1, cadeau);
    ecrit_type(2, paiement);
    // Kinds decide, not the card's own marker: the gift card below carries "#CP#" in its zone.
    ecrit_carte(1, nouvelle_carte("9900200000011  ", "#CP#", 7, 30));
    ecrit_carte(2, nouvelle_carte("9900100000128  ", "#CP#", 7, 40));
    ecrit_carte(3, nouvelle_carte("9900100000135  ", "#CP#", 8, 50));
    ecrit_carte(4, nouvelle_carte("9900100000142  ", "#CP#", 7, 0));
    ecrit_carte(5, nouvelle_carte("9900100000159  ", "#CP#", 0, 5));
  }
  // Shows the list for customer `client`; `action` runs on it.
  void montre(int32_t client, const std::function<void(ui::Driver&)>& action) {
    host->respond("cpcli", [&](ui::Driver& d) { action(d); });
    g.valeur_travail = client;
    g.texte_travail = "ancien";
    f.show_modal();
  }
  bool marque(int r) const {
    const pic::Picture* p = f.g1.cell_picture(r, 0);
    return p != nullptr && !p->empty();
  }
};

TEST_F(CartesClient, ListsTheCustomersPaymentCardsInFileOrder) {
  montre(7, [this](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label1"), "Carte de paiement : MARTIN Alice");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "9900100000128  ");
    EXPECT_EQ(f.g1.text_matrix(1, 6), "40.00 ");
    EXPECT_EQ(f.g1.text_matrix(1, 8), "2");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "9900100000142  ");  // a card whose balance is 0 is listed
    EXPECT_EQ(f.g1.text_matrix(3, 1), "");
    EXPECT_TRUE(marque(1));
    EXPECT_FALSE(marque(2));
    d.click("bt_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "9900100000128  ");
}

TEST_F(CartesClient, TheChoiceHandedBack) {
  struct Cas {
    const char* nom;
    int32_t client;
    std::function<void(ui::Driver&)> action;
    std::string reference;
  } cas[] = {
      {"second clicked then Valider", 7,
       [](ui::Driver& d) {
         d.click_cell("g1", 3, 2);  // an empty row changes nothing
         d.click_cell("g1", 2, 2);
         d.click("bt_prog", 1);
       },
       "9900100000142  "},
      {"double click", 7, [](ui::Driver& d) { d.dbl_click("g1"); }, "9900100000128  "},
      {"Annuler", 7, [](ui::Driver& d) { d.click("li_prog", 0); }, ""},
      {"no card", 9, [](ui::Driver& d) { d.click("bt_prog", 1); }, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    montre(c.client, c.action);
    EXPECT_EQ(g.texte_travail, c.reference);
  }
  // The marker followed the second click.
  montre(7, [this](ui::Driver& d) {
    d.click_cell("g1", 2, 1);
    EXPECT_FALSE(marque(1));
    EXPECT_TRUE(marque(2));
    EXPECT_EQ(f.selection(), 2);
    d.click("bt_prog", 0);
  });
}

TEST_F(CartesClient, MoreCardsThanTheLaidOutRows) {
  for (int32_t k = 1; k <= 1005; ++k) {
    enr_bon b = nouvelle_carte("99001" + txt::zeros(k, 8) + "  ", "#CP#", 7, 1);
    ecrit_carte(k + 5, b);
  }
  montre(7, [this](ui::Driver& d) {
    EXPECT_EQ(f.g1.text_matrix(1007, 1), "9900100001005  ");
    d.click("bt_prog", 0);
  });
}

}  // namespace
