// The companions' windows have their line in the rights table.
#include <gtest/gtest.h>

#include "companions/dispeno/Form1.h"
#include "companions/dispeno/form97.h"
#include "companions/formulaires/mini_97.h"
#include "companions/jepster/Forme.h"
#include "companions/qzilien/Form1.h"
#include "companions/tolv05/Form1.h"
#include "platform/ui/headless.h"
#include "tests/support/lignes_droits.h"

namespace {

// Takes the name each companion window carries at run time and expects the rights table to hold a
// line for it under the program that shows it.
TEST(CompagnonsDroits, EachWindowHasItsLineInTheRightsTable) {
  ui::HeadlessScope host;
  using P = droits_ecrans::Programme;
  // mini_97 stands here twice because a name is checked against one program at a time: tolv05 and
  // tolv07 each need their own line for it.
  const std::pair<std::string, P> fenetres[] = {
      {ui::the<::Dispeno::Form1>().name(), P::dispeno}, {ui::the<::Dispeno::form97>().name(), P::dispeno},
      {ui::the<mini_97>().name(), P::tolv05},           {ui::the<mini_97>().name(), P::tolv07},
      {ui::the<::Jepster::Forme>().name(), P::jepster}, {ui::the<::qzilien::Form1>().name(), P::qzilien},
      {ui::the<::tolv05::Form1>().name(), P::tolv05},
  };
  for (const auto& [nom, programme] : fenetres)
    EXPECT_EQ(testsupport::ecrans_sans_ligne({nom}, programme), std::vector<std::string>{}) << programme;
}

}  // namespace
