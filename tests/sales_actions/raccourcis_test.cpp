// Shortcuts of the function bars (quotes, events, subscriptions, information of the day), the
// cancel of the ticket's discount, the one-shot timers and the tablet test order display.
#include "actions.h"
#include "common/peripherals/icc.h"
#include "platform/picture/picture.h"
#include "tests/support/tempdir.h"
#include "till/payment/client_ticket.h"
#include "till/ticket/courant.h"

namespace {

// Calls the sales screen's shortcuts and timers directly or through simulated time, then checks
// which screens opened, which messages appeared and what the form shows. Target screens are
// replaced by stubs that log their name in ecrans and may answer through g.texte_travail, the same
// shared text the real screens use. Whether a ticket is open depends on g.ticket_vide (-1 when
// empty, 0 when not) and g.total_ticket, so tests that change them put them back. The tablet tests
// feed an order file to Timer2 and compare the list it fills.
const std::string kInterdit =
    "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !";

class Raccourcis : public Actions {
 protected:
  // Copied when the fixture is built, before SetUp replaces a hook, so that TearDown can put the
  // earlier hooks back.
  formcais1::Voisins voisins_avant = formcais1::voisins();
  int restaurations = 0;

  void SetUp() override {
    Actions::SetUp();
    // A stub writes g.texte_travail only when reponses has an entry for its screen; without one,
    // the text stays as the caller left it. The name is copied into the lambda, which outlives the
    // loop.
    for (const char* nom : {"devismenu", "evenemm", "etabon", "fichinfo"})
      CAISSE::enregistre_ecran(nom, [this, n = std::string(nom)] {
        ecrans.push_back(n);
        if (auto it = reponses.find(n); it != reponses.end()) g.texte_travail = it->second;
      });
    formcais1::voisins().recupere_ticket_attente = [this] { ++restaurations; };
    messages.clear();
  }
  void TearDown() override {
    // The hooks installed by the tests capture this fixture or locals of a test, so they must not
    // outlive it.
    formcais1::voisins() = voisins_avant;
    Actions::TearDown();
  }
};

TEST_F(Raccourcis, EventsAndSubscriptionsAreRefusedWithATicketInProgress) {
  struct Cas {
    void (formcais1::*appel)();
    std::string ecran;
    // True when the shortcut must be refused while a ticket is open; the information of the day
    // opens either way.
    bool garde;
  };
  const Cas cas[] = {{&formcais1::appel_evenement, "evenemm", true},
                     {&formcais1::appel_abon, "etabon", true},
                     {&formcais1::appel_ephemeride, "fichinfo", false}};
  for (const Cas& c : cas) {
    ecrans.clear();
    messages.clear();
    g.ticket_vide = -1;
    g.total_ticket = 0;
    (f.*c.appel)();
    EXPECT_EQ(ecrans, std::vector<std::string>{c.ecran});
    EXPECT_TRUE(messages.empty());

    ecrans.clear();
    // The total is still 0 here, so the empty-ticket flag alone is enough to cause the refusal.
    g.ticket_vide = 0;
    (f.*c.appel)();
    if (c.garde) {
      EXPECT_TRUE(ecrans.empty()) << c.ecran;
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].texte, kInterdit);
    } else {
      EXPECT_EQ(ecrans, std::vector<std::string>{c.ecran});
      EXPECT_TRUE(messages.empty());
    }
  }
  g.ticket_vide = -1;
}

TEST_F(Raccourcis, TheQuotesMenuOpensWithATicketAndOnlyOkTransRestores) {
  g.ticket_vide = 0;
  g.total_ticket = 12.5;
  for (const char* reponse : {"NO", "OK", ""}) {
    reponses["devismenu"] = reponse;
    // Lit again before each call, so its staying visible shows that the answer did not trigger a
    // restore.
    ticket::courant().signale_attente(true);
    f.appel_menu_devis();
    EXPECT_EQ(restaurations, 0) << reponse;
    EXPECT_TRUE(f.sig_attente.visible()) << reponse;
  }
  // An "OK-TRANS" left by another screen is no answer of the quotes menu.
  reponses.erase("devismenu");
  // With no entry in reponses the stub leaves this value alone, so the call itself must discard it
  // before reading an answer.
  g.texte_travail = "OK-TRANS";
  f.appel_menu_devis();
  EXPECT_EQ(restaurations, 0);

  reponses["devismenu"] = "OK-TRANS";
  f.appel_menu_devis();
  EXPECT_EQ(restaurations, 1);
  EXPECT_FALSE(f.sig_attente.visible());
  EXPECT_TRUE(messages.empty());
  // Three answers, the call without an answer and the final restore: the menu opened five times,
  // even with a ticket open.
  EXPECT_EQ(ecrans.size(), 5u);
  g.ticket_vide = -1;
  g.total_ticket = 0;
}

TEST_F(Raccourcis, CancellingTheDiscountRedrawsOnlyWhenThereIsOne) {
  int dessins = 0;
  // Counts the redraws and still runs the real one, since the visibility of Label4 is checked
  // afterwards.
  formcais1::voisins().affiche_remise = [&] {
    ++dessins;
    client_ticket::affiche_remise();
  };
  g.remise_client = 10;
  client_ticket::affiche_remise();
  ASSERT_TRUE(f.Label4.visible());
  f.annul_remise_auto();
  EXPECT_EQ(g.remise_client, 0);
  EXPECT_FALSE(f.Label4.visible());
  EXPECT_DOUBLE_EQ(g.coef_remise, 1);
  EXPECT_EQ(dessins, 1);
  f.annul_remise_auto();
  EXPECT_EQ(dessins, 1);
}

TEST_F(Raccourcis, OneShotTimersBlankTheCustomerFrameAndCloseTheScreen) {
  // The blank picture is 3 wide and the customer picture 40, so the width read after the timer
  // tells which one is displayed.
  ressources().vide.set_picture(pic::Picture(3, 2, 0xFFFFFF));
  f.Image2.set_picture(pic::Picture(40, 30, 0x0000FF));
  for (ui::Control* c : {static_cast<ui::Control*>(&f.Frame1), static_cast<ui::Control*>(&f.Image2),
                         static_cast<ui::Control*>(&f.Label20)})
    c->set_visible(true);
  f.Timer5.set_interval(5000);
  host->advance(4999);
  EXPECT_TRUE(f.Frame1.visible());
  host->advance(1);
  EXPECT_FALSE(f.Frame1.visible());
  EXPECT_FALSE(f.Image2.visible());
  EXPECT_EQ(f.Image2.picture().width(), 3);
  // The handler sets its own interval to 0, which is what makes the timer fire once.
  EXPECT_EQ(f.Timer5.interval(), 0);

  // Comes last because this timer unloads the screen the other checks use.
  f.Timer4.set_interval(500);
  host->advance(499);
  EXPECT_TRUE(f.loaded());
  host->advance(1);
  EXPECT_FALSE(f.loaded());
}

class Tablettes : public Actions {
 protected:
  void commande(const std::string& texte) { testsupport::write_all(donnees.file("Test_cde.txt"), texte); }
  std::vector<std::string> liste() {
    std::vector<std::string> v;
    for (int i = 0; i < f.List2.list_count(); ++i) v.push_back(f.List2.list(i));
    return v;
  }
  // The time stays 10:20:30 although the test below advances the host by several seconds, so the
  // displayed clock is separate from the timers' time.
  std::vector<std::string> entete() {
    return {"***  Commmandes Tablettes   ***", "**  En mode analyse / Tests  **", "           10:20:30", " "};
  }
  std::vector<std::string> avec(std::vector<std::string> v, const std::vector<std::string>& suite) {
    v.insert(v.end(), suite.begin(), suite.end());
    return v;
  }
};

TEST_F(Tablettes, TheTestOrderShowsEveryThreeSecondsWhileNoTicketIsOpen) {
  g.noms_utilisateurs[5] = "Julie";
  // In "#N0124" the first three digits are the table (012) and the last is the number of covers
  // (4). Lines after "#okpli" are articles, cut or padded to 31 characters; "#numti" and "#rectv"
  // add nothing to the list.
  commande(
      "#numti:000123\r\n#utili:5\r\n#mmres:#N0124 \r\n#rectv:     5.50\r\n#okpli:x\r\n"
      "Pizza Reine Grande taille avec supplément\r\n#total:23.5\r\n");
  f.Label1fond.move(1200, 900);
  f.Timer2.set_interval(3000);
  host->advance(2999);
  EXPECT_EQ(f.List2.list_count(), 0);
  host->advance(1);
  EXPECT_EQ(liste(), avec(entete(), {"Serveur  05 : Julie", "Table N°    : 012", "Nb Couverts : 4  ",
                                     std::string(35, '-'), "Pizza Reine Grande taille avec ",
                                     "                 ------------", "Montant Total...        23.50"}));
  EXPECT_TRUE(f.List2.visible());
  // The list takes its position from Label1fond, moved above to values that are easy to recognise.
  EXPECT_EQ(f.List2.left(), 1200);
  EXPECT_EQ(f.List2.top(), 900);
  EXPECT_EQ(f.List2.height(), 4860);
  EXPECT_FALSE(f.command1.visible());
  // The tick leaves the order file in place, so the following tick can read it again.
  EXPECT_TRUE(std::filesystem::exists(donnees.file("Test_cde.txt")));

  // The next tick reads the file again; an open ticket stops the refresh.
  commande("#okpli:\r\nCafé\r\n#total:2\r\n");
  host->advance(3000);
  EXPECT_EQ(liste(), avec(entete(), {std::string(35, '-'), txt::pad_right("Café", 31), "                 ------------",
                                     "Montant Total...         2.00"}));
  g.ticket_vide = 0;
  commande("#total:9\r\n");
  host->advance(3000);
  // Index 5 is the first article, after four header lines and the dashes. Had the new file been
  // read, which has no "#okpli", the total would stand there instead.
  EXPECT_EQ(f.List2.list(5), txt::pad_right("Café", 31));
  g.ticket_vide = -1;
  // A non-zero total blocks the refresh too, even when the ticket is flagged empty.
  g.total_ticket = 4;
  host->advance(3000);
  EXPECT_EQ(f.List2.list(5), txt::pad_right("Café", 31));
  g.total_ticket = 0;
  f.Timer2.set_interval(0);
}

TEST_F(Tablettes, HeaderLinesAloneShowNothingAndAStrangeWaiterEndsTheTick) {
  struct Cas {
    std::string fichier;
    std::vector<std::string> suite;
  };
  // An empty file still gives the heading and a zero total. Without "#okpli" the pizza is not
  // listed. In the last case waiter 25 stops the reading, so the table and covers already added
  // remain but no article or total follows.
  const std::vector<Cas> cas = {
      {"", {"                 ------------", "Montant Total...         0.00"}},
      {"#numti:12\r\nPizza\r\n#total:8\r\n", {"                 ------------", "Montant Total...         8.00"}},
      {"#mmres:#N0032 \r\n#utili:25\r\n#okpli:\r\nPizza\r\n#total:8\r\n", {"Table N°    : 003", "Nb Couverts : 2  "}},
  };
  for (const Cas& c : cas) {
    commande(c.fichier);
    f.Timer2_Timer();
    EXPECT_EQ(liste(), avec(entete(), c.suite)) << c.fichier;
  }
  std::filesystem::remove(donnees.file("Test_cde.txt"));
  f.List2.clear();
  // With no file at all, not even the heading is added, unlike the empty file above.
  f.Timer2_Timer();
  EXPECT_EQ(f.List2.list_count(), 0);
}

}  // namespace
