/*
 * Drives a confirmation that demands two separate ticks before Valider is accepted. The question
 * goes in through a message text, and the same text carries the answer out: "OUI" when confirmed,
 * empty when refused. Validating too early shows a warning and leaves the dialog open. By default
 * these values live in g, but the dialog's messages member can point them elsewhere.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/dialogs/doubleoui.h"
#include "common/peripherals/icc.h"
#include "tests/dialogs/fixture.h"

namespace {

constexpr const char* kWarning = "Vous n'avez pas cliqué sur les deux boutons de confirmation !";
const std::string kQuestion = "Clôturer la journée ?\r\nCette opération est définitive.";

class DoubleOui : public DialogsTest {
 protected:
  // Asks the question, acting on the dialog with `act`; returns the answer text.
  std::string ask(std::function<void(ui::Driver&)> act) {
    // Both globals are set again before each opening, because the previous answer has overwritten
    // the question.
    g.msg_texte = kQuestion;
    g.msg_reponse = 4;
    host->respond("doubleoui", std::move(act));
    ui::the<doubleoui>().show_modal();
    EXPECT_EQ(host->pending_responders("doubleoui"), 0);
    return g.msg_texte;
  }
  // Reads the state from the picture displayed: icon 124 is ticked, 129 is not. Any other picture
  // fails the test, so that it cannot pass for an unticked box.
  static bool ticked(ui::Driver& d, int box) {
    const auto& tick = static_cast<ui::Image&>(d.control("coche", box)).picture();
    const int icon = testsupport::meme_image(tick, ressources().p11[124].picture())   ? 124
                     : testsupport::meme_image(tick, ressources().p11[129].picture()) ? 129
                                                                          : -1;
    EXPECT_NE(icon, -1) << "box " << box << " shows neither tick icon";
    return icon == 124;
  }
};

TEST_F(DoubleOui, BothBoxesThenValiderConfirmInEitherOrder) {
  // Each order is played in full, checking after the first click that the other box has not moved.
  for (auto order : {std::pair{0, 1}, std::pair{1, 0}}) {
    EXPECT_EQ(ask([&](ui::Driver& d) {
                EXPECT_EQ(d.form().caption(), "Trés Important");
                EXPECT_EQ(d.caption("Label2"), kQuestion);  // shown with its line breaks
                EXPECT_TRUE(static_cast<ui::Label&>(d.control("Label2")).word_wrap());
                EXPECT_FALSE(ticked(d, 0));
                EXPECT_FALSE(ticked(d, 1));
                d.click("zone", order.first);
                EXPECT_TRUE(ticked(d, order.first));
                EXPECT_FALSE(ticked(d, order.second));
                d.click("zone", order.second).click("bt_prog", 0);
              }),
              "OUI");
  }
}

TEST_F(DoubleOui, ValiderWarnsUntilBothBoxesAreTicked) {
  EXPECT_EQ(ask([&](ui::Driver& d) {
              answer_message(*host, kWarning);
              d.click("bt_prog", 0);  // nothing ticked
              // The warning passed through form97, closed by answer_message with its default
              // button 1, and that number is what remains in the global.
              EXPECT_EQ(g.msg_reponse, 1);
              // A click ticks but does not toggle: after two clicks box 1 stays ticked, since
              // ticking box 0 is enough to confirm later.
              d.click("zone", 1).click("zone", 1);
              answer_message(*host, kWarning);
              d.click("li_prog", 0);  // the same box twice
              // The label keeps its own copy of the question, although the warning has gone
              // through the same message text.
              EXPECT_EQ(d.caption("Label2"), kQuestion);  // the question stays on screen
              EXPECT_FALSE(ticked(d, 0));
              d.click("zone", 0).click("li_prog", 0);
            }),
            "OUI");
}

TEST_F(DoubleOui, AnnulerEscapeOrTheCloseBoxRefuseFromAnyState) {
  EXPECT_EQ(ask([](ui::Driver& d) { d.click("bt_prog", 1); }), "");
  // Two ticks alone confirm nothing; without Valider, Escape still refuses.
  EXPECT_EQ(ask([](ui::Driver& d) { d.click("zone", 0).click("zone", 1).key(ui::vbKeyEscape); }), "");
  EXPECT_FALSE(ui::the<doubleoui>().loaded());
  EXPECT_EQ(ask([](ui::Driver& d) { d.click("zone", 0).click("li_prog", 1); }), "");
  EXPECT_EQ(ask([&](ui::Driver& d) {
              d.click("zone", 0);
              answer_message(*host, kWarning);
              d.click("bt_prog", 0);
              d.click("bt_prog", 1);
            }),
            "");
  EXPECT_EQ(ask([](ui::Driver& d) { d.click("zone", 0).click("zone", 1).form().user_close(); }), "");
  // A new opening starts unticked.
  EXPECT_EQ(ask([](ui::Driver& d) {
              EXPECT_FALSE(ticked(d, 0));
              EXPECT_FALSE(ticked(d, 1));
              d.click("bt_prog", 1);
            }),
            "");
}

TEST_F(DoubleOui, AProgramMayWireItsOwnMessageGlobals) {
  std::string texte = "Déclarer ce poste serveur ?";
  int reponse = 4;
  std::vector<std::string> shown;
  doubleoui& dlg = ui::the<doubleoui>();
  // The form is a shared object, so its wiring is saved here and put back after the dialog; the
  // replacement points to local variables that die with this test.
  const doubleoui::Messages till = dlg.messages;
  // The callback stands in for the message box: it notes the warning text, and no form97 has to be
  // answered.
  dlg.messages = {&texte, &reponse, [&] { shown.push_back(texte); }};
  g.msg_texte = "inchangé";
  host->respond("doubleoui", [](ui::Driver& d) {
    EXPECT_EQ(d.caption("Label2"), "Déclarer ce poste serveur ?");
    d.click("bt_prog", 0);
    d.click("zone", 0).click("zone", 1).click("bt_prog", 0);
  });
  dlg.show_modal();
  dlg.messages = till;
  EXPECT_EQ(texte, "OUI");
  // The callback leaves this number alone, so the change from 4 to 0 is the dialog's own.
  EXPECT_EQ(reponse, 0);
  EXPECT_EQ(shown, std::vector<std::string>{kWarning});
  EXPECT_EQ(g.msg_texte, "inchangé");
}

}  // namespace
