// A piece of work run in a child process that is killed (SIGKILL) after a chosen time, as a
// power cut or a crash would stop the till: the files it leaves are then checked.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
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

}  // namespace testsupport
