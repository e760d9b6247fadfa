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

TEST(CompagnonsDroits, EachWindowHasItsLineInTheRightsTable) {
  ui::HeadlessScope host;
  const std::vector<std::string> noms = {
      ui::the<::Dispeno::Form1>().name(), ui::the<::Dispeno::form97>().name(), ui::the<mini_97>().name(),
      ui::the<::Jepster::Forme>().name(), ui::the<::qzilien::Form1>().name(),  ui::the<::tolv05::Form1>().name(),
  };
  EXPECT_EQ(testsupport::ecrans_sans_ligne(noms, droits_ecrans::Programmes::annexes), std::vector<std::string>{});
}

}  // namespace
