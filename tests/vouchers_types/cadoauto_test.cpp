// The automatic purchase voucher settings, and the voucher they give a validated ticket.
#include <gtest/gtest.h>

#include <functional>

#include "common/peripherals/ticv.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/vouchers/bonctypf.h"
#include "common/vouchers/cadoauto.h"
#include "common/vouchers/carteprep.h"
#include "tests/vouchers_types/fixture.h"
#include "till/payment/reglement.h"

namespace {

class Cadoauto : public TypesBonsTest {
 protected:
  cadoauto& f = ui::the<cadoauto>();

  void SetUp() override {
    TypesBonsTest::SetUp();
    // The five kinds stand on both sides of the list's filter: kind 1 has style 0, kind 3 the
    // "#CP#" module and kind 4 a name starting with "(NUL)", so these stay out; kind 5 is inactive
    // and still listed.
    type(1, "9900100000003", "Carte abonnement", 0);
    type(2, "9900200000002", "Bon 10 %", 1, "", 1, 10);
    type(3, "9900300000001", "Carte prépayée", 1, "#CP#");
    type(4, "9900400000009", "(NUL)Bon retiré", 1);
    type(5, "9900500000006", "Bon inactif", 1, "", 0, 5);
  }
  // Shows the screen, runs `action` on it and leaves by "Fin".
  void montre(const std::function<void(ui::Driver&)>& action) {
    // The script has to be registered before show_modal, which runs it while the screen is up.
    host->respond("cadoauto", [&](ui::Driver& d) {
      action(d);
      // An action may already have unloaded the form, as the refused minimum below does, so "Fin"
      // is clicked only while it is still loaded.
      if (f.loaded()) d.click("bt_prog", 0);
    });
    f.show_modal();
  }
};

TEST_F(Cadoauto, OnlyPurchaseVoucherKindsAreListed) {
  montre([this](ui::Driver&) {
    EXPECT_EQ(f.g1.rows(), 25);
    // Kinds 2 and 5 fill rows 1 and 2 without a gap for the kinds left out, so row 3 is the first
    // empty one.
    EXPECT_EQ(f.g1.text_matrix(1, 0), "9900200000002");
    EXPECT_EQ(f.g1.text_matrix(1, 2), "10.00");
    EXPECT_EQ(f.g1.text_matrix(2, 1), "Bon inactif");
    EXPECT_EQ(f.g1.text_matrix(3, 0), "");
  });
}

TEST_F(Cadoauto, FinStoresTheChoiceTheMinimumAndTheSwitchInMemory) {
  // The minimum takes the first ten characters of parameter 2027; this seed shows whether
  // characters 11 to 20 survive the write.
  CAIS_INI::ecrit_parametre(2027, "0123456789ABCDEFGHIJ");
  struct Cas {
    const char* nom;
    int ligne;
    std::string minimum;
    std::string p2026, p2027;
  } cas[] = {
      {"a kind chosen", 1, "50", "9900200000002       ", "50        ABCDEFGHIJ"},
      {"a long minimum cut to ten", 1, "12345678901234", "9900200000002       ", "1234567890ABCDEFGHIJ"},
      {"an empty row clears the choice", 10, "50", std::string(20, ' '), "50        ABCDEFGHIJ"},
  };
  // The cases share their stored state: the last one starts with kind 2 chosen by the one before,
  // so twenty blanks prove that the choice was erased.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    montre([&](ui::Driver& d) {
      f.g1.set_row(c.ligne);
      d.dbl_click("g1");
      d.control("Text1").set_text(c.minimum);
    });
    EXPECT_EQ(CAIS_INI::lit_parametre(2026), c.p2026);
    EXPECT_EQ(CAIS_INI::lit_parametre(2027), c.p2027);
  }
  // The chosen kind is shown at the next opening; the option reaches the switch in memory only.
  CAIS_INI::ecrit_parametre(2026, "9900200000002");
  montre([](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label_nom"), txt::pad_right("Bon 10 %", 40));
    EXPECT_EQ(d.caption("Label_pc"), " 10.00");
    EXPECT_EQ(d.control("Text1").text(), "50.00");
    d.click("oui");
  });
  EXPECT_EQ(m_switchi::lit_switch(113), 1);
  // Loading the switches again brings 113 back to 0, which shows that "Fin" on this screen did not
  // store it.
  m_switchi::charge_switchs();
  EXPECT_EQ(m_switchi::lit_switch(113), 0);
  // A minimum that is no number is refused, nothing stored.
  repond({""});
  montre([](ui::Driver& d) {
    d.control("Text1").set_text("cinquante");
    d.click("bt_prog", 0);
    d.form().unload();
  });
  EXPECT_EQ(messages.back(), "Le montant minimum « cinquante » n'est pas un nombre : les réglages ne sont pas enregistrés.");
  // The "50.00" comes from the opening before, whose "Fin" wrote the minimum back as displayed;
  // "cinquante" replaced nothing.
  EXPECT_EQ(CAIS_INI::lit_parametre(2027), "50.00     ABCDEFGHIJ");
}

TEST_F(Cadoauto, AValidatedTicketGetsTheVoucherSetHere) {
  g.ticket_virtuelle = -1;
  // The kind as its settings screen saves it, with its article.
  ReglagesTypeBon r;
  r.nom = "Bon 10 %";
  r.valeur = "10";
  r.utilisations = "1";
  r.validite = "30";
  r.options = {false, true, true, true, false, false, false};
  std::string erreur;
  ASSERT_TRUE(carteprep::sauve_type(2, r, erreur)) << erreur;
  host->respond("ticv", [](ui::Driver& v) { v.click("Image1"); }, -1);
  // Chosen, minimum 50 and ticked in cadoauto; stored by the kinds screen's "Fin".
  host->respond("cadoauto", [this](ui::Driver& d) {
    f.g1.set_row(1);
    d.dbl_click("g1");
    d.control("Text1").set_text("50");
    d.click("oui").click("bt_prog", 0);
  });
  host->respond("bonctypf", [](ui::Driver& d) { d.click("bt_prog", 1).click("bt_prog", 5); });
  ui::the<bonctypf>().show_modal();
  // Unlike in the test above, 113 is still 1 after a reload, because the kinds screen was left by
  // its own "Fin".
  m_switchi::charge_switchs();
  ASSERT_EQ(m_switchi::lit_switch(113), 1);

  struct Cas {
    double total;
    std::vector<double> soldes;
  } cas[] = {{49.99, {}}, {50, {5}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.total);
    g.total_ticket = c.total;
    // As the validation does after the ticket is written.
    if (m_switchi::lit_switch(113) == 1) reglement::suites().cre_bon_achat_auto();
    boncadomod::ouvre_bons_cadeaux();
    std::vector<double> soldes;
    for (int32_t b = 1; b <= g.nb_bons; ++b) soldes.push_back(lit_carte(b).solde);
    EXPECT_EQ(soldes, c.soldes);
  }
  EXPECT_EQ(txt::trim(lit_carte(1).nom), "Bon 10 %");
  EXPECT_EQ(g.num_type_bon, 2);
}

}  // namespace
