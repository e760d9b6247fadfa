// The device end of a serial line for a program under test (a pseudo-terminal), read while the
// program runs: what a printer or a display on that line would receive.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace e2e {

// The device end of a serial line for the program, read here while it runs. What it received is
// appended by the reading thread: the test reads it through lu(), under the same lock. The line's
// program end is held open here too: with no program end open (before the program opens it, after
// it closes it) the device end reports a hang-up at once, and the reader would spin on it.
struct Pty {
  Pty() {
    maitre = posix_openpt(O_RDWR | O_NOCTTY);
    if (maitre >= 0 && grantpt(maitre) == 0 && unlockpt(maitre) == 0) {
      chemin = ptsname(maitre);
      esclave = ::open(chemin.c_str(), O_RDWR | O_NOCTTY);
    }
    lecteur = std::thread([this] {
      while (!fin) {
        pollfd p{maitre, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char b[256];
        const ssize_t n = ::read(maitre, b, sizeof b);
        if (n > 0) {
          const std::lock_guard<std::mutex> verrou(garde);
          recu.append(b, static_cast<size_t>(n));
        }
      }
    });
  }
  ~Pty() {
    arrete();
    if (esclave >= 0) close(esclave);
    if (maitre >= 0) close(maitre);
  }
  // Stops the reader and takes what the program left unread in the line.
  std::string arrete() {
    fin = true;
    if (lecteur.joinable()) lecteur.join();
    pollfd p{maitre, POLLIN, 0};
    char b[256];
    ssize_t n = 0;
    const std::lock_guard<std::mutex> verrou(garde);
    while (maitre >= 0 && poll(&p, 1, 0) > 0 && (n = ::read(maitre, b, sizeof b)) > 0)
      recu.append(b, static_cast<size_t>(n));
    return recu;
  }
  // What the line received so far, while the reader runs.
  std::string lu() const {
    const std::lock_guard<std::mutex> verrou(garde);
    return recu;
  }
  int maitre = -1;
  std::string chemin;
  std::atomic<bool> fin{false};

 private:
  mutable std::mutex garde;
  std::string recu;
  int esclave = -1;
  std::thread lecteur;  // last: it starts once the rest is made
};

}  // namespace e2e
