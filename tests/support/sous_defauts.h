// The running test once more, alone, in a child of this test program that the write-fault library
// (caisse_ecriture_echouee.so) is preloaded into: the library reads its variables at every call,
// so the test arms a fault (setenv of CAISSE_ECHEC_FICHIERS) at the very step it wants it met.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/precharge.h"

namespace testsupport {

// True inside the child (the library is loaded).
inline bool sous_defauts() { return std::getenv("CAISSE_SOUS_DEFAUTS") != nullptr; }

// Runs the current test in the child with `variables` besides the preload; its exit status, or -1
// when it did not end within `delai` (then it is killed).
inline int relance_sous_defauts(const std::string& bibliotheque, const std::map<std::string, std::string>& variables,
                                std::chrono::seconds delai = std::chrono::seconds(60)) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filtre = std::string("--gtest_filter=") + t->test_suite_name() + "." + t->name();
  const pid_t fils = ::fork();
  if (fils == 0) {
    ::setenv("LD_PRELOAD", bibliotheque.c_str(), 1);
    permet_prechargement();
    ::setenv("CAISSE_SOUS_DEFAUTS", "1", 1);
    for (const auto& [nom, valeur] : variables) ::setenv(nom.c_str(), valeur.c_str(), 1);
    ::execl("/proc/self/exe", "test", filtre.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (fils < 0) return -1;
  const auto fin = std::chrono::steady_clock::now() + delai;
  int etat = 0;
  while (::waitpid(fils, &etat, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(fils, SIGKILL);
      ::waitpid(fils, &etat, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

// At the top of a test body: true in the child, where the test goes on with reads that fail (EIO)
// once it names their files in CAISSE_ECHEC_FICHIERS; in the parent, runs it there and checks
// that it passed, then false.
inline bool poursuit_aux_lectures_refusees(const std::string& bibliotheque) {
  if (sous_defauts()) return true;
  EXPECT_EQ(relance_sous_defauts(bibliotheque, {{"CAISSE_ECHEC_APPELS", "lecture"}, {"CAISSE_ECHEC_ERREUR", "EIO"}}),
            0);
  return false;
}

}  // namespace testsupport
