// The customer display set-up: the test message on a pseudo-terminal (bytes, line end, sequences,
// the port's redirection and keep-open mode, failures), and the screen: what a new post shows,
// the presets saved, a refused code, the preview.
#include <chrono>
#include <filesystem>
#include <map>

#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/display/HOR_MES.h"
#include "companions/dispeno/Form1.h"
#include "companions/dispeno/form97.h"
#include "tests/display/fixture.h"

namespace {

namespace fs = std::filesystem;

class Dispeno : public DisplayTest {
 protected:
  Pty pty;
  serial::Port port;
  std::vector<std::string> erreurs;  // the error window's texts

  void SetUp() override {
    DisplayTest::SetUp();
    ASSERT_FALSE(pty.device.empty());
    serial::set_device("COM3", pty.device);
  }
  // The error window, noted and left to close itself, every time.
  void attrape_erreurs() {
    host->respond("form97", [this](ui::Driver& d) {
      erreurs.push_back(d.caption("Label1"));
      d.wait(3000);
    }, -1);
  }
  void TearDown() override {
    if (f().loaded()) f().unload();
    port.close();
    f().MSCommaff.close();
    serial::set_device("COM3", "");
    serial::set_device("COM4", "");
    DisplayTest::TearDown();
  }
  static ::Dispeno::Form1& f() { return ui::the<::Dispeno::Form1>(); }

  // "lowaff99.wdo" seeded, display on COM3 at 9600, these records over it.
  void reglages(std::vector<std::pair<int, std::string>> enregs, std::string r80 = "0") {
    std::vector<std::pair<int, std::string>> base = {
        {1, "#INIT#03-01-2024"}, {6, "01 03"}, {94, "9600,n,8,1"}, {95, ""}, {96, ""}, {686, "0        #TP#0"}};
    base.insert(base.end(), enregs.begin(), enregs.end());
    for (auto& [n, t] : base) ecrit(n, t);
    CAISSE::ecrit_parametre_local(80, r80);
  }
  void ecrit(int n, const std::string& t) {
    recfile::File fl(prog.file("lowaff99.wdo"), 20);
    std::string r;
    recfile::put_text(r, 0, 20, t);
    fl.write(n, r);
  }
  std::string lowaff(int n) {
    recfile::File fl(prog.file("lowaff99.wdo"), 20);
    return recfile::get_text(fl.read(n), 0, 20);
  }
  // Sends two lines as the test button does; the caller's first line after the call.
  std::string envoie(std::string l1, std::string l2) {
    EXPECT_TRUE(HOR_MES::charge_reglages_afficheur());
    HOR_MES::envoie_message_afficheur(l1, l2, port, ::Dispeno::erreur_affichage);
    return l1;
  }
};

const std::string kBlancs8(8, ' ');

TEST_F(Dispeno, TheMessageIsTheSequencesThenTwoCentredLines) {
  attrape_erreurs();
  struct Cas {
    const char* r95;
    const char* fin;
    std::string haut, bas, octets, premiere;
  } cas[] = {
      {"12", "3", "Café", "Merci", "\x0c" + kBlancs8 + "Cafe" + kBlancs8 + "\r\n" + kBlancs8 + "Merci" + std::string(7, ' '),
       kBlancs8 + "Cafe" + kBlancs8 + "\r\n"},
      {"12", "0", "Café", "Merci", "\x0c" + kBlancs8 + "Cafe" + kBlancs8 + kBlancs8 + "Merci" + std::string(7, ' '),
       kBlancs8 + "Cafe" + kBlancs8},
      {"027058027001", "1", "Bonjour et bienvenue", "dans notre magasin.",
       std::string("\x1b:\x1b\x01") + "Bonjour et bienvenue\n" + "dans notre magasin. ", "Bonjour et bienvenue\n"},
      {"A", "2", "", "x", std::string(1, '\0') + std::string(20, ' ') + "\r" + std::string(10, ' ') + "x" +
                              std::string(9, ' '),
       std::string(20, ' ') + "\r"},
  };
  for (const Cas& c : cas) {
    reglages({{95, c.r95}, {686, std::string(c.fin) + "        #TP#0"}});
    EXPECT_EQ(envoie(c.haut, c.bas), c.premiere) << c.r95;
    EXPECT_EQ(pty.lit(), c.octets) << c.r95;
    EXPECT_FALSE(port.is_open());
  }
  EXPECT_TRUE(erreurs.empty());
  // A code that is not a byte stops the loading.
  reglages({{95, "012300"}});
  EXPECT_FALSE(HOR_MES::charge_reglages_afficheur());
}

TEST_F(Dispeno, ThePostsRedirectionAndKeepOpenModeDecideThePort) {
  attrape_erreurs();
  Pty autre;
  serial::set_device("COM4", autre.device);
  CAISSE::ecrit_parametre_local(41, "#I#4");
  reglages({{95, "12"}});
  envoie("un", "deux");
  EXPECT_EQ(autre.lit().size(), 41u);
  EXPECT_EQ(pty.lit(), "");

  CAISSE::ecrit_parametre_local(41, "");
  reglages({{95, "12"}}, "1");
  envoie("un", "deux");
  EXPECT_EQ(pty.lit().size(), 41u);
  EXPECT_TRUE(port.is_open());
  // The second message goes through the port left open: COM3 no longer leads anywhere.
  serial::set_device("COM3", "/nonexistent/afficheur");
  envoie("trois", "quatre");
  EXPECT_EQ(pty.lit().size(), 41u);
  EXPECT_TRUE(erreurs.empty());

  // A write that fails closes the port: the next test opens it again.
  pty.ferme();
  envoie("cinq", "six");
  EXPECT_FALSE(port.is_open());
  EXPECT_EQ(erreurs, (std::vector<std::string>{"Erreur d'afficheur de caisse !"}));
}

TEST_F(Dispeno, PortZeroShowsTheErrorWindowThatClosesItselfAfterThreeSeconds) {
  reglages({{6, "01 00"}});
  bool ouverte_avant = false, fermee_apres = false;
  host->respond("form97", [&](ui::Driver& d) {
    erreurs.push_back(d.caption("Label1"));
    d.wait(2999);
    ouverte_avant = d.form().loaded();
    d.wait(1);
    fermee_apres = !d.form().loaded();
  });
  envoie("un", "deux");
  EXPECT_EQ(erreurs, (std::vector<std::string>{"Erreur d'afficheur de caisse !"}));
  EXPECT_TRUE(ouverte_avant);
  EXPECT_TRUE(fermee_apres);
}

// The screen on a post whose "lowaff99.wdo" is made from the parameters given.
class DispenoEcran : public Dispeno {
 protected:
  void ouvre(std::map<int, std::string> parametres) {
    if (f().loaded()) f().unload();
    else attrape_erreurs();
    fs::remove(prog.file("lowaff99.wdo"));
    for (auto& [n, v] : parametres) CAIS_INI::ecrit_parametre(n, v);
    f().show();
  }
  std::vector<std::string> reglages_serie() {
    std::vector<std::string> v;
    for (int k = 0; k < 4; ++k) v.push_back(f().Text6[k].text());
    return v;
  }
};

TEST_F(DispenoEcran, ANewPostShowsTheDefaults) {
  struct Cas {
    const char *r6, *r94;
    std::vector<std::string> serie;
  } cas[] = {
      {"", "", {"9600", "n", "8", "1"}},
      {"01 15", "19200,e", {"19200", "e", "8", "1"}},
      {"01 00", "", {"9600", "n", "8", "1"}},
  };
  for (const Cas& c : cas) {
    ouvre({{6, c.r6}, {94, c.r94}});
    EXPECT_EQ(lowaff(1), "#INIT#03-15-2024    ");
    EXPECT_TRUE(f().Option1[3].value()) << c.r6;
    EXPECT_EQ(f().Text5.text(), "03");
    EXPECT_EQ(reglages_serie(), c.serie) << c.r94;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f().Text8[i].text() + f().Text9[i].text(), "");
    EXPECT_EQ(f().Combo1.text(), "00");
    EXPECT_EQ(f().Combo2.text(), "Aucun");
    EXPECT_EQ(f().Combo3.text(), "00");
    EXPECT_EQ(f().Text1[0].text(), "Bonjour et bienvenue");
    EXPECT_EQ(f().Text1[1].text(), "dans notre magasin.");
  }
}

TEST_F(DispenoEcran, APresetIsSavedOnExit) {
  ouvre({});
  ui::Driver(f()).click("Command3").click("bt_fin");
  EXPECT_FALSE(f().loaded());
  EXPECT_EQ(lowaff(95), "027058027001        ");
  EXPECT_EQ(txt::mid(lowaff(686), 1, 1), "3");
  EXPECT_EQ(txt::mid(lowaff(686), 10, 4), "#TP#");
  EXPECT_EQ(lowaff(6), "00 03               ");
  EXPECT_EQ(lowaff(94), "9600,n,8,1          ");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(29)), "Bonjour et bienvenue");
}

TEST_F(DispenoEcran, VisuSavesSendsAtTheDelayAndDrawsThePreview) {
  ouvre({});
  ui::Driver(f()).click("oui", 0).click("Command2");
  const auto debut = std::chrono::steady_clock::now();
  ui::Driver(f()).click("bt_visu");
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_EQ(lowaff(95), "12                  ");
  EXPECT_EQ(lowaff(686).substr(0, 1), "0");
  EXPECT_EQ(lowaff(686).substr(9), "#TP#6      ");
  EXPECT_EQ(lowaff(6).substr(0, 5), "01 03");
  EXPECT_EQ(pty.lit(), "\x0c" "Bonjour et bienvenue" "dans notre magasin. ");
  EXPECT_GE(duree, std::chrono::milliseconds(6 * 40));  // one character about every 6 ms
  EXPECT_TRUE(erreurs.empty());

  // The preview: "B" lights its first column; the 20th place of the second line (a blank) is dark.
  const ui::PictureBox& a = f().afficheur[0];
  constexpr ui::Colour allume = 0x00FF00, eteint = 0x008000;
  for (int rang = 0; rang < 7; ++rang) EXPECT_EQ(a.point(100, 60 + rang * 60), allume) << rang;
  EXPECT_EQ(a.point(100 + 19 * 360, 560), eteint);
  EXPECT_EQ(a.point(100 + 19 * 360 + 60 * 5, 560), 0);  // the gap between two characters
}

TEST_F(DispenoEcran, ARefusedCodeWritesNothingAndKeepsTheScreen) {
  ouvre({{95, "012"}});
  const std::string avant = testsupport::read_all(prog.file("lowaff99.wdo"));
  ui::Driver(f()).click("Command1");
  f().Text8[1].set_text("300");
  f().Text1[0].set_text("Soldes");
  ui::Driver(f()).click("oui", 1).click("bt_visu");
  EXPECT_EQ(erreurs, (std::vector<std::string>{"Erreur de parametrage !", "Erreur d'afficheur de caisse !"}));
  EXPECT_EQ(testsupport::read_all(prog.file("lowaff99.wdo")), avant);
  EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(80)), "");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(29)), "");

  // With the display on, the typed lines go out with the stored sequence.
  ecrit(6, "01 03");
  ecrit(94, "9600,n,8,1");
  erreurs.clear();
  ui::Driver(f()).click("oui", 0).click("bt_visu");
  EXPECT_EQ(erreurs, (std::vector<std::string>{"Erreur de parametrage !"}));
  EXPECT_EQ(pty.lit(), "\x0c       Soldes       dans notre magasin. ");

  erreurs.clear();
  ui::Driver(f()).click("bt_fin");
  EXPECT_EQ(erreurs, (std::vector<std::string>{"Erreur de parametrage !"}));
  EXPECT_TRUE(f().loaded());
}

}  // namespace
