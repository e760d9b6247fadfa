// Balloon notices by kind: texts, colours, durations on the 300 ms countdown, the wheel.
#include "common/framework/mod_infobiul.h"
#include "fixture.h"

namespace {

// Shows notices through mod_infobiul and follows them on the host's simulated clock. The kind,
// passed as a string, chooses the text, the colours and the way to close: timed kinds run down
// g.bulle_compte, while waiting kinds turn a wheel on Timer2 until kind "0" or a click. The form
// and the counter are shared by successive notices, so the tests also check what closing puts back
// and what a second notice inherits.
class Bulle : public PeripheriquesTest {
 protected:
  infoobulle& b = ui::the<infoobulle>();
  // The reference stays valid while the form is unloaded, so loaded() is asked first.
  bool visible() const { return b.loaded() && b.visible(); }
};

TEST_F(Bulle, TimedKindsCloseAfterTheirTicks) {
  // Each row is shown with the text "Bonjour": kinds 1 and 8 display it, the others replace it
  // with their own. At 300 ms a tick, 3000 ms is 10 ticks and 900 ms is 3.
  struct Cas {
    const char* genre;
    const char* message;
    int duree_ms;
  } cas[] = {
      {"1", "Bonjour", 3000},
      {"2", "Problème avec l'imprimante ticket usb, vérifiez qu'elle est en allumée !", 3000},
      {"3", "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !", 3000},
      {"4", "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !", 3000},
      {"5", "Probleme avec l'afficheur de caisse, vérifiez qu'il est allumé et bien configuré !", 3000},
      {"8", "Bonjour", 900},
      {"9", "Vous n'avez pas l'autorisation d'accéder à cette option", 3000},
  };
  for (auto& c : cas) {
    mod_infobiul::affiche_bulle("Bonjour", c.genre);
    EXPECT_EQ(bulle(), c.message) << c.genre;
    // Looking 10 ms before the end and then at the end catches a countdown one tick too short or
    // too long.
    host->advance(c.duree_ms - 10);
    EXPECT_TRUE(visible()) << c.genre;
    host->advance(10);
    EXPECT_FALSE(visible()) << c.genre;
    EXPECT_EQ(g.bulle_compte, 0);
    EXPECT_EQ(b.Label1.caption(), "");
  }
}

TEST_F(Bulle, ARunningCountdownIsNotExtended) {
  mod_infobiul::affiche_bulle(" ", "2");
  host->advance(1000);
  mod_infobiul::affiche_bulle(" ", "2");
  // This is 3000 ms after the first notice. Had the second call restarted the countdown, the
  // balloon would stay until 4000.
  host->advance(2000);
  EXPECT_FALSE(visible());

  // A notice over a green one takes its background and its end.
  mod_infobiul::affiche_bulle("Utilisation de ce billet enregistrée", "8");
  EXPECT_EQ(b.Shape1.fill_colour(), 8454016);
  EXPECT_EQ(b.Shape1.border_colour(), 49152);
  host->advance(300);
  mod_infobiul::affiche_bulle("Autre", "1");
  EXPECT_EQ(bulle(), "Autre");
  EXPECT_EQ(b.Shape1.fill_colour(), 8454016);
  // 300 + 600 reaches the 900 ms of the green notice; kind 1 alone would have lasted 3000. The
  // resting colours return only on closing.
  host->advance(600);
  EXPECT_FALSE(visible());
  EXPECT_EQ(b.Shape1.fill_colour(), infoobulle::fond_repos);
  EXPECT_EQ(b.Shape1.border_colour(), infoobulle::bord_repos);
}

TEST_F(Bulle, WaitingKindsTurnTheWheelUntilKindZero) {
  mod_infobiul::affiche_bulle("Veuillez patienter pendant l'analyse", "7");
  EXPECT_EQ(bulle(), "Veuillez patienter pendant l'analyse");
  EXPECT_EQ(b.Label2.caption(), "Traitement en cours");
  EXPECT_TRUE(b.Frame2.visible());
  // Turned twice: the head on dot 2.
  EXPECT_EQ(b.shh[2].fill_colour(), 16576);
  EXPECT_EQ(b.shh[1].fill_colour(), 33023);
  // Half a second moves the head of the wheel one dot, from 2 to 3.
  host->advance(500);
  EXPECT_EQ(b.shh[3].fill_colour(), 16576);
  // Far longer than any timed kind above: a wait leaves the counter at 0, so no countdown closes
  // it.
  host->advance(10000);
  EXPECT_TRUE(visible());
  EXPECT_EQ(g.bulle_compte, 0);

  mod_infobiul::affiche_bulle(" ", "0");
  EXPECT_FALSE(visible());
  EXPECT_FALSE(b.Frame2.visible());
  EXPECT_EQ(b.Timer2.interval(), 0);

  mod_infobiul::affiche_bulle(" ", "6");
  EXPECT_EQ(bulle(), "Veuillez patienter pendant l'exécution de votre demande");
  EXPECT_EQ(b.Timer2.interval(), 1000);
  mod_infobiul::affiche_bulle(" ", "0");
  EXPECT_FALSE(visible());
}

// A notice after a wait says how it closes; a problem told while another is shown is added
// under it (the printer's failure is not hidden by the drawer's), once each.
TEST_F(Bulle, NoticesAfterAWaitAndProblemsOverProblems) {
  mod_infobiul::affiche_bulle("Envoi à l'imprimante", "7");
  mod_infobiul::affiche_probleme("L'imprimante « Caisse » refuse les travaux.", "1");
  // The wait had put "Traitement en cours" here. The problem replaces that label and hides the
  // wheel, since nothing is running any more.
  EXPECT_EQ(b.Label2.caption(), "Cliquez pour fermer");
  EXPECT_FALSE(b.Frame2.visible());

  mod_infobiul::affiche_bulle(" ", "3");
  // The same problem a second time adds no line: the four problems told give three lines below.
  mod_infobiul::affiche_bulle(" ", "3");
  mod_infobiul::affiche_bulle(" ", "4");
  const std::string serie =
      "Probleme d'impression sur l'imprimante ticket série vérifiez les parametres (N° Port,...) !";
  const std::string tiroir = "Probleme d'ouverture du tiroir, vérifiez les parametres (N° Port,...) !";
  EXPECT_EQ(bulle(), "L'imprimante « Caisse » refuse les travaux.\n" + serie + "\n" + tiroir);
  // Once closed, the next problem stands alone.
  ui::Driver(b).click("Label1");
  mod_infobiul::affiche_bulle(" ", "4");
  EXPECT_EQ(bulle(), tiroir);
  // Any other notice replaces a problem.
  mod_infobiul::affiche_bulle("Ticket enregistré", "1");
  EXPECT_EQ(bulle(), "Ticket enregistré");
}

TEST_F(Bulle, RefusalBlinksItsPicture) {
  mod_infobiul::affiche_bulle(" ", "9");
  std::vector<bool> vu;
  // Four samples 300 ms apart cover 1200 of the notice's 3000 ms, so the balloon is still open for
  // each of them.
  for (int i = 0; i < 4; ++i) {
    host->advance(300);
    vu.push_back(b.Image1.visible());
  }
  // The blink count lives as long as the program: the phase may start either way.
  EXPECT_TRUE(vu == (std::vector<bool>{true, false, true, false}) || vu == (std::vector<bool>{false, true, false, true}));
}

TEST_F(Bulle, AClickClosesAnyNotice) {
  mod_infobiul::affiche_bulle(" ", "6");
  ui::Driver(b).click("Label2");
  EXPECT_FALSE(visible());
  EXPECT_EQ(b.Timer2.interval(), 0);
  mod_infobiul::affiche_bulle("x", "1");
  ui::Driver(b).click("Label1");
  // Closing early must also clear the counter and Timer1, because a countdown still running would
  // set the end of the next notice.
  EXPECT_FALSE(visible());
  EXPECT_EQ(g.bulle_compte, 0);
  EXPECT_EQ(b.Timer1.interval(), 0);
}

TEST_F(Bulle, UnknownKindShowsThePreviousContent) {
  mod_infobiul::affiche_bulle("Avant", "1");
  // Lets the first notice end, which empties the caption. The unknown kind then shows the form
  // with neither "Avant" nor "Après", and starts no countdown.
  host->advance(3000);
  mod_infobiul::affiche_bulle("Après", "x");
  EXPECT_TRUE(visible());
  EXPECT_EQ(b.Label1.caption(), "");
  EXPECT_EQ(g.bulle_compte, 0);
}

}  // namespace
