#include "tests/support/arret_ecriture.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

template <typename F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

// -1: nothing counted (the test program itself); 0: counted only; n > 0: killed at point n.
long arret = -1;
long compte = 0;

// ---- Power cut: what each file of the child was written since its last flush, so that the cut
// can leave the files as the disk holds them. Names (creation, rename, unlink) count as on the
// disk at once; the data alone waits for its flush.

struct Ecriture {
  off64_t ou = 0;
  std::string octets;
  bool troncature = false;  // ftruncate to `ou`
};

struct NonVide {
  std::string chemin;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string image;  // the file as the disk holds it
  std::vector<Ecriture> ecritures;
};

bool coupure_armee = false;
testsupport::Coupure coupure_mode = testsupport::Coupure::perd;

// The journal flushes its two files on two threads at once: in a child that counts, each call
// below counts, notes and writes under one lock, so that the count stays exact, the notes whole,
// and no write of one thread lands between a cut's restoring of the files and the kill that
// follows it. The cut's own writes pass here again (recursive). Only a child that counts takes the
// lock (armed by its one thread before its work starts, and until it is killed or its work is
// done): a child forked while another thread of the test program was here finds it free.
bool garde_armee = false;

std::recursive_mutex& verrou() {
  static auto* m = new std::recursive_mutex;  // kept to the end: a killed child never unlocks it
  return *m;
}

struct Garde {
  std::unique_lock<std::recursive_mutex> l;
  Garde() {
    if (garde_armee) l = std::unique_lock<std::recursive_mutex>(verrou());
  }
  // Before a real flush, which the other threads need not wait for.
  void libere() {
    if (l.owns_lock()) l.unlock();
  }
};

std::vector<NonVide>& non_vides() {
  static auto* v = new std::vector<NonVide>;  // kept to the end of the child, which is killed
  return *v;
}

constexpr off64_t taille_secteur = 512;

NonVide* suivi(int fd, bool cree) {
  if (!coupure_armee || fd <= 2) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  for (NonVide& n : non_vides())
    if (n.dev == st.st_dev && n.ino == st.st_ino) return &n;
  if (!cree) return nullptr;
  char chemin[PATH_MAX];
  const ssize_t l = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), chemin, sizeof chemin - 1);
  if (l <= 0) return nullptr;
  NonVide n;
  n.chemin.assign(chemin, static_cast<size_t>(l));
  n.dev = st.st_dev;
  n.ino = st.st_ino;
  // Read through a descriptor of its own: the one written may be open for writing only.
  static auto lit = suivante<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
  const int lecteur = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  n.image.resize(static_cast<size_t>(st.st_size));
  size_t lus = 0;
  while (lecteur >= 0 && lus < n.image.size()) {
    const ssize_t r = lit(lecteur, n.image.data() + lus, n.image.size() - lus, static_cast<off64_t>(lus));
    if (r <= 0) break;
    lus += static_cast<size_t>(r);
  }
  if (lecteur >= 0) ::close(lecteur);
  n.image.resize(lus);
  non_vides().push_back(std::move(n));
  return &non_vides().back();
}

void note_ecriture(int fd, off64_t ou, const void* b, size_t n) {
  if (NonVide* s = suivi(fd, true)) {
    if (ou < 0) {
      // write(): at the file's offset, or at its end when it appends.
      const int drapeaux = ::fcntl(fd, F_GETFL);
      struct stat st {};
      ou = (drapeaux >= 0 && (drapeaux & O_APPEND) && ::fstat(fd, &st) == 0) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
    }
    s->ecritures.push_back({ou, std::string(static_cast<const char*>(b), n), false});
  }
}

void note_troncature(int fd, off64_t taille) {
  if (NonVide* s = suivi(fd, true)) s->ecritures.push_back({taille, {}, true});
}

void note_vidage(int fd) {
  if (!coupure_armee) return;
  if (NonVide* s = suivi(fd, false)) {
    const size_t i = static_cast<size_t>(s - non_vides().data());
    non_vides().erase(non_vides().begin() + static_cast<long>(i));
  }
}

void ecrit_tout(int fd, const std::string& octets, off64_t ou) {
  size_t faits = 0;
  while (faits < octets.size()) {
    const ssize_t w = ::pwrite64(fd, octets.data() + faits, octets.size() - faits, ou + static_cast<off64_t>(faits));
    if (w <= 0) return;
    faits += static_cast<size_t>(w);
  }
}

// Every file back to what its disk holds; torn, the first half of its writes since then reached
// it, the next one up to a sector boundary.
void coupe_le_courant() {
  coupure_armee = false;
  arret = -1;
  for (const NonVide& n : non_vides()) {
    const int fd = ::open(n.chemin.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) continue;  // gone since: its name was on the disk
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_dev == n.dev && st.st_ino == n.ino) {
      (void)!::ftruncate64(fd, static_cast<off64_t>(n.image.size()));
      ecrit_tout(fd, n.image, 0);
      if (coupure_mode == testsupport::Coupure::dechire) {
        const size_t moitie = n.ecritures.size() / 2;
        for (size_t i = 0; i <= moitie && i < n.ecritures.size(); ++i) {
          const Ecriture& e = n.ecritures[i];
          if (e.troncature) {
            (void)!::ftruncate64(fd, e.ou);
          } else if (i < moitie) {
            ecrit_tout(fd, e.octets, e.ou);
          } else {
            const off64_t fin = (e.ou + static_cast<off64_t>(e.octets.size() / 2)) / taille_secteur * taille_secteur;
            if (fin > e.ou) ecrit_tout(fd, e.octets.substr(0, static_cast<size_t>(fin - e.ou)), e.ou);
          }
        }
      }
    }
    ::close(fd);
  }
}

void point() {
  if (arret < 0) return;
  ++compte;
  if (arret > 0 && compte >= arret) {
    if (coupure_armee) coupe_le_courant();
    ::kill(::getpid(), SIGKILL);
  }
}

// The read awaited by avant_lecture(), none when `lecture_nom` is empty.
std::string lecture_nom;
off64_t lecture_position = 0;
std::function<void()> lecture_entre_temps;

void lecture(int fd, off64_t at) {
  if (lecture_nom.empty() || at != lecture_position) return;
  char chemin[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), chemin, sizeof chemin - 1);
  if (n <= 0) return;
  const std::string p(chemin, static_cast<size_t>(n));
  if (p.substr(p.find_last_of('/') + 1) != lecture_nom) return;
  lecture_nom.clear();  // once, and never again in what it runs
  auto f = std::move(lecture_entre_temps);
  lecture_entre_temps = nullptr;
  f();
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* b, size_t n) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t)>("write");
  Garde garde;
  if (fd > 2) point();
  note_ecriture(fd, -1, b, n);
  return reelle(fd, b, n);
}

ssize_t pwrite(int fd, const void* b, size_t n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  Garde garde;
  point();
  note_ecriture(fd, at, b, n);
  return reelle(fd, b, n, at);
}

ssize_t pwrite64(int fd, const void* b, size_t n, off64_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  Garde garde;
  point();
  note_ecriture(fd, at, b, n);
  return reelle(fd, b, n, at);
}

ssize_t writev(int fd, const struct iovec* v, int n) {
  static auto reelle = suivante<ssize_t (*)(int, const struct iovec*, int)>("writev");
  Garde garde;
  if (fd > 2) point();
  if (coupure_armee) {
    std::string tout;
    for (int i = 0; i < n; ++i) tout.append(static_cast<const char*>(v[i].iov_base), v[i].iov_len);
    note_ecriture(fd, -1, tout.data(), tout.size());
  }
  return reelle(fd, v, n);
}

ssize_t pread(int fd, void* b, size_t n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  lecture(fd, at);
  return reelle(fd, b, n, at);
}

ssize_t pread64(int fd, void* b, size_t n, off64_t at) {
  static auto reelle = suivante<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
  lecture(fd, at);
  return reelle(fd, b, n, at);
}

int ftruncate(int fd, off_t taille) {
  static auto reelle = suivante<int (*)(int, off_t)>("ftruncate");
  Garde garde;
  point();
  note_troncature(fd, taille);
  return reelle(fd, taille);
}

int ftruncate64(int fd, off64_t taille) {
  static auto reelle = suivante<int (*)(int, off64_t)>("ftruncate64");
  Garde garde;
  point();
  note_troncature(fd, taille);
  return reelle(fd, taille);
}

int fsync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fsync");
  Garde garde;
  point();
  // Under a simulated cut the flush is the mark alone: the disk itself is never waited for.
  if (coupure_armee) {
    note_vidage(fd);
    return 0;
  }
  garde.libere();
  return reelle(fd);
}

int fdatasync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fdatasync");
  Garde garde;
  point();
  // Under a simulated cut the flush is the mark alone: the disk itself is never waited for.
  if (coupure_armee) {
    note_vidage(fd);
    return 0;
  }
  garde.libere();
  return reelle(fd);
}

int rename(const char* de, const char* vers) {
  static auto reelle = suivante<int (*)(const char*, const char*)>("rename");
  Garde garde;
  point();
  return reelle(de, vers);
}

int renameat(int dfd, const char* de, int vfd, const char* vers) {
  static auto reelle = suivante<int (*)(int, const char*, int, const char*)>("renameat");
  Garde garde;
  point();
  return reelle(dfd, de, vfd, vers);
}

int link(const char* de, const char* vers) {
  static auto reelle = suivante<int (*)(const char*, const char*)>("link");
  Garde garde;
  point();
  return reelle(de, vers);
}

int linkat(int dfd, const char* de, int vfd, const char* vers, int drapeaux) {
  static auto reelle = suivante<int (*)(int, const char*, int, const char*, int)>("linkat");
  Garde garde;
  point();
  return reelle(dfd, de, vfd, vers, drapeaux);
}

int unlink(const char* chemin) {
  static auto reelle = suivante<int (*)(const char*)>("unlink");
  Garde garde;
  point();
  return reelle(chemin);
}

int unlinkat(int dfd, const char* chemin, int drapeaux) {
  static auto reelle = suivante<int (*)(int, const char*, int)>("unlinkat");
  Garde garde;
  point();
  return reelle(dfd, chemin, drapeaux);
}

int remove(const char* chemin) {
  static auto reelle = suivante<int (*)(const char*)>("remove");
  Garde garde;
  point();
  return reelle(chemin);
}

}  // extern "C"

namespace testsupport {

void arme_arret_ecriture(long k) {
  arret = k;
  compte = 0;
  garde_armee = k >= 0;
}

long points_ecriture() { return compte; }

void avant_lecture(const std::string& nom, long position, std::function<void()> entre_temps) {
  lecture_position = position;
  lecture_entre_temps = std::move(entre_temps);
  lecture_nom = nom;
}

namespace {

long arrete_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                              const std::function<void(long)>& verifie, bool coupe, Coupure mode) {
  prepare();
  int tube[2];
  if (::pipe(tube) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    arme_arret_ecriture(0);
    coupure_armee = coupe;
    travail();
    const long n = points_ecriture();
    arme_arret_ecriture(-1);
    (void)!::write(tube[1], &n, sizeof n);
    ::_exit(0);
  }
  ::close(tube[1]);
  long points = -1;
  if (::read(tube[0], &points, sizeof points) != static_cast<ssize_t>(sizeof points)) points = -1;
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  if (points < 0) return -1;
  for (long k = 1; k <= points && !::testing::Test::HasFatalFailure(); ++k) {
    SCOPED_TRACE((coupe ? "coupure avant l'écriture " : "arrêt avant l'écriture ") + std::to_string(k) + " sur " +
                 std::to_string(points));
    prepare();
    const pid_t fils = ::fork();
    if (fils == 0) {
      arme_arret_ecriture(k);
      coupure_armee = coupe;
      coupure_mode = mode;
      travail();
      ::_exit(0);
    }
    ::waitpid(fils, &etat, 0);
    verifie(k);
  }
  return points;
}

}  // namespace

long tue_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                           const std::function<void(long)>& verifie) {
  return arrete_a_chaque_ecriture(prepare, travail, verifie, false, Coupure::perd);
}

long coupe_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                             const std::function<void(long)>& verifie, Coupure mode) {
  return arrete_a_chaque_ecriture(prepare, travail, verifie, true, mode);
}

}  // namespace testsupport
