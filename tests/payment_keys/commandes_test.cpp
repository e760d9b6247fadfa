// The function-bar commands: codes with their arguments, the double click, the monitor request,
// the module dispatchers and the first bar's quick-key pages.
#include "tests/payment_keys/fixture.h"

namespace {

// Each test puts a command code on function key 3, clicks it and reads in `appels` which neighbour
// or service the click reached. The screen's own click code runs in between; the base fixture
// replaces what lies beyond it by recorders, so an expected list also shows that no other recorded
// call was made.
class Commandes : public Touches {
 protected:
  // Function key 3 carrying `code`, with this caption and key text.
  void touche(const std::string& code, const std::string& cle = "", const std::string& libelle = "") {
    // The tag holds the code that is run; `cle` goes on the key's text, where the argument is
    // read, such as "5%" or " 12 X ".
    f.bt_prog2[3].set_tag(code);
    f.lj_prog2[3].set_caption(cle);
    f.li_prog2[3].set_caption(libelle);
  }
  void SetUp() override {
    Touches::SetUp();
    // Loaded only when missing: the screen object is shared by the tests, so key 3 may already be
    // there.
    if (!f.bt_prog2.exists(3)) f.bt_prog2.load(3);
    if (!f.li_prog2.exists(3)) f.li_prog2.load(3);
    if (!f.lj_prog2.exists(3)) f.lj_prog2.load(3);
  }
};

TEST_F(Commandes, TheGlobalDiscountKeySetsAPercentOrTogglesTheFreeProduct) {
  g.remise_client = 7;
  touche("/REMGEN  /", "100%");
  f.bt_prog2_Click(3);
  EXPECT_TRUE(f.prdgratuit.visible());
  EXPECT_EQ(f.prdgratuit.caption(), "Produit GRATUIT");
  EXPECT_EQ(g.remise_client, 7);
  f.bt_prog2_Click(3);
  EXPECT_FALSE(f.prdgratuit.visible());

  // From 7 to 5, with a single recorded call: the two clicks at 100% did not redraw the discount.
  touche("/REMGEN  /", "5%");
  f.bt_prog2_Click(3);
  EXPECT_EQ(g.remise_client, 5);
  EXPECT_EQ(appels, std::vector<std::string>{"affiche_remise"});
}

TEST_F(Commandes, ADoubleClickRunsTheCommandOnceThenWarns) {
  touche("/REMGEN  /", "5%");
  // Fired through the controls' own events, the second on the key text rather than the button.
  f.bt_prog2.on_click(3);
  f.lj_prog2.on_dbl_click(3);
  EXPECT_EQ(appels, std::vector<std::string>{"affiche_remise"});
  EXPECT_EQ(messages, std::vector<std::string>{"Merci de ne pas cliquer deux fois sur les boutons !"});
}

TEST_F(Commandes, TheTextKeyTypesItsPrintableCharacters) {
  g.saisie = "X";
  touche("/TXTPPRG/", " 12 X ");
  f.bt_prog2_Click(3);
  // Typed after the "X" already entered, the inner and outer blanks dropped: "X" then "12X".
  EXPECT_EQ(g.saisie, "X12X");
}

TEST_F(Commandes, TheMonitorStartsOnlyOnTheServerPost) {
  touche("/TMONIT1/");
  g.num_poste = 0;
  f.bt_prog2_Click(3);
  EXPECT_EQ(appels, std::vector<std::string>{"lance:tolv04"});
  // The start also leaves a request in local parameter 195, read back here from the file.
  ASSERT_TRUE(CAISSE::ouvre_fichier_local());
  EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(195)), "#MONICA#");

  appels.clear();
  g.num_poste = 3;
  f.bt_prog2_Click(3);
  EXPECT_EQ(appels, std::vector<std::string>{"modules:/TMONIT1/"});

  // The detailed monitor opens on the server only.
  touche("/TMONIT2/");
  appels.clear();
  f.bt_prog2_Click(3);
  EXPECT_EQ(appels, std::vector<std::string>{"modules:/TMONIT2/"});
  g.num_poste = 0;
  appels.clear();
  f.bt_prog2_Click(3);
  EXPECT_EQ(appels, std::vector<std::string>{"monica2"});
}

TEST_F(Commandes, CodesReachTheirActionOrTheModuleDispatchers) {
  struct Cas {
    std::string code;
    int index;
    std::string attendu;
  };
  const Cas cas[] = {
      {"/ZZINCONNU/", 3, "modules:/ZZINCONNU/"},
      {"=SORSTK\\", 3, "libres:=SORSTK\\"},
      {"", 3, "modules:"},
      {"/NVLISTIK/", 3, "modules:\\DERNTIC\\"},
      {"/FCREGCA2/", 3, "valide:ESP:ESP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    appels.clear();
    ticket_ouvert(10);
    touche(c.code);
    f.bt_prog2_Click(c.index);
    ASSERT_FALSE(appels.empty());
    // Only the last call counts: "/FCREGCA2/" runs a whole cash payment, which records its totals
    // before the validation.
    EXPECT_EQ(appels.back(), c.attendu);
  }
  // Key 70 without a code lists the latest tickets.
  appels.clear();
  if (!f.bt_prog2.exists(70)) f.bt_prog2.load(70);
  f.bt_prog2[70].set_tag("");
  f.bt_prog2_Click(70);
  EXPECT_EQ(appels, std::vector<std::string>{"modules:\\DERNTIC\\"});
}

TEST_F(Commandes, FirstBarButton8TurnsTheQuickKeyPages) {
  // With switch 208 on, the offset goes from 0 to 24 and back to 0, so there are two pages.
  m_switchi::ecrit_switch(208, 1);
  f.bt_prog_Click(8);
  EXPECT_EQ(g.decalage_page_touches, 24);
  f.bt_prog_Click(8);
  EXPECT_EQ(g.decalage_page_touches, 0);
}

}  // namespace
