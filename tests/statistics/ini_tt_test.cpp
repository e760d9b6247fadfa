// The customer tracking modes: names and ticks read and written back with the summary of
// parameter 1912, and the design of a mode's card opened in its set-up mode.
#include "till/statistics/ini_tt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"

namespace {

// Tests the set-up of the five customer tracking modes by writing parameters, working the modal
// screen through a scripted user and reading the parameters back. Names are in parameters 1907 to
// 1911 and the ticks, with their summary, in 1912. The globals are reset before each test, and the
// replaced card screen is unregistered after it because its function refers to a test's local
// variables.
class IniTt : public ::testing::Test {
 protected:
  testsupport::TempDir dossier;
  ui::HeadlessScope host;

  void SetUp() override {
    g = Globals{};
    g.chemin_programme = dossier.path();
    g.chemin_donnees = dossier.path();
  }
  void TearDown() override {
    CAISSE::enregistre_ecran("fienfant", nullptr);
    bbignote::ferme_editions();
    CAIS_INI::ferme_parametres();
  }
  void ecran(const std::function<void(ini_tt&, ui::Driver&)>& geste) {
    host->respond("ini_tt", [&](ui::Driver& d) {
      geste(ui::the<ini_tt>(), d);
      // "Fin" may already have closed the window during the action, so it is unloaded here only
      // when still open.
      if (d.form().loaded()) d.form().unload();
    });
    ui::the<ini_tt>().show_modal();
    EXPECT_EQ(host->pending_responders("ini_tt"), 0);
  }
};

TEST_F(IniTt, NamesAndTicksAreReadAndWrittenBack) {
  CAIS_INI::ecrit_parametre(1907, "  Soins  ");
  CAIS_INI::ecrit_parametre(1909, "Coloration");
  // The first five characters are the ticks, and a blank counts as unticked: "1 110" reads as 1,
  // 0, 1, 1, 0. Saving writes that blank as 0.
  CAIS_INI::ecrit_parametre(1912, "1 110    3|   0|");
  ecran([](ini_tt& f, ui::Driver& d) {
    // Modes whose parameter was not written show the default name "Suivi"; the stored names are
    // trimmed.
    const std::vector<std::string> noms = {"Soins", "Suivi", "Coloration", "Suivi", "Suivi"};
    const std::vector<int> coches = {1, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(f.Text3[i].text(), noms[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(f.Check6[i].value(), coches[static_cast<size_t>(i)]) << i;
    }
    f.Text3[1].set_text("  ");
    f.Text3[3].set_text("Un nom bien trop long pour la touche");
    d.click("bt_prog", 0);
    EXPECT_FALSE(f.loaded());
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(1907), txt::pad_right("Soins", 20));
  EXPECT_EQ(CAIS_INI::lit_parametre(1908), txt::pad_right("", 20));
  // Names are stored on exactly 20 characters: a longer one is cut, a shorter or emptied one is
  // padded.
  EXPECT_EQ(CAIS_INI::lit_parametre(1910), "Un nom bien trop lon");
  EXPECT_EQ(CAIS_INI::lit_parametre(1911), txt::pad_right("Suivi", 20));
  EXPECT_EQ(CAIS_INI::lit_parametre(1912), "10110    3|   0|    ");
}

TEST_F(IniTt, SummaryOfTheTicks) {
  struct Cas {
    std::vector<int> coches;
    const char* attendu;
  };
  // After the ticks come their number on 5 columns and the position, from 0, of the first one
  // ticked on 4. With nothing ticked that position is 0, as when the first mode is ticked, and the
  // number alone tells the two cases apart.
  for (const Cas& c : {Cas{{0, 1, 0, 1, 0}, "01010    2|   1|    "}, Cas{{0, 0, 0, 0, 0}, "00000    0|   0|    "},
                       Cas{{0, 0, 0, 0, 1}, "00001    1|   4|    "}, Cas{{1, 1, 1, 1, 1}, "11111    5|   0|    "}}) {
    ecran([&c](ini_tt& f, ui::Driver& d) {
      for (int i = 0; i < 5; ++i) f.Check6[i].set_value(c.coches[static_cast<size_t>(i)]);
      d.click("li_prog", 0);
    });
    EXPECT_EQ(CAIS_INI::lit_parametre(1912), c.attendu);
  }
}

TEST_F(IniTt, EachModeOpensTheDesignOfItsCard) {
  std::vector<std::string> vus;
  CAISSE::enregistre_ecran("fienfant", [&] {
    vus.push_back(g.titre_dialogue + "|" + std::to_string(g.numero_liste) + "|" + std::to_string(g.nb_clients));
  });
  // These leftovers must be replaced before the card opens: 42 by 1, and the title by the set-up
  // marker. The button's index travels in numero_liste.
  g.nb_clients = 42;
  g.titre_dialogue = "autre";
  ecran([](ini_tt&, ui::Driver& d) {
    d.click("Command2", 0);
    d.click("Command2", 4);
  });
  EXPECT_EQ(vus, (std::vector<std::string>{"#MODSPROG#|0|1", "#MODSPROG#|4|1"}));
  EXPECT_EQ(g.titre_dialogue, "");
}

}  // namespace
