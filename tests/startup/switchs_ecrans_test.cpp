// The writers of the switch store "switch63.wdo": every screen of the till's registry leaves
// another program's save as it is, and every unit of the tree that sets a switch without the
// switches its screen read at opening (m_switchi::Lus) is named here with why it may.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/startup/parcours_ecrans.h"
#include "tests/support/switchs_ecrans.h"

namespace fs = std::filesystem;

namespace {

std::string lit_source(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files that set a switch from a decision taken there and then (a question answered, a choice
// clicked, a step of a start or of a configuration), never from what a screen showed at opening:
// such a value is the user's or the program's, and the store writes it over the file.
const std::map<std::string, const char*>& ecrivains_directs() {
  static const std::map<std::string, const char*> m = {
      {"common/display/gesaff.cpp", "met le dossier partagé en service quand son image est trouvée"},
      {"common/printers/redirection.cpp", "compare à ce que l'écran a lu (ReglagesPreparation lues)"},
      {"common/session/premier_lancement.cpp", "préréglages et réponses du premier lancement"},
      {"common/startup/xtransit.cpp", "fin de la transition"},
      {"common/vouchers/bonctypf.cpp", "activation du module répondue « OUI », écrite aussitôt"},
      {"printer_setup/selimp1.cpp", "configuration d'une imprimante choisie"},
      {"printer_setup/selimp4.cpp", "configuration d'une imprimante choisie"},
      {"settings/technique/statutimp.cpp", "valeur tapée pour un switch, écrite aussitôt"},
      {"settings/tickets/ggbillet.cpp", "billets graphiques coupés quand leur dessin est effacé"},
      {"till/look_and_setup/init_1001.cpp", "thème cliqué, écrit aussitôt"},
      {"till/maintenance/menuexp_reglages.cpp", "réponse à une question, écrite aussitôt"},
      {"till/maintenance/style_base.cpp", "lignes du style choisi et son option"},
      {"till/startup/Form1.cpp", "étape du démarrage"},
  };
  return m;
}

// Every file of the programs' folders that sets a switch straight into the store, and every file
// that declares the switches it read (m_switchi::Lus) without taking them.
TEST(SwitchsEcrans, EveryDirectWriterOfTheSwitchesIsADecision) {
  const fs::path racine = CAISSE_SOURCE_DIR;
  const std::regex direct(R"(\bm_switchi::ecrit_switch\s*\()");
  const std::regex membre(R"(\bm_switchi::Lus\s+(\w+)\s*;)");
  std::set<std::string> directs;
  std::string sans_lecture;
  for (const char* dossier : {"apps", "backup", "common", "companions", "printer_setup", "settings", "till", "tools"}) {
    if (!fs::exists(racine / dossier)) continue;
    for (const auto& e : fs::recursive_directory_iterator(racine / dossier)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(e.path(), racine).generic_string();
      if (rel.rfind("common/stores/m_switchi.", 0) == 0) continue;
      const std::string s = lit_source(e.path());
      if (s.find("m_switchi::") == std::string::npos) continue;
      if (std::regex_search(s, direct)) directs.insert(rel);
      // A member of the switches read is taken at the screen's opening, in its unit.
      std::smatch m;
      if (ext == ".h" && std::regex_search(s, m, membre)) {
        fs::path unite = e.path();
        unite.replace_extension(".cpp");
        const std::string prise = m[1].str() + " = m_switchi::Lus()";
        if (!fs::exists(unite) || lit_source(unite).find(prise) == std::string::npos) sans_lecture += " " + rel;
      }
    }
  }
  ASSERT_GT(directs.size(), 5u) << "the scan finds no writer: is " << racine << " the source tree?";
  std::string non_nommes;
  for (const std::string& f : directs)
    if (!ecrivains_directs().count(f)) non_nommes += "\n  " + f;
  EXPECT_EQ(non_nommes, "") << "these files write switches a screen showed: write them through the m_switchi::Lus "
                               "taken at its opening, or name here the decision they write";
  for (const auto& [f, pourquoi] : ecrivains_directs())
    EXPECT_TRUE(directs.count(f)) << f << " (" << pourquoi << ") no longer writes a switch: take it off the list";
  EXPECT_EQ(sans_lecture, "") << "switches read never taken at opening";
}

TEST(SwitchsEcrans, NoScreenOfTheTillUndoesAnotherProgramsSave) {
  std::map<std::string, std::string> defaits;
  {
    testsupport::ParcoursEcrans parcours;
    defaits = testsupport::switchs_defaits_par_les_ecrans(*parcours.host);
  }

  std::string fautes;
  for (const auto& [nom, liste] : defaits)
    if (!liste.empty()) fautes += "\n  " + nom + " :" + liste;
  EXPECT_EQ(fautes, "") << "screens whose end wrote back switches another program had saved";
  // The screens that write the switches they show, walked.
  for (const char* nom : {"form59", "ticketr", "bonctypf", "ggcoul", "commad"})
    EXPECT_TRUE(defaits.count(nom)) << nom << " was not walked";
  EXPECT_GT(defaits.size(), 50u);
}

}  // namespace
