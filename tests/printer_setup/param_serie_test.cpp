// The receipt printer's serial page: the hand-over string in and out, parameter 84, the test
// ticket's bytes in each accent mode on a pseudo-terminal, a port without a device, the scan on
// the virtual clock and "param".
#include <array>
#include <functional>
#include <memory>

#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/Param_serie.h"
#include "common/peripherals/ports_serie.h"

namespace {

using printer_setup::Param_serie;

const std::string kQuestionTest =
    "ON|Le texte 'Le test d'impression à réussi..' apparait-il sur votre ticket avec les accents ?";

// The test ticket of COM 11 with its four accented letters (é, è, ç, à) as the printer gets them.
std::string ticket_com11(const std::array<std::string, 4>& a) {
  const std::string tirets = std::string(30, '-') + "\n\r";
  return "\n\n\nVotre test d'impression\n\ra r" + a[0] + "ussi, le num" + a[0] + "ro de \n\rport est le : 11\n\r" +
         tirets + "Verifiez que les accents\n\rsont corrects ci dessous\n\re accents = " + a[0] +
         "\n\re accents = " + a[1] + "\n\rc cedille = " + a[2] + "\n\ra accents = " + a[3] + "\n\r" + tirets +
         std::string(7, '\n');
}

class ParamSerie : public PagesOutil {
 protected:
  // Shows the page on the hand-over `remise` and runs `action` on it while it is open.
  void ouvre(const std::string& remise, const std::function<void(Param_serie&, ui::Driver&)>& action) {
    g.texte_travail = remise;
    montre<Param_serie>(action);
  }
};

// First of the page's tests: the scan's pause flag keeps its value for the program's life.
TEST_F(ParamSerie, ScanTestsTheNextPortAtOnceThenOneEveryThreeSecondsAndOkConfirmsTheLastOne) {
  std::vector<std::unique_ptr<LigneSerie>> lignes;
  for (int n = 1; n <= 12; ++n)
    if (n != 1 && n != 2 && n != 12) serial::set_device("COM" + std::to_string(n), prog.file("absent"));
  LigneSerie com12{"COM12"}, com1{"COM1"}, com2{"COM2"};
  const std::string ticket12 = "port est le : 12\n\r", ticket1 = "port est le : 1\n\r", ticket2 = "port est le : 2\n\r";
  boutons = {6};
  ouvre("##11#9600,n,8,1", [&](Param_serie& p, ui::Driver& d) {
    d.click("Label11");
    EXPECT_TRUE(d.visible("Frame1") && d.visible("Label17") && !d.visible("Frame2"));
    EXPECT_NE(com12.lit().find(ticket12), std::string::npos);
    EXPECT_EQ(com1.lit(50), "");
    d.wait(2999);
    EXPECT_EQ(com1.lit(50), "");
    d.wait(1);
    EXPECT_NE(com1.lit().find(ticket1), std::string::npos);
    const bool cadre = p.Shape6.visible();
    d.wait(3000);
    EXPECT_EQ(p.Shape6.visible(), cadre);  // blinked twice in 3 s
    EXPECT_NE(com2.lit().find(ticket2), std::string::npos);
    EXPECT_EQ(p.port_courant(), 2);
    d.click("Label13");
  });
  EXPECT_EQ(messages, std::vector<std::string>{kQuestionTest});
  EXPECT_EQ(g.texte_travail, "##02#9600,n,8,1");
  for (int n = 1; n <= 12; ++n) serial::set_device("COM" + std::to_string(n), "");
}

TEST_F(ParamSerie, HandOverStringsGiveThePortAndTheFourBoxes) {
  struct Cas {
    std::string remise;
    int port;
    std::array<std::string, 4> boites;
  };
  for (const Cas& c : std::vector<Cas>{
           {"", 1, {"9600", "n", "8", "1"}},
           {"##07#19200,E,7,2", 7, {"19200", "E", "7", "2"}},
           {"##00#9600,n,8,1", 1, {"9600", "n", "8", "1"}},
           {"##13#9600,n,8,1", 1, {"9600", "n", "8", "1"}},
           {"##5#9600,n,8,1", 5, {"600", "n", "8", "1"}},
           {"9600,N,8", 1, {"9600", "N", "8", ""}},
           {"##03#9600,n,8,1,x,y", 3, {"9600", "n", "8", "1"}},
           {"##12#", 12, {"9600", "n", "8", "1"}},
       }) {
    ouvre(c.remise, [&](Param_serie& p, ui::Driver& d) {
      EXPECT_EQ(p.port_courant(), c.port) << c.remise;
      EXPECT_EQ(p.Label8[c.port].back_colour(), ui::rgb(255, 224, 192)) << c.remise;
      EXPECT_EQ((std::array<std::string, 4>{d.text("Combo1"), d.text("Combo2"), d.text("Combo3"), d.text("Combo4")}),
                c.boites)
          << c.remise;
      EXPECT_EQ(d.text("Combo5"), "0 - Accents normaux");
      EXPECT_EQ(p.reglages(), c.boites[0] + "," + c.boites[1] + "," + c.boites[2] + "," + c.boites[3]);
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(g.texte_travail, "") << c.remise;
  }
}

// A confirmed test hands the port and settings back and stores the accent mode in the post's
// settings file: the parameter file on station 0, "w_perifx.wdo" on a network post.
TEST_F(ParamSerie, AConfirmedTestHandsBackAndStoresTheAccentMode) {
  struct Cas {
    std::string remise, port;
    int accent, canal;
    std::string attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"##03#9600,n,8,1", "COM3", 2, 20, "2"},
                                       {"##07#19200,E,7,2", "COM7", 0, 20, "0"},
                                       {"##03#9600,n,8,1", "COM3", 1, 120, "1"}}) {
    LigneSerie ligne{c.port};
    g.canal_peripheriques = static_cast<int16_t>(c.canal);
    CAIS_INI::ecrit_parametre(84, "");
    boutons = {6};
    ouvre(c.remise, [&](Param_serie&, ui::Driver& d) {
      static_cast<ui::ComboBox&>(d.control("Combo5")).pick(c.accent);
      d.click("Label14");
    });
    EXPECT_EQ(g.texte_travail, c.remise);
    const std::string p84 = c.canal == 20 ? CAIS_INI::lit_parametre(84) : TIROIR::lit_fichier_peripheriques(84);
    EXPECT_EQ(p84, vingt(c.attendu)) << c.remise;
    if (c.canal == 120) {
      EXPECT_EQ(CAIS_INI::lit_parametre(84), vingt(""));
    }
    EXPECT_FALSE(ligne.lit().empty());
  }
}

TEST_F(ParamSerie, TheTestTicketSendsTheAccentsOfEachMode) {
  LigneSerie com11{"COM11"};
  for (const auto& [mode, accents] : std::vector<std::pair<int, std::array<std::string, 4>>>{
           {2, {"\x82", "\x8a", "\x87", "\x85"}}, {1, {"e", "e", "c", "a"}}, {0, {"\xe9", "\xe8", "\xe7", "\xe0"}}}) {
    messages.clear();
    boutons = {4};
    ouvre("##11#9600,n,8,1", [&, &mode = mode, &accents = accents](Param_serie& p, ui::Driver& d) {
      static_cast<ui::ComboBox&>(d.control("Combo5")).pick(mode);
      d.click("Label14");
      EXPECT_EQ(com11.lit(), ticket_com11(accents)) << mode;
      EXPECT_FALSE(p.MSComm1.port_open());
      EXPECT_EQ(p.Label8[11].back_colour(), ui::rgb(192, 255, 192));
      d.click("bt_prog", 0);
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], kQuestionTest);
    EXPECT_EQ(messages[1], "Le N° de port N° 11 est correct, essayez de changer les parametres si le texte est illisible "
                           "(Vitesse en priorité), ou de regler les accents puis cliquez sur test d'impression !");
    EXPECT_EQ(g.ticket_mode_accents, mode);
  }
}

TEST_F(ParamSerie, APortWithoutItsDeviceOrWithRefusedSettingsIsNotTheRightOne) {
  serial::set_device("COM11", prog.file("absent"));
  LigneSerie com4{"COM4"};
  for (const std::string remise : {"##11#9600,n,8,1", "##04#9600,x,8,1"}) {
    messages.clear();
    ouvre(remise, [&](Param_serie& p, ui::Driver& d) {
      d.click("Label14");
      EXPECT_EQ(p.Label8[p.port_courant()].back_colour(), ui::rgb(255, 128, 128));
      EXPECT_TRUE(p.erreur_test());
      EXPECT_FALSE(p.MSComm1.port_open());
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(messages, std::vector<std::string>{"Le port série N° " + std::string(remise == "##11#9600,n,8,1" ? "11" : "4") +
                                                 " n'est pas le bon !"});
  }
  EXPECT_EQ(com4.lit(), "");
  serial::set_device("COM11", "");
}

TEST_F(ParamSerie, ParamBringsBackTheDefaultsAndAnnulerHandsBackNothing) {
  ouvre("##07#19200,E,7,2", [&](Param_serie& p, ui::Driver& d) {
    static_cast<ui::ComboBox&>(d.control("Combo5")).pick(2);
    d.control("Combo1").set_text("300");
    d.click("bt_prog", 1);
    EXPECT_EQ(p.port_courant(), 1);
    EXPECT_EQ(p.Label8[1].back_colour(), ui::rgb(255, 224, 192));
    EXPECT_EQ(p.Label8[7].back_colour(), ui::rgb(255, 255, 255));
    EXPECT_EQ(p.reglages(), "9600,n,8,1");
    EXPECT_EQ(d.text("Combo5"), "0 - Accents normaux");
    d.click("li_prog", 0);
  });
  EXPECT_EQ(g.texte_travail, "");
}

}  // namespace

namespace {

// A COM port given a device from the page (a pseudo-terminal here, as a USB adapter would be):
// the test ticket goes there, the choice is kept in the post's settings, and after a restart
// (no mapping left in memory) the receipt port and the independent drawer open that device.
TEST_F(ParamSerie, APortTakesTheDeviceChosenOnThePageAndKeepsIt) {
  ports_serie::branche();
  std::string pty;
  auto ligne = std::make_unique<LigneSerie>("COM16");
  pty = serial::device("COM16");
  serial::set_device("COM16", "");
  messages.clear();
  boutons = {4};
  ouvre("##03#9600,n,8,1", [&](Param_serie& p, ui::Driver& d) {
    EXPECT_EQ(p.Combo6.text(), "/dev/ttyS2");
    p.Combo6.set_text(pty);
    d.click("Label14");
    EXPECT_FALSE(p.erreur_test());
    EXPECT_NE(ligne->lit().find("port est le : 3"), std::string::npos);
    p.Combo6.set_text(prog.file("absent"));
    d.click("Label14");
    EXPECT_TRUE(p.erreur_test());
    d.click("bt_prog", 0);
  });
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], "Le périphérique « " + prog.file("absent") +
                             " » n'existe pas sur ce poste : choisissez-en un de la liste.");
  EXPECT_EQ(ports_serie::peripherique(3), pty);

  // The next start: nothing in memory but the post's settings.
  serial::set_lookup(nullptr);
  EXPECT_EQ(serial::device("COM3"), "/dev/ttyS2");
  ports_serie::branche();
  EXPECT_EQ(serial::device("COM3"), pty);
  ControleSerie recu;
  ASSERT_TRUE(recu.set_comm_port(3) && recu.set_port_open(true)) << recu.erreur();
  EXPECT_TRUE(recu.output("Ticket\n"));
  recu.set_port_open(false);
  EXPECT_EQ(ligne->lit(), "Ticket\n");
  CAISSE::ouvre_fichier_local();
  CAISSE::ecrit_parametre_local(190, "1:03");
  CAISSE::ecrit_parametre_local(191, "0");
  CAISSE::ecrit_parametre_local(192, "027112000025250");
  CAISSE::ecrit_parametre_local(193, "");
  CAISSE::ecrit_parametre_local(194, "");
  EXPECT_TRUE(TIROIR::actionne_tiroir_serie());
  EXPECT_EQ(ligne->lit(), std::string("\x1bp\x00\x19\xfa", 5));
  serial::set_lookup(nullptr);
}

}  // namespace
