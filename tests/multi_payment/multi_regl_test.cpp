// The payment window driven as the cashier does: entries, totals, validation and what it hands
// back, the credit choice, the loading, the card panel and the meal-voucher panel.
#include "tests/multi_payment/fixture.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;

// Drives the payment window with simulated clicks and keys, then checks its captions, its messages
// and the globals it leaves for the rest of the till. A test gives paie a ticket amount and a
// lambda: what sits inside the lambda looks at the window while it is worked, what follows looks
// at the result handed back. Message-box answers come from reponses in order, and an empty queue
// means Enter. Cartes reuses the same base with switch 114 on and a helper that scans a card.
// Tests that change a mode record do so before paie, because the window reads the modes as it
// loads.
class MultiRegl : public Paiement {};

TEST_F(MultiRegl, TwoModesGiveTheSplitAndTheSeveralModesCode) {
  // The display format changes between the passes but the expected text does not: the split keeps
  // two decimals even when amounts are shown with three.
  for (const char* format : {"0.00", "0.000"}) {
    g.format_montant = format;
    // Cleared on each pass so that the second one cannot succeed on the code left by the first.
    g.code_reglement_special.clear();
    paie(20, [](multi_regl& w, ui::Driver& m) {
      saisit(m, 0, "12.50");
      saisit(m, 2, "7.50");
      m.key(ui::vbKeyReturn);
      EXPECT_FALSE(w.loaded());
    });
    EXPECT_EQ(g.code_reglement_special, "#M#") << format;
    // Mode codes are three characters wide. The blank before 12.50 belongs to "CB ", while "ESP"
    // fills its width and touches the amount.
    EXPECT_EQ(g.repartition_reglement, "CB 12.50|ESP7.50|") << format;
    const auto& r = ticket::courant().reglements();
    ASSERT_EQ(r.size(), 2u) << format;
    EXPECT_EQ(r[0].code, "CB");
    // Exact comparison is fine here because 12.5 and 7.5 have exact binary values.
    EXPECT_EQ(r[0].montant, 12.5);
    EXPECT_EQ(r[1].code, "ESP");
    EXPECT_EQ(r[1].montant, 7.5);
    EXPECT_EQ(g.cartes_paiement_utilisees, "");
    EXPECT_EQ(g.ligne_trop_percu, "");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MultiRegl, TooLongOrShortEntriesKeepTheWindowOpen) {
  paie(20, [this](multi_regl& w, ui::Driver& m) {
    saisit(m, 1, "0000020.00");  // 10 characters
    m.key(ui::vbKeyReturn);
    EXPECT_EQ(messages.back(), "Mauvaise saisie !");
    // The refusal empties the slot, although 0000020.00 would have matched the ticket: the length
    // is judged before the amount counts.
    EXPECT_EQ(w.Text1[1].text(), "");
    EXPECT_TRUE(w.loaded());

    // Leading zeros count towards the length but not the value: 20.00 - 19.99 leaves 0.01, and one
    // cent is enough to keep the window open.
    saisit(m, 1, "000019.99");  // 9 characters pass, 0.01 short
    m.key(ui::vbKeyReturn);
    EXPECT_EQ(messages.back(), "Vous devez complèter le règlement !");
    EXPECT_EQ(w.reste_du.caption(), "0.01");
    EXPECT_TRUE(w.loaded());
  });
  // One message for each of the two refused validations, and none from the typing itself.
  EXPECT_EQ(messages.size(), 2u);
}

// The totals follow each key, so "Solde" puts the real remainder in the current mode.
TEST_F(MultiRegl, TotalsFollowEachKeyAndSoldeGivesTheRemainder) {
  // The captions are read straight after the keys, without calling recalcul, so a total refreshed
  // only on leaving the slot would fail here.
  paie(10, [](multi_regl& w, ui::Driver& m) {
    saisit(m, 0, "4");
    EXPECT_EQ(w.reglements.caption(), "4.00");
    EXPECT_EQ(w.reste_du.caption(), "6.00");
    m.key(ui::vbKeyBack);
    EXPECT_EQ(w.reste_du.caption(), "10.00");
    m.type("4");
    m.key(ui::vbKeyRight);  // to the next mode, by the arrow: no entry lost its focus
    m.key(ui::vbKeyRight);
    // Two moves to the right from slot 0 end on slot 2, the "ESP" slot.
    ASSERT_EQ(w.slot_courant(), 2);
    m.click("bt_prog", 1);  // "Solde"
    // 10.00 due less the 4.00 typed in slot 0 gives 6.00.
    EXPECT_EQ(w.Text1[2].text(), "6.00");
    EXPECT_EQ(w.reste_du.caption(), "0.00");
    m.key(ui::vbKeyReturn);
    EXPECT_FALSE(w.loaded());
  });
  EXPECT_EQ(g.code_reglement_special, "#M#");
  EXPECT_EQ(g.repartition_reglement, "CB 4.00|ESP6.00|");
}

// Escape and the close box leave the window with nothing paid, whatever was typed.
TEST_F(MultiRegl, EscapeOrTheCloseBoxLeavesWithNothingPaid) {
  for (const bool echap : {true, false}) {
    SCOPED_TRACE(echap ? "Echap" : "case de fermeture");
    // Starts from a code that is already set, so that the empty code expected below proves the
    // exit cleared it.
    g.code_reglement_special = "ESP";
    g.repartition_reglement.clear();
    paie(10, [echap](multi_regl& w, ui::Driver& m) {
      saisit(m, 0, "10");
      if (echap) m.key(ui::vbKeyEscape);
      else w.user_close();
      EXPECT_FALSE(w.loaded());
    });
    EXPECT_TRUE(multi_regl::abandonnee);
    EXPECT_EQ(g.code_reglement_special, "");
    EXPECT_EQ(g.repartition_reglement, "");
    EXPECT_EQ(g.cartes_paiement_utilisees, "");
  }
  // abandonnee is static and outlives the window, so a payment that goes through must set it back
  // to false after the two abandoned ones.
  paie(10, [](multi_regl&, ui::Driver& m) {
    saisit(m, 0, "10");
    m.key(ui::vbKeyReturn);
  });
  EXPECT_FALSE(multi_regl::abandonnee);
}

TEST_F(MultiRegl, ExcessGivenBackInCashLandsOnTheCashSlot) {
  choix_trop_percu = 1;  // "Espèces"
  g.texte_rendu_especes.clear();
  paie(18, [](multi_regl& w, ui::Driver& m) {
    saisit(m, 0, "20");
    w.recalcul();
    EXPECT_EQ(w.trop_percu.caption(), "2.00");
    EXPECT_EQ(w.reste_du.caption(), "0.00");
    m.key(ui::vbKeyReturn);
    // Validation writes the change as a negative entry: 18 - 20 = -2.00 on the "ESP" slot.
    EXPECT_EQ(w.Text1[2].text(), "-2.00");
  });
  EXPECT_EQ(g.repartition_reglement, "CB 20.00|ESP-2.00|");
  EXPECT_EQ(g.texte_rendu_especes, "(A rendre en espèce :    2.00 €)");
  // The ticket total stays at 18 since the split itself adds up to it: 20.00 - 2.00. The
  // credit-note choice behaves differently and raises the total.
  EXPECT_DOUBLE_EQ(g.total_ticket, 18);
  EXPECT_EQ(g.code_reglement_special, "#M#");
}

TEST_F(MultiRegl, CashBackWithoutACashModeIsRefused) {
  // Slot 2 holds cheques in this shop's mode file: no slot is "ESP".
  recfile::File& modes = CAISSE::fichier_modes_reglement();
  // Slot i is kept in record i + 2, so slot 2 is record 4. The code takes the first three bytes,
  // and replacing three by three keeps the record's length.
  std::string r = modes.read(4);
  r.replace(0, 3, "CHQ");
  ASSERT_TRUE(modes.write(4, r));
  choix_trop_percu = 1;
  paie(18, [this](multi_regl& w, ui::Driver& m) {
    saisit(m, 0, "20");
    m.key(ui::vbKeyReturn);
    // With no "ESP" slot there is nowhere to write the -2.00, so the window stays open, names the
    // missing code and leaves slot 2 empty.
    EXPECT_TRUE(w.loaded());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("'ESP'"), std::string::npos);
    EXPECT_EQ(w.Text1[2].text(), "");
  });
  EXPECT_EQ(g.texte_rendu_especes, "");
  EXPECT_NE(g.code_reglement_special, "#M#");
}

TEST_F(MultiRegl, CreditNoteRaisesTheTotalAndGivesTheExcessLine) {
  choix_trop_percu = 3;  // "Avoir": its slip goes to the on-screen printer
  paie(18, [](multi_regl&, ui::Driver& m) {
    saisit(m, 0, "20");
    m.key(ui::vbKeyReturn);
  });
  // The total rises from 18 to the 20 received. The excess of 2.00 becomes a ticket line of its
  // own, so the split carries no negative entry.
  EXPECT_DOUBLE_EQ(g.total_ticket, 20);
  EXPECT_EQ(g.repartition_reglement, "CB 20.00|");
  EXPECT_EQ(g.ligne_trop_percu, "Avoir               +    2.00 A      #U2.00 #Q1  #R8888880000004 ");
  const auto& slip = ressources().listvirt;
  // The slip is read from the end of the list, so lines printed before it do not shift the checks.
  ASSERT_GE(slip.list_count(), 4);
  // The text is centred on 28 characters between the stars: 15 characters leave 13 blanks, shared
  // as 6 on the left and 7 on the right.
  EXPECT_EQ(slip.list(slip.list_count() - 3), "* " + std::string(6, ' ') + "AVOIR à déduire" + std::string(7, ' ') + " *");
  EXPECT_EQ(slip.list(slip.list_count() - 2), "* " + std::string(6, ' ') + "Montant: 2.00 €" + std::string(7, ' ') + " *");
}

TEST_F(MultiRegl, BackFromTheExcessChoiceKeepsTheWindowOpen) {
  choix_trop_percu = 0;
  paie(18, [](multi_regl& w, ui::Driver& m) {
    saisit(m, 0, "20");
    m.key(ui::vbKeyReturn);
    EXPECT_TRUE(w.loaded());
    // Going back leaves the entry as typed, so the cashier can correct it or choose again.
    EXPECT_EQ(w.Text1[0].text(), "20");
  });
  EXPECT_EQ(g.ligne_trop_percu, "");
}

TEST_F(MultiRegl, CreditOnAccountOnlyForTheWholeTicket) {
  const std::string refus = "Vous ne pouvez pas enregistrer un crédit partiel sur un ticket,";
  paie(20, [&](multi_regl& w, ui::Driver& m) {
    saisit(m, 3, "5");
    w.recalcul();
    m.click("bt_prog", 3);
    ASSERT_FALSE(messages.empty());
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the rest of its text free.
    EXPECT_EQ(messages.back().rfind(refus, 0), 0u);
    // The refusal empties all twelve slots. That is why the second click on the same button
    // succeeds: with no partial amount left, the whole ticket goes on account.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w.Text1[i].text(), "") << i;
    EXPECT_TRUE(w.loaded());
    m.click("bt_prog", 3);
    EXPECT_FALSE(w.loaded());
  });
  EXPECT_EQ(g.code_reglement_special, "CRE");

  // After a refused credit the validation opens the window without the credit choice.
  g.texte_travail = "#NOTCHCRED#";
  paie(20, [](multi_regl& w, ui::Driver&) {
    EXPECT_FALSE(w.Frame1.visible());
    EXPECT_FALSE(w.bt_prog[3].visible());
  });
  // Removes the marker so that a later window opened from the same globals does not lose its
  // credit choice.
  g.texte_travail.clear();
}

TEST_F(MultiRegl, LoadingRepairsBlankCodesPrefillsAndMovesWithTheArrows) {
  recfile::File& modes = CAISSE::fichier_modes_reglement();
  // Record 5 is slot 3. Its blank code must come back as "DIV" both on the screen and in the file.
  std::string r = modes.read(5);
  r.replace(0, 3, "   ");
  ASSERT_TRUE(modes.write(5, r));
  g.repartition_reglement = "ESP10.00|";
  paie(20, [](multi_regl& w, ui::Driver& m) {
    EXPECT_EQ(w.code[3].caption(), "DIV");
    EXPECT_EQ(w.Text1[2].text(), "10.00");
    EXPECT_EQ(w.reste_du.caption(), "10.00");
    // The slots form rows of four: neighbours are 2200 apart, and slot 4 starts the second row,
    // 3000 below slot 0.
    EXPECT_EQ(w.Text1[5].left() - w.Text1[4].left(), 2200);
    EXPECT_EQ(w.Text1[4].top() - w.Text1[0].top(), 3000);
    EXPECT_EQ(w.Text1[4].left(), w.Text1[0].left());

    struct Cas {
      int depuis, touche, vers;
    };
    // Up stops on the top row and Down on the bottom row, while Left from slot 0 wraps to slot 11.
    for (const Cas c : {Cas{2, ui::vbKeyUp, 2}, Cas{9, ui::vbKeyDown, 9}, Cas{0, ui::vbKeyLeft, 11}}) {
      m.click("Text1", c.depuis);
      m.key(c.touche);
      EXPECT_EQ(w.slot_courant(), c.vers);
      EXPECT_EQ(w.cadre[c.vers].fill_colour(), ui::rgb(255, 128, 128));
      // The following slot must have the normal colour, which shows that the highlight does not
      // spread. The modulo brings slot 11 back to slot 0.
      EXPECT_EQ(w.cadre[(c.vers + 1) % 12].fill_colour(), ui::rgb(255, 224, 192));
    }
    // F4 gives the remaining amount to an empty slot, refuses a slot already paid.
    m.click("Text1", 0);
    m.key(ui::vbKeyF1 + 3);
    // The prefilled 10.00 in slot 2 already covers half of the 20.00, so F4 gives slot 0 the other
    // 10.00.
    EXPECT_EQ(w.Text1[0].text(), "10.00");
    EXPECT_EQ(w.reste_du.caption(), "0.00");
  });
  g.repartition_reglement.clear();
  // The file is read directly to see the repair on disk: with 80-byte records, record 5 starts at
  // byte 4 * 80 = 320.
  EXPECT_EQ(recfile::get_text(read_all(d.fichier("W_CAI064.WDO")).substr(4 * 80, 80), 0, 3), "DIV");
}

// ---- Card panel ----------------------------------------------------------------------------

class Cartes : public Paiement {
 protected:
  void SetUp() override {
    Paiement::SetUp();
    m_switchi::ecrit_switch(114, 1);
  }
  // Brings a card with the "C.Crédit" button: the scan, then the amount asked.
  void scanne(ui::Driver& m, const std::string& code, const std::string& montant) {
    // Assigning the whole queue drops answers that an earlier scan left unused, for instance the
    // amount for a card refused before it was asked.
    reponses = {code, montant};
    m.click("bt_prog", 0);
  }
};

TEST_F(Cartes, AmountIsCheckedAgainstTheRemainderAndTheBalance) {
  ajoute_carte({"9900100000128", 10});
  paie(15, [this](multi_regl& w, ui::Driver& m) {
    struct Cas {
      const char* montant;
      const char* refus;
    };
    // The ticket is 15 and the balance 10. 12.00 passes the remainder but not the balance; 16.00
    // exceeds both and gets the remainder message, so that check comes first. "<vide>" types an
    // empty text, since "" would mean Enter.
    for (const Cas c : {Cas{"12.00", "Montant supérieur au solde de la carte !"},
                        Cas{"16.00", "Montant supérieur au solde à payer !"},
                        Cas{"<vide>", "Montant nul ou négatif incorrect !"}}) {
      messages.clear();
      scanne(m, "9900100000128", c.montant);
      ASSERT_EQ(messages.size(), 3u) << c.montant;
      // The amount after the bar is 10.00, the card's balance, and not the 15.00 still due.
      EXPECT_EQ(messages[1], "Entrez le montant à régler avec cette carte ?|10.00");
      EXPECT_EQ(messages[2], c.refus);
      EXPECT_EQ(w.g1.text_matrix(1, 0), "");
    }
    scanne(m, "9900100000128", "10.00");
    EXPECT_EQ(w.g1.text_matrix(1, 0), "9900100000128");
    EXPECT_EQ(w.g1.text_matrix(1, 2), "10.00");
    EXPECT_EQ(w.reste_du.caption(), "5.00");
    messages.clear();
    reponses = {"9900100000128"};
    m.click("bt_prog", 0);
    EXPECT_EQ(messages.back(), "Vous ne pouvez pas utiliser la même carte deux fois !");

    // Switch 114 leaves the keys to the entry: Enter there takes a card code.
    w.Text1[3].set_text("5");
    m.click("Text1", 3);
    w.recalcul();
    // Answers yes to the confirmation asked before cards are used.
    reponses = {"oui"};
    w.valide();
  });
  // Card amounts travel apart from the split. The card's 10.00 is listed here with its file index
  // 1, and the split below holds only the 5.00 of slot 3; together they make the 15.00 due.
  EXPECT_EQ(g.cartes_paiement_utilisees, "#CAR#9900100000128#M#10.00#N#1|");
  EXPECT_EQ(g.repartition_reglement, "MCA5.00|");
  EXPECT_NE(messages.back().find("ne pourra êre modifié ni annulé"), std::string::npos);
}

TEST_F(Cartes, RefusedCardsAreToldWhy) {
  ajoute_carte({"9900100000111", 10, "15-03-2026"});   // valid until today
  ajoute_carte({"9900100000128", 10, "14-03-2026"});   // ended yesterday
  ajoute_carte({"9900100000135", 10, "31-12-2026", 0});
  ajoute_carte({"9900100000142", 10, "31-12-2026", 1, "#CC#"});
  paie(15, [this](multi_regl& w, ui::Driver& m) {
    struct Cas {
      const char* code;
      const char* refus;
    };
    // Each card fails for one reason only: end date passed, state 0, another module, or code not
    // in the file.
    const Cas cas[] = {
        {"9900100000128", "Date limite dépassée, cette carte est valable jusqu'au 14-03-2026"},
        {"9900100000135", "Cette carte n'est pas validée !"},
        {"9900100000142", "Ce n'est pas une carte de paiement valide !"},
        {"9900100000999", "Carte 9900100000999 inconnue : elle n'est pas dans le fichier des cartes !"},
    };
    for (const Cas& c : cas) {
      messages.clear();
      reponses = {c.code};
      m.click("bt_prog", 0);
      // The scan box and the refusal make two messages, so no amount was asked for a refused card.
      ASSERT_EQ(messages.size(), 2u) << c.code;
      EXPECT_EQ(messages[1], c.refus);
    }
    EXPECT_EQ(w.g1.text_matrix(1, 0), "");
    // A 13-character code starting "99" typed in the first entry is a card.
    m.click("Text1", 0);
    m.type("9900100000111");
    // The code is already in the slot, so the only box left to answer is the amount.
    reponses = {"4.00"};
    m.key(ui::vbKeyReturn);
    // This card ends today and is accepted: the last day of validity still counts.
    EXPECT_EQ(w.g1.text_matrix(1, 0), "9900100000111");
    // The slot is emptied once the code is taken, otherwise its digits would count as an amount.
    EXPECT_EQ(w.Text1[0].text(), "");
  });
}

TEST_F(Cartes, CardRefusedWhenItsBookingArticleIsMissing) {
  ajoute_carte({"9900100000128", 10});
  retire_article("8888880000005");
  paie(15, [this](multi_regl& w, ui::Driver& m) {
    reponses = {"9900100000128"};
    m.click("bt_prog", 0);
    ASSERT_EQ(messages.size(), 2u);  // no amount is asked
    EXPECT_NE(messages.back().find("\"8888880000005\""), std::string::npos);
    EXPECT_EQ(w.g1.text_matrix(1, 0), "");
    EXPECT_EQ(w.reste_du.caption(), "15.00");
  });
}

// ---- Meal-voucher panel ----------------------------------------------------------------------

TEST_F(MultiRegl, MealVouchersFeedTheMealVoucherSlot) {
  m_switchi::ecrit_switch(134, 1);
  // A voucher has 24 characters. Characters 12 to 16 give its value in cents, so "00800" is 8.00.
  const std::string ticket = "12345678901008001234567" "6";  // characters 12-16 "00800"
  g.demande_ticket_resto = "#TIR#";
  paie(20, [&](multi_regl& w, ui::Driver& m) {
    EXPECT_EQ(w.slot_courant(), 6);
    reponses = {ticket};
    m.click("bt_prog", 2);
    EXPECT_EQ(w.Text1[6].text(), "8.00");
    EXPECT_EQ(w.tot_tr.caption(), "8.00");
    EXPECT_EQ(w.g3.text_matrix(1, 2), "2026");
    reponses = {ticket};
    m.click("bt_prog", 2);
    EXPECT_EQ(messages.back(), "Ticket déja comptabilisé !");
    // One character short: 23 instead of 24 is not recognised as a voucher.
    reponses = {ticket.substr(0, 23)};
    m.click("bt_prog", 2);
    EXPECT_EQ(messages.back(), "Ticket non reconnu !");
    // Nine vouchers fill the list; the tenth is refused with a word.
    for (int k = 1; k < 9; ++k) {
      // Eight vouchers of 1.00 ("00100") whose eleventh digit changes with k, so none is taken for
      // a duplicate. With the first one they make 8.00 + 8 * 1.00 = 16.00.
      reponses = {"1234567890" + std::to_string(k) + "001001234567" "6"};
      m.click("bt_prog", 2);
    }
    EXPECT_EQ(w.tot_tr.caption(), "16.00");
    messages.clear();
    reponses = {"123456789099001001234566"};
    m.click("bt_prog", 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("pleine"), std::string::npos);
    EXPECT_EQ(w.tot_tr.caption(), "16.00");
  });
  g.demande_ticket_resto.clear();
}

}  // namespace
