// The card detail: its lines, status list and movement table (credits from the movements file,
// payments from the journal), the credit it hands back to the sale entry, and the customer
// chosen for a card.
#include <gtest/gtest.h>

#include <functional>

#include "common/datafiles/CAISSE_journal.h"
#include "common/session/CAISSE_session.h"
#include "tests/loyalty/cartes_fixture.h"
#include "till/loyalty/detacartep.h"

namespace {

// Opens the card detail on the card held in `g.bon` and checks what it displays and what it hands
// back through the globals. `montre` passes the request in `g.texte_travail`, which the screen
// empties at load, then plays the actions and closes the screen if they did not. The table is
// built from credits in the movements file and payments in the journal. A confirmed credit returns
// as amounts in `g.tab_valeurs_stat` with a marker in `g.tab_libelles_stat[1]`, and a chosen
// customer returns in `g.texte_travail`.
const std::string kCodeDetacartep = "9900100000128  ";

class DetailCarte : public CartesTest {
 protected:
  detacartep& f = ui::the<detacartep>();
  bool reste_ouvert = false;

  void SetUp() override {
    CartesTest::SetUp();
    g.bon = nouvelle_carte(kCodeDetacartep, "#CP#", 0, 25);
    // These globals outlive a test, so an earlier credit would otherwise look like one handed back
    // here.
    g.tab_valeurs_stat.fill(0);
    g.tab_libelles_stat[1].clear();
  }
  void TearDown() override {
    // The handler registered for "lit_cli" holds references to locals of its test, so it must not
    // outlive that test.
    CAISSE::enregistre_ecran("lit_cli", nullptr);
    CartesTest::TearDown();
  }
  // Shows the detail with the request `demande`; `action` runs on the open screen, which is then
  // closed with "Fin" when it is still open.
  void montre(const std::string& demande, const std::function<void(ui::Driver&)>& action = {}) {
    host->respond("detacartep", [&](ui::Driver& d) {
      if (action) action(d);
      reste_ouvert = f.loaded();
      if (reste_ouvert) d.click("bt_prog", 1);
    });
    g.texte_travail = demande;
    f.show_modal();
  }
  static void droits(bool credit_simple, bool credit_bonus) {
    // Rights are read by position: after fifteen '0', position 16 allows a credit and 17 a free
    // credit, so (true, false) ends in "10".
    g.droits_utilisateur = std::string(15, '0') + (credit_simple ? "1" : "0") + (credit_bonus ? "1" : "0");
  }
  // Journal "W_CAI028.WDO" holding `lignes` (line n in record n + 1, the count in record 1).
  static void journal(const std::vector<enr_journal_ventes>& lignes) {
    recfile::File j(fichier_donnees(CAISSE::nom_journal), enr_journal_ventes::size);
    enr_journal_ventes entete;
    entete.num_ticket = static_cast<int32_t>(lignes.size());
    ASSERT_TRUE(entete.write(j, 1));
    for (size_t k = 0; k < lignes.size(); ++k) ASSERT_TRUE(lignes[k].write(j, static_cast<long>(k) + 2));
  }
  static enr_journal_ventes ligne(const std::string& libelle, double montant, int32_t ticket) {
    enr_journal_ventes l;
    l.date = "15-12-2026";
    l.heure = "11:30";
    l.libelle = libelle;
    // A payment by card is negative here; the table shows -12.5 as "12.50" in column 4.
    l.montant = montant;
    l.detail_reglement = "03";
    l.num_ticket = ticket;
    return l;
  }
  std::vector<std::string> rangee(int r) const {
    std::vector<std::string> out;
    for (int c = 0; c < 7; ++c) out.push_back(f.g1.text_matrix(r, c));
    return out;
  }
};

TEST_F(DetailCarte, CreditsThenPaymentsWithTheRunningBalance) {
  // The running balance starts from the initial credit: 20 + 50 = 70, then 70 + 10 = 80.
  g.bon.credit_initial = 20;
  // `mouvement` stamps its lines with this clock; payments keep the journal's own date and time.
  dates::set_clock([] { return dates::DateTime{{2026, 12, 10}, 9, 15, 0}; });
  mouvement(kCodeDetacartep, "CR", 50, 0, "00041");
  mouvement(kCodeDetacartep, "  ", -5, 0, "00041");        // a payment: listed from the journal only
  mouvement("9900100000135  ", "CR", 99, 0, "00041");      // another card
  mouvement("9900100000128--", "CR", 99, 0, "00030");      // before a reset
  g.utilisateur_courant = 4;
  mouvement(kCodeDetacartep, "CR", 10, 0, "00042");
  journal({ligne("Carte:9900100000128 ", -12.5, 42), ligne("Carte:9900100000135 ", -1, 42),
           ligne("Croissant", 1.2, 43), ligne("Carte:9900100000128 ", -12.5, 43)});
  montre("");
  using R = std::vector<std::string>;
  EXPECT_EQ(rangee(1), (R{"10-12-2026", "09:15", "01", "Crédit Carte sur Ticket N° : 00041     ", "", "50.00", "70.00"}));
  EXPECT_EQ(rangee(2), (R{"10-12-2026", "09:15", "04", "Crédit Carte sur Ticket N° : 00042     ", "", "10.00", "80.00"}));
  // Payments come after the credits, whatever their dates, and leave the balance column empty.
  EXPECT_EQ(rangee(3), (R{"15-12-2026", "11:30", "03", "Ticket N° 42", "12.50", "", ""}));
  EXPECT_EQ(rangee(4), (R{"15-12-2026", "11:30", "03", "Ticket N° 43", "12.50", "", ""}));
  EXPECT_EQ(f.g1.text_matrix(5, 0), "");
  EXPECT_EQ(f.g1.top_row(), 1);
}

TEST_F(DetailCarte, LongTablesGrowAndShowTheirLastRows) {
  // The last 14 rows must show, so the first one visible is the count less 13: 20 gives 7, 75
  // gives 62.
  struct Cas {
    int credits;
    int premiere_visible;
  } cas[] = {{20, 7}, {75, 62}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.credits);
    // The 20 credits of the first pass would otherwise add to the 75 of the second.
    std::remove(recfile::resolve(fichier_donnees(avoir_mod::nom_cartes_paiement)).c_str());
    for (int k = 1; k <= c.credits; ++k) mouvement(kCodeDetacartep, "CR", k, 0, "00001");
    montre("");
    EXPECT_EQ(f.g1.top_row(), c.premiere_visible);
    EXPECT_EQ(f.g1.text_matrix(c.credits, 5), std::to_string(c.credits) + ".00");
  }
}

TEST_F(DetailCarte, LinesStatusAndBalanceColour) {
  ecrit_client(7, "  DUPONT Jean  ");
  // A balance of 25 shows in green with icon tag 67, a balance of 0 in red with 68; customer 0
  // gives the unidentified name.
  struct Cas {
    double solde;
    int16_t client;
    std::string icone, nom;
    ui::Colour couleur;
  } cas[] = {{25, 7, "67", " DUPONT Jean", ui::rgb(0, 128, 0)}, {0, 0, "68", " (Non identifié)", ui::rgb(255, 0, 0)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.solde);
    g.bon = nouvelle_carte(kCodeDetacartep, "#CP#", c.client, c.solde);
    g.bon.etat = 0;
    g.bon.zone_bon[99] = '1';  // reusable; the customer-account flag stays blank
    // The controls keep their contents after closing, so they are read once `montre` has returned.
    montre("");
    EXPECT_EQ(f.Image2.tag(), c.icone);
    EXPECT_EQ(f.Label7.fore_colour(), c.couleur);
    EXPECT_EQ(f.Label10.caption(), c.nom);
    EXPECT_EQ(f.Label2.caption(), " 9900100000128");
    std::vector<std::string> statut;
    for (int i = 0; i < f.List1.list_count(); ++i) statut.push_back(f.List1.list(i));
    EXPECT_EQ(statut, (std::vector<std::string>{"Carte de paiement", "Carte Abonnement Réutilisable",
                                                "Carte de paiement prépayée", "Doit être validée en caisse"}));
  }
}

TEST_F(DetailCarte, CreditCommandOnlyForTheSaleEntryAndRight16) {
  // Both the request and right 16 are needed; each of the last two cases drops one of them.
  struct Cas {
    std::string demande;
    bool droit_16;
    bool commande;
  } cas[] = {{"@@NOCRED", true, true}, {"@@NOCRED", false, false}, {"", true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande + (c.droit_16 ? " 16" : ""));
    droits(c.droit_16, false);
    bool visible = false, texte = false;
    montre(c.demande, [&](ui::Driver& d) {
      visible = d.visible("bt_prog", 0);
      texte = d.visible("Label12");
      EXPECT_EQ(g.texte_travail, "");  // the request is consumed at load
    });
    EXPECT_EQ(visible, c.commande);
    EXPECT_EQ(texte, c.commande);
    // The flag can still be read once the screen is closed, so the next showing must decide it
    // afresh.
    EXPECT_EQ(f.credit_permis(), c.commande);
    // A later showing from another caller never inherits it.
    montre("", [&](ui::Driver& d) { EXPECT_FALSE(d.visible("bt_prog", 0)); });
  }
}

TEST_F(DetailCarte, CreditAskedConfirmedAndHandedBack) {
  // `saisies` answers the messages in order. "<vide>" empties the entry and "NON" cancels it, and
  // both stop without a further message; "" accepts the proposed 0.00, which is refused like 0, -3
  // or 1.2.3, and the last "" closes the notice of that refusal.
  struct Cas {
    const char* nom;
    bool bonus;
    std::vector<std::string> saisies;
    int confirmation;  // -1 not asked, 0 refused, 1 confirmed
    double paye, offert, total;
  } cas[] = {
      {"confirmed with a free credit", true, {"50", "10"}, 1, 50, 10, 60},
      {"refused", true, {"50", "10"}, 0, 0, 0, 0},
      {"right 16 alone: no free credit", false, {"50"}, 1, 50, 0, 50},
      {"amount empty", false, {"<vide>"}, -1, 0, 0, 0},
      {"amount proposed 0.00", false, {"", ""}, -1, 0, 0, 0},
      {"amount cancelled", true, {"NON"}, -1, 0, 0, 0},
      {"amount 0", false, {"0", ""}, -1, 0, 0, 0},
      {"amount negative", false, {"-3", ""}, -1, 0, 0, 0},
      {"amount not a number", false, {"1.2.3", ""}, -1, 0, 0, 0},
      {"free credit empty", true, {"50", "<vide>"}, -1, 0, 0, 0},
      {"free credit negative", true, {"50", "-1", ""}, -1, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A refused or stopped credit must leave zeros, which the 50, 10 and 60 of an earlier pass
    // would hide.
    g.tab_valeurs_stat.fill(0);
    g.tab_libelles_stat[1].clear();
    messages.clear();
    droits(true, c.bonus);
    repond(c.saisies);
    // Queued only where the entries are valid, since no confirmation is asked otherwise.
    if (c.confirmation >= 0) double_confirmation(c.confirmation == 1);
    montre("@@NOCRED", [](ui::Driver& d) { d.click("bt_prog", 0); });
    // Slot 1 is the amount to pay, 2 the free credit, 3 their sum: 50 + 10 = 60.
    EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[1], c.paye);
    EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[2], c.offert);
    EXPECT_DOUBLE_EQ(g.tab_valeurs_stat[3], c.total);
    EXPECT_EQ(g.tab_libelles_stat[1], c.confirmation == 1 ? "#OKCREDC#" : "");
    // Only a confirmed credit closes the screen; a refusal or a bad entry leaves it open.
    EXPECT_EQ(reste_ouvert, c.confirmation != 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Entrez le montant à créditer sur cette carte (Somme qui devra êtré payée) ?|0.00");
    // The second message can also be a notice or the confirmation, so its text decides.
    const bool question_bonus =
        messages.size() > 1 && messages[1].starts_with("Entrez le montant de crédits gratuits");
    EXPECT_EQ(question_bonus, c.bonus && c.saisies.size() > 1);
  }
}

TEST_F(DetailCarte, TheDoubleConfirmationNamesTotalAndPayment) {
  droits(true, true);
  repond({"50", "10"});
  double_confirmation(true);
  montre("@@NOCRED", [](ui::Driver& d) { d.click("bt_prog", 0); });
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1], "Entrez le montant de crédits gratuits à ajouter sur cette carte (Montant non facturé) ?|0.00");
  EXPECT_EQ(messages[2], "Confirmez le crédit de cette carte d'un montant de 60.00 pour un paiement de 50.00 ?");
}

TEST_F(DetailCarte, CustomerChosenForACardWithoutOne) {
  // Puts the card in the file so that its record can be compared at the end; the screen is given
  // the card through `g.bon`.
  ecrit_carte(1, g.bon);
  const std::string avant = boncadomod::fichier_bons().read(2);
  std::string reponse_lit_cli;
  int recherches = 0;
  // Takes the place of the customer search: it counts the calls and leaves its answer in
  // `g.texte_travail`.
  CAISSE::enregistre_ecran("lit_cli", [&] {
    ++recherches;
    g.texte_travail = reponse_lit_cli;
  });
  // An answer is a name padded to 80 characters, then ":" and the customer's number, so ":7"
  // returns as "#CCCDERT:7"; 85 blanks count as no choice.
  struct Cas {
    int16_t client;
    std::string reponse;
    std::string resultat;
    bool ferme;
  } cas[] = {
      {3, "", "", false},  // already attributed: the message, no search
      {0, "", "", false},
      {0, std::string(85, ' '), "", false},
      {0, txt::pad_right("DURAND Paul", 80) + ":7", "#CCCDERT:7", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.client) + c.reponse);
    g.bon.numero_client = c.client;
    reponse_lit_cli = c.reponse;
    recherches = 0;
    if (c.client != 0) answer_message(*host, "Cette carte est déja attribuée à un client !");
    montre("", [](ui::Driver& d) { d.dbl_click("Label10"); });
    EXPECT_EQ(recherches, c.client != 0 ? 0 : 1);
    EXPECT_EQ(g.texte_travail, c.resultat);
    EXPECT_EQ(reste_ouvert, !c.ferme);
  }
  EXPECT_EQ(boncadomod::fichier_bons().read(2), avant);  // the card record is not changed here
}

}  // namespace
