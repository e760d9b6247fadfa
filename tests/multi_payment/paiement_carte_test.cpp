// Cards booked after the payment window: the debit, the movement, the ticket lines; then a
// whole payment with a card and cash through the validation, in process.
#include "common/datafiles/mm_ficajo.h"
#include "common/documents/IMP_LIST.h"
#include "tests/multi_payment/fixture.h"
#include "till/payment/repartition.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;

// Books the cards chosen in the payment window and checks the traces left in the card file, the
// movement file, the ticket and the journal. The window and the booking meet only through globals:
// g.cartes_paiement_utilisees lists the cards, and g.total_ticket falls by each amount booked.
// Some tests build that list by hand and call valide_paiement_par_carte; others go through the
// window and then apres_multi_regl. The files are read back as raw bytes at fixed offsets, so a
// change of record layout shows up here.
class Reservation : public Paiement {
 protected:
  formcais1& f = ui::the<formcais1>();
  // Copied when the fixture is built, before SetUp replaces the services, so that TearDown can put
  // the originals back.
  formcais1::Services services_avant = formcais1::services();
  reglement::Suites suites_avant = reglement::suites();

  void SetUp() override {
    Paiement::SetUp();
    formcais1::services().affiche_afficheur = [] {};
    formcais1::services().calcule_totaux = [] {};
    f.garde_validation = 0;
    ticket::courant().vide_lignes();
    f.initialise_ticket();
    // The number 00042 in this legend is the ticket number expected later in the card movement.
    ticket::courant().reprend_legende("15-03-2026 - N° : 00042");
  }
  // The services and suites are shared beyond this object, so they are restored here. The base
  // part comes last because it closes the data files.
  void TearDown() override {
    formcais1::services() = services_avant;
    reglement::suites() = suites_avant;
    f.unload();
    Paiement::TearDown();
  }
  std::vector<std::string> lignes() const {
    std::vector<std::string> out;
    for (int i = 0; i < f.ticket.list_count(); ++i) out.push_back(f.ticket.list(i));
    return out;
  }
};

TEST_F(Reservation, CardIsDebitedRecordedAndPutOnTheTicket) {
  const int32_t k = ajoute_carte({"9900100000128", 40, "31-12-2026", 1, "#CP#", 7});
  m_switchi::ecrit_switch(175, 1);
  g.total_ticket = 20;
  g.quantite_saisie = 3;  // typed before the key: the card is still used once
  g.cartes_paiement_utilisees = repartition::item_carte("9900100000128", "12.50", std::to_string(k));
  f.valide_paiement_par_carte();

  const std::string cartes = read_all(d.fichier("w_bkd154.wdo"));
  // Card k is in record k + 1, which starts at byte 256 * k. Its balance goes from 40 to 40 -
  // 12.50 = 27.50.
  EXPECT_DOUBLE_EQ(recfile::get_f64(cartes.substr(256 * k, 256), 63), 27.5);
  EXPECT_EQ(recfile::get_i16(cartes.substr(256 * k, 256), 230), 1);

  const std::string mvt = read_all(d.fichier("WBCOH111.WDO"));
  // Two records of 64 bytes: a header, whose count is at byte 48, and the single movement.
  ASSERT_EQ(mvt.size(), 128u);
  EXPECT_EQ(recfile::get_i32(mvt, 48), 1);
  const std::string m = mvt.substr(64);
  EXPECT_EQ(recfile::get_text(m, 0, 30), "15-03-202614:059900100000128  ");
  EXPECT_EQ(recfile::get_text(m, 30, 6), "0300  ");
  EXPECT_FLOAT_EQ(recfile::get_f32(m, 36), 1);
  // A debit is recorded as a negative amount, with a quantity of 1 whatever quantity was typed
  // before.
  EXPECT_DOUBLE_EQ(recfile::get_f64(m, 40), -12.5);
  EXPECT_EQ(recfile::get_i32(m, 48), 7);
  EXPECT_EQ(recfile::get_i16(m, 52), 0);
  EXPECT_EQ(recfile::get_text(m, 54, 10), "00042     ");

  const auto l = lignes();
  // Switch 175 adds three balance lines below the card line: before, deducted and after.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].substr(0, 31), "Carte:9900100000128 -   12.50 A");
  EXPECT_NE(l[0].find("#U-12.50 #Q1.00 #R8888880000005"), std::string::npos);
  EXPECT_EQ(l[1], "Solde avant : 40.00");
  EXPECT_EQ(l[2], "Décompte :12.50");
  EXPECT_EQ(l[3], "Solde aprés : 27.50");
  // The card covers 12.50 of the 20.00, so 7.50 remains to be paid.
  EXPECT_DOUBLE_EQ(g.total_ticket, 7.5);
  // The quantity typed earlier is used up here; left at 3, it could multiply the next article.
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  EXPECT_EQ(g.cartes_paiement_utilisees, "");
}

TEST_F(Reservation, TwoCardsAreBookedInListOrder) {
  const int32_t a = ajoute_carte({"9900100000128", 40});
  const int32_t b = ajoute_carte({"9900100000135", 5});
  g.total_ticket = 20;
  // The list names the second card of the file first, so file order and list order give different
  // results and only list order passes.
  g.cartes_paiement_utilisees = repartition::item_carte("9900100000135", "5.00", std::to_string(b)) +
                                repartition::item_carte("9900100000128", "10.00", std::to_string(a));
  f.valide_paiement_par_carte();
  const auto l = lignes();
  ASSERT_EQ(l.size(), 2u);  // switch 175 off: no balance lines
  EXPECT_EQ(l[0].substr(0, 29), "Carte:9900100000135 -    5.00");
  EXPECT_EQ(l[1].substr(0, 29), "Carte:9900100000128 -   10.00");
  EXPECT_DOUBLE_EQ(carte(a).solde, 30);
  EXPECT_DOUBLE_EQ(carte(b).solde, 0);
  const std::string mvt = read_all(d.fichier("WBCOH111.WDO"));
  // One header and two movements of 64 bytes each.
  ASSERT_EQ(mvt.size(), 3u * 64);
  EXPECT_EQ(recfile::get_i32(mvt, 48), 2);
  EXPECT_EQ(recfile::get_text(mvt.substr(64), 15, 13), "9900100000135");
  EXPECT_EQ(recfile::get_text(mvt.substr(128), 15, 13), "9900100000128");
  // 20 less 5.00 and 10.00.
  EXPECT_DOUBLE_EQ(g.total_ticket, 5);
}

TEST_F(Reservation, MissingBookingArticleLeavesTheCardAndSaysSo) {
  const int32_t a = ajoute_carte({"9900100000128", 40});
  retire_article("8888880000005");
  g.cartes_paiement_utilisees = repartition::item_carte("9900100000128", "10.00", std::to_string(a));
  f.valide_paiement_par_carte();
  // Without its article the card cannot be put on the ticket, so nothing is debited either: ticket
  // and balance stay in step.
  EXPECT_TRUE(lignes().empty());
  EXPECT_DOUBLE_EQ(carte(a).solde, 40);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("n'a pas été débitée de 10.00"), std::string::npos);
  // The list is emptied after a failure too, so a later booking does not take this card up again.
  EXPECT_EQ(g.cartes_paiement_utilisees, "");
}

// F4, a card for 12.50 and 7.50 cash, then the validation: the card line, the total record and
// its payment annex in the journal.
TEST_F(Reservation, TicketPaidByCardAndCashEndToEnd) {
  m_switchi::ecrit_switch(114, 1);
  const int32_t k = ajoute_carte({"9900100000128", 40});
  CAIS_INI::ecrit_parametre(9, "41");
  f.ouvre_ticket();
  ticket::courant().ajoute_ligne(lignes::article("Pain", "20.00", "A", "PAIN"));
  g.ligne_trop_percu.clear();
  g.texte_rendu_especes.clear();
  paie(20, [this](multi_regl& w, ui::Driver& m) {
    reponses = {"9900100000128", "12.50"};
    m.click("bt_prog", 0);
    w.Text1[2].set_text("7.50");
    // The first two answers are used up by the scan; this one confirms the validation, started by
    // button 4.
    reponses = {"oui"};
    m.click("bt_prog", 4);
  });
  ASSERT_EQ(g.code_reglement_special, "#M#");
  // Only the cash is in the split. The card's 12.50 waits in its own list until it is booked.
  EXPECT_EQ(g.repartition_reglement, "ESP7.50|");
  // Booking has to come before the total line: it lowers the total from 20 to 7.50, the amount
  // that line carries.
  reglement::suites().apres_multi_regl();
  EXPECT_DOUBLE_EQ(g.total_ticket, 7.5);
  EXPECT_DOUBLE_EQ(carte(k).solde, 27.5);
  // The TOTAL key: separator and total line, then the validation.
  ticket::courant().ajoute_ligne(lignes::separateur());
  ticket::courant().ajoute_ligne(lignes::total("7.50", "#M#"));
  g.code_reglement_ticket = "#M#";
  g.valeur_param_20 = -1;  // the receipt, on the on-screen printer
  f.valide_ticket();

  const std::string j = read_all(d.fichier("W_CAI028.WDO"));
  std::vector<enr_journal_ventes> recs;
  // Starts at the second 192-byte record and takes whole records only, so an incomplete tail is
  // never decoded.
  for (size_t off = 192; off + 192 <= j.size(); off += 192) recs.push_back(enr_journal_ventes::decode(j.substr(off, 192)));
  // These point into recs, which no longer grows from here on, so they stay valid.
  const enr_journal_ventes* carte_l = nullptr;
  const enr_journal_ventes* total = nullptr;
  for (const auto& r : recs) {
    if (r.type == "L" && txt::trim(r.reference) == "8888880000005") carte_l = &r;
    if (r.type == "T" && !total) total = &r;
  }
  ASSERT_NE(carte_l, nullptr);
  EXPECT_DOUBLE_EQ(carte_l->montant, -12.5);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->code, "#M#");
  EXPECT_DOUBLE_EQ(total->montant, 7.5);
  // The total record holds a reference in place of the split; the text itself is in annex 1.
  EXPECT_EQ(txt::left(total->detail_reglement, 7), "##FICA:");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(1).texte), "ESP7.50|");
  // The receipt finds the split through the total record the validation leaves, note or not.
  ASSERT_TRUE(IMP_LIST::lit_texte_fica());
  EXPECT_EQ(g.espece_code, "ESP7.50|");
  const auto& recu = ressources().listvirt;
  bool regle = false;
  // Searches every line, since the place of the payment line depends on what is printed before it.
  for (int i = 0; i < recu.list_count(); ++i) regle = regle || recu.list(i) == "      7.50 réglé en ESP";
  EXPECT_TRUE(regle);
}

// A credit note chosen in the window: its excess line goes on the ticket after the window.
TEST_F(Reservation, ExcessLineGoesOnTheTicketAfterTheWindow) {
  choix_trop_percu = 3;
  paie(18, [](multi_regl&, ui::Driver& m) {
    saisit(m, 0, "20");
    m.key(ui::vbKeyReturn);
  });
  reglement::suites().apres_multi_regl();
  const auto l = lignes();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].substr(0, 31), "Avoir               +    2.00 A");
  EXPECT_EQ(txt::right(l[0], 22), " #Q1  #R8888880000004 ");
  // The window already raised the total from 18 to 20. Adding the 2.00 line must not raise it
  // again, or it would be 22.
  EXPECT_DOUBLE_EQ(g.total_ticket, 20);
}

}  // namespace
