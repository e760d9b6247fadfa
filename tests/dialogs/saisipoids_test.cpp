/*
 * Checks the weight entry saisipoids, where keys or keypad clicks build a quantity and validating
 * leaves a line in g.texte_travail. That line holds quantity, price and total in columns of ten
 * characters, followed by a description in brackets. The price comes from g.fiche_article and the
 * unit from g.fiche_note, both filled by article before the form opens. weigh runs one showing and
 * returns the answer, which is empty after a cancel.
 */
#include <gtest/gtest.h>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/saisipoids.h"
#include "common/stores/m_switchi.h"
#include "tests/dialogs/fixture.h"

namespace {

constexpr const char* kZero = "Vous n'avez pas saisi de quantité !";

class SaisiPoids : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    article(12, "kg");
    g.devise_libelle = "€";
  }
  static void article(double prix, const std::string& unite) {
    g.fiche_article.prix_vente = prix;
    // The unit sits after the first 200 characters of zone_complement, hence the blanks before it.
    g.fiche_note.zone_complement = txt::pad_right(std::string(200, ' ') + unite, 450);
  }
  // Shows the entry, acting on it with `act`; returns what it left in g.texte_travail.
  std::string weigh(std::function<void(ui::Driver&)> act) {
    // A leftover value, so that an empty answer proves the form cleared the text.
    g.texte_travail = "ancien";
    host->respond("saisipoids", std::move(act));
    ui::the<saisipoids>().show_modal();
    // A responder still waiting would mean that the form was not shown and the script never ran.
    EXPECT_EQ(host->pending_responders("saisipoids"), 0);
    return g.texte_travail;
  }
  // Keyboard script: "<" is Backspace, "!" Enter, anything else typed as is.
  static void keys(ui::Driver& d, std::string_view script) {
    for (char c : script) {
      if (c == '<') d.key(ui::vbKeyBack);
      else if (c == '!') d.key(ui::vbKeyReturn);
      else d.type(std::string(1, c));
    }
  }
  static std::string columns(std::string_view q, std::string_view p, std::string_view t) {
    return txt::pad_right(q, 10) + txt::pad_right(p, 10) + txt::pad_right(t, 10);
  }
};

TEST_F(SaisiPoids, TheKeyboardBuildsTheQuantityAndValidatingHandsBackTheLine) {
  // The minus is a switch that works wherever it is typed, so "1-.5-" ends as plain 1.5. Without
  // its second point "1.2.5" is 1.25, and 1.25 x 12 gives 15.00. C erases the last character in
  // either case, like Backspace: in "C<c12C3" the first three keys find nothing, 12 loses its 2,
  // and the 3 makes 13.
  struct Case {
    const char* script;
    const char* quantity;  // columns 1-10 and the description's quantity
    const char* total;
  } cases[] = {
      {"1.5!", "1.5", "18.00"},
      {"-1.5!", "-1.5", "-18.00"},
      {"1-.5-!", "1.5", "18.00"},          // the sign twice: none
      {"1.2.5!", "1.25", "15.00"},         // a second point is refused
      {"1234567890!", "123456789", "1481481468.00"},  // nine characters at most
      {"C<c12C3!", "13", "156.00"},        // erasing an empty quantity does nothing
      {"abx+/ *2!", "2", "24.00"},         // other keys do nothing
  };
  for (const Case& c : cases) {
    const std::string q = c.quantity;
    EXPECT_EQ(weigh([&](ui::Driver& d) { keys(d, c.script); }),
              columns(q, "12.00", c.total) + "(" + q + " kg x 12.00 €/kg)")
        << c.script;
  }
}

TEST_F(SaisiPoids, TheKeypadMatchesTheKeyboardAndShowsTheRunningTotal) {
  EXPECT_EQ(weigh([](ui::Driver& d) {
              EXPECT_EQ(d.caption("lb_prix"), "12.00");
              EXPECT_EQ(d.caption("lb_devise", 0), "€");
              EXPECT_EQ(d.caption("lb_unite", 1), "kg");
              EXPECT_FALSE(d.visible("lb_balance"));
              // Index 13 is the sign, 11 the point, and a digit has its own number as index.
              // Label17 and ifondc are clicked in turn because both must act as the same key.
              d.click("Label17", 13).click("Label17", 2).click("ifondc", 11).click("Label17", 5);
              EXPECT_EQ(d.caption("lb_signe"), "-");
              EXPECT_EQ(d.caption("lb_quantite"), "2.5");
              EXPECT_EQ(d.caption("lb_total"), "30.00");  // unsigned until validation
              // Index 12 erases one character: 2.5 loses its 5, and 2 x 12 gives 24.00.
              d.click("Label17", 12);
              EXPECT_EQ(d.caption("lb_total"), "24.00");
              d.click("Label17", 10);  // "Effacer Tout" keeps the sign
              EXPECT_EQ(d.caption("lb_quantite"), "");
              d.click("Label17", 3).click("li_prog", 1);
            }),
            columns("-3", "12.00", "-36.00") + "(-3 kg x 12.00 €/kg)");
}

TEST_F(SaisiPoids, ANilQuantityIsRefusedAndTheScreenStaysOpen) {
  for (const char* typed : {"", "0", ".", "0.0"}) {
    EXPECT_EQ(weigh([&](ui::Driver& d) {
                keys(d, typed);
                // Each refusal opens its own message box, so one answer is queued before the
                // button and another before Enter. Escape is then needed to close the form, which
                // both refusals leave open.
                answer_message(*host, kZero);
                d.click("bt_prog", 1);
                EXPECT_EQ(d.caption("lb_quantite"), typed);
                answer_message(*host, kZero);
                d.key(ui::vbKeyReturn);
                d.key(ui::vbKeyEscape);
              }),
              "")
        << typed;
  }
}

TEST_F(SaisiPoids, CancellingReturnsNothingWhateverWasTyped) {
  EXPECT_EQ(weigh([](ui::Driver& d) { keys(d, "2.5"); d.click("bt_prog", 2); }), "");
  EXPECT_EQ(weigh([](ui::Driver& d) { keys(d, "2.5"); d.key(ui::vbKeyEscape); }), "");
  // Closing the window itself counts as a cancel too.
  EXPECT_EQ(weigh([](ui::Driver& d) { keys(d, "2.5"); d.form().user_close(); }), "");
  // Each opening starts afresh.
  EXPECT_EQ(weigh([](ui::Driver& d) {
              EXPECT_EQ(d.caption("lb_quantite"), "");
              EXPECT_EQ(d.caption("lb_signe"), "");
              keys(d, "1!");
            }),
            columns("1", "12.00", "12.00") + "(1 kg x 12.00 €/kg)");
}

TEST_F(SaisiPoids, NoUnitLabelAndTheAmountFormatOfThePrice) {
  article(3, "");
  // An empty unit leaves its place empty: two blanks before the "x" and nothing after the slash.
  EXPECT_EQ(weigh([](ui::Driver& d) { keys(d, "2!"); }), columns("2", "3.00", "6.00") + "(2  x 3.00 €/)");

  // The total is computed from the price as shown.
  article(2.6, "m");
  // With this format the price 2.6 is shown as 3, so the total is 2 x 3 = 6; the unrounded price
  // would give 5.2, shown as 5.
  g.format_montant = "0";
  EXPECT_EQ(weigh([](ui::Driver& d) { keys(d, "2!"); }), columns("2", "3", "6") + "(2 m x 3 €/m)");
}

TEST_F(SaisiPoids, TheKeypadTakesTheConfiguredRowOrder) {
  // Written before the form opens. With this switch at 1, the row of the 7 is at the top of the
  // pad and the row of the 1 is 2370 below it.
  m_switchi::ecrit_switch(10, 1);
  weigh([](ui::Driver& d) {
    const int top = d.control("Picture2").top();
    EXPECT_EQ(d.control("ifondc", 7).top(), top);
    EXPECT_EQ(d.control("Label17", 1).top(), top + 2370);
    EXPECT_EQ(d.control("ifondc", 13).top(), top + 1110);  // the fourth column stays
    // A moved key keeps its value: the 7 still types a 7 from its new place.
    d.click("ifondc", 7);
    EXPECT_EQ(d.caption("lb_quantite"), "7");
    d.key(ui::vbKeyEscape);
  });
}

}  // namespace
