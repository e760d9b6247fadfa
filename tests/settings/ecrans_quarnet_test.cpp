// Every screen name the settings program shows (its routes, its hub and its menu of specific
// option screens) is registered by its wiring, or listed beside this test with the later step
// that builds it.
#include <filesystem>
#include <set>

#include "settings/imports/CCFOU.h"
#include "settings/imports/quarn8.h"
#include "settings/technique/casstech.h"
#include "settings/options/parmod.h"
#include "settings/stock/menu_invv.h"
#include "settings/staff_planning/gperso.h"
#include "tests/settings/fixture.h"
#include "tests/support/ecrans_a_venir.h"

namespace {

using EcransQuarnet = Quarnet;

TEST_F(EcransQuarnet, EveryNameShownIsRegisteredOrAwaitsANamedStep) {
  std::set<std::string> noms;
  for (const std::string& n : quarn1_routes::ecrans_des_routes()) noms.insert(n);
  for (const std::string& n : quarn1::ecrans_du_hub()) noms.insert(n);
  for (const std::string& n : quarn8::ecrans_montres()) noms.insert(n);
  for (const std::string& n : CCFOU::ecrans_montres()) noms.insert(n);
  for (const std::string& n : casstech::ecrans_montres()) noms.insert(n);
  for (const std::string& n : parmod::ecrans()) noms.insert(n);
  for (const std::string& n : menu_invv::ecrans_montres()) noms.insert(n);
  for (const std::string& n : gperso::ecrans_montres()) noms.insert(n);
  // Every name may be built by now: the list is then empty, but its file is still read.
  const std::string chemin = std::string(CAISSE_SOURCE_DIR) + "/tests/settings/ecrans_a_venir_quarnet.txt";
  ASSERT_TRUE(std::filesystem::exists(chemin)) << chemin;
  const auto liste = testsupport::ecrans_a_venir(chemin);
  for (const std::string& nom : noms) {
    if (CAISSE::ecran_enregistre(nom)) continue;
    EXPECT_TRUE(liste.count(nom)) << "« " << nom << " » n'est enregistré par personne";
  }
  for (const auto& [nom, titre] : liste) {
    EXPECT_FALSE(titre.empty()) << nom;
    EXPECT_FALSE(CAISSE::ecran_enregistre(nom)) << nom << " est enregistré : retirez-le de la liste";
    EXPECT_TRUE(noms.count(nom)) << nom << " n'est plus montré : retirez-le de la liste";
  }
}

}  // namespace
