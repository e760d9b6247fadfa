// The month chooser driven as a user would: its answer, the tiles' layout and highlight, the
// year arrows and their bounds.
#include <gtest/gtest.h>

#include "common/reports/ch_mois.h"
#include "tests/day_z/fixture.h"

namespace {

// Drives the month chooser through scripted clicks and checks the text it leaves in
// `g.texte_travail`. Each test hands `choix` an action, which runs against the open dialog while
// `show_modal` is under way. The action has to validate or cancel, since `choix` then expects the
// dialog to be unloaded.
class ChMoisTest : public ClotureTest {
 protected:
  // Shows the dialog on 7 March 2024, runs `action`; the answer.
  std::string choix(const std::function<void(ch_mois&, ui::Driver&)>& action) {
    horloge(7, 10, 0);
    // A sentinel: a dialog that never wrote its answer would return "avant", which differs from
    // the empty text expected of a cancel.
    g.texte_travail = "avant";
    // Registered before `show_modal`, which returns only once the dialog has been answered.
    host->respond("ch_mois", [&](ui::Driver& d) { action(ui::the<ch_mois>(), d); });
    ui::the<ch_mois>().show_modal();
    EXPECT_FALSE(ui::the<ch_mois>().loaded());
    return g.texte_travail;
  }
};

TEST_F(ChMoisTest, Reponses) {
  struct Cas {
    const char* nom;
    std::function<void(ch_mois&, ui::Driver&)> action;
    const char* attendu;
  };
  const Cas cas[] = {
      {"valide tout de suite", [](ch_mois&, ui::Driver& d) { d.click("bt_prog", 0); }, "03-2024"},
      {"mois puis année",
       [](ch_mois&, ui::Driver& d) {
         // Tile 11 picks November, then two steps back take 2024 to 2022.
         d.click("Label5", 11).click("gflg").click("gflg");
         EXPECT_EQ(d.caption("Label2"), "2022");
         EXPECT_EQ(d.caption("Label3"), "Novembre" + g.crlf + "2022");
         d.click("li_prog", 0);
       },
       "11-2022"},
      {"double-clic sur une autre tuile",
       [](ch_mois&, ui::Driver& d) { d.click("Label5", 5).dbl_click("Label5", 9); }, "09-2024"},
      {"annuler", [](ch_mois&, ui::Driver& d) { d.click("Label5", 2).click("bt_prog", 1); }, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(choix(c.action), c.attendu) << c.nom;
}

TEST_F(ChMoisTest, TuilesEtSurbrillance) {
  const std::string noms_avant = g.mois_noms;
  choix([](ch_mois& m, ui::Driver& d) {
    const int gauches[] = {1025, 4300, 7575};
    const int hauts[] = {800, 3295, 5790, 8285};
    for (int i = 1; i <= 12; ++i) {
      // Tiles run row by row, three across: tile 8 gives column 1 and row 2, so left 4300 and top
      // 5790.
      EXPECT_EQ(m.Image1[i].left(), gauches[(i - 1) % 3]) << i;
      EXPECT_EQ(m.Image1[i].top(), hauts[(i - 1) / 3]) << i;
      EXPECT_EQ(m.Shape1[i].left(), m.Image1[i].left() - 240);
      EXPECT_EQ(m.Label4[i].top(), m.Image1[i].top() + 1500);
      EXPECT_EQ(m.Label5[i].left(), m.Image1[i].left());
    }
    EXPECT_EQ(m.Label4[2].caption(), "Février");
    EXPECT_EQ(m.Label4[8].caption(), "Aout");
    // Exactly one tile may be highlighted, so the eleven others are checked for the plain style
    // too.
    auto verifie = [&](int choisi) {
      for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(m.Shape1[i].fill_style(), i == choisi ? 0 : 1) << i;
        EXPECT_EQ(m.Shape1[i].border_width(), i == choisi ? 5 : 1) << i;
      }
    };
    verifie(3);
    d.click("Label5", 12);
    verifie(12);
    d.click("bt_prog", 1);
  });
  // The dialog must leave the shared month names as it found them.
  EXPECT_EQ(g.mois_noms, noms_avant);
}

TEST_F(ChMoisTest, AnneeBornee) {
  // The year shown is the year answered: the arrows stop at 2000 and 2099.
  EXPECT_EQ(choix([](ch_mois&, ui::Driver& d) {
              // 24 clicks reach 2000 from 2024; the six left over must change nothing.
              for (int i = 0; i < 30; ++i) d.click("gflg");
              EXPECT_EQ(d.caption("Label2"), "2000");
              d.click("bt_prog", 0);
            }),
            "03-2000");
  EXPECT_EQ(choix([](ch_mois&, ui::Driver& d) {
              // 75 clicks reach 2099; the last five must be ignored.
              for (int i = 0; i < 80; ++i) d.click("gfld");
              EXPECT_EQ(d.caption("Label2"), "2099");
              d.click("bt_prog", 0);
            }),
            "03-2099");
}

}  // namespace
