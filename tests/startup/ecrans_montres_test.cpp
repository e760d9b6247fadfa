// Every screen name the till shows is registered by the till's wiring, or named in the list
// beside this test (ecrans_a_venir.txt) with the later step that builds it: a name in neither is
// a dead button. The names come from the sources (each call that shows a screen by a written
// name) and from the tables behind computed names (tools menu entries and module codes,
// favourites' tags, the first-run assistant's pages). The till is the only program with a
// screen registry; the picture converter shows no screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/base/globals.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "platform/ui/headless.h"
#include "till/startup/branchements.h"
#include "till/toolbox/menu_outils.h"
#include "tests/support/ecrans_a_venir.h"

namespace {

namespace fs = std::filesystem;

// Name shown -> where it is shown (first place found).
using Noms = std::map<std::string, std::string>;

std::string lit(const fs::path& fichier) {
  std::ifstream in(fichier);
  std::stringstream texte;
  texte << in.rdbuf();
  return texte.str();
}

// Calls that show a screen by a written name: the registry's own, the screens' wrappers around
// it, the session's page chain and the checks made before showing.
void noms_des_sources(const fs::path& racine, Noms& noms) {
  static const std::regex appel(
      R"re(\b(montre_ecran_enregistre|montre|montre_form5_cmd|montre_modal|ecran_enregistre)\("([^"]+)")re");
  for (const char* dossier : {"common", "till"}) {
    for (const auto& f : fs::recursive_directory_iterator(racine / dossier)) {
      const auto ext = f.path().extension();
      if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string s = lit(f.path());
      for (std::sregex_iterator it(s.begin(), s.end(), appel), fin; it != fin; ++it)
        noms.emplace((*it)[2].str(), fs::relative(f.path(), racine).string());
    }
  }
}

// Every action tag the favourites editor offers (a favourite may carry any of them): the screen
// it runs, or the tag itself when nothing serves it yet.
void noms_des_favoris(const fs::path& racine, Noms& noms) {
  static const std::regex tag(R"re(\{"(#[A-Z]+#)")re");
  const std::string s = lit(racine / "common/framework/genprogg.cpp");
  for (std::sregex_iterator it(s.begin(), s.end(), tag), fin; it != fin; ++it) {
    const menu_outils::Entree e = menu_outils::entree_favori((*it)[1].str());
    if (!e.ecran.empty()) noms.emplace(e.ecran, "favori " + (*it)[1].str());
    else if (e.operation == menu_outils::Operation::ecran) noms.emplace((*it)[1].str(), "favori sans écran");
  }
}

void noms_des_tables(Noms& noms) {
  for (int poste : {0, 1})
    for (const menu_outils::Entree& e : menu_outils::entrees(poste, "COMMERCE"))
      if (!e.ecran.empty()) noms.emplace(e.ecran, "menu des outils : " + e.libelle);
  for (const menu_outils::Code& c : menu_outils::codes())
    if (!c.ecran.empty()) noms.emplace(std::string(c.ecran), "code module " + std::string(c.code));
  for (const char* page : CAISSE::pages_assistant_debut) noms.emplace(page, "assistant de premier lancement");
}

TEST(EcransMontres, ChaqueNomMontreEstEnregistreOuAttendUneEtapeNommee) {
  const fs::path racine = CAISSE_SOURCE_DIR;
  demarrage::branche_services();
  Noms noms;
  noms_des_sources(racine, noms);
  noms_des_tables(noms);
  noms_des_favoris(racine, noms);
  ASSERT_GT(noms.size(), 50u);
  const auto liste = testsupport::ecrans_a_venir((racine / "tests/startup/ecrans_a_venir.txt").string());
  ASSERT_FALSE(liste.empty());

  for (const auto& [nom, ou] : noms) {
    if (CAISSE::ecran_enregistre(nom)) continue;
    const auto it = liste.find(nom);
    EXPECT_TRUE(it != liste.end()) << "« " << nom << " » (" << ou << ") n'est enregistré par personne";
  }
  for (const auto& [nom, titre] : liste) {
    EXPECT_FALSE(titre.empty()) << nom << " : l'étape qui le construit manque";
    EXPECT_FALSE(CAISSE::ecran_enregistre(nom)) << nom << " est enregistré : retirez-le de la liste";
    EXPECT_TRUE(noms.count(nom)) << nom << " n'est plus montré : retirez-le de la liste";
  }
}

// A name of a later version shown from a button tells the person in French, without the name;
// the first-run assistant passes over such a page without a word.
TEST(EcransMontres, UnEcranAVenirLeDitEnFrancais) {
  ui::HeadlessScope host;
  g = Globals{};
  demarrage::branche_services();
  ASSERT_FALSE(CAISSE::ecran_enregistre("ecran_a_venir"));
  std::vector<std::string> messages;
  host->respond("form97", [&](ui::Driver& d) {
    messages.push_back(g.msg_texte);
    d.key(ui::vbKeyReturn);
  });
  CAISSE::montre_ecran_enregistre("ecran_a_venir");
  EXPECT_EQ(messages, std::vector<std::string>{CAISSE::texte_module_indisponible});
  CAISSE::services_session().montre_modal("ecran_a_venir");
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
