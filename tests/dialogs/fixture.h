// A till's folders for the dialogs' tests: data and program folders, the parameter file and the
// switches open, the headless host, a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "platform/picture/picture.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "tests/support/images.h"

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets the clock to that day, 10:00.
  static void today(int year, int month, int day);

  testsupport::TempDir data;
  testsupport::TempDir program;
  ui::HeadlessScope host;
};

// Answers the next message box: checks its text when `expected` is not empty, then closes it
// with the button of `button` (1 Valider in mode 0, 6 Oui / Valider, 5 Annuler).
void answer_message(ui::Headless& host, std::string expected, int button = 1);

// Answers the next double confirmation "doubleoui": keeps its question in `questions`, then
// closes it confirmed ("OUI") or declined.
inline void answer_double_oui(ui::Headless& host, std::vector<std::string>& questions, bool oui) {
  host.respond("doubleoui", [&questions, oui](ui::Driver& d) {
    questions.push_back(g.msg_texte);
    g.msg_texte = oui ? "OUI" : "";
    d.form().unload();
  });
}
