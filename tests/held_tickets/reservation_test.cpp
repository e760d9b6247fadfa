// A booking invoiced from the reservation planning, the planning itself driven: its ticket is
// numbered and in the power-cut journal once on the sales screen, and the booking reads as cashed
// only once the ticket is journalled.
#include <filesystem>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/session/CAISSE_session.h"
#include "fixture.h"
#include "tests/support/arret.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/payment/reglement.h"
#include "till/rentals/locamodu.h"
#include "till/rentals/recacon.h"

namespace {

class Reservation : public EcranCaisse {
 protected:
  void SetUp() override {
    EcranCaisse::SetUp();
    g.tab_taux_tva[1] = 20;
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_article a;
    a.reference = "ROBE1";
    a.designation = "Robe de soirée";
    a.prix_vente = 10;
    a.code_famille = "B1";
    ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
    CAISSE::enregistre_ecran("lit_art", [] { g.texte_travail = std::string(81, ' ') + "1"; });
    CAISSE::enregistre_ecran("recacon", [] { ui::the<recacon>().show_modal(); });
    // A booking of three days from the 20th, invoiced whole (30.00, the balance it proposes).
    host->respond("recacon", [](ui::Driver& d) {
      recacon& p = ui::the<recacon>();
      d.click_cell("g3", 12, 20).dbl_click("g3");
      p.Combo1.set_list_index(2);
      p.ajuste_retour();
      d.click("bt_prog", 0);
      if (p.loaded()) d.click("bt_prog", 1);
    }, -1);
    locamodu::facturations_en_attente().clear();
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("lit_art", nullptr);
    CAISSE::enregistre_ecran("recacon", nullptr);
    locamodu::fichier_location().close();
    locamodu::facturations_en_attente().clear();
    gesart::ferme_fichier_articles();
    EcranCaisse::TearDown();
  }
  // The booking's cashed amount as its file holds it ("" without a booking).
  static std::string encaisse() {
    if (!locamodu::ouvre_location_article(1) || locamodu::fichier_location().count() < 2) return "";
    const std::string z = txt::trim(locamodu::lit_zone(enr_memo_court::read(locamodu::fichier_location(), 2),
                                                       locamodu::zone::montant_encaisse));
    locamodu::fichier_location().close();
    return z;
  }
  // The total the power-cut recovery would give back for ticket `n`, "" when it has no sold line.
  static std::string total_recupere(int32_t n) {
    std::string total;
    bool vendu = false;
    for (const std::string& l : coupure::ticket_recupere(secoupure::numero_coupure(n))) {
      if (txt::starts_with(l, "#total:")) total = txt::mid(l, 8);
      vendu |= txt::instr(l, "#RROBE1") > 0;
    }
    return vendu ? total : "";
  }
};

TEST_F(Reservation, TheTicketIsNumberedAndJournalledAndTheBookingCashedOnceJournalled) {
  CAIS_INI::ecrit_parametre(9, "41");
  f.appel_loca_rese();
  ASSERT_EQ(g.numero_ticket, 42);
  EXPECT_NE(f.Label1.caption().find("00042"), std::string::npos) << f.Label1.caption();
  EXPECT_DOUBLE_EQ(g.total_ticket, 30);
  EXPECT_EQ(total_recupere(42), "30.00");
  EXPECT_EQ(secoupure::etat_ticket("00042"), " ");
  // Before payment the booking can still be invoiced.
  EXPECT_EQ(encaisse(), "0.00");
  // The validation's step once the ticket is in the sales journal.
  reglement::suites().encaisse_depots();
  EXPECT_EQ(encaisse(), "30.00");
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
}

// Killed anywhere from the invoicing to the ticket on screen: the booking is never cashed, and a
// ticket the journal gives back is whole.
TEST_F(Reservation, AKillBeforePaymentLeavesTheBookingToInvoice) {
  const auto prepare = [&] {
    std::filesystem::remove(secoupure::chemin_journal());
    std::filesystem::remove(d.fichier("P_ROBE1.wdd"));
    CAIS_INI::ecrit_parametre(9, "41");
    f.ticket.clear();
    g.total_ticket = 0;
    g.numero_ticket = 0;
  };
  const auto travail = [&] { f.appel_loca_rese(); };
  prepare();
  const long duree = testsupport::tue_pendant(travail, -1);
  ASSERT_EQ(total_recupere(42), "30.00");
  const unsigned graine = 2052;
  SCOPED_TRACE("graine " + std::to_string(graine));
  testsupport::tue_au_hasard(60, graine, 0, duree, prepare, travail, [&] {
    const std::string e = encaisse();
    EXPECT_TRUE(e.empty() || e == "0.00") << e;
    const std::string t = total_recupere(42);
    EXPECT_TRUE(t.empty() || t == "30.00") << t;
  });
}

}  // namespace
