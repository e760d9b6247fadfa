// Leaving the till: an open ticket refused, the version history and records, the exit dialog's
// answers and the daily backup started once from the server.
#include "actions.h"
#include "common/documents/GES_FACT.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAISSE.h"

namespace {

class Sortie : public Actions {
 protected:
  std::vector<std::string> reponses_sortie;  // answers of the exit dialog, in order
  int fins = 0, lancements = 0;
  bool lancement_reussi = true;
  const std::string banniere = "2024 - 9.87.01    ";

  void SetUp() override {
    Actions::SetUp();
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 15}, 18, 30, 0}; });
    g.banniere_version = banniere;
    fin_programme::reinitialise();
    fin_programme::action() = [this] { ++fins; };
    formcais1::voisins_actions().lance_sauvegarde_quotidienne = [this] {
      ++lancements;
      return lancement_reussi;
    };
    host->respond("sortilog", [this](ui::Driver& d) {
      // An empty answer closes the dialog without a choice.
      std::string r = "#FIN#";
      if (!reponses_sortie.empty()) {
        r = reponses_sortie.front();
        reponses_sortie.erase(reponses_sortie.begin());
      }
      if (!r.empty()) g.texte_travail = r;
      d.form().unload();
    }, -1);
  }
  void TearDown() override {
    fin_programme::action() = nullptr;
    fin_programme::reinitialise();
    Actions::TearDown();
  }
  std::string historique() { return testsupport::read_all(fichier_programme("hisvers7.wdo")); }
};

TEST_F(Sortie, AnOpenTicketIsRefusedAndNothingElseHappens) {
  g.total_ticket = 3;
  ui::Driver(f).key(ui::vbKeyEscape);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Vous avez un ticket en cours, vous devez le valider, si c'est une erreur, validez le ticket par un "
            "mode de reglement et ensuite générez un avoir ");
  EXPECT_EQ(historique(), "");
  EXPECT_EQ(txt::trim(param(2599)), "");
  EXPECT_EQ(fins, 0);
}

TEST_F(Sortie, FirstExitOfTheDayOnTheServer) {
  f.quitte_caisse();
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(historique(), "15-03-2024 18:30 : " + banniere + "\r\n");
  EXPECT_EQ(param(2599), p20(banniere));
  EXPECT_EQ(param(2600), p20("00:9.87.01"));
  EXPECT_EQ(txt::trim(param(2300)), "15-03-2024");
  EXPECT_EQ(testsupport::read_all(fichier_programme("Vaultra.ini")), "#DIR#" + g.chemin_donnees + "\r\n");
  EXPECT_EQ(lancements, 1);
  EXPECT_EQ(param(2009), p20("#I#45396      "));

  // Again that day: same banner, no backup.
  ouvre(false);
  f.quitte_caisse();
  EXPECT_EQ(fins, 2);
  EXPECT_EQ(lancements, 1);
  EXPECT_EQ(historique(), "15-03-2024 18:30 : " + banniere + "\r\n");
}

// With the indexing option, leaving the till on the server rebuilds the monthly journal index;
// a network post leaves it to the server.
TEST_F(Sortie, TheServerRebuildsTheMonthlyJournalIndexOnLeaving) {
  const std::string index = fichier_donnees("W_Ind943.WDO");
  CAIS_INI::ecrit_parametre(1400, "1");
  formcais1::voisins_actions().reconstruit_index_factures = GES_FACT::reconstruit_index_factures;
  g.num_poste = 3;
  f.quitte_caisse();
  EXPECT_EQ(testsupport::read_all(index), "");
  g.num_poste = 0;
  ouvre(false);
  f.quitte_caisse();
  EXPECT_EQ(txt::left(testsupport::read_all(index), 16), "#INIT#03-15-2024");
}

TEST_F(Sortie, NoBackupFromANetworkPostOrANasPost) {
  g.num_poste = 3;
  f.quitte_caisse();
  EXPECT_EQ(param(2603), p20("03:9.87.01"));
  g.num_poste = 25;
  f.quitte_caisse();
  EXPECT_EQ(param(2620), p20("20:9.87.01"));
  g.num_poste = 0;
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(40, "#NAS#"));
  f.quitte_caisse();
  EXPECT_EQ(lancements, 0);
  EXPECT_EQ(txt::trim(param(2300)), "");
}

TEST_F(Sortie, ABackupThatCannotStartIsTriedAgainNextTime) {
  CAIS_INI::ecrit_parametre(2300, "14-03-2024");
  lancement_reussi = false;
  f.quitte_caisse();
  EXPECT_EQ(lancements, 1);
  EXPECT_EQ(txt::trim(param(2300)), "14-03-2024");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().texte.find("n'a pas pu être démarrée"), std::string::npos);
  EXPECT_EQ(fins, 1);
}

TEST_F(Sortie, ExitDialogAnswers) {
  reponses_sortie = {"#NSS#"};
  f.quitte_caisse();
  EXPECT_EQ(fins, 0);
  EXPECT_EQ(g.texte_travail, "");

  // The day report returns to the dialog.
  reponses_sortie = {"#EDZ#", "#NSS#"};
  droits({});
  f.quitte_caisse();
  EXPECT_EQ(fins, 0);
  EXPECT_EQ(reponses_sortie.size(), 0u);

  // Closed without an answer, the dialog keeps the till open.
  reponses_sortie = {""};
  f.quitte_caisse();
  EXPECT_EQ(fins, 0);
}

// The window's close box asks the same exit: "Annuler" keeps the sales screen, the confirmation
// ends the program and this very close unloads the screen.
TEST_F(Sortie, TheCloseBoxAsksTheExitAndItsConfirmationUnloadsTheScreen) {
  reponses_sortie = {"#NSS#"};
  f.user_close();
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(fins, 0);
  reponses_sortie = {"#FIN#"};
  f.user_close();
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(fin_programme::demande());
  EXPECT_FALSE(f.loaded());
}

}  // namespace
