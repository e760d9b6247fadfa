// An archive being written by clsZip (inside backup/zip only): a new file beside its target,
// forced to disk and renamed over the target once whole.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace backup_zip {

// An archive being written: a new file beside its target, its write position, and whether a
// write failed (then nothing more is written and the file is dropped at the end).
class Sortie {
 public:
  ~Sortie() { abandonne(); }

  bool ouvre(const std::string& cible_archive, bool ecrase_archive, uint64_t limite_archive, mode_t droits = 0666) {
    static std::atomic<int> suivant{0};
    cible = cible_archive;
    ecrase = ecrase_archive;
    limite = limite_archive;
    const size_t barre = cible.rfind('/');
    const std::string dossier = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
    const std::string nom = cible.substr(barre == std::string::npos ? 0 : barre + 1);
    temp = dossier + "." + nom + "." + std::to_string(getpid()) + "-" + std::to_string(++suivant) + ".part";
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
    if (fd_ < 0) temp.clear();
    return fd_ >= 0;
  }

  void ecrit(std::string_view octets) {
    if (echec) return;
    if (position + octets.size() > limite) {
      echec = true;  // the format's offsets could not reach further: as a full medium
      return;
    }
    if (!ecrit_a(position, octets)) return;
    position += octets.size();
  }

  // Writes again over bytes already written (a header completed after its data).
  void reecrit(uint64_t a, std::string_view octets) {
    if (!echec) ecrit_a(a, octets);
  }

  // The whole archive forced to disk and closed; false when any of it failed.
  bool force() {
    if (echec || fd_ < 0) return false;
    const bool ok = ::fdatasync(fd_) == 0;
    const bool ferme = ::close(fd_) == 0;
    fd_ = -1;
    return ok && ferme;
  }

  // Drops the temporary file (after a failure, or an archive never finished).
  void abandonne() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
  }

  std::string cible;
  std::string temp;
  bool ecrase = false;
  uint64_t limite = 0;
  uint64_t position = 0;
  bool echec = false;
  bool incomplete = false;  // an entry holds fewer bytes than its file (ZipError 16 raised)

 private:
  bool ecrit_a(uint64_t a, std::string_view octets) {
    size_t fait = 0;
    while (fait < octets.size()) {
      const ssize_t n = ::pwrite(fd_, octets.data() + fait, octets.size() - fait, static_cast<off_t>(a + fait));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        echec = true;
        return false;
      }
      fait += static_cast<size_t>(n);
    }
    return true;
  }

  int fd_ = -1;
};

}  // namespace backup_zip
