// Every screen of the settings program's registry left while another program saved the
// switches: its end writes only what it changed, never a switch back as it read it.
#include <map>
#include <string>

#include "tests/settings/fixture.h"
#include "tests/support/switchs_ecrans.h"

namespace {

using SwitchsEcransQuarnet = Quarnet;

TEST_F(SwitchsEcransQuarnet, NoScreenOfTheSettingsProgramUndoesAnotherProgramsSave) {
  const std::map<std::string, std::string> defaits = testsupport::switchs_defaits_par_les_ecrans(*host);
  std::string fautes;
  for (const auto& [nom, liste] : defaits)
    if (!liste.empty()) fautes += "\n  " + nom + " :" + liste;
  EXPECT_EQ(fautes, "") << "screens whose end wrote back switches another program had saved";
  // The screens that write the switches they show, walked.
  for (const char* nom : {"paradi100", "paradiw", "quarn2", "quarn5", "quarnon", "selgabon", "cretcpo", "modi_rrr"})
    EXPECT_TRUE(defaits.count(nom)) << nom << " was not walked";
  EXPECT_GT(defaits.size(), 30u);
}

}  // namespace
