// Several posts at once in a test: each post's work runs in a process of its own.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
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

// Starts one process per post p = 0 .. postes - 1; each runs prepare(p), then all start
// travail(p) at the same moment and end with what it returns. A `victime` (>= 0) is killed
// (SIGKILL) `tue_apres_us` microseconds after that moment. Answers each post's exit code, -1 for
// a post killed; `duree_us`, when given, gets how long the posts ran.
inline std::vector<int> au_meme_moment(int postes, const std::function<void(int)>& prepare,
                                       const std::function<int(int)>& travail, int victime = -1,
                                       long tue_apres_us = 0, long* duree_us = nullptr) {
  int depart[2], pret[2];
  if (::pipe(depart) != 0 || ::pipe(pret) != 0) {
    ADD_FAILURE() << "pipe";
    return {};
  }
  std::vector<pid_t> fils;
  for (int p = 0; p < postes; ++p) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(depart[1]);
      prepare(p);
      char c = 'x';
      (void)::write(pret[1], &c, 1);
      (void)::read(depart[0], &c, 1);
      ::_exit(travail(p));
    }
    fils.push_back(pid);
  }
  ::close(depart[0]);
  ::close(pret[1]);
  char c;
  for (int p = 0; p < postes; ++p) (void)::read(pret[0], &c, 1);
  ::close(pret[0]);
  const auto debut = std::chrono::steady_clock::now();
  ::close(depart[1]);
  if (victime >= 0 && victime < postes) {
    std::this_thread::sleep_for(std::chrono::microseconds(tue_apres_us));
    ::kill(fils[static_cast<size_t>(victime)], SIGKILL);
  }
  std::vector<int> issues;
  for (pid_t pid : fils) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    issues.push_back(WIFEXITED(etat) ? WEXITSTATUS(etat) : -1);
  }
  if (duree_us)
    *duree_us = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut).count());
  return issues;
}

}  // namespace testsupport
