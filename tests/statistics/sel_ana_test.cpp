// The analytic groupings: ticks shown from and written to the parameters at once, the choice
// handed back or refused, the cancel, and the rename mode.
#include "till/statistics/sel_ana.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "platform/ui/pointers.h"
#include "tests/support/images.h"
#include "tests/support/tempdir.h"

namespace {

// Each test runs on fresh globals and a temporary folder, with two groupings stored in advance.
// Whatever form97 shows is recorded in `messages` and answered at once, so a test sets `saisie`
// and `annule` before the gesture that opens the box.
class SelAna : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // The answer typed into the next input box; "" with `annule` for its cancel.
  std::string saisie;
  bool annule = false;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
    // Twenty families named "A " to "T ", so the letter at position n of a stored tick string
    // stands for column n of the grid.
    for (int f = 0; f < 20; ++f) g.tab_noms_taux[static_cast<size_t>(f)] = std::string(1, char('A' + f)) + " ";
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      // Text2 shows only when form97 asks for an entry; a plain message is just acknowledged with
      // Enter.
      if (d.visible("Text2")) {
        if (annule) {
          d.key(ui::vbKeyEscape);
          return;
        }
        d.control("Text2").set_text(saisie);
      }
      d.key(ui::vbKeyReturn);
    }, -1);
    // Grouping n keeps its name in parameter 800 + n and its ticks in 820 + n. "A C" ticks columns
    // 1 and 3 of row 1; the string for row 2 ticks columns 2 and 20.
    CAIS_INI::ecrit_parametre(801, "  Boissons  ");
    CAIS_INI::ecrit_parametre(821, "A C");
    CAIS_INI::ecrit_parametre(802, "Frais");
    CAIS_INI::ecrit_parametre(822, " B" + std::string(17, ' ') + "T");
  }
  // Runs before the fixture's members are destroyed, so the parameters are closed while the
  // temporary folder still exists.
  void TearDown() override { CAIS_INI::ferme_parametres(); }

  // Shows the screen and runs `geste` on it; `ferme` leaves it with "annuler" afterwards.
  void ecran(const std::function<void(sel_ana&, ui::Driver&)>& geste, bool ferme = true) {
    // The script must be registered before show_modal, which returns only once the screen has been
    // left.
    host->respond("sel_ana", [&](ui::Driver& d) {
      geste(ui::the<sel_ana>(), d);
      if (ferme) d.click("bt_prog", 1);
    });
    ui::the<sel_ana>().show_modal();
    // Without this check, a screen that never opened would skip every expectation inside `geste`
    // and the test would still pass.
    EXPECT_EQ(host->pending_responders("sel_ana"), 0);
  }
  static bool icone(const sel_ana& s, int ligne, int famille, int n) {
    const pic::Picture* p = s.g1.cell_picture(ligne, famille);
    return p && testsupport::meme_image(*p, ressources().p11[n].picture());
  }
};

TEST_F(SelAna, CochesAfficheesEtEcritesAussitot) {
  ecran([](sel_ana& s, ui::Driver& d) {
    EXPECT_EQ(s.g1.text_matrix(1, 0), "Boissons");
    EXPECT_EQ(s.g1.text_matrix(3, 0), "");
    for (int j = 1; j <= 20; ++j)
      EXPECT_TRUE(icone(s, 1, j, j == 1 || j == 3 ? sel_ana::icone_incluse : sel_ana::icone_exclue)) << j;
    // Row 1 is the current grouping on opening, marked by this picture in column 0.
    EXPECT_TRUE(testsupport::meme_image(*s.g1.cell_picture(1, 0), ressources().lisbar[2].picture()));
    EXPECT_EQ(s.g1.text_matrix(0, 2), "");

    d.click_cell("g1", 1, 2);
    EXPECT_EQ(CAIS_INI::lit_parametre(821), "ABC" + std::string(17, ' '));
    EXPECT_TRUE(icone(s, 1, 2, sel_ana::icone_incluse));
    d.click_cell("g1", 1, 1);
    // Unticking puts a blank back in the letter's place: "ABC" becomes " BC", and B and C keep
    // their positions.
    EXPECT_EQ(CAIS_INI::lit_parametre(821), " BC" + std::string(17, ' '));
    EXPECT_TRUE(icone(s, 1, 1, sel_ana::icone_exclue));
    // A grouping without a name takes no tick.
    d.click_cell("g1", 3, 5);
    EXPECT_EQ(CAIS_INI::lit_parametre(823), std::string(20, ' '));
    EXPECT_TRUE(icone(s, 3, 5, sel_ana::icone_exclue));
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(SelAna, ValidationEtAnnulation) {
  g.selection_familles = "ancienne";
  g.nom_edition_analytique = "ancien";
  // `ferme` is false because the gesture itself closes the screen.
  ecran([](sel_ana&, ui::Driver& d) { d.click("bt_prog", 1); }, false);
  EXPECT_EQ(g.selection_familles, "ancienne");
  // Cancelling empties the name but leaves the previous family selection alone.
  EXPECT_EQ(g.nom_edition_analytique, "");

  // A nameless grouping stays open with its message; a named one is handed back as it is stored.
  g.mode_appel = 9;
  ecran([this](sel_ana& s, ui::Driver& d) {
    d.click_cell("g1", 3, 0);
    EXPECT_EQ(s.groupement_courant(), 3);
    EXPECT_TRUE(icone(s, 1, 0, sel_ana::icone_exclue));
    d.click("bt_prog", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Pas de groupement analytique défini :"});
    EXPECT_TRUE(s.visible());
    d.click_cell("g1", 2, 0);
    d.click("bt_prog", 0);
  }, false);
  EXPECT_EQ(g.nom_edition_analytique, "Frais");
  // The blanks are kept: trimming them would move B and T away from their columns.
  EXPECT_EQ(g.selection_familles, " B" + std::string(17, ' ') + "T");
  EXPECT_EQ(g.mode_appel, 0);
}

TEST_F(SelAna, RenommageParCorriger) {
  struct Cas {
    bool annule;
    std::string saisie, nom_attendu, cellule;
  };
  const Cas cas[] = {
      {true, "", "  Boissons", "Boissons"},
      {false, "  Eaux et sodas ", "Eaux et sodas", "  Eaux et sodas "},
      {false, "", "", ""},
  };
  // The cases run in order on the same stored grouping, each starting from the name the one before
  // left. A cancel keeps "  Boissons" with its leading blanks, a typed name is stored trimmed
  // though the cell shows it as typed, and an empty answer erases the name.
  for (const Cas& k : cas) {
    messages.clear();
    annule = k.annule;
    saisie = k.saisie;
    ecran([&](sel_ana& s, ui::Driver& d) {
      const std::string avant = s.g1.text_matrix(1, 0);
      d.click("bt_prog", 2);
      EXPECT_TRUE(s.mode_correction());
      d.click_cell("g1", 1, 0);
      // One click on a name uses up the rename mode, even when the input box is cancelled.
      EXPECT_FALSE(s.mode_correction());
      EXPECT_EQ(messages, std::vector<std::string>{"Nom de l'édition analytique ?|" + avant});
      EXPECT_EQ(s.g1.text_matrix(1, 0), k.cellule);
    });
    EXPECT_EQ(CAIS_INI::lit_parametre(801), txt::pad_right(k.nom_attendu, 20));
  }
  // Renamed blank, the grouping can no longer be chosen; "Corriger" twice leaves rename mode.
  ecran([this](sel_ana& s, ui::Driver& d) {
    messages.clear();
    d.click("bt_prog", 2);
    d.click("bt_prog", 2);
    d.click_cell("g1", 1, 0);
    // Had rename mode still been on, the click would have opened the input box and recorded its
    // prompt.
    EXPECT_TRUE(messages.empty());
    d.click("bt_prog", 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Pas de groupement analytique défini :"});
    EXPECT_EQ(s.groupement_courant(), 1);
  });
}

}  // namespace
