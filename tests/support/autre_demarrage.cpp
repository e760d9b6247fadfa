// A shared library preloaded (LD_PRELOAD) into a program under test for a power cut of a whole
// program: it stops the program hard at a chosen point, and it starts the program as on a machine
// started again since. Nothing changes while its variables are absent.
//
//   CAISSE_ARRET_SUR     a text: the program is killed (SIGKILL) once it has written a piece of
//                        standard error that holds it (the point a key script reaches)
//   CAISSE_DEMARRAGE     the machine's boot as /proc/sys/kernel/random/boot_id tells it
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v ? v : nullptr;
}

template <typename F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

// A descriptor that reads the boot named by CAISSE_DEMARRAGE, for a path that is the kernel's
// boot id; -2 for another path or without the variable.
int demarrage_impose(const char* chemin) {
  const char* d = variable("CAISSE_DEMARRAGE");
  if (!d || !chemin || std::strcmp(chemin, "/proc/sys/kernel/random/boot_id") != 0) return -2;
  const int fd = ::memfd_create("boot_id", MFD_CLOEXEC);
  if (fd < 0) return -1;
  const std::string texte = std::string(d) + "\n";
  if (::write(fd, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size()) || ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FILE* ouvre_flux(const char* chemin, const char* mode, const char* nom_vrai) {
  const int fd = demarrage_impose(chemin);
  if (fd >= 0) return ::fdopen(fd, "r");
  if (fd == -1) return nullptr;
  static const auto vraie64 = suivante<FILE* (*)(const char*, const char*)>("fopen64");
  static const auto vraie = suivante<FILE* (*)(const char*, const char*)>("fopen");
  return std::strcmp(nom_vrai, "fopen64") == 0 ? vraie64(chemin, mode) : vraie(chemin, mode);
}

int ouvre(const char* chemin, int drapeaux, mode_t mode, const char* nom_vrai) {
  const int fd = demarrage_impose(chemin);
  if (fd != -2) return fd;
  static const auto vraie = suivante<int (*)(const char*, int, ...)>("open");
  static const auto vraie64 = suivante<int (*)(const char*, int, ...)>("open64");
  return (std::strcmp(nom_vrai, "open64") == 0 ? vraie64 : vraie)(chemin, drapeaux, mode);
}

}  // namespace

extern "C" {

FILE* fopen(const char* chemin, const char* mode) { return ouvre_flux(chemin, mode, "fopen"); }
FILE* fopen64(const char* chemin, const char* mode) { return ouvre_flux(chemin, mode, "fopen64"); }

int open(const char* chemin, int drapeaux, ...) {
  va_list a;
  va_start(a, drapeaux);
  const mode_t mode = (drapeaux & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(a, int)) : 0;
  va_end(a);
  return ouvre(chemin, drapeaux, mode, "open");
}

int open64(const char* chemin, int drapeaux, ...) {
  va_list a;
  va_start(a, drapeaux);
  const mode_t mode = (drapeaux & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(a, int)) : 0;
  va_end(a);
  return ouvre(chemin, drapeaux, mode, "open64");
}

// Standard error as the C++ streams write it (std::cerr goes through fwrite).
size_t fwrite(const void* p, size_t taille, size_t nombre, FILE* flux) {
  static const auto vraie = suivante<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
  const size_t n = vraie(p, taille, nombre, flux);
  const char* arret = variable("CAISSE_ARRET_SUR");
  if (arret && flux == stderr && taille * nombre > 0 &&
      std::string(static_cast<const char*>(p), taille * nombre).find(arret) != std::string::npos) {
    std::fflush(flux);
    ::kill(::getpid(), SIGKILL);
  }
  return n;
}

}  // extern "C"
