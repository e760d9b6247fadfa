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

// Another post, a process of its own, that runs `prend` (takes a lock, a station number...) and
// then keeps what it took until libere(): pret() tells whether `prend` succeeded.
class PosteTenant {
 public:
  explicit PosteTenant(const std::function<bool()>& prend) {
    int pret_tube[2], fin_tube[2];  // child to parent, parent to child
    if (::pipe(pret_tube) != 0 || ::pipe(fin_tube) != 0) return;
    fils_ = ::fork();
    if (fils_ == 0) {
      ::close(pret_tube[0]);
      ::close(fin_tube[1]);
      const char r = prend() ? 'o' : 'n';
      char fin = 0;
      const bool ecrit = ::write(pret_tube[1], &r, 1) == 1;
      if (ecrit && ::read(fin_tube[0], &fin, 1) >= 0) ::_exit(0);  // until the parent closes its end
      ::_exit(1);
    }
    ::close(pret_tube[1]);
    ::close(fin_tube[0]);
    fin_ = fin_tube[1];
    char r = 0;
    pret_ = fils_ > 0 && ::read(pret_tube[0], &r, 1) == 1 && r == 'o';
    ::close(pret_tube[0]);
  }
  ~PosteTenant() { libere(); }
  bool pret() const { return pret_; }
  void libere() {
    if (fin_ >= 0) ::close(fin_);
    fin_ = -1;
    if (fils_ > 0) ::waitpid(fils_, nullptr, 0);
    fils_ = -1;
  }

 private:
  pid_t fils_ = -1;
  int fin_ = -1;
  bool pret_ = false;
};

}  // namespace testsupport
