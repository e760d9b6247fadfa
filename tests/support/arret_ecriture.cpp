#include "tests/support/arret_ecriture.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// -1: nothing counted (the test program itself); 0: counted only; n > 0: killed at point n.
long arret = -1;
long compte = 0;

void point() {
  if (arret < 0) return;
  ++compte;
  if (arret > 0 && compte >= arret) ::kill(::getpid(), SIGKILL);
}

template <typename F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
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
  if (fd > 2) point();
  return reelle(fd, b, n);
}

ssize_t pwrite(int fd, const void* b, size_t n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  point();
  return reelle(fd, b, n, at);
}

ssize_t pwrite64(int fd, const void* b, size_t n, off64_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  point();
  return reelle(fd, b, n, at);
}

ssize_t writev(int fd, const struct iovec* v, int n) {
  static auto reelle = suivante<ssize_t (*)(int, const struct iovec*, int)>("writev");
  if (fd > 2) point();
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
  point();
  return reelle(fd, taille);
}

int ftruncate64(int fd, off64_t taille) {
  static auto reelle = suivante<int (*)(int, off64_t)>("ftruncate64");
  point();
  return reelle(fd, taille);
}

int fsync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fsync");
  point();
  return reelle(fd);
}

int fdatasync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fdatasync");
  point();
  return reelle(fd);
}

int rename(const char* de, const char* vers) {
  static auto reelle = suivante<int (*)(const char*, const char*)>("rename");
  point();
  return reelle(de, vers);
}

int renameat(int dfd, const char* de, int vfd, const char* vers) {
  static auto reelle = suivante<int (*)(int, const char*, int, const char*)>("renameat");
  point();
  return reelle(dfd, de, vfd, vers);
}

int link(const char* de, const char* vers) {
  static auto reelle = suivante<int (*)(const char*, const char*)>("link");
  point();
  return reelle(de, vers);
}

int linkat(int dfd, const char* de, int vfd, const char* vers, int drapeaux) {
  static auto reelle = suivante<int (*)(int, const char*, int, const char*, int)>("linkat");
  point();
  return reelle(dfd, de, vfd, vers, drapeaux);
}

int unlink(const char* chemin) {
  static auto reelle = suivante<int (*)(const char*)>("unlink");
  point();
  return reelle(chemin);
}

int unlinkat(int dfd, const char* chemin, int drapeaux) {
  static auto reelle = suivante<int (*)(int, const char*, int)>("unlinkat");
  point();
  return reelle(dfd, chemin, drapeaux);
}

int remove(const char* chemin) {
  static auto reelle = suivante<int (*)(const char*)>("remove");
  point();
  return reelle(chemin);
}

}  // extern "C"

namespace testsupport {

void arme_arret_ecriture(long k) {
  arret = k;
  compte = 0;
}

long points_ecriture() { return compte; }

void avant_lecture(const std::string& nom, long position, std::function<void()> entre_temps) {
  lecture_position = position;
  lecture_entre_temps = std::move(entre_temps);
  lecture_nom = nom;
}

long tue_a_chaque_ecriture(const std::function<void()>& prepare, const std::function<void()>& travail,
                           const std::function<void(long)>& verifie) {
  prepare();
  int tube[2];
  if (::pipe(tube) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    arme_arret_ecriture(0);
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
    SCOPED_TRACE("arrêt avant l'écriture " + std::to_string(k) + " sur " + std::to_string(points));
    prepare();
    const pid_t fils = ::fork();
    if (fils == 0) {
      arme_arret_ecriture(k);
      travail();
      ::_exit(0);
    }
    ::waitpid(fils, &etat, 0);
    verifie(k);
  }
  return points;
}

}  // namespace testsupport
