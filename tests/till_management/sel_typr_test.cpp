// The payment-mode chooser: a blank code repaired into "DIV", the choice of a row, the empty row,
// the tickets without a payment mode and "Annuler", in each mode.
#include "common/maintenance/sel_typr.h"

#include "common/base/text.h"
#include "tests/till_management/journal_caisse.h"

namespace {

class ChoixMode : public JournalCaisse {
 protected:
  void SetUp() override {
    JournalCaisse::SetUp();
    std::string slot;
    recfile::put_text(slot, 0, 80, "   :Bons maison");
    ASSERT_TRUE(CAISSE::fichier_modes_reglement().write(5, slot));
  }
  void TearDown() override {
    g.mode_reglements = 0;
    JournalCaisse::TearDown();
  }
  // Shows the chooser in `mode`, runs `geste` on it; returns g.texte_travail.
  std::string choix(int mode, const std::function<void(sel_typr&, ui::Driver&)>& geste) {
    g.mode_reglements = mode;
    g.texte_travail = "avant";
    host->respond("sel_typr", [&](ui::Driver& d) { geste(ui::the<sel_typr>(), d); });
    ui::the<sel_typr>().show_modal();
    EXPECT_EQ(host->pending_responders("sel_typr"), 0);
    return g.texte_travail;
  }
};

TEST_F(ChoixMode, ChoixParMode) {
  struct Cas {
    int mode;
    std::function<void(sel_typr&, ui::Driver&)> geste;
    std::string attendu;
  };
  auto clic = [](int r) { return [r](sel_typr& f, ui::Driver&) { f.g1.click_cell(r, 2); }; };
  auto annule = [](sel_typr&, ui::Driver& d) { d.click("li_prog", 0); };
  auto sans_mode = [](sel_typr&, ui::Driver& d) { d.dbl_click("Label10"); };
  const std::vector<Cas> cas = {
      {0, clic(0), "CB :Carte Bleue"},
      {0, clic(3), "DIV:Bons maison"},
      {99, clic(2), "ESP:Espèces"},
      {99, sans_mode, "XXX: Sans mode de reglement"},
      {0, annule, ""},
      {99, annule, ""},
      {-1, annule, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(choix(c.mode, c.geste), c.attendu) << c.mode << " " << c.attendu;
  // The blank code was written back as "DIV", the label kept.
  EXPECT_EQ(txt::left(recfile::get_text(CAISSE::fichier_modes_reglement().read(5), 0, 80), 15), "DIV:Bons maison");
}

// The empty last row, a click outside the choosing modes and the tickets without a mode outside
// mode 99 leave the window open.
TEST_F(ChoixMode, SansChoix) {
  struct Cas {
    int mode;
    std::function<void(sel_typr&, ui::Driver&)> geste;
  };
  const std::vector<Cas> cas = {
      {0, [](sel_typr& f, ui::Driver&) { f.g1.click_cell(sel_typr::nombre_modes, 1); }},
      {-1, [](sel_typr& f, ui::Driver&) { f.g1.click_cell(0, 1); }},
      // Hidden outside mode 99; its handler refuses too.
      {0, [](sel_typr& f, ui::Driver&) { f.choisit_sans_mode(); }},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(choix(c.mode,
                    [&](sel_typr& f, ui::Driver& d) {
                      c.geste(f, d);
                      EXPECT_TRUE(f.loaded()) << c.mode;
                      d.click("bt_prog", 0);
                    }),
              "");
}

}  // namespace
