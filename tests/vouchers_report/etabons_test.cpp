// The voucher report: the listing through its criteria and totals, the search, the edit mode,
// the actions on marked rows with the compaction of the file, and the duplicate purge.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/fin_programme.h"
#include "common/stores/inter_logg.h"
#include "common/stores/Module1.h"
#include "tests/loyalty/cartes_fixture.h"
#include "tests/support/autre_poste.h"
#include "tests/support/tempdir.h"
#include "common/maintenance/Module5.h"
#include "till/loyalty/etabons.h"

namespace {

// Exercises the etabons screen on a small voucher file: tests write vouchers, open the screen
// through montre, call its methods directly and compare the grid, the records and the journals.
// Voucher k is stored in record k + 1, after a header that holds the count. Erasing and unlinking
// work on rows marked beforehand, ask for a double confirmation and log before they write. The log
// and backup hooks are replaced here by ones that note their calls in a shared list, so the order
// of the steps can be checked.
class RapportBons : public CartesTest {
 protected:
  etabons& f = ui::the<etabons>();
  std::vector<std::string> etapes;  // the procedure log lines and the backup request, in order

  void SetUp() override {
    CartesTest::SetUp();
    // Fixes the day against which expiry dates are judged; a voucher that ends on 16-12-2026 is
    // still current.
    today(2026, 12, 16);
    g.droits_utilisateur = std::string(60, '1');
    // The duplicate purge asks for the program to end; clearing the request keeps one test from
    // seeing another's.
    fin_programme::reinitialise();
    // The hooks are static and capture this fixture, and some tests replace them, so they are set
    // afresh before each test.
    etabons::journal_procedure() = [this](const std::string& t) {
      etapes.push_back(t);
      return true;
    };
    etabons::sauvegarde() = [this] {
      // Noting the count at the time of the call shows whether the file was still whole when the
      // backup was asked for.
      etapes.push_back("sauvegarde n=" + std::to_string(lit_carte(0).nb_fiches));
      return true;
    };
  }
  // The code is 5 + 7 + 1 digits and two blanks, 15 characters: k = 2 gives "9900100000021  ". The
  // last digit is a constant, so codes differ by k alone.
  static enr_bon bon(int k, int etat = 1) {
    enr_bon b = nouvelle_carte("99001" + txt::zeros(k, 7) + "1  ", "#CC#", 0, 0);
    b.nom = "Bon " + std::to_string(k);
    b.etat = etat;
    b.utilisations_restantes = 1;
    return b;
  }
  // Shows the screen; `action` runs on it, then it closes.
  void montre(const std::function<void(ui::Driver&)>& action) {
    host->respond("etabons", [&](ui::Driver& d) {
      action(d);
      // The action may have closed the screen itself; the click is made only on a screen still
      // loaded.
      if (f.loaded()) d.click("li_prog", 1);
    });
    f.show_modal();
  }
  static std::string dernier_evenement() {
    Modclclry::ouvre_journal_evenements();
    return Modclclry::lit_entree_journal("0");
  }
  // Three vouchers of customer 9 listed, row 2 marked and its unlinking confirmed; `avant` runs
  // just before the unlinking.
  void dissocie_deuxieme(const std::function<void()>& avant = {}) {
    for (int k = 1; k <= 3; ++k) {
      enr_bon b = bon(k);
      b.numero_client = 9;
      ecrit_carte(k, b);
    }
    montre([&](ui::Driver&) {
      // The order matters: the row is marked first, the panel is opened next, and the answers are
      // queued before the call that asks for them. The empty answer dismisses the closing message.
      f.double_clic(2, 7);
      f.affiche_actions();
      double_confirmation(true);
      repond({""});
      if (avant) avant();
      f.dissocie_cartes();
    });
  }
  std::vector<std::string> noms_listes() const {
    std::vector<std::string> v;
    // The grid keeps spare blank rows below its data, and an empty column 12 marks the first of
    // them. The row count alone would not give the number of vouchers listed.
    for (int r = 1; r < f.g1.rows() && !f.g1.text_matrix(r, 12).empty(); ++r) v.push_back(f.g1.text_matrix(r, 0));
    return v;
  }
};

TEST_F(RapportBons, TicksAndStatesChooseTheRows) {
  ecrit_carte(1, bon(1, 1));
  ecrit_carte(2, bon(2, 0));
  ecrit_carte(3, bon(3, -99));
  enr_bon lie = bon(4, 1);
  lie.numero_client = 7;
  ecrit_carte(4, lie);
  struct Cas {
    // Box 0 adds the inactive vouchers (state 0), and box 5 removes the active ones, so 5 alone
    // leaves nothing and 0 with 5 leaves Bon 2. Box 3 keeps the vouchers linked to a customer;
    // adding box 2 contradicts it and empties the list. Bon 3, in state -99, appears in no case.
    std::vector<int> ticks;
    std::vector<std::string> noms;
  } cas[] = {{{}, {"Bon 1", "Bon 4"}},
             {{0}, {"Bon 1", "Bon 2", "Bon 4"}},
             {{5}, {}},
             {{0, 5}, {"Bon 2"}},
             {{2, 3}, {}},
             {{3}, {"Bon 4"}}};
  montre([&](ui::Driver&) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.ticks.size());
      // Ticks left by the previous case would add to this one, so all are cleared first.
      f.Check1.each([](ui::CheckBox& k) { k.set_value(0); });
      for (int t : c.ticks) f.Check1[t].set_value(1);
      f.raz_tableau();
      EXPECT_EQ(noms_listes(), c.noms);
      EXPECT_EQ(f.Label1.caption(), std::to_string(c.noms.size()));
    }
    // The search lists what the criteria leave out, spent vouchers too.
    repond({"Bon 3"});
    f.recherche_carte();
    EXPECT_EQ(noms_listes(), std::vector<std::string>{"Bon 3"});
    EXPECT_EQ(f.g1.text_matrix(1, 8), "Epuisé");
    // With no customer linked, the customer column shows the voucher's code in brackets.
    EXPECT_EQ(f.g1.text_matrix(1, 1), " ( " + bon(3).code + " )");
  });
}

TEST_F(RapportBons, AnEmptyFileAndTheGrowthOfTheTable) {
  montre([&](ui::Driver&) {
    EXPECT_EQ(f.Label1.caption(), "0");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(txt::trim(f.g2.text_matrix(r, 1)), r == 0 ? "0" : "0.00") << r;
    // One header row and 50 blank ones at opening; 120 vouchers then need 121 rows.
    EXPECT_EQ(f.g1.rows(), 51);
    for (int k = 1; k <= 120; ++k) ecrit_carte(k, bon(k));
    f.raz_tableau();
    EXPECT_EQ(f.g1.rows(), 121);
    EXPECT_EQ(f.Label1.caption(), "120");
    enr_bon entete = lit_carte(0);
    // Lowers the count in the header and leaves the 120 records in place. The count, not the
    // length of the file, decides how far the listing reads. The grid does not shrink: it keeps
    // 121 rows, and row 11 is blank.
    entete.nb_fiches = 10;
    ASSERT_TRUE(entete.write(boncadomod::fichier_bons(), 1));
    f.raz_tableau();
    EXPECT_EQ(f.g1.rows(), 121);
    EXPECT_EQ(f.g1.text_matrix(11, 0), "");
  });
}

// Five vouchers are listed, but the totals leave out the 100 that expired the day before. Row 0
// takes the 3 uses of the voucher without balance and not the single use of the one holding 10.
// Rows 1 to 3 then separate the card with style_avoir 1 (7.50), the ordinary voucher (10.00) and
// the other card (20.00).
TEST_F(RapportBons, TotalsOfWhatIsStillCurrent) {
  enr_bon aujourdhui = bon(1);
  aujourdhui.solde = 10;
  aujourdhui.date_echeance = "16-12-2026";
  enr_bon hier = bon(2);
  hier.solde = 100;
  hier.date_echeance = "15-12-2026";
  enr_bon paiement = nouvelle_carte("9900200000015  ", "#CP#", 0, 7.5);
  paiement.style_avoir = 1;
  enr_bon abonnement = bon(4);
  abonnement.utilisations_restantes = 3;
  enr_bon carte = nouvelle_carte("9900500000012  ", "#CP#", 0, 20);
  ecrit_carte(1, aujourdhui);
  ecrit_carte(2, hier);
  ecrit_carte(3, paiement);
  ecrit_carte(4, abonnement);
  ecrit_carte(5, carte);
  montre([&](ui::Driver&) {
    EXPECT_EQ(f.Label1.caption(), "5");
    EXPECT_EQ(f.g1.text_matrix(3, 5), "Carte Paiement");
    EXPECT_EQ(f.g2.text_matrix(0, 1), "3 ");
    EXPECT_EQ(f.g2.text_matrix(1, 1), "7.50 ");
    EXPECT_EQ(f.g2.text_matrix(2, 1), "10.00 ");
    EXPECT_EQ(f.g2.text_matrix(3, 1), "20.00 ");
  });
}

TEST_F(RapportBons, EditModeChangesTheDatesOfOneVoucherAndJournalsThem) {
  ecrit_carte(1, bon(1));
  ecrit_carte(2, bon(2));
  montre([&](ui::Driver&) {
    // Without the right, the mode is refused with a message and stays off; the same call succeeds
    // once the rights are back.
    g.droits_utilisateur = std::string(60, '0');
    repond({""});
    f.bascule_mode_outils();
    EXPECT_EQ(messages.back(), "Vous n'avez pas accès à ce module !");
    EXPECT_FALSE(f.mode_outils());
    g.droits_utilisateur = std::string(60, '1');
    repond({""});
    f.bascule_mode_outils();
    ASSERT_TRUE(f.mode_outils());
    messages.clear();
    // Answers in the order of the questions: a six-digit date, read as 02-03-2027, then a text
    // that is no date, then the dismissal of the resulting error. The first date is kept although
    // the second is refused, and the expiry stays 31-12-2027.
    repond({"020327", "pas une date", ""});
    f.double_clic(2, 7);
    // Edit mode serves for one voucher: the double-click that used it also ends it.
    EXPECT_FALSE(f.mode_outils());
    ASSERT_EQ(messages.size(), 3u);
    // After the bar comes the value proposed in the question, here the voucher's present date.
    EXPECT_EQ(messages[0], "Entrez la date de validation ?|01-12-2026");
    EXPECT_EQ(messages[1], "Entrez la date d'échéance ?|31-12-2027");
    EXPECT_TRUE(messages[2].find("n'est pas une date") != std::string::npos) << messages[2];
    EXPECT_EQ(lit_carte(2).date_emission, "02-03-2027");
    EXPECT_EQ(lit_carte(2).date_echeance, "31-12-2027");
    EXPECT_EQ(lit_carte(1).date_emission, "01-12-2026");
    EXPECT_NE(dernier_evenement().find("Change bon/carte " + txt::trim(bon(2).code) +
                                                      " : Validation 01-12-2026 > 02-03-2027"),
              std::string::npos)
        << dernier_evenement();
    // Out of edit mode, column 7 marks the row.
    f.double_clic(1, 7);
    EXPECT_EQ(f.g1.text_matrix(1, 7), "[Action]");
    // A second double-click takes the mark off again.
    f.double_clic(1, 7);
    EXPECT_EQ(f.g1.text_matrix(1, 7), "");
  });
}

TEST_F(RapportBons, TheCustomerChosenInTheDetailWindowIsWritten) {
  ecrit_carte(1, bon(1));
  ecrit_client(123, "DUPONT");
  host->respond("detacartep", [](ui::Driver& d) {
    // The detail window hands its result back through this global text; the digits after the colon
    // are the customer number.
    g.texte_travail = "#CCCDERT:123";
    d.form().unload();
  });
  montre([&](ui::Driver&) {
    f.g1.set_row(1);
    f.double_clic(1, 0);
    // Read straight from the record, voucher 1 being in record 2: the customer is a 16-bit number
    // at offset 228.
    EXPECT_EQ(recfile::get_i16(boncadomod::fichier_bons().read(2), 228), 123);
    EXPECT_EQ(f.g1.text_matrix(1, 1), "DUPONT");
    EXPECT_NE(dernier_evenement().find(" : Client 0 > 123"), std::string::npos)
        << dernier_evenement();
  });
}

TEST_F(RapportBons, EraseCompactsTheFileAfterTheBackup) {
  for (int k = 1; k <= 5; ++k) ecrit_carte(k, bon(k));
  montre([&](ui::Driver&) {
    // Row 3 holds Bon 3, the voucher that must go.
    f.double_clic(3, 7);
    f.affiche_actions();
    EXPECT_EQ(f.Label9.caption(), "1");
    double_confirmation(true);
    repond({""});
    f.efface_cartes();
    // The log line comes first, then the backup, made while the count is still 5.
    EXPECT_EQ(etapes, (std::vector<std::string>{"Effacement de 1 cartes/bons", "sauvegarde n=5"}));
    EXPECT_EQ(messages.back(), "Action terminée !");
    EXPECT_EQ(lit_carte(0).nb_fiches, 4);
    // Compaction moves Bon 4 and Bon 5 down one place and lowers the count to 4. The file is not
    // cut, so the old fifth record still reads "Bon 5" beyond the count.
    const char* attendus[] = {"Bon 1", "Bon 2", "Bon 4", "Bon 5", "Bon 5"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(txt::trim(lit_carte(k).nom), attendus[k - 1]) << k;
    // The table is rebuilt at once: its numbers name the vouchers as they are now.
    EXPECT_EQ(f.g1.text_matrix(3, 0), "Bon 4");
    EXPECT_EQ(f.g1.text_matrix(3, 7), "");
    // With no mark both actions still ask, log 0 and write nothing.
    etapes.clear();
    f.affiche_actions();
    double_confirmation(true);
    repond({""});
    f.dissocie_cartes();
    EXPECT_EQ(etapes.front(), "Dissociation de 0 cartes/bons");
    EXPECT_EQ(lit_carte(0).nb_fiches, 4);
    // Nothing marked, the erase still compacts: a record left named "(AEFF)" goes.
    enr_bon reste = lit_carte(2);
    // This name is what marks a record for removal. Of Bon 1, (AEFF), Bon 4 and Bon 5, three
    // remain, and Bon 4 becomes voucher 2.
    reste.nom = "(AEFF)";
    ecrit_carte(2, reste);
    etapes.clear();
    double_confirmation(true);
    repond({""});
    f.efface_cartes();
    EXPECT_EQ(etapes.front(), "Effacement de 0 cartes/bons");
    EXPECT_EQ(lit_carte(0).nb_fiches, 3);
    EXPECT_EQ(txt::trim(lit_carte(2).nom), "Bon 4");
    // Not confirmed: nothing logged.
    etapes.clear();
    double_confirmation(false);
    f.efface_cartes();
    EXPECT_TRUE(etapes.empty());
    // The backup not made: told, nothing erased.
    etabons::sauvegarde() = [] { return false; };
    f.double_clic(1, 7);
    double_confirmation(true);
    repond({""});
    f.efface_cartes();
    EXPECT_EQ(messages.back(), "La sauvegarde des données n'a pas été faite : rien n'a été modifié.");
    EXPECT_EQ(lit_carte(0).nb_fiches, 3);
  });
}

// The warning of the posts other than the server shows with the action panel, on those posts
// only; an open panel hides the table it covers.
TEST_F(RapportBons, TheServerWarningShowsWithTheActionPanel) {
  // Post 0 gets the panel without the warning; post 2 gets the warning, but not before the panel
  // is open.
  struct Cas {
    int poste;
    bool panneau, avertissement;
  } cas[] = {{2, false, false}, {0, true, false}, {2, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.poste);
    g.num_poste = c.poste;
    montre([&](ui::Driver&) {
      if (c.panneau) f.affiche_actions();
      EXPECT_EQ(f.Label22.visible(), c.avertissement);
      EXPECT_EQ(f.g1.visible(), !c.panneau);
      if (c.panneau) f.ferme_actions();
      EXPECT_FALSE(f.Label22.visible());
      EXPECT_TRUE(f.g1.visible());
    });
  }
  // The post number is global, so it is put back for the tests that follow.
  g.num_poste = 0;
}

// With the till's own log and backup request: the procedure log's line, and the backup asked
// before the file is touched.
TEST_F(RapportBons, EraseGoesThroughTheTillsLogAndBackup) {
  for (int k = 1; k <= 5; ++k) ecrit_carte(k, bon(k));
  etabons::journal_procedure() = Module5::journalise_procedure;
  etabons::sauvegarde() = Module5::demande_sauvegarde_auto;
  std::string demande;
  // -1 cannot be a real count, so it would show that the starter was not called.
  int32_t nb_a_la_sauvegarde = -1;
  // Plays the backup tool: it reads the request waiting under the key, notes the count before the
  // erase, then empties the request, which is how the end of the backup is made known.
  Module5::demarreur() = [&](const std::string&) {
    demande = txt::trim(inter_logg::lit_message(Module5::cle_sauvegarde_auto));
    nb_a_la_sauvegarde = lit_carte(0).nb_fiches;
    inter_logg::ecrit_message(Module5::cle_sauvegarde_auto, "");  // the backup tool has finished
    return true;
  };
  montre([&](ui::Driver&) {
    f.double_clic(3, 7);
    f.affiche_actions();
    double_confirmation(true);
    repond({""});
    f.efface_cartes();
  });
  // The previous starter captured local variables of this test; this one captures nothing and
  // starts nothing.
  Module5::demarreur() = [](const std::string&) { return false; };
  EXPECT_EQ(demande, "AUTO");
  EXPECT_EQ(nb_a_la_sauvegarde, 5);
  EXPECT_EQ(lit_carte(0).nb_fiches, 4);
  // The line is compared from its end, since what precedes the text is not fixed by the test.
  EXPECT_TRUE(testsupport::read_all(fichier_donnees("w_proc88.txt")).ends_with(" - Effacement de 1 cartes/bons\r\n"))
      << testsupport::read_all(fichier_donnees("w_proc88.txt"));
}

TEST_F(RapportBons, DissociationUnlinksOnlyTheMarkedVouchers) {
  dissocie_deuxieme();
  EXPECT_EQ(lit_carte(1).numero_client, 9);
  EXPECT_EQ(lit_carte(2).numero_client, 0);
  EXPECT_EQ(lit_carte(3).numero_client, 9);
}

TEST_F(RapportBons, ActionsWaitForTheLockOfAnotherPost) {
  // Another post spends part of voucher 2 while the unlinking starts: both changes stay.
  std::optional<testsupport::AutrePoste> autre;
  dissocie_deuxieme([&] {
    // Record 3 of 256 bytes is voucher 2. The other post changes its balance to 4; an unlinking
    // that wrote back a copy read earlier would lose that balance.
    autre.emplace(fichier_donnees("w_bkd154.wdo"), 256, 3, [](std::string& octets) {
      enr_bon b = enr_bon::decode(octets);
      b.solde = 4;
      octets = b.encode();
    });
  });
  // The other post must have finished before the record is judged.
  autre->termine();
  EXPECT_EQ(lit_carte(2).numero_client, 0);
  EXPECT_DOUBLE_EQ(lit_carte(2).solde, 4);
}

TEST_F(RapportBons, ThePrintListKeepsTrailingBlanks) {
  ecrit_carte(1, bon(1));
  ecrit_carte(2, bon(2));
  ecrit_carte(3, bon(3));
  testsupport::TempDir courant;
  const auto avant = std::filesystem::current_path();
  // The export goes to the current folder, so the test moves into a temporary one and returns
  // afterwards.
  std::filesystem::current_path(courant.path());
  montre([&](ui::Driver&) {
    f.double_clic(1, 7);
    f.double_clic(3, 7);
    f.exporte_codes();
  });
  std::filesystem::current_path(avant);
  // Three lines a voucher: the code with its two blanks, the name filled to 40 characters, and
  // "1". Voucher 2, unmarked, is absent.
  const std::string attendu = bon(1).code + "\r\n" + txt::pad_right("Bon 1", 40) + "\r\n1\r\n" + bon(3).code + "\r\n" +
                              txt::pad_right("Bon 3", 40) + "\r\n1\r\n";
  EXPECT_EQ(testsupport::read_all(courant.file("liscdb.txt")), attendu);
}

TEST_F(RapportBons, MaintenanceCodeAndDuplicatePurge) {
  // Vouchers 5 and 9 repeat the code and name of voucher 2, which makes three copies among ten.
  for (int k = 1; k <= 10; ++k) ecrit_carte(k, bon(k == 5 || k == 9 ? 2 : k));
  montre([&](ui::Driver&) {
    struct Cas {
      // With no code set, the default one is accepted whatever its case or surrounding blanks.
      // Once the setting holds a code, that one replaces the default, again without regard to
      // case.
      std::string reglage, saisie;
      bool visible;
    } cas[] = {{"", " qzi ", true}, {"", "QZX", false}, {"MAINT7", "qzi", false}, {"MAINT7", "maint7", true}};
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.saisie);
      ASSERT_TRUE(Module1::ecrit_reglage(etabons_fichier::cle_code_maintenance, c.reglage));
      // Hidden again before each case, or an earlier success would pass for this one.
      f.Command1.set_visible(false);
      repond({c.saisie});
      f.demande_code();
      EXPECT_EQ(f.Command1.visible(), c.visible);
    }
    f.supprime_doublons();
    // Three copies make three pairs, 2/5, 2/9 and 5/9, so the last line starts with voucher 5.
    ASSERT_EQ(f.List1.list_count(), 3);
    const std::string code = bon(2).code;
    const std::string nom = txt::pad_right("Bon 2", 40);
    EXPECT_EQ(f.List1.list(0), code + " : 000002-" + nom + " (1 (Cli:0000)    /   000005 (1)  (Cli:0000) " + nom);
    EXPECT_TRUE(f.List1.list(2).starts_with(code + " : 000005-"));
    EXPECT_TRUE(fin_programme::demande());
  });
  EXPECT_EQ(lit_carte(0).nb_fiches, 8);
  // Vouchers 2 and 5 go and the last copy is kept. The survivors 1, 3, 4, 6, 7, 8, 9, 10 close up,
  // which puts the former voucher 9 in place 7 and Bon 3 in place 2.
  EXPECT_EQ(txt::trim(lit_carte(7).nom), "Bon 2");  // the former voucher 9 stays
  EXPECT_EQ(txt::trim(lit_carte(2).nom), "Bon 3");
}

}  // namespace
