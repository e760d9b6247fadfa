// Another post changing a record under its file's lock while the code under test runs: the
// change starts from the record as it was when the lock was taken and is written back after a
// pause, so a writer that does not wait for the lock has its own write undone, or undoes this one.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/base/recfile.h"

namespace testsupport {

class AutrePoste {
 public:
  AutrePoste(const std::string& chemin, int longueur, long record, std::function<void(std::string&)> change)
      : fichier_(chemin, longueur) {
    fil_ = std::thread([this, record, change = std::move(change)] {
      auto verrou = fichier_.lock();
      std::string octets = fichier_.read(record);
      verrouille_ = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      change(octets);
      fichier_.write(record, octets);
    });
    while (!verrouille_) std::this_thread::yield();
  }
  ~AutrePoste() { termine(); }
  void termine() {
    if (fil_.joinable()) fil_.join();
  }

 private:
  recfile::File fichier_;
  std::atomic<bool> verrouille_{false};
  std::thread fil_;
};

}  // namespace testsupport
