// The payment keys: the codes they record, their refusals, the credit settlement, the loyalty
// credit and pot, the badge payment, the change lines and the keys in order mode.
#include "common/datafiles/note_reserves.h"
#include "tests/support/arret.h"
#include "tests/support/arret_ecriture.h"
#include "tests/support/evenements.h"
#include "till/held_tickets/coupure.h"
#include "till/held_tickets/secoupure.h"
#include "till/sale_entry/reserves_ticket.h"
#include "tests/payment_keys/fixture.h"

#include <algorithm>
#include <filesystem>

#include "till/payment/reglement.h"
#include "till/sales_screen/clavier.h"
#include "till/ticket/courant.h"

namespace {

std::string compte(const enr_fiche& c, int debut, int longueur) { return txt::mid(c.zone_compte, debut, longueur); }

void touche_f(int numero, int shift = 0) {
  int k = ui::vbKeyF1 + numero - 1;
  reglement::Form_KeyDown(k, shift);
}

TEST_F(Touches, EachKeyRecordsItsCodeAndHandsTheTicketToTotal) {
  struct Cas {
    int index;
    std::string codes;
    std::string attendu;  // "valide:" + key code + ":" + ticket code
    std::string cheque, especes, fenetre;
  };
  const Cas cas[] = {
      {0, "CB :CHQ:ESP:", "valide:CB :CB ", "", "", ""},
      {1, "CB :CHQ:ESP:", "valide:CHQ:CHQ", "CHQ", "", ""},
      {1, "CB :TIR:ESP:", "valide:ESP:ESP", "", "", "multi_regl:#TIR#:0"},
      {2, "CB :CHQ:ESP:", "valide:ESP:ESP", "", "OK", ""},
      {3, "CB :CHQ:ESP:", "valide:ESP:ESP", "", "", "multi_regl::0"},
      {4, "CB :CHQ:ESP:", "valide:CRE:CRE", "", "", ""},
      {9, "CB :CHQ:ESP:", "valide:XXX:XXX", "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.index) + " " + c.codes);
    appels.clear();
    g.codes_touches_reglement = c.codes;
    ticket_ouvert(10);
    if (c.index <= 5) touche_f(c.index + 1);
    else f.Command3D2_Click(c.index);
    std::vector<std::string> attendus;
    if (!c.fenetre.empty()) attendus.push_back(c.fenetre);
    attendus.insert(attendus.end(), {"analyse:", "totaux", "afficheur:10.00", "totaux", c.attendu});
    EXPECT_EQ(appels, attendus);
    EXPECT_EQ(g.paiement_cheque, c.cheque);
    EXPECT_EQ(g.paiement_especes, c.especes);
    EXPECT_EQ(g.demande_ticket_resto, "");
    g.paiement_cheque.clear();
    g.paiement_especes.clear();
  }
  EXPECT_TRUE(messages.empty());
}

// The payment window left without paying (Escape, its close box) hands nothing to the
// validation: the ticket stays on the screen as it was, the key may be pressed again.
TEST_F(Touches, APaymentWindowLeftWithoutPayingValidatesNothing) {
  formcais1::Voisins& v = formcais1::voisins();
  const auto fenetre = v.multi_regl;
  v.multi_regl = [&] {
    fenetre();
    g.code_reglement_special.clear();
    multi_regl::abandonnee = true;
  };
  // The several-modes key, and a key whose mode is meal vouchers.
  const std::pair<int, const char*> cas[] = {{3, "CB :CHQ:ESP:"}, {1, "CB :TIR:ESP:"}};
  for (const auto& [index, codes] : cas) {
    SCOPED_TRACE(std::string(codes) + " " + std::to_string(index));
    appels.clear();
    g.codes_touches_reglement = codes;
    ticket_ouvert(10);
    const std::vector<std::string> avant = lignes();
    touche_f(index + 1);
    ASSERT_EQ(appels.size(), 1u) << testing::PrintToString(appels);
    EXPECT_EQ(txt::left(appels[0], 11), "multi_regl:");
    EXPECT_EQ(lignes(), avant);
    EXPECT_EQ(g.code_reglement_special, "");
    EXPECT_EQ(g.demande_ticket_resto, "");
    EXPECT_EQ(g.ticket_vide, 0);
  }
  v.multi_regl = fenetre;
  EXPECT_TRUE(messages.empty());
}

TEST_F(Touches, ImpossiblePaymentsAreRefusedAndRecordNothing) {
  struct Cas {
    int index;
    bool ticket;
    double total;
    std::string saisie, texte;
  };
  const Cas cas[] = {
      {0, false, 0, "", "Pas de ticket en cours !"},
      {3, false, 0, "", "Pas de ticket en cours !"},
      {4, false, 0, "", "Vous ne pouvez pas incrire un montant nul en crédit !"},
      {5, true, 12, "", "Vous ne pouvez pas enregister un règlement de crédit sur un ticket en cours !"},
      {5, false, 0, "", "Vous devez tapez la somme réglée avant de cliquer sur Réglement de crédit client !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    messages.clear();
    g.ticket_vide = c.ticket ? 0 : -1;
    g.total_ticket = c.total;
    g.saisie = c.saisie;
    touche_f(c.index + 1);
    EXPECT_EQ(messages, std::vector<std::string>{c.texte});
  }
  EXPECT_TRUE(appels.empty());
}

TEST_F(Touches, AnAmountTypedWithoutAFamilyIsAskedAboutOnTheBar) {
  ticket_ouvert(10);
  g.saisie = "12";
  f.contro.set_caption("12");
  oui = false;
  f.bt_regl_Click(2);
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Vous avez inscrit un montant de 12 sans l'attribuer à une famille, "
                                               "voulez vous annuler ce montant ?"});
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(f.contro.caption(), "12");

  oui = true;
  f.bt_regl_Click(2);
  EXPECT_EQ(f.contro.caption(), "");
  EXPECT_EQ(appels.back(), "valide:ESP:ESP");
  ASSERT_EQ(ticket::courant().reglements().size(), 1u);
  EXPECT_EQ(ticket::courant().reglements()[0].code, "ESP");
  EXPECT_EQ(ticket::courant().reglements()[0].montant, 10);
}

// The payment's own lines stay out of the power-cut journal; a payment left partway (the
// validation never ends the ticket here) gives the journal back to the lines sold next.
TEST_F(Touches, APaymentLeftPartwayKeepsThePowerCutJournalOn) {
  ticket_ouvert(10);
  int pendant = -1;
  formcais1::services().valide_ticket = [&] { pendant = g.suspend_coupure; };
  g.suspend_coupure = 0;
  f.bt_regl_Click(2);
  EXPECT_EQ(pendant, 1);
  EXPECT_EQ(g.suspend_coupure, 0);
}

TEST_F(Touches, ACreditSettlementOpensItsOwnTicketThenThePaymentWindow) {
  g.ticket_vide = -1;
  g.total_ticket = 0;
  g.saisie = "50";
  touche_f(6);
  ASSERT_EQ(lignes(), std::vector<std::string>{txt::pad_right("(Regl:CREDIT:50.00)", 100)});
  EXPECT_EQ(g.total_ticket, 50);
  EXPECT_EQ(g.ticket_vide, 0);
  EXPECT_EQ(f.Timer1.interval(), 500);
  EXPECT_EQ(appels, std::vector<std::string>{"afficheur:50"});

  f.Timer1.on_timer();  // the tick half a second later
  EXPECT_EQ(f.Timer1.interval(), 0);
  ASSERT_GE(appels.size(), 3u);
  EXPECT_EQ(appels[1], "multi_regl::-1");
  EXPECT_EQ(appels.back(), "valide:ESP:RCR");
  EXPECT_EQ(g.texte_travail, "#NOTCHCRED#");

  // The payment window's "Valider" ends the settlement's state: the ticket still goes to the
  // validation as a settlement, which takes it off the customer's account.
  formcais1::Voisins& v = formcais1::voisins();
  const auto fenetre = v.multi_regl;
  v.multi_regl = [&] {
    fenetre();
    g.code_reglement_special = "#M#";
    g.reglement_credit_en_cours = 0;
  };
  g.ticket_vide = -1;
  g.total_ticket = 0;
  g.saisie = "6.50";
  appels.clear();
  touche_f(6);
  f.Timer1.on_timer();
  EXPECT_EQ(appels.back(), "valide:#M#:RCR");
  v.multi_regl = fenetre;
}

TEST_F(Touches, TheLoyaltyCreditLowersTheTicketAndClearsTheBaseOnDisk) {
  client("", "123.00", "AB12" + std::string(20, ' '));
  ticket::courant().marque_carte(true, ticket::courant().texte_carte());
  ticket_ouvert(40);
  g.nb_taux_presents = 1;
  g.taux_presents[1] = 5.5;
  g.cumul_tva_base[1] = 37.91;
  g.cumul_tva_taxe[1] = 2.09;
  touche_f(1);
  EXPECT_EQ(messages,
            std::vector<std::string>{"ON|Voulez-vous utiliser votre crédit fidélité pour un montant de 2.00 € ?"});
  EXPECT_EQ(f.ticket.list(1), "Remise Fidélité     -    2.00 A          ");
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "afficheur:38.00"), 1);  // the total TOTAL takes
  EXPECT_DOUBLE_EQ(g.cumul_tva_base[1], 37.91 - 1.90);
  EXPECT_NEAR(g.cumul_tva_taxe[1], 2.09 - 0.10, 1e-9);
  EXPECT_EQ(appels.back(), "valide:CB :CB ");
  EXPECT_EQ(g.credit_fidelite_utilise, -1);
  const enr_fiche disque = fiche_sur_disque();
  EXPECT_EQ(compte(disque, 61, 10), std::string(10, ' '));
  EXPECT_EQ(txt::left(disque.zone_longue, 4), "    ");
}

TEST_F(Touches, APotAboveTheThresholdIsOfferedUpToTheTotal) {
  m_switchi::ecrit_switch(198, 1);
  g.seuil_cagnotte = 5;
  g.tab_noms_taux[1] = "B Famille B";
  formcais1::services().calcule_totaux = vente::calcule_totaux;
  client("", "", std::string(19, ' ') + "|12.00   |");
  ticket_ouvert(8);
  g.nb_taux_presents = 2;
  g.taux_presents[1] = 5.5;
  g.cumul_tva_base[1] = 2.84;
  g.cumul_tva_taxe[1] = 0.16;
  g.taux_presents[2] = 20;
  g.cumul_tva_base[2] = 4.17;
  g.cumul_tva_taxe[2] = 0.83;
  f.bt_regl_Click(0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Total à Payer : 8.00 €\r\n\r\nVoulez-vous utiliser 8.00 € de votre cagnotte sur ce ticket ?"
                         "\r\n\r\nIl vous restera 0.00 € à Payer ?");
  EXPECT_EQ(messages[1], "ON|Le montant du ticket est nul, voulez vous le valider quand meme ?");
  EXPECT_EQ(txt::mid(fiche_sur_disque().zone_longue, 20, 10), "|4.00    |");
  EXPECT_EQ(txt::left(f.ticket.list(1), 32), "Déduction Cagnotte  -    8.00 B ");
  EXPECT_NEAR(g.cumul_tva_base[2] + g.cumul_tva_taxe[2], -3.0, 1e-9);
  // A ticket that ends without being journalled gives the pot back to the card, with its event.
  ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
  EXPECT_EQ(reserves_ticket::en_cours()[0].ligne, f.ticket.list(1));
  reserves_ticket::rend_reserves_ticket();
  EXPECT_EQ(txt::mid(fiche_sur_disque().zone_longue, 20, 10), "|12.00   |");
  const std::vector<std::string> h3 = testsupport::messages_evenements("H3");
  ASSERT_FALSE(h3.empty());
  EXPECT_NE(h3.back().find("Rendu"), std::string::npos) << h3.back();

  // A pot equal to the threshold is not offered.
  messages.clear();
  client("", "", std::string(19, ' ') + "|5.00    |");
  ticket_ouvert(8);
  f.bt_regl_Click(0);
  EXPECT_EQ(messages, std::vector<std::string>{});
}

// A till stopped at each write point of the pot taken at the payment key, then started again: the
// ticket offered back holds the pot while its deduction line is on it, and cancelled or that line
// deleted, the card gets it back; stopped before its line, the pot is back at the start. Either
// way the card ends as it was, with one "Rendu" event when the stop had left it taken.
TEST_F(Touches, APotTakenByAStoppedTicketIsGivenBackWhenTheTicketIsCancelledAfterTheRestart) {
  m_switchi::ecrit_switch(198, 1);
  g.seuil_cagnotte = 5;
  formcais1::services().calcule_totaux = vente::calcule_totaux;
  vente::relais().journal_coupure = vente::relais_par_defaut().journal_coupure;
  const std::string pot = "|12.00   |";
  size_t rendus_avant = 0;
  const auto rendus = [&] {
    size_t n = 0;
    const std::vector<std::string> h3 = testsupport::messages_evenements("H3");
    for (size_t i = rendus_avant; i < h3.size(); ++i) n += h3[i] == "Rendu cagnotte client 1 8.00";
    return n;
  };
  const auto prepare = [&] {
    client("", "", std::string(19, ' ') + pot);
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    secoupure::ferme_journal_coupure();
    std::filesystem::remove(secoupure::chemin_journal(), ec);
    ticket::courant().vide_lignes();
    ticket_ouvert(8);
    messages.clear();
    rendus_avant = testsupport::messages_evenements("H3").size();
    g.numero_ticket = 42;
  };
  const long points = testsupport::tue_a_chaque_ecriture(
      prepare, [&] { f.bt_regl_Click(0); },
      [&](long k) {
        const size_t pris = txt::mid(fiche_sur_disque().zone_longue, 20, 10) != pot;
        reserves_ticket::reprend_interrompues({42});
        reserves_ticket::reprend_ticket_offert(42, coupure::ticket_recupere("00042"));
        if (k % 2 == 0 && !reserves_ticket::en_cours().empty())
          reserves_ticket::rend_ligne(reserves_ticket::en_cours().front().ligne);
        else
          reserves_ticket::rend_reserves_ticket();
        EXPECT_EQ(txt::mid(fiche_sur_disque().zone_longue, 20, 10), pot);
        EXPECT_EQ(rendus(), pris);
        EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
        EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
      });
  EXPECT_GT(points, 3);

  // Another post changed the pot after the stop: it is left as it is and the cashier told.
  prepare();
  testsupport::tue_pendant([&] { f.bt_regl_Click(0); }, -1);
  ASSERT_EQ(txt::mid(fiche_sur_disque().zone_longue, 20, 10), "|4.00    |");
  client("", "", std::string(19, ' ') + "|6.50    |");
  reserves_ticket::reprend_interrompues({});
  EXPECT_EQ(txt::mid(fiche_sur_disque().zone_longue, 20, 10), "|6.50    |");
  EXPECT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
  EXPECT_EQ(rendus(), 0u);
  EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
}

TEST_F(Touches, CashGivesTheChangeLines) {
  host->respond("Form14", [](ui::Driver& d) { d.form().unload(); }, -1);
  g.montant_remis = 20;
  g.montant_du = 13.5;
  f.calcule_rendu_monnaie();
  EXPECT_EQ(lignes(), (std::vector<std::string>{std::string(32, '-'),
                                                txt::pad_right("Paiement espèces        20.00", 80) + "{NO}",
                                                txt::pad_right("A rendre                 6.50", 80) + "{NO}"}));
  EXPECT_EQ(appels, std::vector<std::string>{"afficheur:     6.50"});

  // A sum tendered short of the sum due says what is still due.
  ticket::courant().vide_lignes();
  appels.clear();
  g.montant_remis = 20;
  g.montant_du = 33.5;
  f.calcule_rendu_monnaie();
  EXPECT_EQ(lignes().back(), txt::pad_right("Reste Dû                13.50", 80) + "{NO}");
  EXPECT_EQ(appels, std::vector<std::string>{"afficheur:    13.50"});
}

TEST_F(Touches, ABadgeChargesTheAccountWithinItsBalance) {
  g.mode_badges = 1;
  g.option_badge_2 = 1;
  client("-10.00", "", "");
  ticket_ouvert(15);
  f.Image4_Click();
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas assez de crédit sur la carte !"});
  EXPECT_TRUE(appels.empty());

  messages.clear();
  g.option_badge_2 = 0;
  f.Image4_Click();
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez le règlement de\r\n15.00 €\r\npar le badge de \r\nMARTIN ?"});
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "5.00      ");
  EXPECT_EQ(appels.back(), "valide:CRE:CRE");
  EXPECT_EQ(g.paiement_badge, -1);

  // Another post changed the account since the customer was attached: the debit starts from
  // the record on disk. The first ticket was journalled: it keeps its move.
  reserves_ticket::garde();
  client("-20.00", "", "");
  g.fiche_client.zone_compte = "-50.00";
  ticket_ouvert(15);
  f.Image4_Click();
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "-5.00     ");
}

// A badge payment moves the account through the post's note like every other move: a till
// stopped at any write of it, then started again with the ticket not journalled, finds the account
// as it was; once through, cancelling the ticket gives the move back.
TEST_F(Touches, ABadgePaymentStoppedAnywhereLeavesTheAccountRight) {
  g.mode_badges = 1;
  g.option_badge_2 = 0;
  const auto prepare = [&] {
    reserves_ticket::garde();
    client("-10.00", "", "");
    std::error_code ec;
    std::filesystem::remove(note_reserves::chemin(), ec);
    ticket_ouvert(15);
    messages.clear();
    g.numero_ticket = 42;
  };
  const long points = testsupport::tue_a_chaque_ecriture(
      prepare, [&] { f.Image4_Click(); },
      [&](long) {
        reserves_ticket::reprend_interrompues({});
        EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "-10.00    ");
        EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
      });
  EXPECT_GT(points, 1);

  prepare();
  f.Image4_Click();
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "5.00      ");
  ASSERT_EQ(reserves_ticket::en_cours().size(), 1u);
  reserves_ticket::rend_reserves_ticket();
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "-10.00    ");
  EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
}

// A credit of nothing is not offered: the customer keeps the loyalty base built so far.
TEST_F(Touches, ALoyaltyCreditOfNothingLeavesTheBaseAlone) {
  client("", "123.00", "");
  ticket::courant().marque_carte(true, ticket::courant().texte_carte());
  g.regles_fidelite = "4:010:0:0";
  ticket_ouvert(40);
  touche_f(1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(compte(fiche_sur_disque(), 61, 10), "123.00    ");
  EXPECT_EQ(appels.back(), "valide:CB :CB ");
}

// The loyalty credit comes before the badge's confirmation: the account is charged the ticket's
// final total, and the credit is not offered a second time.
TEST_F(Touches, ABadgePaymentChargesTheTotalLeftAfterTheLoyaltyCredit) {
  g.mode_badges = 1;
  client("-50.00", "", "");
  ticket::courant().marque_carte(true, ticket::courant().texte_carte());
  ticket_ouvert(40);
  f.Image4_Click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ON|Voulez-vous utiliser votre crédit fidélité pour un montant de 2.00 € ?");
  EXPECT_EQ(messages[1], "Confirmez le règlement de\r\n38.00 €\r\npar le badge de \r\nMARTIN ?");
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "-12.00    ");
  EXPECT_EQ(appels.back(), "valide:CRE:CRE");
}

// A credit that cannot be taken off the card is not granted: the ticket keeps its total.
TEST_F(Touches, ALoyaltyCreditTheCardCannotRecordIsNotGranted) {
  std::filesystem::create_directory(donnees.file(GES_CLI::nom_clients));  // unreadable as a file
  g.fiche_client.zone_compte = txt::pad_right("", 60) + "123.00    ";
  g.rang_client_ticket = 1;
  ticket::courant().marque_carte(true, ticket::courant().texte_carte());
  ticket_ouvert(40);
  touche_f(1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(txt::left(messages[1], 42), "Ouverture impossible du fichier clients : ");
  EXPECT_EQ(lignes().size(), 1u);
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "afficheur:40.00"), 1);
}

// The loyalty credit is offered once per ticket: not again at a key pressed after the badge's
// confirmation was refused, and again on the next ticket after a badge payment.
TEST_F(Touches, TheLoyaltyCreditIsOfferedOncePerTicket) {
  const std::string offre = "ON|Voulez-vous utiliser votre crédit fidélité pour un montant de 2.00 € ?";
  g.mode_badges = 1;
  client("-50.00", "", "");
  ticket::courant().marque_carte(true, ticket::courant().texte_carte());
  ticket_ouvert(40);
  // Yes to the credit, no to the badge's confirmation.
  reponse_a = [](const std::string& q) { return txt::left(q, 3) == "ON|"; };
  f.Image4_Click();
  touche_f(1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), offre), 1);
  EXPECT_EQ(lignes().size(), 2u);
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "afficheur:38.00"), 1);
  EXPECT_EQ(appels.back(), "valide:CB :CB ");

  // A badge payment goes through; the next ticket is offered its credit.
  messages.clear();
  ticket::courant().vide_lignes();
  ticket_ouvert(40);
  reponse_a = [](const std::string& q) { return txt::left(q, 3) != "ON|"; };
  f.Image4_Click();
  ticket::courant().vide_lignes();
  ticket_ouvert(40);
  touche_f(1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), offre), 2);
}

TEST_F(Touches, InOrderModeTheKeysRecordOrCancelTheOrder) {
  struct Cas {
    int index;
    bool bar;  // the payment bar, else the keyboard key
    int16_t depot;
    bool reponse;
    std::vector<std::string> attendus;
    bool enregistree = true;  // the recording wrote the whole order
  };
  const Cas cas[] = {
      {0, true, 0, true, {"commande", "fin_de_commande"}},
      // An order that could not be recorded stays on screen: no end of order.
      {0, true, 0, true, {"commande"}, false},
      {0, false, 0, true, {"commande"}, false},
      {0, true, -1, true, {"pressing", "afficheur:0", "fin_de_commande"}},
      {1, true, 0, true, {"annulation", "fin_de_commande"}},
      {1, true, 0, false, {}},
      {2, true, 0, true, {}},
      {3, true, 0, true, {}},
      // The keyboard keys reach the same branch: an order is never validated as a sale.
      {0, false, 0, true, {"commande", "fin_de_commande"}},
      {4, false, 0, true, {}},
      {5, false, 0, true, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.index) + (c.bar ? " bar" : " key"));
    appels.clear();
    g.mode_commande = -1;
    g.depot_pressing_ouvert = c.depot;
    ticket_ouvert(10);
    g.saisie = "5";
    oui = c.reponse;
    commande_enregistree = c.enregistree;
    if (c.bar) f.bt_regl_Click(c.index);
    else touche_f(c.index + 1);
    EXPECT_EQ(appels, c.attendus);
  }
}

// A deposit whose items could not be written is neither emptied, ended nor cashed.
TEST_F(Touches, AFailedDepositRecordingKeepsTheDepositOnScreen) {
  m_switchi::ecrit_switch(173, 1);
  formcais1::voisins().imprime_pressing_auto = [this] { appels.push_back("encaisse"); };
  pressing_enregistre = false;
  g.mode_commande = -1;
  g.depot_pressing_ouvert = -1;
  ticket_ouvert(10);
  f.bt_regl_Click(0);
  EXPECT_EQ(appels, std::vector<std::string>{"pressing"});
  EXPECT_EQ(g.depot_pressing_ouvert, -1);
  pressing_enregistre = true;
  appels.clear();
  f.bt_regl_Click(0);
  EXPECT_EQ(appels, (std::vector<std::string>{"pressing", "afficheur:0", "fin_de_commande", "encaisse"}));
}

TEST_F(Touches, AnArchiveFolderTakesNoPaymentFromAnyKey) {
  g.consultation_archive = -1;
  g.saisie = "50";
  touche_f(6);
  ticket_ouvert(10);
  touche_f(3);
  f.bt_regl_Click(2);
  g.mode_badges = 1;
  client("-50.00", "", "");
  f.Image4_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(compte(fiche_sur_disque(), 1, 10), "-50.00    ");
}

}  // namespace
