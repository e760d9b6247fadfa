// The pole display: its settings file seeded and read, the bytes that reach the display through
// a pseudo-terminal, the per-character pace, the port's life, failures and overlapping calls.
#include <chrono>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/display/HOR_MES.h"
#include "common/framework/infoobulle.h"
#include "fixture.h"

namespace {

// Drives the pole display code from its stored settings to the bytes on the line. The fixture
// points COM3 at a pseudo-terminal, `charge` writes the settings file and loads it into the
// globals, and a test then sends two lines and reads them back at the other end. Settings reach
// the sending code through `g`, so a test may also change a global between `charge` and the send.
// Tests with a delay swap in a host that reads the line during the waits, and must put the
// fixture's host back before theirs goes out of scope.
class PoleDisplay : public DisplayTest {
 protected:
  Pty pty;
  serial::Port port;

  void SetUp() override {
    DisplayTest::SetUp();
    ASSERT_FALSE(pty.device.empty());
    serial::set_device("COM3", pty.device);
  }
  void TearDown() override {
    port.close();
    serial::set_device("COM3", "");
    serial::set_device("COM5", "");
    // The balloon is one shared window: left loaded, it could make `bulle_afficheur` true in the
    // next test.
    if (bulle().loaded()) bulle().unload();
    DisplayTest::TearDown();
  }

  // "lowaff99.wdo" as the set-up tool leaves it: seeded, display on COM3, the given records.
  void fichier_afficheur(std::vector<std::pair<int, std::string>> enregs) {
    recfile::File f(prog.file("lowaff99.wdo"), 20);
    std::vector<std::pair<int, std::string>> base = {
        {1, "#INIT#03-01-2024"}, {6, "01 03"}, {94, "9600,n,8,1"}, {95, "012"}, {686, "3        #TP#0"}};
    // Added after the defaults, so the caller's value wins: with {6, "00 03"}, record 6 is written
    // "01 03" first and then overwritten.
    base.insert(base.end(), enregs.begin(), enregs.end());
    for (auto& [n, t] : base) {
      std::string r;
      recfile::put_text(r, 0, 20, t);
      f.write(n, r);
    }
  }
  void charge(std::vector<std::pair<int, std::string>> enregs = {}, std::string r80 = "0") {
    fichier_afficheur(std::move(enregs));
    // "1" here keeps the port open between displays. It must be stored before the load on the next
    // line reads it.
    CAISSE::ecrit_parametre_local(80, r80);
    HOR_MES::copie_parametres_locaux();
  }
  static infoobulle& bulle() { return ui::the<infoobulle>(); }
  // The display's balloon is up.
  static bool bulle_afficheur() {
    return bulle().loaded() && bulle().visible() && txt::starts_with(bulle().Label1.caption(), "Probleme avec l'afficheur");
  }
  std::string lowaff(int n) {
    recfile::File f(prog.file("lowaff99.wdo"), 20);
    return recfile::get_text(f.read(n), 0, 20);
  }
};

// Holds only for choice 3 in record 686, which puts \n\r between the lines. Each line is 20 wide:
// the 17 characters get 2 spaces in front and 1 behind, "12.50" gets 8 and 7.
const std::string kTotal = "  Total TTC a Payer \n\r        12.50       ";

TEST_F(PoleDisplay, NewPostFileIsSeededFromTheParametersThenRead) {
  CAIS_INI::ecrit_parametre(6, "01 03");
  CAIS_INI::ecrit_parametre(29, "Bonjour et bienvenue");
  CAIS_INI::ecrit_parametre(30, "dans notre magasin. ");
  CAIS_INI::ecrit_parametre(94, "9600,n,8,1");
  // Three digits make one byte: 027 058 027 001 loads as 1B 3A 1B 01.
  CAIS_INI::ecrit_parametre(95, "027058027001");
  CAIS_INI::ecrit_parametre(96, "   012");
  CAIS_INI::ecrit_parametre(686, "2        #TP#6");
  CAIS_INI::ecrit_parametre(1000, "dernier");
  // One past the last number copied, to show where the seeding stops.
  CAIS_INI::ecrit_parametre(1001, "au-delà");
  HOR_MES::copie_parametres_locaux();

  // The date is the fixture's clock, 15 March 2024, written month first; the record is padded to
  // 20 characters.
  EXPECT_EQ(lowaff(1), "#INIT#03-15-2024    ");
  EXPECT_EQ(txt::trim(lowaff(1000)), "dernier");
  EXPECT_EQ(txt::trim(lowaff(1001)), "");
  EXPECT_EQ(g.afficheur_actif, -1);
  EXPECT_EQ(g.afficheur_port, 3);
  EXPECT_EQ(g.afficheur_parametres_serie, "9600,n,8,1");
  EXPECT_EQ(g.afficheur_sequence_1, std::string("\x1b:\x1b\x01"));
  EXPECT_EQ(g.afficheur_sequence_2, "\x0c");
  EXPECT_EQ(g.afficheur_fin_ligne, "\r");
  EXPECT_EQ(g.afficheur_delai, 6);
  EXPECT_EQ(g.afficheur_accueil_1, "Bonjour et bienvenue");
  EXPECT_EQ(g.afficheur_accueil_2, "dans notre magasin.");

  // Seeded once: later parameter changes stay out of the post's file.
  CAIS_INI::ecrit_parametre(94, "1200,n,8,1");
  HOR_MES::copie_parametres_locaux();
  EXPECT_EQ(g.afficheur_parametres_serie, "9600,n,8,1");
}

TEST_F(PoleDisplay, RecordSixAndThePostOverridesDecideWhatIsLoaded) {
  CAIS_INI::ecrit_parametre(29, "Bienvenue");
  charge({{6, "00 03"}});
  EXPECT_EQ(g.afficheur_actif, 0);
  EXPECT_EQ(g.afficheur_port, 3);

  // Cleared so that values left by the first load cannot pass for results of the second; the
  // folders then have to be set again.
  g = Globals{};
  g.chemin_programme = prog.path();
  g.chemin_donnees = data.path();
  charge({{6, "01 00"}});
  EXPECT_EQ(g.afficheur_actif, -1);
  EXPECT_EQ(g.afficheur_port, 0);
  EXPECT_EQ(g.afficheur_accueil_1, "");  // loading stopped at the port
  EXPECT_EQ(g.afficheur_parametres_serie, "");

  CAISSE::ecrit_parametre_local(41, "#I#05");
  charge({{686, "7        #TP#0"}}, "1");
  // `charge` has put record 6 back to "01 03", so the 5 can only come from local parameter 41.
  EXPECT_EQ(g.afficheur_port, 5);
  EXPECT_EQ(g.afficheur_garder_port_ouvert, 1);
  EXPECT_EQ(g.afficheur_fin_ligne, "");  // choice 7 counts as none
  EXPECT_EQ(g.afficheur_accueil_1, "Bienvenue");
}

TEST_F(PoleDisplay, LinesAreCentredWithTheHalfRoundedToEven) {
  // (20 - 17) / 2 = 1.5 gives 2, 2.5 gives 2 as well, and 3.5 gives 4. Length 15 is the case that
  // rounding halves up would fail.
  struct Cas {
    int longueur, devant;
  } cas[] = {{17, 2}, {15, 2}, {13, 4}, {9, 6}, {0, 10}, {20, 0}};
  for (const Cas& c : cas) {
    const std::string t(c.longueur, 'x');
    // The outer spaces must go before the cut to 20: with 20 x's the input is 23 long, and cutting
    // first would lose two of them.
    EXPECT_EQ(HOR_MES::centre_ligne("  " + t + " "), txt::pad_right(std::string(c.devant, ' ') + t, 20))
        << c.longueur;
  }
  EXPECT_EQ(HOR_MES::centre_ligne("Sous Total :   12.50"), "Sous Total :   12.50");
  EXPECT_EQ(HOR_MES::centre_ligne("Une ligne beaucoup trop longue"), "Une ligne beaucoup t");
}

TEST_F(PoleDisplay, TotalGoesOutAsInitWriteThenBothLinesAndThePortCloses) {
  charge();
  HOR_MES::affiche_afficheur("Total TTC à Payer", "12.50", port);
  EXPECT_EQ(pty.lit(), "\x0c" + kTotal);
  EXPECT_FALSE(port.is_open());
  EXPECT_FALSE(bulle_afficheur());

  // The idle lines twice: the same bytes both times.
  g.afficheur_accueil_1 = "Bonjour et bienvenue";
  g.afficheur_accueil_2 = "dans notre magasin.";
  HOR_MES::affiche_afficheur(g.afficheur_accueil_1, g.afficheur_accueil_2, port);
  const std::string premier = pty.lit();
  HOR_MES::affiche_afficheur(g.afficheur_accueil_1, g.afficheur_accueil_2, port);
  EXPECT_EQ(pty.lit(), premier);
  // "\x0c" stands as its own literal because the B that follows is a hex digit and would join the
  // escape. The second line has 19 characters: the half space in front rounds to 0, so the padding
  // falls behind.
  EXPECT_EQ(premier, "\x0c" "Bonjour et bienvenue\n\rdans notre magasin. ");
}

TEST_F(PoleDisplay, AccentsAreReplacedAndDeveloperModeKeepsTheLinesAsGiven) {
  charge({{686, "0        #TP#0"}});
  g.mode_programmeur = -1;
  HOR_MES::affiche_afficheur("Thé glacé à 2,50 €", "Élan âge Crème brûlée", port);
  // The second text has 21 characters and loses its last one. Choice 0 sends nothing between the
  // two lines.
  EXPECT_EQ(pty.lit(), "\x0c" " The glace a 2,50 E " + cp1252::encode("Élan âge Creme brule"));
  EXPECT_EQ(CAIS_INI::lit_parametre(3019), "Thé glacé à 2,50 €  ");
  EXPECT_EQ(CAIS_INI::lit_parametre(3020), "Élan âge Crème brûlé");
}

// Serves "events" while the display waits between characters: each call reads what the
// display received so far, with the time it arrived.
class EventHost : public ui::Headless {
 public:
  // Must be set before this host is installed: `do_events` uses it without a check.
  Pty* pty = nullptr;
  std::function<void()> pendant;
  std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> recus;
  // Polls with a zero timeout, so serving events adds no wait of its own to the pace being
  // measured.
  void do_events() override {
    ++appels;
    pollfd p{pty->master, POLLIN, 0};
    if (poll(&p, 1, 0) > 0) {
      char buf[64];
      const ssize_t n = ::read(pty->master, buf, sizeof buf);
      if (n > 0) recus.emplace_back(std::string(buf, static_cast<size_t>(n)), std::chrono::steady_clock::now());
    }
    // Runs after the read, so whatever the callback causes is recorded by a later pass.
    if (pendant) pendant();
  }
  int appels = 0;
};

TEST_F(PoleDisplay, WithADelayEachCharacterIsFollowedByAWaitServingEvents) {
  EventHost h;
  h.pty = &pty;
  ui::set_host(&h);
  charge({{686, "3        #TP#10"}});
  HOR_MES::affiche_afficheur("Total TTC à Payer", "12.50", port);
  ui::set_host(&*host);

  // Each character arrives on its own (the init codes may come with the first one): separate
  // writes, with events served in between.
  ASSERT_GE(h.recus.size(), 42u);
  std::string tout;
  for (auto& [octets, quand] : h.recus) tout += octets;
  EXPECT_EQ(tout, "\x0c" + kTotal);
  // The 42 characters are two lines of 20 and the \n\r. The last 41 entries must hold one byte
  // each; the entry before them is the first character, perhaps joined to the init code.
  const size_t premier = h.recus.size() - 41;
  for (size_t i = premier; i < h.recus.size(); ++i) EXPECT_EQ(h.recus[i].first.size(), 1u) << i;
  // 41 waits of 10 ms lie between the first character and the last (seen a moment late).
  EXPECT_GE(h.recus.back().second - h.recus[premier - 1].second, std::chrono::milliseconds(400));
  EXPECT_GE(h.appels, 42);
}

TEST_F(PoleDisplay, ACallDuringASendWaitsAndOnlyTheLatestLinesFollow) {
  EventHost h;
  h.pty = &pty;
  int n = 0;
  h.pendant = [&] {
    ++n;
    // Both calls fall inside the first send. Testing for equality makes each fire once, so the
    // second send does not queue further lines.
    if (n == 3) HOR_MES::affiche_afficheur("remplacé", "", port);
    if (n == 5) HOR_MES::affiche_afficheur("Bienvenue", "", port);
  };
  ui::set_host(&h);
  charge({{686, "0        #TP#1"}});
  HOR_MES::affiche_afficheur("Total TTC à Payer", "12.50", port);
  h.pendant = nullptr;
  ui::set_host(&*host);
  std::string tout;
  for (auto& [octets, quand] : h.recus) tout += octets;
  // Picks up what came after the last event pass.
  tout += pty.lit();
  EXPECT_EQ(tout, "\x0c" + std::string("  Total TTC a Payer         12.50       ") + "\x0c" +
                      "      Bienvenue                         ");
  EXPECT_FALSE(port.is_open());
}

TEST_F(PoleDisplay, KeepOpenPortIsNeitherClosedNorReconfigured) {
  serial::set_device("COM5", pty.device);
  CAISSE::ecrit_parametre_local(41, "#I#05");
  charge({}, "1");
  HOR_MES::affiche_afficheur("A", "B", port);
  EXPECT_TRUE(port.is_open());
  EXPECT_EQ(port.name(), "COM5");
  // These settings could not open a port, so the absence of a balloon shows that the second call
  // did not apply them.
  g.afficheur_parametres_serie = "settings cassés";
  HOR_MES::affiche_afficheur("A", "B", port);
  EXPECT_FALSE(bulle_afficheur());
  const std::string une = "\x0c" + std::string(10, ' ') + "A" + std::string(9, ' ') + "\n\r" +
                          std::string(10, ' ') + "B" + std::string(9, ' ');
  // The init code goes out again with each display, even on a port that stayed open.
  EXPECT_EQ(pty.lit(), une + une);
}

TEST_F(PoleDisplay, FailuresShowTheDisplayBalloonAndCloseThePortTheyOpened) {
  charge();
  g.afficheur_parametres_serie = "9601,n,8,1";
  HOR_MES::affiche_afficheur("A", "B", port);
  EXPECT_TRUE(bulle_afficheur());
  EXPECT_FALSE(port.is_open());
  // Closed so that the next check can only see a new balloon.
  bulle().ferme();

  // The device goes away while the characters go out: the port this call opened is closed.
  EventHost h;
  h.pty = &pty;
  // `ferme` leaves the descriptor at -1, which `poll` ignores, so later event passes read nothing
  // and repeated calls do no harm.
  h.pendant = [&] { pty.ferme(); };
  ui::set_host(&h);
  g.afficheur_parametres_serie = "9600,n,8,1";
  // Without a delay no events would be served between characters, and the callback would not get
  // to cut the line.
  g.afficheur_delai = 1;
  HOR_MES::affiche_afficheur("A", "B", port);
  ui::set_host(&*host);
  EXPECT_TRUE(bulle_afficheur());
  EXPECT_FALSE(port.is_open());
}

TEST_F(PoleDisplay, PopUpFollowsEachDisplayWhenItsDurationIsSet) {
  charge();
  g.durees_attente[2] = 1500;
  std::string legende;
  int duree = 0;
  // Registered before the send, because the pop-up is modal and runs inside `affiche_afficheur`.
  host->respond("temposer", [&](ui::Driver& d) {
    legende = d.caption("Label1");
    duree = g.popup_duree;
    d.wait(1499);
    EXPECT_TRUE(d.form().loaded());
    d.wait(1);
  });
  HOR_MES::affiche_afficheur("A", "B", port);
  EXPECT_EQ(host->modal_log(), std::vector<std::string>{"temposer"});
  EXPECT_EQ(legende, "Afficheur");
  EXPECT_EQ(duree, 1500);
}

}  // namespace
