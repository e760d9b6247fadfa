/*
 * Gives each dialog test a fresh set of globals, two temporary folders, open stores and a fixed
 * clock, then closes them and reports any dialog that was expected but not shown.
 */
#include "tests/dialogs/fixture.h"

#include "common/base/globals.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

void DialogsTest::SetUp() {
  print::ensure_application();  // button faces are drawn with fonts
  // The reset comes before the paths, which it would otherwise erase.
  g = Globals{};
  g.chemin_donnees = data.path();
  g.chemin_programme = program.path();
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  m_switchi::ouvre_switchs();
  m_switchi::charge_switchs();
  today(2024, 1, 17);
}

void DialogsTest::TearDown() {
  for (const char* form : {"form97", "Form7", "editxt", "datactile", "ch_date", "ch_perio", "doubleoui", "saisipoids"}) {
    EXPECT_EQ(host->pending_responders(form), 0) << form << " was not shown";
  }
  CAIS_INI::ferme_parametres();
  CAISSE::ferme_fichier_local();
  // The clock is shared by the whole process, so the fixed one must not outlive the test.
  dates::set_clock(nullptr);
}

void DialogsTest::today(int year, int month, int day) {
  dates::set_clock([=] { return dates::DateTime{{year, month, day}, 10, 0, 0}; });
}

void answer_message(ui::Headless& host, std::string expected, int button) {
  // Text and button are captured by value because the lambda runs after this function has
  // returned.
  host.respond("form97", [expected, button](ui::Driver& d) {
    if (!expected.empty()) {
      EXPECT_EQ(d.caption("text1"), expected);
    }
    d.click("bt_prog", button);
  });
}
