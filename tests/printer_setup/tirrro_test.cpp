// The independent drawer's page: records 190 to 194 as shown and as saved, the drawer's test
// through the till's own sequence, its failures, the port typed into the box, "Annuler".
#include <chrono>
#include <functional>

#include "tests/printer_setup/pages_fixture.h"
#include "printer_setup/tirrro.h"

namespace {

using printer_setup::tirrro;

class Tirrro : public PagesOutil {
 protected:
  void ouvre(const std::function<void(tirrro&, ui::Driver&)>& action) { montre<tirrro>(action); }
  static void local(int n, const std::string& v) { CAISSE::ecrit_parametre_local(n, v); }
  static std::string lu(int n) { return CAISSE::lit_parametre_local(n); }
  // Types the drawer of the issue: ticked, Com 3, pause, opening codes, no closing codes, settings.
  static void remplit(tirrro& p, const std::string& pause) {
    p.Check1.set_value(1);
    p.Combo10.pick(2);
    p.Text11.set_text(pause);
    const char* codes[] = {"27", "112", "0", "25", "250"};
    for (int i = 0; i < 5; ++i) {
      p.Text1[i].set_text(codes[i]);
      p.Text1[10 + i].set_text("");
    }
    for (auto [boite, texte] : {std::pair{&p.Combo1, "9600"}, {&p.Combo2, "N"}, {&p.Combo3, "8"}, {&p.Combo4, "1"}})
      boite->set_text(texte);
  }
};

TEST_F(Tirrro, ABlankDrawerOpensSwitchedOffOnCom1AndSavesAsSuch) {
  for (int n = 190; n <= 194; ++n) local(n, "");
  ouvre([&](tirrro& p, ui::Driver& d) {
    EXPECT_EQ(p.Check1.value(), 0);
    EXPECT_EQ(d.text("Combo10"), "Com 1");
    EXPECT_EQ(d.text("Text11"), "500");
    EXPECT_EQ(p.Combo10.list_count(), 12);
    EXPECT_EQ(p.Combo1.list(11), "460800");
    EXPECT_EQ(p.Combo1.list(10), "230400");
    EXPECT_EQ(d.text("Combo1") + d.text("Combo2") + d.text("Combo3") + d.text("Combo4"), "9600n81");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(lu(190), vingt("0:01"));
  EXPECT_EQ(lu(191), vingt("500"));
  EXPECT_EQ(lu(194), vingt("9600,n,8,1"));
}

TEST_F(Tirrro, SavedRecordsAndTheDrawerTestThroughTheTillSequence) {
  LigneSerie com3{"COM3"};
  ouvre([&](tirrro& p, ui::Driver& d) {
    remplit(p, "500");
    const auto debut = std::chrono::steady_clock::now();
    d.click("bt_prog", 1);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(500));
    EXPECT_EQ(com3.lit(), std::string("\x1b\x70\x00\x19\xfa", 5));
    EXPECT_TRUE(p.loaded());
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(messages, std::vector<std::string>{});
  EXPECT_EQ(lu(190), vingt("1:03"));
  EXPECT_EQ(lu(191), vingt("500"));
  EXPECT_EQ(lu(192), vingt("27 1120  25 250"));
  EXPECT_EQ(lu(193), vingt(""));
  EXPECT_EQ(lu(194), vingt("9600,N,8,1"));
}

// Blank records open as empty boxes, so that a code typed after a click in a box is the code
// saved and sent; a drawer tried without an opening code is told, not sent nothing.
TEST_F(Tirrro, BlankBoxesTakeTheCodeTypedAndABlankCodeIsRefused) {
  for (int n = 190; n <= 194; ++n) local(n, "");
  LigneSerie com3{"COM3"};
  ouvre([&](tirrro& p, ui::Driver& d) {
    for (int i : {0, 4, 10, 14}) EXPECT_EQ(p.Text1[i].text(), "") << i;
    p.Check1.set_value(1);
    p.Combo10.pick(2);
    d.click("bt_prog", 1);
    EXPECT_EQ(com3.lit(), "");
    const char* codes[] = {"027", "112", "000", "025", "250"};
    for (int i = 0; i < 5; ++i) p.Text1[i].set_text(std::string(" ") + codes[i]);
    d.click("bt_prog", 1);
    EXPECT_EQ(com3.lit(), std::string("\x1b\x70\x00\x19\xfa", 5));
    d.click("bt_prog", 0);
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Entrez le code d'ouverture du tiroir (un code de 000 à 255 par case) : sans lui le tiroir "
                         "ne reçoit rien.");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(lu(192), vingt("027112000025250"));
}

TEST_F(Tirrro, APauseBelowTheRangeIsUsedByTheTestAndShownAs500) {
  LigneSerie com3{"COM3"};
  ouvre([&](tirrro& p, ui::Driver& d) {
    remplit(p, "50");
    const auto debut = std::chrono::steady_clock::now();
    d.click("li_prog", 1);
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_GE(duree, std::chrono::milliseconds(50));
    EXPECT_LT(duree, std::chrono::milliseconds(450));
    EXPECT_EQ(com3.lit().size(), 5u);
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(lu(191), vingt("50"));
  ouvre([&](tirrro&, ui::Driver& d) {
    EXPECT_EQ(d.text("Text11"), "500");
    EXPECT_EQ(d.text("Combo10"), "Com 3");
    d.click("bt_prog", 0);
  });
}

// Codes that are no bytes and settings the port refuses end the test on "Erreur", as the till's
// own opening fails on them; nothing reaches the port and it is left closed.
TEST_F(Tirrro, CodesOrSettingsThatTheDrawerCannotTakeGiveErreur) {
  LigneSerie com3{"COM3"};
  for (const auto& [boite, texte] : std::vector<std::pair<std::string, std::string>>{
           {"Text1", "300"}, {"Text1", "abc"}, {"Text1", "2x"}, {"Combo1", ""}}) {
    messages.clear();
    ouvre([&, &boite = boite, &texte = texte](tirrro& p, ui::Driver& d) {
      remplit(p, "100");
      if (boite == "Combo1")
        for (ui::ComboBox* c : {&p.Combo1, &p.Combo2, &p.Combo3, &p.Combo4}) c->set_text("");
      else
        p.Text1[1].set_text(texte);
      d.click("bt_prog", 1);
      d.click("bt_prog", 0);
    });
    EXPECT_EQ(messages, std::vector<std::string>{"Erreur"}) << boite << " " << texte;
    EXPECT_EQ(com3.lit(), "") << texte;
  }
  EXPECT_EQ(lu(194), vingt(",,,"));
}

// A port typed into the box is taken as "Com n" or n from 1 to 12; anything else is refused
// and nothing is saved.
TEST_F(Tirrro, APortTypedIntoTheBoxIsTakenOrRefused) {
  struct Cas {
    std::string tape, attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"Com 4", "0:04"}, {"7", "0:07"}, {" com12 ", "0:12"}, {"Com 13", ""},
                                       {"COM", ""}, {"x", ""}, {"0", ""}, {"", ""}}) {
    local(190, "0:09");
    messages.clear();
    ouvre([&](tirrro& p, ui::Driver& d) {
      p.Combo10.set_text(c.tape);
      d.click("bt_prog", 0);
      if (p.loaded()) d.click("bt_prog", 2);
    });
    if (c.attendu.empty()) {
      EXPECT_EQ(lu(190), vingt("")) << c.tape;  // left by "Annuler" once the port was refused
      ASSERT_EQ(messages.size(), 2u) << c.tape;
      EXPECT_EQ(messages[0], "« " + txt::trim(c.tape) +
                                 " » n'est pas un port série : choisissez le port du tiroir dans la liste (Com 1 à Com 12).");
    } else {
      EXPECT_EQ(lu(190), vingt(c.attendu)) << c.tape;
    }
  }
}

TEST_F(Tirrro, AnnulerConfirmedBlanksOnlyRecord190) {
  local(190, "1:03");
  local(191, "700");
  for (int reponse : {4, 6}) {
    boutons = {reponse};
    messages.clear();
    ouvre([&](tirrro& p, ui::Driver& d) {
      d.click("bt_prog", 2);
      if (p.loaded()) d.click("bt_prog", 0);
    });
    EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez que vous n'utilisez pas de tiroir indépendant ?"});
    EXPECT_EQ(lu(190), vingt(reponse == 6 ? "" : "1:03"));
    EXPECT_EQ(lu(191), vingt("700"));
  }
}

}  // namespace
