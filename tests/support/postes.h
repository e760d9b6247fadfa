// Several posts at once in a test: each post's work runs in a process of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace testsupport {

// Starts one process per post p = 0 .. postes - 1, all before any is waited for; each ends with
// what travail(p) returns. Fails the test unless every process ended normally with 0.
inline void en_parallele(int postes, const std::function<int(int)>& travail) {
  std::vector<pid_t> fils;
  for (int p = 0; p < postes; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(travail(p));
    fils.push_back(pid);
  }
  for (pid_t pid : fils) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
  }
}

}  // namespace testsupport
