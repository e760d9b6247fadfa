// The statement's corrections of the journal and its writes to the customer card: payment
// change, transfers, marks, freeze and the balance owed written by "Fin".
#include "common/stores/CAIS_INI.h"
#include "common/integrity/Modclclry.h"
#include "tests/customer_accounts/fixture.h"

namespace {

// Corrects a customer's statement through its screen, then reads the journal and the card file to
// see what was really stored. A test queues its answers in `actions`, opens the statement with
// `ouvre` and double-clicks: a grid row leads to a payment change, a transfer or a mark, and
// Label14 to the freeze. Screens opened from the statement are replaced by functions that reply
// through the shared globals. SetUp writes the same two tickets each time, and the row and line
// numbers of the tests rest on them.
class Corrections : public CompteClientTest {
 protected:
  // Rows: 1 opening, 2 the article and 3 the total of credit sale 42 (45.00, total line 2),
  // 4 the repayment of ticket 43 (10.00, total line 4).
  void SetUp() override {
    CompteClientTest::SetUp();
    journal({article("05-02-2024", 42, "P1", "Pain", "B", 1, 45), fin("05-02-2024", 42, "CRE", 45, kClient),
             reglement("06-02-2024", 43, "10.00"), fin("06-02-2024", 43, "ESP", 10, kClient)});
  }
  // The "D2" events, each as its code and its text.
  static std::vector<std::string> evenements_d2() {
    std::vector<std::string> out;
    // A journal of events that cannot be opened gives an empty list, which fails any test that
    // expects an event.
    if (!Modclclry::ouvre_journal_evenements()) return out;
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string e = Modclclry::lit_entree_journal(std::to_string(k));
      // Characters 3 to 14 of an entry are dropped, leaving the code and the text from character
      // 15 on.
      if (txt::left(e, 2) == "D2") out.push_back(txt::left(e, 2) + txt::mid(e, 15));
    }
    return out;
  }
};

TEST_F(Corrections, ACreditSalePaidByAnotherModeLeavesEveryAccountWithOneEvent) {
  // Stands in for the choice of a payment mode: the reply is the code and its label, joined by a
  // colon, in g.texte_travail.
  CAISSE::enregistre_ecran("sel_typr", [] {
    EXPECT_EQ(g.mode_reglements, 0);
    g.texte_travail = "ESP:Espèces";
  });
  actions.push_back(menu(0));  // "Règlem."
  double_oui(true);
  ouvre([&](comptcli& c, ui::Driver& d) {
    double_clic(d, 3, 3);
    // The sale's two rows are gone, so the repayment moves up from row 4 to row 2 and its 10.00 is
    // all that remains.
    EXPECT_EQ(rangee(c, 2), "06-02-2024|43||Règlement de crédit : ESP ||||10.00|10.00");
    EXPECT_EQ(rangee(c, 3), "||||||||");
    ferme(d);
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Voulez vous : \r\n\r\n- Transformer ce crédit en autre mode de règlement sur même client ?\r\n\r\n"
            "- Transférer ce crédit sur un autre compte client  ?#MKM#110:Règlem.>1|151:Transfert>0|");
  EXPECT_EQ(messages[1], "Confirmez le transfert du crédit de la ligne  Total du ticket  : 45.00 € en règlement "
                         "ESP:Espèces ?");
  const enr_journal_ventes t = ligne(2);
  // Both fields must change: the code says how the sale was paid, and the link at 0 takes it off
  // the customer's account.
  EXPECT_EQ(t.code, "ESP");
  EXPECT_EQ(t.lien, 0);
  EXPECT_EQ(ligne(1).code, "B  ");
  // The line is rewritten inside a sealed journal; each anomaly found by the seal check would be a
  // failure here.
  for (const auto& a : Modclclry::verifie_scellement()) ADD_FAILURE() << a.enregistrement << " " << a.message;
  EXPECT_EQ(evenements_d2(),
            std::vector<std::string>{"D2Modif Règlem: N°00042 du 05-02-2024 : CRE45.00| > ESP45.00|"});
}

TEST_F(Corrections, RowsWithoutTotalLineAndClosedDaysAreRefused) {
  // Closes the day of sale 42, while the repayment of the next day stays open.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(5, "05-02-2024"));
  CAISSE::enregistre_ecran("sel_typr", [] { ADD_FAILURE() << "no payment mode for a closed day"; });
  const auto entree = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  // One answer per message: three refusals, the menu of the total line, then the refusal of the
  // closed day. The menu's own question is messages[3], not compared below.
  actions = {entree, entree, entree, menu(0), entree};
  ouvre([&](comptcli& c, ui::Driver& d) {
    // In turn the article, the opening balance and an empty row: none of them has a total line in
    // the journal.
    for (auto [r, col] : {std::pair{2, 3}, {1, 5}, {9, 0}}) double_clic(d, r, col);
    double_clic(d, 3, 6);
    EXPECT_EQ(rangee(c, 3).substr(0, 16), "05-02-2024|00042");
    ferme(d);
  });
  const std::string clic = "Cliquez sur une ligne de total ou de reglement !";
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0], clic);
  EXPECT_EQ(messages[1], clic);
  EXPECT_EQ(messages[2], clic);
  EXPECT_EQ(messages[4], "Vous ne pouvez pas modifier une date cloturée !");
  EXPECT_EQ(ligne(2).code, "CRE");
  EXPECT_EQ(ligne(2).lien, kClient);
}

TEST_F(Corrections, ARepaymentMovesToAnotherCustomerAndTheCurrentOneStays) {
  std::string reponse_picker;
  CAISSE::enregistre_ecran("lit_cli", [&] {
    EXPECT_EQ(g.choix_client_caisse, 0);
    // The picker works through the card buffer and the position.
    g.nb_clients = 77;
    // Overwrites the current customer on purpose; the screen has to put its own number and card
    // back, whether the pick succeeds or not.
    g.fiche_client = GES_CLI::lit_fiche_client(kAutre);
    g.texte_travail = reponse_picker;
  });
  // A cancelled pick changes nothing.
  actions.push_back(menu(1));  // "Transfert" of the credit sale
  // `reponse_picker` is still empty here, which is how the picker tells that nothing was chosen.
  ouvre([&](comptcli& c, ui::Driver& d) {
    double_clic(d, 3, 3);
    EXPECT_EQ(g.nb_clients, kClient);
    EXPECT_EQ(txt::trim(g.fiche_client.nom), "Dupont Jean");
    EXPECT_EQ(c.g1.text_matrix(3, 12), "C");
    ferme(d);
  });
  EXPECT_EQ(ligne(2).lien, kClient);

  // The picker's reply is the name padded to 80 characters, a colon, then the customer's number.
  reponse_picker = txt::pad_right("Martin Paul", 80) + ":9";
  actions.push_back([](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // "Voulez vous transférer ..."
  double_oui(true);
  messages.clear();
  ouvre([&](comptcli& c, ui::Driver& d) {
    double_clic(d, 4, 3);
    EXPECT_EQ(rangee(c, 4), "||||||||");
    ferme(d);
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Voulez vous transférer ce reglement de crédit sur une autre fiche client ?");
  EXPECT_EQ(messages[1], "Confirmez le transfert du reglement de crédit de 10.00 € sur le compte client Martin Paul, "
                         "vous devez ensuite aller sur ce compte client vérifier le transfert ?");
  // Only the link moves; the payment mode of the repayment stays.
  EXPECT_EQ(ligne(4).lien, kAutre);
  EXPECT_EQ(ligne(4).code, "ESP");
  // Back to the open statement's customer, although the picker left 77.
  EXPECT_EQ(g.nb_clients, kClient);
  EXPECT_EQ(txt::trim(g.fiche_client.nom), "Dupont Jean");
  ouvre([&](comptcli& c, ui::Driver& d) {
    EXPECT_EQ(rangee(c, 2), "06-02-2024|43||Règlement de crédit : ESP ||||10.00|10.00");
    ferme(d);
  }, kAutre);
}

TEST_F(Corrections, ADoubleClickInTheReferenceColumnTogglesTheMark) {
  ouvre([&](comptcli& c, ui::Driver& d) {
    // The same double click adds the star, then takes it off.
    for (const char* attendu : {"00042*", "00042"}) {
      double_clic(d, 2, 2);
      EXPECT_EQ(c.g1.text_matrix(2, 1), attendu);
    }
    // An empty row takes the mark as well, and no message answers it.
    double_clic(d, 12, 2);
    EXPECT_EQ(c.g1.text_matrix(12, 1), "*");
    ferme(d);
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(Corrections, FinWritesTheBalanceOwedIntoTheCardAndTheCloseBoxNothing) {
  struct Cas {
    int32_t client;
    std::string format;
    double vente;
    std::string attendu;
  };
  // The field has ten characters: 45.00 is padded with five spaces, and 1234567.891, which has
  // eleven, loses its last digit.
  for (const Cas& k : {Cas{kAutre, "0.00", 45, "45.00     "}, Cas{8, "0.000", 1234567.891, "1234567.89"}}) {
    SCOPED_TRACE(k.format);
    g.format_montant = k.format;
    client(k.client, "Martin Paul", "", "", "69000 LYON", "");
    journal({fin("07-02-2024", 70, "CRE", k.vente, k.client)});
    std::string disque;
    ouvre([&](comptcli&, ui::Driver& d) {
      // Another post changes the card meanwhile: that change is kept.
      enr_fiche f = GES_CLI::lit_fiche_client(k.client);
      f.telephone = "0607080910";
      // Customer n is record n + 1 of the file.
      ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), k.client + 1));
      // Taken after the other post's write, so the comparison below fails if the screen writes
      // back the card it read when it opened.
      disque = brut(k.client);
      d.click("bt_prog", 0);
    }, k.client);
    const std::string apres = brut(k.client);
    // The balance fills bytes 304 to 313 of the record; every byte around them must stay as it was
    // on disk.
    EXPECT_EQ(apres.substr(304, 10), k.attendu);
    EXPECT_EQ(apres.substr(0, 304) + apres.substr(314), disque.substr(0, 304) + disque.substr(314));
    EXPECT_EQ(g.fiche_client.zone_compte.substr(0, 10), k.attendu);
  }

  const std::string avant = brut(kAutre);
  ouvre([&](comptcli&, ui::Driver& d) { ferme(d); }, kAutre);
  EXPECT_EQ(brut(kAutre), avant);
}

TEST_F(Corrections, TheFreezeStoresANormalisedDateAndAnAmountOrKeepsTheOldOnes) {
  // The freeze sits at offset 90 of the long zone: ten characters of date, then ten of amount.
  const std::string ancienne = std::string(90, ' ') + "10-01-2024-12.00    ";
  struct Cas {
    std::vector<std::function<void(ui::Driver&)>> saisies;
    std::string date, montant, message;
  };
  // An empty entry stands for Return on an error message. The first case normalises both values,
  // the second refuses both and keeps the old ones, and the third cancels the date, which clears
  // it, yet stores the amount.
  const Cas cas[] = {
      {{tape("050224"), tape("-45")}, "05-02-2024", "-45.00    ", ""},
      {{tape("1-2-2024"), {}, tape("abc"), {}}, "10-01-2024", "-12.00    ", "Le montant ' abc ' saisi est incorrect !"},
      {{annule(), tape("3")}, "          ", "3.00      ", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.date + k.montant);
    client(kClient, "Dupont Jean", "", "", "75001 PARIS", "", "", ancienne);
    messages.clear();
    for (const auto& s : k.saisies) actions.push_back(s ? s : [](ui::Driver& d) { d.key(ui::vbKeyReturn); });
    ouvre([&](comptcli& c, ui::Driver& d) {
      d.dbl_click("Label14");
      EXPECT_EQ(c.date_figeage(), txt::trim(k.date));
      EXPECT_EQ(c.g1.text_matrix(1, 3), "Solde au " + (txt::trim(k.date).empty() ? "01-02-2024" : k.date));
      ferme(d);
    });
    // An answer left over would mean that a prompt or an error message did not appear.
    EXPECT_TRUE(actions.empty());
    const enr_fiche f = GES_CLI::lit_fiche_client(kClient);
    EXPECT_EQ(f.zone_longue.substr(90, 20), k.date + k.montant);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Date de figeage ?|10-01-2024");
    // Twenty characters are the whole of "Montant du figeage ?", so the value proposed after it is
    // left out of the comparison.
    EXPECT_EQ(messages.back().substr(0, 20), k.message.empty() ? "Montant du figeage ?" : k.message.substr(0, 20));
  }
}

}  // namespace
