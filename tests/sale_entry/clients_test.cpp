// Customers and user badges typed or scanned at the till: "<" + a customer code, the card code
// "887000", the key index's cards, badges and cancelled ones, the photo check of a card holder,
// and the badges "889000".
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <QThreadPool>

#include "common/datafiles/GES_CLI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"
#include "common/users/utilisateurs.h"
#include "common/integrity/Modclclry.h"
#include "common/users/CAISSE_utilisateur.h"
#include "fixture.h"
#include "tests/support/evenements.h"
#include "till/customer_tools/verifoto.h"

namespace {

class Clients : public VenteTest {
 protected:
  std::vector<std::string> vus;  // attach and detach hooks reached, with the ticket's customer

  void SetUp() override {
    VenteTest::SetUp();
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    client(1, "0001", "Clients Divers");
    vente::relais().valide_le_client = [this] { vus.push_back("valide:" + std::to_string(g.rang_client_ticket)); };
    annule_avant = formcais1::voisins().annule_le_client;
    formcais1::voisins().annule_le_client = [this] { vus.push_back("annule:" + std::to_string(g.rang_client_ticket)); };
  }
  void TearDown() override {
    formcais1::voisins().annule_le_client = annule_avant;
    VenteTest::TearDown();
  }
  std::function<void()> annule_avant;
};

TEST_F(Clients, ACustomerCodeAttachesTheFirstLiveCustomerWithThatNumber) {
  client(2, "0012", "(NUL)Dupont");
  client(3, "12", "Martin");
  client(4, "0012", "Durand");
  client(5, "0123", "Bernard");
  struct Cas {
    const char* saisie;
    std::vector<std::string> attendu;
  } cas[] = {
      {"<12", {"valide:3"}},
      {"<0012", {"valide:3"}},
      {"<99", {}},                    // no customer: nothing, silently
      {"8870000001237", {"valide:5"}},  // card of customer 000123, not in the key index
      {"8870001000031", {}},          // customer 100003's card is not customer 3's
  };
  for (const Cas& c : cas) {
    vus.clear();
    g.rang_client_ticket = 0;
    scanne(c.saisie);
    EXPECT_EQ(vus, c.attendu) << c.saisie;
    EXPECT_EQ(g.saisie, "") << c.saisie;
  }
  scanne("<12");
  EXPECT_EQ(g.nom_client_ticket, "Martin");
  EXPECT_EQ(txt::trim(g.fiche_client.nom), "Martin");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.ticket.list_count(), 0);
}

TEST_F(Clients, KeyIndexCardsAndCancelledOnes) {
  client(2, "0002", "Martin");
  client(3, "0003", "Durand");
  indexe("8870000000025", 2, 1);
  indexe("8870000000032", 3, -99);
  scanne("8870000000025");
  EXPECT_EQ(vus, std::vector<std::string>{"valide:2"});
  scanne("8870000000032");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Badge invalide !");
  EXPECT_EQ(vus.size(), 1u);
  EXPECT_EQ(g.rang_client_ticket, 2);
}

TEST_F(Clients, ThePhotoCheckDecidesWithSwitch65) {
  client(2, "0002", "Martin");
  client(3, "0003", "Durand");
  indexe("8870000000032", 3, 1);
  m_switchi::ecrit_switch(65, 1);
  m_switchi::ecrit_switch(192, 1);
  struct Cas {
    int bouton;  // bt_prog of verifoto: 0 Oui, 1 Non, 6 Fiche
    std::vector<std::string> attendu;
    int32_t client_ticket;
    bool fiche;
  } cas[] = {
      {0, {"valide:3"}, 3, false},
      {6, {}, 2, true},  // the card opens; the ticket keeps its customer
      {1, {"annule:0"}, 0, false},
  };
  for (const Cas& c : cas) {
    vus.clear();
    g.rang_client_ticket = 2;
    g.nb_clients = 0;
    std::string nom, largeur;
    host->respond("verifoto", [&](ui::Driver& d) {
      nom = d.caption("Label2");
      largeur = std::to_string(d.form().width()) + ":" + std::to_string(g.mode_appel);
      d.click("bt_prog", c.bouton);
    });
    bool fiche = false;
    if (c.fiche) host->respond("ccli", [&](ui::Driver& d) {
      fiche = g.nb_clients == 3;
      d.click("bt_prog", 4);  // "Annuler"
    });
    scanne("8870000000032");
    EXPECT_EQ(nom, "Durand") << c.bouton;
    EXPECT_EQ(largeur, "15360:12474") << c.bouton;
    EXPECT_EQ(vus, c.attendu) << c.bouton;
    EXPECT_EQ(g.rang_client_ticket, c.client_ticket) << c.bouton;
    EXPECT_EQ(fiche, c.fiche) << c.bouton;
  }
  m_switchi::ecrit_switch(192, 0);
  host->respond("verifoto", [](ui::Driver& d) {
    EXPECT_EQ(d.form().width(), 9000);
    d.key(ui::vbKeyReturn);
  });
  scanne("8870000000032");
  EXPECT_EQ(g.rang_client_ticket, 3);
}

TEST_F(Clients, ABadgeMakesItsOwnUserCurrentAndNoOther) {
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 5, "Julie");
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 6, "Marc");
  CAIS_INI::ecrit_parametre(utilisateurs::p_badge + 5, "8890000000047");
  const std::string badge_6 = codes::code_badge_imprime(6);
  ASSERT_EQ(badge_6.size(), 13u);
  g.utilisateur_courant = 1;

  scanne("8890000000047");  // recorded for user 5 as it is
  EXPECT_EQ(g.utilisateur_courant, 5);
  EXPECT_EQ(f.Label5.caption(), "Julie");
  scanne(badge_6);  // printed for user 6: its keyed check in characters 7 to 10
  EXPECT_EQ(g.utilisateur_courant, 6);
  EXPECT_EQ(f.Label5.caption(), "Marc");
  EXPECT_TRUE(messages.empty());

  scanne("8890000000054");  // user 6's number without its check
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Badge invalide !");
  EXPECT_EQ(g.utilisateur_courant, 6);

  // A key-index badge whose code is no longer the user's recorded badge.
  indexe("BADGE-JULIE", 5, 6);
  CAIS_INI::ecrit_parametre(utilisateurs::p_badge + 5, "BADGE-JULIE");
  scanne("BADGE-JULIE");
  EXPECT_EQ(g.utilisateur_courant, 5);
  CAIS_INI::ecrit_parametre(utilisateurs::p_badge + 5, "NOUVEAU");
  g.utilisateur_courant = 6;
  scanne("BADGE-JULIE");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "Badge invalide !");
  EXPECT_EQ(g.utilisateur_courant, 6);
  // No badge code goes into the day log.
  EXPECT_EQ(testsupport::read_all(donnees.file(CAISSE::nom_journal_jour())), "");
}

// A badge recorded in the users' editor is found in the key index by its fingerprint: scanned at
// the till it makes its user current, and once replaced it opens nothing.
TEST_F(Clients, ABadgeRecordedInTheEditorOpensTheTillByItsFingerprint) {
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 5, "Julie");
  const auto enregistre = [this](const std::string& badge) {
    g.compteur_travail = 5;
    host->respond("deta_u", [badge](ui::Driver& d) {
      static_cast<deta_u&>(d.form()).Text3.set_text(badge);
      d.click("bt_prog", 0);
    });
    ui::the<deta_u>().show_modal();
  };
  enregistre("400012345678");
  g.utilisateur_courant = 1;
  scanne("400012345678");
  EXPECT_EQ(g.utilisateur_courant, 5);
  EXPECT_TRUE(messages.empty());

  enregistre("400099999999");
  g.utilisateur_courant = 1;
  scanne("400012345678");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Badge invalide !");
  EXPECT_EQ(g.utilisateur_courant, 1);
  scanne("400099999999");
  EXPECT_EQ(g.utilisateur_courant, 5);
  EXPECT_EQ(f.ticket.list_count(), 0);
}

// The printed badges' key has 9 999 values: each wrong badge is journalled, and from the fourth
// one in a row the next is read only after a growing wait, so twenty take more than a minute;
// a badge shown during the wait, even the right one, is refused unread.
TEST_F(Clients, WrongBadgesAreJournalledAndEachTryWaitsLongerThanTheLast) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 6, "Marc");
  const std::string bon = codes::code_badge_imprime(6);
  ASSERT_EQ(bon.size(), 13u);
  g.utilisateur_courant = 1;
  const size_t avant = testsupport::messages_evenements("C6").size();
  const long long debut = host->now_ms();
  for (int essai = 1; essai <= 20; ++essai) {
    const long long attente = CAISSE::attente_badge_ms();
    EXPECT_EQ(attente > 0, essai > CAISSE::badges_refuses_sans_attente) << essai;
    host->advance(static_cast<int>(attente));
    // Another key of user 6's badge (its check digit is not checked).
    std::string faux = bon;
    faux.replace(6, 4, txt::zeros((static_cast<int>(txt::val(bon.substr(6, 4))) + essai) % 10000, 4));
    scanne(faux);
    EXPECT_EQ(g.utilisateur_courant, 1) << essai;
  }
  EXPECT_GE(host->now_ms() - debut, 60000);
  ASSERT_EQ(messages.size(), 20u);
  for (const auto& m : messages) EXPECT_EQ(m.texte, "Badge invalide !");
  std::vector<std::string> c6 = testsupport::messages_evenements("C6");
  ASSERT_EQ(c6.size(), avant + 20);
  EXPECT_EQ(c6.back(), "Badge refusé : aucun utilisateur ne porte ce badge");

  // During the wait the right badge is refused unread; after it, it opens the till.
  ASSERT_GT(CAISSE::attente_badge_ms(), 1000);
  host->advance(1000);
  scanne(bon);
  EXPECT_EQ(g.utilisateur_courant, 1);
  c6 = testsupport::messages_evenements("C6");
  EXPECT_EQ(c6.back(), "Badge refusé sans être lu : essais de badges trop rapprochés");
  host->advance(static_cast<int>(CAISSE::attente_badge_ms()));
  scanne(bon);
  EXPECT_EQ(g.utilisateur_courant, 6);
  EXPECT_EQ(CAISSE::attente_badge_ms(), 0);
}

// A good badge between wrong ones leaves the count as it is: twenty wrong badges, a good one after
// every second, still take more than a minute.
TEST_F(Clients, WrongBadgesBetweenGoodOnesAreSlowedAllTheSame) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  CAIS_INI::ecrit_parametre(utilisateurs::p_nom + 6, "Marc");
  const std::string bon = codes::code_badge_imprime(6);
  const long long debut = host->now_ms();
  for (int essai = 1; essai <= 20; ++essai) {
    g.utilisateur_courant = 1;
    host->advance(static_cast<int>(CAISSE::attente_badge_ms()));
    std::string faux = bon;
    faux.replace(6, 4, txt::zeros((static_cast<int>(txt::val(bon.substr(6, 4))) + essai) % 10000, 4));
    scanne(faux);
    EXPECT_EQ(g.utilisateur_courant, 1) << essai;
    if (essai % 2 != 0) continue;
    host->advance(static_cast<int>(CAISSE::attente_badge_ms()));
    scanne(bon);
    EXPECT_EQ(g.utilisateur_courant, 6) << essai;
  }
  EXPECT_GE(host->now_ms() - debut, 60000);
}

// The count is the post's, in its file: a till started again finds the wait where the refusals left
// it; another post's count is its own.
TEST_F(Clients, TheBadgeBrakeOutlivesARestartOfTheTill) {
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  const std::string bon = codes::code_badge_imprime(6);
  // The refusals in a till of their own, which then ends.
  std::fflush(nullptr);
  QThreadPool::globalInstance()->waitForDone();
  const pid_t pid = fork();
  if (pid == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(3);
    for (int essai = 1; essai <= CAISSE::badges_refuses_sans_attente; ++essai) {
      std::string faux = bon;
      faux.replace(6, 4, txt::zeros((static_cast<int>(txt::val(bon.substr(6, 4))) + essai) % 10000, 4));
      scanne(faux);
    }
    _exit(CAISSE::attente_badge_ms() > 0 ? 0 : 4);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_GT(CAISSE::attente_badge_ms(), 4000);
  g.num_poste = 1;
  EXPECT_EQ(CAISSE::attente_badge_ms(), 0);
  g.num_poste = 0;
  EXPECT_GT(CAISSE::attente_badge_ms(), 4000);
  ASSERT_TRUE(std::filesystem::exists(donnees.file(CAISSE::nom_frein_badges)));
}

}  // namespace
