// A piece of work run in a child process that is killed (SIGKILL) after a chosen time, as a
// power cut or a crash would stop the till: the files it leaves are then checked.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace testsupport {

// Runs `travail` in a child process, killed after `attente_us` microseconds (never when < 0, the
// child then ends on its own); answers how long the child ran, in microseconds.
inline long tue_pendant(const std::function<void()>& travail, long attente_us) {
  const auto debut = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    travail();
    ::_exit(0);
  }
  if (attente_us >= 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(attente_us));
    ::kill(pid, SIGKILL);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut).count());
}

// `essais` runs of `travail`, each after `prepare`, killed at a moment drawn (from `graine`)
// between `de_us` and `a_us` microseconds, each followed by `verifie`; they stop at the first
// fatal failure, the run's number in its trace.
inline void tue_au_hasard(int essais, unsigned graine, long de_us, long a_us, const std::function<void()>& prepare,
                          const std::function<void()>& travail, const std::function<void()>& verifie) {
  std::mt19937 hasard(graine);
  std::uniform_int_distribution<long> moment(de_us, a_us);
  for (int essai = 0; essai < essais && !::testing::Test::HasFatalFailure(); ++essai) {
    SCOPED_TRACE("essai " + std::to_string(essai));
    prepare();
    tue_pendant(travail, moment(hasard));
    verifie();
  }
}

}  // namespace testsupport
