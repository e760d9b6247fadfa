/*
 * Covers the update screen, the version history it shows, the reminder kept in parameter 2009 and
 * the opening of the update page in a browser. The reminder holds a day number: showing it moves
 * it 30 days on, and it stays silent until that day. Opened automatically, the screen logs a
 * refusal when dismissed; opened by hand, it leaves both journal and reminder alone. The tests fix
 * the clock because day numbers and history lines depend on it.
 */
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/fin_programme.h"
#include "common/posts/historique_versions.h"
#include "common/posts/mmaj.h"
#include "common/posts/CAISSE_mise_a_jour.h"
#include "common/startup/sell_version.h"
#include "common/base/recfile.h"
#include "platform/sys/sys.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "tests/posts/fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_all;
using testsupport::write_all;

class MisesAJour : public PostesTest {
 protected:
  static constexpr long kJour = 45367;  // 16-03-2024

  // The mode goes in through g.texte_travail, which the automatic opening empties, so it is set
  // again at each opening.
  void ouvre(const std::string& mode, std::function<void(ui::Driver&, mmaj&)> agit) {
    g.texte_travail = mode;
    host->respond("mmaj", [agit](ui::Driver& d) { agit(d, static_cast<mmaj&>(d.form())); });
    ui::the<mmaj>().show_modal();
  }
  // The journal is opened before it is counted, and the tests compare with an earlier count
  // instead of expecting an empty journal.
  static long evenements() {
    Modclclry::ouvre_journal_evenements();
    return Modclclry::nombre_entrees_journal();
  }
  // The value comes back padded with blanks: "#I#45397" has 8 characters and 12 blanks follow,
  // hence the 20 in the comparisons.
  std::string rappel() { return CAIS_INI::lit_parametre(2009); }
};

TEST_F(MisesAJour, TheAutomaticOpeningMovesTheReminderAndLogsARefusal) {
  ASSERT_EQ(dates::day_number({2024, 3, 16}), kJour);
  const long avant = evenements();
  ouvre("DEMAUTOO", [&](ui::Driver& d, mmaj& f) {
    EXPECT_EQ(g.texte_travail, "");
    EXPECT_TRUE(f.Label13.visible());
    // 45367 + 30 = 45397, already stored while the screen is still open, so the next reminder does
    // not depend on how it is closed.
    EXPECT_EQ(rappel(), "#I#45397" + std::string(12, ' '));
    d.click("Label16");
  });
  EXPECT_EQ(evenements(), avant + 1);
  // Entry "0" is the refusal just logged.
  const std::string e = Modclclry::lit_entree_journal("0");
  EXPECT_TRUE(e.starts_with("E3")) << e;
  EXPECT_TRUE(e.ends_with("Refus de mise à jour")) << e;

  // A value the screen would not compute by itself, so it shows whether a manual opening touched
  // the reminder.
  CAIS_INI::ecrit_parametre(2009, "#I#00001");
  ouvre("", [&](ui::Driver& d, mmaj& f) {
    EXPECT_FALSE(f.Label13.visible());
    d.click("Label16");
  });
  EXPECT_EQ(evenements(), avant + 1);
  EXPECT_EQ(rappel(), "#I#00001" + std::string(12, ' '));
}

TEST_F(MisesAJour, TheVersionLineComesFromTheLastHistoryLine) {
  ouvre("", [&](ui::Driver& d, mmaj& f) {
    EXPECT_EQ(f.Label9.caption(), "N° de version");  // no history: the design captions
    d.click("Label16");
  });
  // The last line counts, and its text stops at the brace: "2018 V10.202{note interne" shows as
  // "2018 V10.202", with the date taken without its time.
  write_all(programme.file("hisvers7.wdo"),
            "01-01-2024 08:00 : 2018 V10.201\r\n12-03-2024 10:15 : 2018 V10.202{note interne\r\n");
  ouvre("", [&](ui::Driver& d, mmaj& f) {
    EXPECT_EQ(f.Label8.caption(), "2018 V10.202");
    EXPECT_EQ(f.Label9.caption(), "Installée le :\r\n12-03-2024");
    d.click("bt_prog", 1);
  });
}

TEST_F(MisesAJour, CheckingOpensTheUpdatePageAndEndsTheTill) {
  faux_programme("navigateur");
  // The browser is named by a local setting here and found among the fake programs of the bin
  // folder.
  Module1::ecrit_reglage_local("nvgInt55", "navigateur");
  g.textes_edition[6 * 11] = "https://exemple.invalid/maj";
  ouvre("", [&](ui::Driver& d, mmaj&) { d.click("Label15"); });
  EXPECT_EQ(messages, std::vector<std::string>{"Cette vérification de mise à jour fermera votre logiciel !"});
  EXPECT_TRUE(lance("navigateur"));
  EXPECT_TRUE(fin_programme::demande());
}

TEST_F(MisesAJour, TheExitNotesANewBannerOnceAndRemindsOnItsDay) {
  jour(2024, 3, 12, 10, 15);
  ASSERT_TRUE(historique_versions::note_version("2018 V10.202"));
  // The same banner a second time is accepted but adds no line, so the file still holds one entry.
  ASSERT_TRUE(historique_versions::note_version("2018 V10.202"));
  EXPECT_EQ(read_all(programme.file("hisvers7.wdo")), "12-03-2024 10:15 : 2018 V10.202\r\n");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2599)), "2018 V10.202");
  EXPECT_EQ(historique_versions::derniere_ligne(), "12-03-2024 10:15 : 2018 V10.202");

  jour(2024, 3, 16);
  historique_versions::rappel_mise_a_jour();  // no reminder yet: set, nothing shown
  EXPECT_EQ(rappel(), "#I#45397" + std::string(12, ' '));
  // 45366 is the day before the fixed date, so the reminder is due. Showing it moves it to 45397,
  // which is why the third call below shows nothing.
  CAIS_INI::ecrit_parametre(2009, "#I#45366");
  int montre = 0;
  // Counts the openings, so that a reminder shown twice or not at all is noticed.
  host->respond("mmaj", [&](ui::Driver& d) {
    ++montre;
    EXPECT_EQ(d.caption("Label10"), "AUTO");
    d.click("Label16");
  });
  historique_versions::rappel_mise_a_jour();
  EXPECT_EQ(montre, 1);
  EXPECT_EQ(rappel(), "#I#45397" + std::string(12, ' '));
  historique_versions::rappel_mise_a_jour();  // reminder day not reached
  EXPECT_EQ(montre, 1);
}

}  // namespace

namespace {

class VerificationMiseAJour : public PostesTest {};

TEST_F(VerificationMiseAJour, AnEditionWithoutUpdatePageKeepsTheTillOpen) {
  // With an empty page text there is nothing to open: the cashier gets one message and no end is
  // requested.
  g.textes_edition[sell_version::indice_texte(g.indice_edition, 6)] = "";
  CAISSE::verifie_mise_a_jour();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Aucune page de mise à jour n'est prévue pour votre édition.");
  EXPECT_FALSE(fin_programme::demande());
}

TEST_F(VerificationMiseAJour, TheUpdatePageOpensAndTheTillEnds) {
  faux_programme("navigateur");
  sys::set_browser(recfile::join(sys::bin_folder(), "navigateur"));
  g.textes_edition[sell_version::indice_texte(g.indice_edition, 6)] = "https://exemple.invalid/maj";
  CAISSE::verifie_mise_a_jour();
  // Put back before the assertions: a failing ASSERT leaves the test at once, and the fake browser
  // would stay set for the tests that follow.
  sys::set_browser("");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Cette vérification de mise à jour fermera votre logiciel !");
  EXPECT_TRUE(lance("navigateur"));
  EXPECT_TRUE(fin_programme::demande());
}

}  // namespace
