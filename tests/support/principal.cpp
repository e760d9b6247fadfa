// main() of the test programs that gather several CTest entries of a folder (caisse_test_program
// in cmake/caisse.cmake). Each entry runs the program in its own process with CAISSE_TESTS_DE set
// to its source files ("tests/x/a_test.cpp:tests/x/b_test.cpp", from the repository's root): only
// the tests defined in those files run, within whatever --gtest_filter or GTEST_FILTER asks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> coupe(std::string_view texte, char separateur) {
  std::vector<std::string> morceaux;
  size_t debut = 0;
  while (debut <= texte.size()) {
    size_t fin = texte.find(separateur, debut);
    if (fin == std::string_view::npos) fin = texte.size();
    if (fin > debut) morceaux.emplace_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return morceaux;
}

// GoogleTest's patterns: '*' any run of characters, '?' any one character.
bool motif_convient(std::string_view motif, std::string_view nom) {
  size_t m = 0, n = 0, etoile = std::string_view::npos, reprise = 0;
  while (n < nom.size()) {
    if (m < motif.size() && (motif[m] == '?' || motif[m] == nom[n])) {
      ++m;
      ++n;
    } else if (m < motif.size() && motif[m] == '*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::string_view::npos) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == '*') ++m;
  return m == motif.size();
}

bool un_motif_convient(const std::vector<std::string>& motifs, const std::string& nom) {
  for (const auto& motif : motifs)
    if (motif_convient(motif, nom)) return true;
  return false;
}

// The filter's meaning: "positive patterns[-negative patterns]", each list ':'-separated.
bool filtre_retient(const std::string& filtre, const std::string& nom) {
  size_t moins = filtre.find('-');
  std::string positif = filtre.substr(0, moins);
  std::vector<std::string> oui = coupe(positif, ':');
  if (oui.empty()) oui.push_back("*");
  if (!un_motif_convient(oui, nom)) return false;
  return moins == std::string::npos || !un_motif_convient(coupe(filtre.substr(moins + 1), ':'), nom);
}

// `chemin` is a compiled file's name (absolute, or relative to the build folder).
bool fichier_parmi(std::string_view chemin, const std::vector<std::string>& fichiers) {
  for (const auto& f : fichiers) {
    if (chemin.size() < f.size() || chemin.substr(chemin.size() - f.size()) != f) continue;
    if (chemin.size() == f.size() || chemin[chemin.size() - f.size() - 1] == '/') return true;
  }
  return false;
}

// The entry's openers' journal is there once one of its tests ran (not skipped), even without an
// opening: the check that reads them tells an entry that ran and noted nothing from one that did
// not run.
int fin(int resultat) {
  const testing::UnitTest& u = *testing::UnitTest::GetInstance();
  if (const char* journal = std::getenv("CAISSE_JOURNAL_OUVERTURES");
      journal && *journal && u.test_to_run_count() > u.skipped_test_count())
    if (std::FILE* f = std::fopen(journal, "a")) std::fclose(f);
  return resultat;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const char* de = std::getenv("CAISSE_TESTS_DE");
  if (de != nullptr && *de != '\0') {
    const std::vector<std::string> fichiers = coupe(de, ':');
    const std::string filtre = GTEST_FLAG_GET(filter);
    const testing::UnitTest& tout = *testing::UnitTest::GetInstance();
    std::string choisis;
    int des_fichiers = 0;
    for (int i = 0; i < tout.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tout.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        // Every entry names source files: a test written in a header would run under none.
        if (!std::string_view(test.file()).ends_with(".cpp")) {
          std::fprintf(stderr, "Test %s.%s défini dans %s : un test de ce programme s'écrit dans un .cpp.\n",
                       suite.name(), test.name(), test.file());
          return 1;
        }
        if (!fichier_parmi(test.file(), fichiers)) continue;
        ++des_fichiers;
        std::string nom = std::string(suite.name()) + "." + test.name();
        if (!filtre_retient(filtre, nom)) continue;
        if (!choisis.empty()) choisis += ':';
        choisis += nom;
      }
    }
    // An entry that runs nothing is a mistake of its registration, never a pass.
    if (des_fichiers == 0) {
      std::fprintf(stderr, "Aucun test défini dans %s : le nom des fichiers ne correspond pas au programme.\n", de);
      return 1;
    }
    if (choisis.empty()) {
      std::fprintf(stderr, "Aucun test de %s ne répond au filtre « %s ».\n", de, filtre.c_str());
      return 1;
    }
    GTEST_FLAG_SET(filter, choisis);
  }
  return fin(RUN_ALL_TESTS());
}
