// The wait screen for the settings program: its start, its polls of the mailbox on the virtual
// clock, a failed start and the time limit.
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/maintenance/Module5.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/stores/inter_logg.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/day_closure/attrep.h"

namespace {

// Each test gets an empty temporary folder, used as both program and data folder, and a fake
// launcher in place of the one Module5 holds, so nothing is really started. `demarre` is the
// answer that launcher gives: set it to false before showing the screen to play a failed start.
class Attrep : public ::testing::Test {
 protected:
  testsupport::TempDir prog;
  ui::HeadlessScope host;
  std::vector<std::string> messages, demarres;
  bool demarre = true;
  std::function<bool(const std::string&)> ancien;
  void SetUp() override {
    g = Globals{};
    g.chemin_programme = prog.path();
    g.chemin_donnees = prog.path();
    g.titre_dialogue = "Quarnet.exe";
    ancien = Module5::demarreur();
    // The mailbox is read at the moment of the launch, so an entry "Quarnet.exe:AUTO" proves the
    // key was written before the program was started. The lambda holds `this`, which is why
    // TearDown must put `ancien` back.
    Module5::demarreur() = [this](const std::string& p) {
      demarres.push_back(p + ":" + txt::trim(inter_logg::lit_message(attrep::cle_attente)));
      return demarre;
    };
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      d.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    Module5::demarreur() = ancien;
    CAISSE::ferme_fichier_local();
  }
  // Shows the screen, plays `geste` on it, then reports whether it closed by itself.
  bool montre(const std::function<void(ui::Driver&)>& geste) {
    bool fermee = false;
    host->respond("attrep", [&](ui::Driver& d) {
      geste(d);
      // Read before the unload below, so that a screen closed by the test is not reported as one
      // that closed by itself.
      fermee = !d.form().loaded();
      if (!fermee) d.form().unload();
    });
    ui::the<attrep>().show_modal();
    return fermee;
  }
};

TEST_F(Attrep, DemarreEtFermeQuandLaCleEstVidee) {
  const bool fermee = montre([&](ui::Driver& d) {
    // 499 ms then 1 ms pins the start to exactly 500 ms after opening; a shorter or longer delay
    // fails one of the two checks.
    d.wait(499);
    EXPECT_TRUE(demarres.empty());
    d.wait(1);
    EXPECT_EQ(demarres, std::vector<std::string>{"Quarnet.exe:AUTO"});
    d.wait(2000);
    EXPECT_TRUE(d.form().loaded()) << "the key still holds AUTO";
    inter_logg::ecrit_message(attrep::cle_attente, "");
    d.wait(2000);
  });
  EXPECT_TRUE(fermee);
  EXPECT_TRUE(messages.empty());
}

// The settings request's token goes in the started program's environment, once: never on its
// command line.
TEST_F(Attrep, LeJetonDeLaDemandeVaDansLEnvironnement) {
  // TearDown restores only `demarreur`, so this second launcher is saved and put back here. Its
  // lambda refers to local variables and must not stay in place after the test.
  auto ancien_arguments = Module5::demarreur_arguments();
  std::vector<std::vector<std::string>> arguments;
  Module5::demarreur_arguments() = [&](const std::string& p, const std::vector<std::string>& a) {
    demarres.push_back(p);
    arguments.push_back(a);
    return true;
  };
  g.jeton_parametrage = "0123456789abcdef0123456789abcdef";
  montre([](ui::Driver& d) { d.wait(500); });
  Module5::demarreur_arguments() = ancien_arguments;
  // No ":AUTO" suffix: the fixture's own launcher, which would have added one, was not called.
  EXPECT_EQ(demarres, std::vector<std::string>{"Quarnet.exe"});
  EXPECT_EQ(arguments,
            (std::vector<std::vector<std::string>>{{"CAISSE_JETON_PARAMETRAGE=0123456789abcdef0123456789abcdef"}}));
  EXPECT_TRUE(g.jeton_parametrage.empty());
}

TEST_F(Attrep, ImageFermeTout) {
  EXPECT_TRUE(montre([](ui::Driver& d) { d.click("Image2"); }));
}

TEST_F(Attrep, DemarrageImpossible) {
  demarre = false;
  EXPECT_TRUE(montre([](ui::Driver& d) { d.wait(500); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("« Quarnet.exe » n'a pas pu être démarré"), std::string::npos) << messages[0];
  // A failed start also empties the key, so no "AUTO" is left behind in the mailbox.
  EXPECT_EQ(txt::trim(inter_logg::lit_message(attrep::cle_attente)), "");
}

TEST_F(Attrep, DelaiDuPoste) {
  Module1::ecrit_reglage_local(attrep::cle_delai, "10");
  // The launcher succeeds but the key is never emptied, so only the time limit can close the
  // screen. 12000 ms covers the 500 ms before the start plus the 10 seconds set above.
  EXPECT_TRUE(montre([](ui::Driver& d) { d.wait(12000); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("après 10 secondes"), std::string::npos) << messages[0];
}

}  // namespace
