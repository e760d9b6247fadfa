// The report day chooser driven headless: typed days, the two ways out and the proposed day.
#include <gtest/gtest.h>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "platform/ui/headless.h"
#include "till/day_closure/ch_imp.h"

namespace {

// The clock is fixed at 7 March 2024, which makes the default day predictable. `texte_travail`
// starts as "x", a value the chooser does not give back, so a test can tell "nothing answered yet"
// from the "OK" and the empty string left by the two ways out.
class ChImpTest : public ::testing::Test {
 protected:
  ui::HeadlessScope host;
  void SetUp() override {
    dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 14, 5, 0}; });
    g.date_proposee.clear();
    g.texte_travail = "x";
    g.date_etat.clear();
  }
  void TearDown() override { dates::set_clock(nullptr); }

  // Shows the chooser, runs `action` on it; the action closes it.
  void choisit(const std::function<void(ch_imp&, ui::Driver&)>& action) {
    host->respond("ch_imp", [&](ui::Driver& d) { action(ui::the<ch_imp>(), d); });
    ui::the<ch_imp>().show_modal();
    // Fails if the chooser was never shown; otherwise an action that never ran would let its
    // checks pass unnoticed.
    EXPECT_EQ(host->pending_responders("ch_imp"), 0);
  }
  // The typed-date input box answered with `saisie` (Annuler when empty).
  void tape(const std::string& saisie) {
    // Call this before the click that opens the input box, since the answer has to be waiting when
    // the box appears. The box and the error message are both "form97", so responders are used in
    // the order they were registered.
    host->respond("form97", [saisie](ui::Driver& d) {
      EXPECT_EQ(g.msg_texte, "Entrez la date au format jj-mm-aaaa ?");
      if (saisie.empty()) d.click("bt_prog", 5);
      else d.type(saisie).click("bt_prog", 6);
    });
  }
};

TEST_F(ChImpTest, DateTapee) {
  struct Cas {
    std::string saisie, attendu;
    bool message;
  };
  // Six digits take a year in 2000: "050324" gives 05-03-2024. A cancelled box and an impossible
  // day (31 February) both leave the clock's day in place, but only the second one shows a
  // message.
  const Cas cas[] = {{"050324", "05-03-2024", false},
                     {"05032024", "05-03-2024", false},
                     {"", "07-03-2024", false},
                     {"31022024", "07-03-2024", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    choisit([&](ch_imp& f, ui::Driver& d) {
      tape(c.saisie);
      std::string message;
      if (c.message)
        host->respond("form97", [&](ui::Driver& m) {
          message = g.msg_texte;
          m.key(ui::vbKeyReturn);
        });
      d.click("Label11");
      EXPECT_EQ(f.Label11.caption(), c.attendu);
      if (c.message) {
        EXPECT_EQ(message, "La date \r\n' 31-02-2024 '\r\n saisie est incorrecte !");
      }
      d.click("bt_prog", 1);
    });
    EXPECT_EQ(g.texte_travail, "OK");
    EXPECT_EQ(g.date_etat, c.attendu);
    // 0 marks the exit by button 1; the print button, number 2, leaves 1 here.
    EXPECT_EQ(g.msg_reponse, 0);
  }
}

TEST_F(ChImpTest, ImprimerDemandeConfirmation) {
  g.date_proposee = "05-03-2024";
  choisit([&](ch_imp& f, ui::Driver& d) {
    EXPECT_EQ(f.Label11.caption(), "05-03-2024");
    // The proposed day fills the label only: the calendar stays on the clock's day, 7 March.
    EXPECT_EQ(f.MonthView1.value(), (ui::CalendarDate{2024, 3, 7}));
    host->respond("form97", [](ui::Driver& m) {
      EXPECT_EQ(g.msg_texte, "Confirmez l'impression du récapitulatif au format A4 ?");
      // Button 4 refuses the confirmation. The chooser must then stay open with `texte_travail`
      // untouched, so the user can still change the day and print again.
      m.click("bt_prog", 4);
    });
    d.click("bt_prog", 2);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(g.texte_travail, "x");
    // A day picked on the calendar replaces the proposed one: 04-03-2024 is what `date_etat` holds
    // at the end.
    f.MonthView1.pick({2024, 3, 4});
    host->respond("form97", [](ui::Driver& m) { m.click("bt_prog", 6); });
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(g.texte_travail, "OK");
  EXPECT_EQ(g.date_etat, "04-03-2024");
  EXPECT_EQ(g.msg_reponse, 1);

  // Leaving by button 0 empties `texte_travail`, which is how a caller tells it from a validated
  // day.
  choisit([](ch_imp&, ui::Driver& d) { d.click("bt_prog", 0); });
  EXPECT_EQ(g.texte_travail, "");
}

}  // namespace
