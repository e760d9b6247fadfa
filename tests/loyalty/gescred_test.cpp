// The customer credit screen: the balances shown and the amount owed written on "Valider" (read
// again under the lock, refused when it does not fit), the refusals without a customer, the pick
// from the list, the correction kept on "Annuler", the creation of a customer. The refund choice:
// its five buttons and the credit note of "Bons".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/note_reserves.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "platform/usbport/usbport.h"
#include "tests/dialogs/fixture.h"
#include "tests/support/tempdir.h"
#include "till/look_and_setup/Module8.h"
#include "till/loyalty/chremb.h"
#include "till/loyalty/gescred.h"

namespace {

class CompteClient : public DialogsTest {
 protected:
  std::string liste;  // what the customer list answers
  int listes = 0;     // how many times it opened
  std::vector<std::string> messages;

  void SetUp() override {
    DialogsTest::SetUp();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    for (int n = 2; n <= 7; ++n) client(n, "Client " + std::to_string(n), "");
    CAISSE::enregistre_ecran("lit_cli", [this] {
      ++listes;
      EXPECT_EQ(g.choix_client_caisse, 0);
      g.texte_travail = liste;
    });
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("lit_cli", {});
    X_CAIS_22::ferme_index();
    GES_CLI::fichier_clients().close();
    Module8::fichier_avoirs().close();
    DialogsTest::TearDown();
  }
  recfile::File clients() { return recfile::File(data.file(GES_CLI::nom_clients), enr_fiche::size); }
  // Customer n with that name and amount owed; the count raised to n when lower.
  void client(int32_t n, const std::string& nom, const std::string& du) {
    recfile::File f = clients();
    enr_fiche c;
    c.code = txt::zeros(n, 4);
    c.nom = nom;
    c.zone_compte = du;
    ASSERT_TRUE(c.write(f, n + 1));
    std::string entete = f.read(1);
    if (recfile::get_i32(entete, 254) < n) recfile::put_i32(entete, 254, n);
    ASSERT_TRUE(f.write(1, entete));
  }
  enr_fiche fiche(int32_t n) { return enr_fiche::read(clients(), n + 1); }
  std::string du(int32_t n) { return lit_sous_champ(fiche(n).zone_compte, compte_fiche::solde); }
  // Closes the next message boxes with Valider, keeping their texts.
  void notes(int fois) {
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(d.caption("text1"));
      d.click("bt_prog", 1);
    }, fois);
  }
  void ouvre(std::function<void(gescred&)> actions) {
    host->respond("gescred", [actions](ui::Driver&) { actions(ui::the<gescred>()); });
    ui::the<gescred>().show_modal();
  }
};

TEST_F(CompteClient, BalancesShownAndTheAmountOwedWrittenOnValider) {
  struct Cas {
    const char* code;
    double total;
    const char* du;
    const char* avant;
    const char* somme;
    const char* apres;
    const char* legende;
    const char* ecrit;
  };
  const Cas cas[] = {
      {"CRE", 30, "20.00", "-20.00", "-30.00", "-50.00", " Somme à débiter ", "50.00     "},
      {"RCR", 20, "50.00", "-50.00", "20.00", "-30.00", " Somme à créditer", "30.00     "},
      {"RCR", 15, "", "0.00", "15.00", "15.00", " Somme à créditer", "-15.00    "},  // a deposit
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ecrit);
    client(3, "Dupont", c.du);
    g.code_reglement_ticket = c.code;
    g.total_ticket = c.total;
    g.rang_client_ticket = 3;
    g.nb_clients = 0;
    g.texte_travail.clear();
    ouvre([&](gescred& e) {
      EXPECT_EQ(e.Text1.text(), "Dupont");
      EXPECT_TRUE(e.Text1.locked());
      EXPECT_TRUE(e.Text5.locked());
      EXPECT_EQ(e.Label15.caption(), c.avant);
      EXPECT_EQ(e.Label16.caption(), c.somme);
      EXPECT_EQ(e.Label18.caption(), c.apres);
      EXPECT_EQ(e.Label17.caption(), c.legende);
      EXPECT_EQ(e.Label9.caption(),
                std::string(c.code) == "CRE"
                    ? "Vous allez mettre une somme en débit sur ce client, vérifiez les informations avant de valider"
                    : "Vous allez encaisser un règlement de crédit ou un acompte sur ce client, vérifiez les "
                      "informations avant de valider");
      e.bouton(0);
    });
    EXPECT_EQ(du(3), c.ecrit);
    EXPECT_EQ(g.nb_clients, 3);
    EXPECT_NE(g.texte_travail, "#ANNUCRED#");
    EXPECT_EQ(listes, 0);
  }
}

TEST_F(CompteClient, ValiderAddsToWhatIsOwedNowAndRefusesAnAmountThatDoesNotFit) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 3;
  client(3, "Dupont", "20.00");
  ouvre([&](gescred& e) {
    client(3, "Dupont", "25.00");  // a payment booked meanwhile on another post
    e.bouton(0);
  });
  EXPECT_EQ(du(3), "55.00     ");

  client(3, "Dupont", "9999990.00");
  notes(1);
  ouvre([&](gescred& e) {
    e.bouton(0);
    EXPECT_TRUE(e.loaded());
    e.bouton(1);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Montant trop élevé pour le compte client !"});
  EXPECT_EQ(du(3), "9999990.00");
  EXPECT_EQ(g.texte_travail, "#ANNUCRED#");
}

// The undo note of the account's move cannot be written (a full or read-only note file): the
// cashier is told, the window stays open and the amount owed is left as it was.
TEST_F(CompteClient, ValiderWhoseUndoNoteCannotBeWrittenLeavesTheAmountOwed) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 3;
  client(3, "Dupont", "20.00");
  // The note is written whole under a temporary name first: a folder there makes the write fail.
  const std::string provisoire = note_reserves::chemin() + "." + std::to_string(::getpid()) + ".part";
  ASSERT_TRUE(std::filesystem::create_directory(provisoire));
  notes(1);
  ouvre([&](gescred& e) {
    e.bouton(0);
    EXPECT_TRUE(e.loaded());
    e.bouton(1);
  });
  std::filesystem::remove(provisoire);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La note de reprise du crédit ne peut pas être écrite : ", 0), 0u) << messages[0];
  EXPECT_EQ(du(3), "20.00     ");
  EXPECT_EQ(g.texte_travail, "#ANNUCRED#");
}

// Opened without a customer, the window begins with the list; left by Escape, the list gives up
// the whole payment: the window closes at once, nothing is written.
TEST_F(CompteClient, WithoutACustomerTheListLeftWithoutAPickGivesUpThePayment) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 0;
  liste = "";
  ui::the<gescred>().show_modal();
  EXPECT_EQ(listes, 1);
  EXPECT_FALSE(ui::the<gescred>().loaded());
  EXPECT_TRUE(gescred::sans_client);
  EXPECT_EQ(g.texte_travail, "#ANNUCRED#");
  EXPECT_EQ(g.rang_client_ticket, 0);
  EXPECT_TRUE(messages.empty());
  for (int32_t n = 2; n <= 7; ++n) EXPECT_EQ(txt::trim(du(n)), "") << n;

  // A customer picked from the list keeps the window open, the payment not given up.
  liste = std::string(81, ' ') + "3";
  ouvre([&](gescred& e) {
    EXPECT_EQ(e.Text1.text(), "Client 3");
    e.bouton(1);
  });
  EXPECT_FALSE(gescred::sans_client);
  EXPECT_EQ(g.rang_client_ticket, 3);
}

TEST_F(CompteClient, APickedCustomerCorrectedThenCancelledKeepsThePhoneNotTheBalance) {
  g.code_reglement_ticket = "RCR";
  g.total_ticket = 10;
  g.rang_client_ticket = 0;
  client(5, "Martin", "40.00");
  liste = txt::pad_right("Martin", 80) + ":5";
  ouvre([&](gescred& e) {
    EXPECT_EQ(e.Text1.text(), "Martin");
    EXPECT_EQ(e.Label21.caption(), "deja");
    EXPECT_EQ(e.Label18.caption(), "-30.00");
    EXPECT_TRUE(e.Text5.locked());
    e.bouton(2);
    EXPECT_FALSE(e.Text5.locked());
    e.Text5.set_text("0601020304");
    e.bouton(1);
  });
  EXPECT_EQ(g.rang_client_ticket, 5);
  EXPECT_EQ(g.texte_travail, "#ANNUCRED#");
  EXPECT_EQ(txt::trim(fiche(5).telephone), "0601020304");
  EXPECT_EQ(du(5), "40.00     ");
}

// The close box (Alt+F4 comes the same way) cancels the payment on account as "Annuler" does:
// the edits are kept, the balance is not written, and the validation hears "#ANNUCRED#".
TEST_F(CompteClient, TheCloseBoxCancelsThePaymentOnAccount) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 3;
  client(3, "Dupont", "20.00");
  g.texte_travail.clear();
  ouvre([&](gescred& e) {
    e.bouton(2);
    e.Text5.set_text("0601020304");
    e.user_close();
  });
  EXPECT_FALSE(ui::the<gescred>().loaded());
  EXPECT_EQ(g.texte_travail, "#ANNUCRED#");
  EXPECT_EQ(du(3), "20.00     ");
  EXPECT_EQ(txt::trim(fiche(3).telephone), "0601020304");
}

TEST_F(CompteClient, CreerMakesTheTicketsCustomerWithTheProposedCard) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 1;
  client(41, "Client 41", "");
  std::string question, propose;
  host->respond("form97", [&](ui::Driver& d) {
    question = d.caption("text1");
    d.key(ui::vbKeyEnd).type("x");  // numeric entry: the letter is not taken
    propose = d.text("Text2");
    d.click("bt_prog", 6);
  });
  host->respond("form97", [&](ui::Driver& d) { d.type("Client Test").click("bt_prog", 6); });
  // An empty answer creates nothing.
  host->respond("form97", [&](ui::Driver& d) {
    d.key(ui::vbKeyEnd);
    for (int k = 0; k < 13; ++k) d.key(ui::vbKeyBack);
    d.click("bt_prog", 6);
  });
  ouvre([&](gescred& e) {
    e.bouton(4);
    EXPECT_EQ(g.rang_client_ticket, 42);
    EXPECT_EQ(e.Text1.text(), "Client Test");
    EXPECT_TRUE(e.Text1.locked());
    e.bouton(4);
    EXPECT_EQ(g.rang_client_ticket, 42);
    e.bouton(1);
  });
  EXPECT_EQ(question + "|" + propose,
            "Confirmez la création d'une nouvelle fiche client, avec la référence code barre proposée ou enregistrez "
            "la carte client fidélité pré-imprimée ?|8870000000421");
  EXPECT_EQ(GES_CLI::nombre_clients(), 42);
  const enr_fiche f = fiche(42);
  EXPECT_EQ(txt::trim(f.code), "0042");
  EXPECT_EQ(txt::trim(f.nom), "Client Test");
  EXPECT_EQ(lit_sous_champ(f.zone_longue, longue_fiche::code_barre), "8870000000421  ");
  EXPECT_EQ(X_CAIS_22::cherche_cle("A8870000000421"), 42);
  EXPECT_EQ(X_CAIS_22::cherche_cle("C0042"), 42);
}

// Another post creates customer 42 while the cashier reads the proposed code: the new customer is
// 43 and its card the automatic code of 43, not 42's.
TEST_F(CompteClient, AProposedCodeOvertakenByAnotherPostFollowsTheNumberGiven) {
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  g.rang_client_ticket = 1;
  client(41, "Client 41", "");
  host->respond("form97", [&](ui::Driver& d) {
    client(42, "Autre poste", "");
    d.click("bt_prog", 6);
  });
  host->respond("form97", [&](ui::Driver& d) { d.click("bt_prog", 6); });
  ouvre([&](gescred& e) {
    e.bouton(4);
    e.bouton(1);
  });
  EXPECT_EQ(g.rang_client_ticket, 43);
  EXPECT_EQ(lit_sous_champ(fiche(43).zone_longue, longue_fiche::code_barre), "8870000000438  ");
  EXPECT_EQ(X_CAIS_22::cherche_cle("A8870000000438"), 43);
}

class Remboursement : public CompteClient {
 protected:
  testsupport::TempDir imprimante;
  void SetUp() override {
    CompteClient::SetUp();
    client(7, "Martin", "");
    g.nb_clients = 7;
    g.ticket_usb = -1;
    g.devise_nom = "Eur";
    testsupport::write_all(imprimante.file("usb"), "");
    usbport::set_device(imprimante.file("usb"));
  }
  void TearDown() override {
    usbport::set_device("");
    CompteClient::TearDown();
  }
  int32_t avoirs() { return recfile::get_i32(recfile::File(data.file(Module8::nom_avoirs), 256).read(1), 105); }
  // Shows the screen for 12.50 and clicks the buttons in turn.
  void choisit(std::vector<int> boutons) {
    g.texte_travail = "12.50";
    g.montant_travail = 12.5;
    host->respond("chremb", [boutons](ui::Driver&) {
      chremb& e = ui::the<chremb>();
      EXPECT_EQ(e.Label1.caption(), "Client :");
      EXPECT_EQ(e.Label2.caption(), "Martin");
      EXPECT_EQ(e.Label4.caption(), "12.50 ");
      EXPECT_EQ(e.Label5.caption(), "€");
      for (int b : boutons) e.bouton(b);
    });
    ui::the<chremb>().show_modal();
  }
  void repond(bool oui) {
    host->respond("form97", [this, oui](ui::Driver& d) {
      messages.push_back(d.caption("text1"));
      if (oui) d.click("bt_prog", 6);
      else d.key(ui::vbKeyEscape);
    });
  }
};

TEST_F(Remboursement, EachConfirmedChoiceAnswersItsCode) {
  struct Cas {
    int bouton;
    const char* question;
    const char* reponse;
  };
  const Cas cas[] = {
      {2, "Vous avez choisi de créditer le compte du client, veuillez confirmer ?", "#CPT#"},
      {3, "Vous avez choisi le paiement en espèce, veuillez confirmer ?", "#PES#"},
      {4, "Vous avez choisi le paiement par un autre moyen (chèque, virement,..), veuillez confirmer ?", "#AUT#"},
  };
  for (const Cas& c : cas) {
    messages.clear();
    repond(false);
    repond(true);
    choisit({c.bouton, c.bouton});
    EXPECT_EQ(messages, (std::vector<std::string>{c.question, c.question}));
    EXPECT_EQ(g.texte_travail, c.reponse);
  }
  choisit({0});
  EXPECT_EQ(g.texte_travail, "");
  EXPECT_EQ(avoirs(), 0);
}

TEST_F(Remboursement, BonsRecordsAndPrintsACreditNoteOnlyWhenOnAndConfirmed) {
  notes(1);
  choisit({1, 0});  // switch 55 off: refused, the screen stays
  EXPECT_EQ(messages, std::vector<std::string>{"Le mode bon cadeau/Avoir nest pas activé !"});
  EXPECT_EQ(g.texte_travail, "");

  m_switchi::ecrit_switch(55, 1);
  repond(false);
  host->respond("chremb", [](ui::Driver&) {
    chremb& e = ui::the<chremb>();
    e.bouton(1);
    EXPECT_EQ(g.texte_travail, "12.50");  // "Non": nothing changed
    EXPECT_TRUE(e.loaded());
    e.bouton(0);
  });
  g.texte_travail = "12.50";
  ui::the<chremb>().show_modal();
  EXPECT_EQ(avoirs(), 0);

  messages.clear();
  repond(true);
  choisit({1});
  EXPECT_EQ(messages, std::vector<std::string>{"Vous avez choisi d'imprimer un bon d'achat/Avoir, veuillez confirmer ?"});
  EXPECT_EQ(g.texte_travail, "#BON#");
  ASSERT_EQ(avoirs(), 1);
  const std::string note = recfile::File(data.file(Module8::nom_avoirs), 256).read(2);
  EXPECT_DOUBLE_EQ(recfile::get_f64(note, 63), 12.5);
  const std::string imprime = testsupport::read_all(imprimante.file("usb"));
  EXPECT_NE(imprime.find("Montant  : 12.50 Eur"), std::string::npos) << imprime;
  EXPECT_NE(imprime.find(txt::left(recfile::get_text(note, 0, 15), 13)), std::string::npos);
}

// A credit note that cannot be recorded is neither printed nor answered: the screen stays open.
TEST_F(Remboursement, BonsWithACreditNoteFileThatCannotBeOpenedStaysOpen) {
  m_switchi::ecrit_switch(55, 1);
  std::filesystem::create_directory(data.file(Module8::nom_avoirs));
  repond(true);
  notes(1);
  host->respond("chremb", [](ui::Driver&) {
    chremb& e = ui::the<chremb>();
    e.bouton(1);
    EXPECT_TRUE(e.loaded());
    EXPECT_EQ(g.texte_travail, "12.50");
    e.bouton(0);
  });
  g.texte_travail = "12.50";
  g.montant_travail = 12.5;
  ui::the<chremb>().show_modal();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(txt::starts_with(messages[1], "Ouverture impossible du fichier des avoirs")) << messages[1];
  EXPECT_EQ(testsupport::read_all(imprimante.file("usb")), "");
}

}  // namespace
