// The entry dispatcher: keyboard and keypad into the entry buffer, correction, minus, quantity,
// the customer look-up, Enter on the pole display, the TOTAL key and the error report.
#include <system_error>

#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "fixture.h"
#include "platform/serial/serial.h"

namespace {

// Starts each test with the sales screen shown and its one-time preparation marked as done. The
// call log is emptied last, so appels holds only what the test's own keys trigger.
class Saisie : public EcranVente {
 protected:
  void SetUp() override {
    EcranVente::SetUp();
    ouvre(false);
    appels.clear();
  }
};

TEST_F(Saisie, KeysBuildTheEntryBuffer) {
  struct Cas {
    const char* nom;
    std::string avant;
    std::vector<int> codes;
    std::string apres;
  };
  // Each row gives the entry before, the key codes sent and the entry expected after. Codes 1 to 9
  // stand for their digit, 11 adds the point, 12 removes the last character, 13 puts the minus and
  // 16 empties the entry; 17, -1 and 99 must leave it as it was.
  const Cas cas[] = {
      {"digits and decimal", "", {1, 2, 11}, "12."},
      {"correction", "123", {12}, "12"},
      {"price key drops the entry", "45", {16}, ""},
      {"unknown codes", "7", {17, -1, 99}, "7"},
      {"digits after minus", "", {13, 5}, "-5"},
  };
  for (const Cas& c : cas) {
    g.saisie = c.avant;
    for (int k : c.codes) f.traite_touche_saisie(k);
    EXPECT_EQ(g.saisie, c.apres) << c.nom;
  }
  // These two checks read the state left by the last row, so a row added after it changes the
  // caption expected here.
  EXPECT_EQ(f.contro.caption(), "-5");
  EXPECT_EQ(g.code_famille_ligne, "A");
}

// A typed comma is stored as a point, and Backspace corrects like code 12. With switch 1 at 0, as
// SetUp leaves it, Label17(10) appends two zeros: 12 becomes 1200.
TEST_F(Saisie, KeyboardAndKeypadReachTheDispatcher) {
  ui::Driver d(f);
  d.type("12,");
  EXPECT_EQ(g.saisie, "12.");
  d.key(ui::vbKeyBack);
  EXPECT_EQ(g.saisie, "12");
  d.click("Label17", 10);
  EXPECT_EQ(g.saisie, "1200");
  d.click("ifondc", 3);
  EXPECT_EQ(g.saisie, "12003");
  EXPECT_TRUE(f.Picture1.has_focus());

  // Letters go into a reference; after an amount a letter sells it on its family.
  g.saisie = "X";
  d.type("ab");
  EXPECT_EQ(g.saisie, "XAB");
  g.saisie = "1";
  d.type("b");
  ASSERT_EQ(appels.size(), 1u);
  // The watcher notes g.saisie at the moment of the call, so this shows the analysis still saw the
  // amount, and the entry was emptied only afterwards.
  EXPECT_EQ(appels.front(), "analyse:1");
  EXPECT_EQ(g.code_famille_ligne, "B");
  EXPECT_EQ(g.saisie, "");

  g.saisie = "2";
  d.type("\r");
  EXPECT_EQ(appels.back(), "analyse:2");
  EXPECT_EQ(g.saisie, "");
}

TEST_F(Saisie, DoubleZeroOpensTheTouchKeyboardWithSwitch1) {
  m_switchi::ecrit_switch(1, 1);
  // The answer stands in for the touch keyboard: it leaves its text in g.texte_travail and unloads
  // the form, which hands control back to the click.
  host->respond("saitact", [](ui::Driver& d) {
    g.texte_travail = "3760123456789";
    d.form().unload();
  });
  f.Label17_Click(10);
  EXPECT_EQ(appels.at(0), "analyse:3760123456789");
  EXPECT_EQ(g.saisie, "");

  // A keyboard closed with no text must not start an analysis.
  host->respond("saitact", [](ui::Driver& d) {
    g.texte_travail = "";
    d.form().unload();
  });
  appels.clear();
  f.Label17_Click(10);
  EXPECT_TRUE(appels.empty());
}

TEST_F(Saisie, CorrectionOfTheLastCharacterClearsTheAmountAndRestsTheDisplay) {
  Pty pty;
  ASSERT_FALSE(pty.device.empty());
  // COM3 is pointed at the pseudo-terminal, so what the screen sends to the pole display can be
  // read back from the master end with lit().
  serial::set_device("COM3", pty.device);
  g.afficheur_actif = -1;
  g.afficheur_port = 3;
  g.afficheur_parametres_serie = "9600,n,8,1";
  // Parameters 29 and 30 hold the two resting lines. Their outer blanks are there to show that
  // both are trimmed before display.
  CAIS_INI::ecrit_parametre(29, "  Bienvenue");
  CAIS_INI::ecrit_parametre(30, "Boulangerie  ");
  g.saisie = "7";
  g.montant_affiche = "7";
  f.traite_touche_saisie(12);
  serial::set_device("COM3", "");
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(f.contro.caption(), "");
  // Nothing follows the colon because the amount was already cleared when the display service was
  // called.
  EXPECT_EQ(appels, std::vector<std::string>{"afficheur:"});
  EXPECT_EQ(g.afficheur_ligne_1, "Bienvenue");
  EXPECT_EQ(g.afficheur_ligne_2, "Boulangerie");
  const std::string recu = pty.lit();
  EXPECT_NE(recu.find("Bienvenue"), std::string::npos);
  EXPECT_NE(recu.find("Boulangerie"), std::string::npos);
}

TEST_F(Saisie, MinusRunsTheAnalysisEvenOnAnEmptyEntry) {
  f.traite_touche_saisie(13);
  // The logged entry is empty, so the analysis ran before the sign was put into the buffer.
  EXPECT_EQ(appels, std::vector<std::string>{"analyse:"});
  EXPECT_EQ(g.saisie, "-");
}

TEST_F(Saisie, UnusualQuantitiesAreConfirmed) {
  int reponse_non = 0;
  reponse = [&](ui::Driver& d) {
    ++reponse_non;
    d.click("bt_prog", 4);
  };
  // The limits themselves, 100 and -100, pass without a question; the loop below starts one step
  // further out, at 101 and -101.
  for (const char* q : {"100", "-100"}) {
    g.saisie = q;
    f.traite_touche_saisie(15);
    EXPECT_DOUBLE_EQ(g.quantite_saisie, txt::val(q));
    EXPECT_EQ(f.contro11.caption(), std::string(q) + " x ");
  }
  EXPECT_TRUE(messages.empty());

  for (const char* q : {"101", "-101"}) {
    messages.clear();
    g.saisie = q;
    f.traite_touche_saisie(15);
    ASSERT_EQ(messages.size(), 1u) << q;
    EXPECT_EQ(messages[0].mode, 4);
    EXPECT_TRUE(messages[0].image);
    EXPECT_EQ(messages[0].texte, "Attention, vous avez entré une quantité inhabituelle de \r\n" + std::string(q) +
                                     "\r\n, confirmez cette saisie ?");
    // Refusing through button 4 discards the quantity and the entry, leaving the caption with no
    // number before the x.
    EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
    EXPECT_EQ(g.saisie, "");
    EXPECT_EQ(f.contro11.caption(), " x ");
  }

  // Button 6 confirms, so the unusual quantity is kept.
  reponse = [](ui::Driver& d) { d.click("bt_prog", 6); };
  g.saisie = "250";
  f.traite_touche_saisie(15);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 250);
  EXPECT_EQ(f.contro11.caption(), "250 x ");
}

TEST_F(Saisie, DollarAndACustomerNumberShowTheCustomerOnTheNextKey) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  recfile::File& clients = GES_CLI::fichier_clients();
  for (int n = 1; n <= 12; ++n) {
    enr_fiche c;
    c.code = std::to_string(n);
    c.nom = "Client " + std::to_string(n);
    // Record 1 is the header, so customer n is stored in record n + 1: customer 12 goes to record
    // 13.
    ASSERT_TRUE(c.write(clients, n + 1));
  }
  enr_fiche tete = enr_fiche::read(clients, 1);
  // The look-up is bounded by this count, so it must match the records written above.
  tete.nb_fiches = 12;
  ASSERT_TRUE(tete.write(clients, 1));

  g.saisie = "$12";
  // The pending $12 takes precedence over the key: the 3 triggers the look-up and is not added to
  // the entry.
  f.traite_touche_saisie(3);
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(f.Label7.caption(), "C:0012-" + txt::pad_right("Client 12", 40));
  EXPECT_TRUE(f.Label7.visible());
  EXPECT_EQ(appels, std::vector<std::string>{"fidelite"});

  // A number past the file's count reads no record.
  appels.clear();
  g.saisie = "$13";
  f.traite_touche_saisie(10);
  EXPECT_EQ(g.saisie, "");
  EXPECT_FALSE(f.Label7.visible());
  // Enter is used up by the failed look-up too: neither the loyalty service nor the analysis is
  // called.
  EXPECT_TRUE(appels.empty());
}

TEST_F(Saisie, EnterShowsTheLineAndSubtotalOnThePoleDisplay) {
  Pty pty;
  ASSERT_FALSE(pty.device.empty());
  serial::set_device("COM3", pty.device);
  g.afficheur_actif = -1;
  g.afficheur_port = 3;
  g.afficheur_parametres_serie = "9600,n,8,1";
  // Replaces the recording service with one that fills in the sold line, as the display text is
  // built from these globals once the analysis returns.
  formcais1::services().analyse_code_saisi = [] {
    g.libelle_ligne = "Baguette tradition";
    g.montant_affiche = "1.2";
    g.total_ticket = 3.6;
  };
  g.saisie = "3760000000012";
  f.traite_touche_saisie(10);
  serial::set_device("COM3", "");
  // Each line is 20 characters wide: the label cut to 12, then the amount with two decimals,
  // right-aligned in 8. So 1.2 shows as four blanks and 1.20.
  EXPECT_EQ(g.afficheur_ligne_1, "Baguette tra    1.20");
  EXPECT_EQ(g.afficheur_ligne_2, "Sous Total :    3.60");
  const std::string recu = pty.lit();
  EXPECT_NE(recu.find("Baguette tra    1.20"), std::string::npos);
  EXPECT_NE(recu.find("Sous Total :    3.60"), std::string::npos);
}

TEST_F(Saisie, TotalPutsThePaymentCodeAsideUntilTheValidation) {
  // Builds a service that logs the payment code and saisie_au_reglement as they stand when it is
  // called, which makes the temporary state visible.
  auto etat = [this](const char* quoi) {
    return [this, quoi] {
      appels.push_back(std::string(quoi) + ":" + g.code_reglement_special + ":" +
                       std::to_string(f.saisie_au_reglement));
    };
  };
  formcais1::services().analyse_code_saisi = etat("analyse");
  formcais1::services().calcule_totaux = etat("totaux");
  formcais1::services().valide_ticket = etat("valide");
  formcais1::services().affiche_afficheur = [this] { appels.push_back("afficheur:" + g.montant_affiche); };
  g.code_reglement_special = "CB ";
  g.total_ticket = 12.5;
  g.ticket_vide = 0;
  g.saisie = "20";
  f.traite_touche_saisie(14);
  // The analysis and the first totals see an empty payment code and the flag at -1. After the
  // display gets 12.50, the code is back and the flag is 0 for the second totals and the
  // validation.
  EXPECT_EQ(appels, (std::vector<std::string>{"analyse::-1", "totaux::-1", "afficheur:12.50", "totaux:CB :0",
                                               "valide:CB :0"}));
  EXPECT_EQ(g.ticket_vide, -1);
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
  EXPECT_EQ(g.saisie, "");
}

TEST_F(Saisie, AnErrorIsReportedAndTheNextStepRuns) {
  formcais1::services().analyse_code_saisi = [] {
    throw std::system_error(13, std::generic_category(), "Incompatibilité de type");
  };
  g.code_reglement_special = "ESP";
  g.saisie = "5";
  f.traite_touche_saisie(14);
  ASSERT_EQ(messages.size(), 1u);
  // Only the start is compared, since the what() text of a system_error also carries the
  // category's own message for the code.
  EXPECT_TRUE(txt::starts_with(messages[0].texte, "Problème (mod1060) :  13 - Incompatibilité de type"))
      << messages[0].texte;
  EXPECT_EQ(messages[0].mode, 0);
  EXPECT_EQ(appels.back(), "valide");
  // The payment code set aside for the analysis must come back even when that analysis throws.
  EXPECT_EQ(g.code_reglement_special, "ESP");
  EXPECT_EQ(g.ticket_vide, -1);
  EXPECT_EQ(formcais1::texte_probleme("1060", 13, "x"), "Problème (mod1060) :  13 - x");
}

TEST(ProblemTexts, ABlankBeforeTheNumberOnlyWhereTheTextHasOne) {
  struct Cas {
    const char *operation, *attendu;
  };
  // Operations 1060 and 1053 have two blanks between the colon and the number, the other five only
  // one.
  for (const Cas c : {Cas{"1060", "Problème (mod1060) :  13 - x"}, Cas{"1053", "Problème (mod1053) :  13 - x"},
                      Cas{"1049", "Problème (mod1049) : 13 - x"}, Cas{"1050", "Problème (mod1050) : 13 - x"},
                      Cas{"1051", "Problème (mod1051) : 13 - x"}, Cas{"1056", "Problème (mod1056) : 13 - x"},
                      Cas{"1057", "Problème (mod1057) : 13 - x"}})
    EXPECT_EQ(formcais1::texte_probleme(c.operation, 13, "x"), c.attendu);
}

}  // namespace
