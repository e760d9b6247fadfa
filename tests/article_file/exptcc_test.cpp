// The quick-key distribution mode screen opened by the article card's "Rapide".
#include "common/peripherals/icc.h"
#include "tests/article_file/commandes_fixture.h"
#include "tests/support/images.h"
#include "till/look_and_setup/exptcc.h"

namespace {

using Repartition = CommandesFiche;

TEST_F(Repartition, CorrigerSwitchesTheModeAfterConfirmation) {
  struct Cas {
    const char* avant;
    const char* reponse;
    const char* mode_vu;
    const char* apres;
    bool ferme;
  };
  // An empty reply confirms, "#NON#" refuses. From "2" a confirmed switch stores "0", from "0" it
  // stores "1"; a refusal leaves "1" stored and the screen open.
  for (const Cas& c : {Cas{"2", "", "Répartition Automatique", "0", true},
                       Cas{"0", "", "Répartition Manuelle", "1", true},
                       Cas{"1", "#NON#", "Répartition Automatique", "1", false}}) {
    SCOPED_TRACE(std::string(c.avant) + c.reponse);
    CAIS_INI::ecrit_parametre(2016, c.avant);
    std::string mode_vu;
    bool ouvert = false;
    host->respond("exptcc", [&](ui::Driver& d) {
      exptcc& e = ui::the<exptcc>();
      // Any value other than "0" counts as automatic, so "2" is shown like "1".
      mode_vu = e.Label2.caption();
      // The marker of the current mode is on: automatic beside its text, manual beside its own.
      const bool automatique = *c.avant != '0';
      const icc& r = ressources();
      // The two markers use opposite images: in automatic mode the first takes mini_ok[1] and the
      // second mini_ok[0], in manual mode the reverse.
      EXPECT_TRUE(testsupport::meme_image(e.marque[0].picture(), r.mini_ok[automatique ? 1 : 0].picture()));
      EXPECT_TRUE(testsupport::meme_image(e.marque[1].picture(), r.mini_ok[automatique ? 0 : 1].picture()));
      EXPECT_FALSE(e.picture1.picture().empty());
      messages.clear();
      // Set before the click, because the confirmation is asked and answered while the click runs.
      reponses = {c.reponse};
      d.click("bt_prog", 1);
      // Read before Escape is pressed, since that key is only there to end the modal display after
      // a refusal.
      ouvert = e.loaded();
      if (ouvert) d.key(ui::vbKeyEscape);
    });
    ui::the<exptcc>().show_modal();
    EXPECT_EQ(mode_vu, c.mode_vu);
    ASSERT_EQ(messages.size(), 1u);
    // The question names the mode being switched to, the opposite of the one in Label2.
    EXPECT_EQ(messages[0], std::string("ON|Confirmez le passe au mode : ") +
                               (*c.avant == '0' ? "Répartition AUTOMATIQUE" : "Répartition MANUELLE") + " ?");
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2016)), c.apres);
    EXPECT_EQ(ouvert, !c.ferme);
  }
}

}  // namespace
