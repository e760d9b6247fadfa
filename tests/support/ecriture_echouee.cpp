// A shared library preloaded (LD_PRELOAD) into a program under test that makes its writes to
// chosen files fail, as a full disk, a failing device or a read-only file would, whatever the
// user (root writes a read-only file); on request their reads, their hard links or their locks
// too, as a network share may. Nothing changes for other files.
//
//   CAISSE_ECHEC_FICHIERS  file names, separated by ",", compared without case to the last
//                          part of the path of the descriptor written or opened
//   CAISSE_ECHEC_ERREUR    ENOSPC (default), EIO, EROFS, EACCES or EPERM
//   CAISSE_ECHEC_APPELS    which calls fail, separated by ",": "ecriture" (write, pwrite,
//                          writev, pwritev, ftruncate, fallocate), "croissance" (those of them
//                          that make the file longer: a full disk still rewrites the blocks a
//                          file has), "vidage" (fsync, fdatasync),
//                          "ouverture" (open for writing), "lecture" (pread), "lien" (link,
//                          linkat to a name of the list), "verrou" (fcntl locks are granted
//                          without being taken, as locks kept on each machine; a file without
//                          a name is aimed at by its folder's), "fuse"
//                          (statfs tells a FUSE file system), "fils" (pthread_create refuses
//                          every new thread with EAGAIN, whatever the files: a process at its
//                          limit of threads); default "ecriture,vidage"
//   CAISSE_ECHEC_FOIS      how many calls fail before the files heal; 0 or absent: all of them
//   CAISSE_ECHEC_APRES     how many of the calls aimed at pass before the first one fails (a fault
//                          met between two steps of one operation); 0 or absent: none
//   CAISSE_ECHEC_ARME      a file name: nothing fails before the program first writes that file
//                          (so that the start-up's own writes pass and the fault meets a sale)
//   CAISSE_ECHEC_DES       a byte offset: only the reads that start there or further fail (a
//                          share that stops answering in the middle of a long read)
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long> echecs_faits{0};
std::atomic<long> appels_passes{0};
std::atomic<bool> arme{false};

const char* variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v ? v : nullptr;
}

bool appel_vise(const char* genre) {
  const char* appels = variable("CAISSE_ECHEC_APPELS");
  const std::string liste = std::string(",") + (appels ? appels : "ecriture,vidage") + ",";
  return liste.find(std::string(",") + genre + ",") != std::string::npos;
}

bool nom_dans(const char* chemin, const char* liste_noms) {
  if (!liste_noms || !chemin) return false;
  const char* base = std::strrchr(chemin, '/');
  base = base ? base + 1 : chemin;
  const std::string liste = liste_noms;
  std::size_t debut = 0;
  while (debut <= liste.size()) {
    std::size_t fin = liste.find(',', debut);
    if (fin == std::string::npos) fin = liste.size();
    const std::string nom = liste.substr(debut, fin - debut);
    if (!nom.empty() && strcasecmp(nom.c_str(), base) == 0) return true;
    debut = fin + 1;
  }
  return false;
}

bool chemin_du_descripteur(int fd, char* chemin, std::size_t taille) {
  char lien[64];
  std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(lien, chemin, taille - 1);
  if (n <= 0) return false;
  chemin[n] = '\0';
  return true;
}

// A write to the arming file arms the fault.
void arme_si_vise(int fd) {
  const char* armement = variable("CAISSE_ECHEC_ARME");
  if (!armement || arme) return;
  char chemin[4096];
  if (chemin_du_descripteur(fd, chemin, sizeof chemin) && nom_dans(chemin, armement)) arme = true;
}

bool pret() { return !variable("CAISSE_ECHEC_ARME") || arme; }

bool nom_vise(const char* chemin) { return pret() && nom_dans(chemin, variable("CAISSE_ECHEC_FICHIERS")); }

bool descripteur_vise(int fd) {
  if (!variable("CAISSE_ECHEC_FICHIERS") || !pret()) return false;
  char chemin[4096];
  if (!chemin_du_descripteur(fd, chemin, sizeof chemin)) return false;
  // A file without a name (O_TMPFILE: "<folder>/#<inode> (deleted)") is aimed at by its folder's.
  char* base = std::strrchr(chemin, '/');
  const std::size_t n = std::strlen(chemin);
  constexpr const char efface[] = " (deleted)";
  if (base && base[1] == '#' && n > sizeof efface && std::strcmp(chemin + n - (sizeof efface - 1), efface) == 0)
    *base = '\0';
  return nom_vise(chemin);
}

int erreur_voulue() {
  const char* e = variable("CAISSE_ECHEC_ERREUR");
  if (!e || std::strcmp(e, "ENOSPC") == 0) return ENOSPC;
  if (std::strcmp(e, "EIO") == 0) return EIO;
  if (std::strcmp(e, "EROFS") == 0) return EROFS;
  if (std::strcmp(e, "EACCES") == 0) return EACCES;
  if (std::strcmp(e, "EPERM") == 0) return EPERM;
  return ENOSPC;
}

// True when this call must fail (errno set); counts it against CAISSE_ECHEC_FOIS.
bool echoue(const char* genre, bool vise) {
  if (!vise || !appel_vise(genre)) return false;
  const char* apres = variable("CAISSE_ECHEC_APRES");
  if (apres && appels_passes.fetch_add(1) < std::atol(apres)) return false;
  const char* fois = variable("CAISSE_ECHEC_FOIS");
  const long limite = fois ? std::atol(fois) : 0;
  if (limite > 0 && echecs_faits.fetch_add(1) >= limite) return false;
  errno = erreur_voulue();
  return true;
}

// True when `n` bytes written at `at` (-1: at the descriptor's offset) make the file longer.
bool agrandit(int fd, off64_t at, off64_t n) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  if (at < 0) at = lseek(fd, 0, SEEK_CUR);
  return at >= 0 && at + n > st.st_size;
}

// A write call of `n` bytes at `at` that must fail, as any write or as one that grows the file.
bool ecriture_echoue(int fd, off64_t at, off64_t n) {
  const bool vise = descripteur_vise(fd);
  return echoue("ecriture", vise) || echoue("croissance", vise && agrandit(fd, at, n));
}

off64_t longueur(const struct iovec* v, int n) {
  off64_t t = 0;
  for (int i = 0; i < n; ++i) t += static_cast<off64_t>(v[i].iov_len);
  return t;
}

template <typename F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

// An opening for writing of a file the fault names.
bool ouverture_refusee(const char* chemin, int flags) {
  const bool ecriture = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC) != 0;
  return ecriture && echoue("ouverture", nom_vise(chemin));
}

mode_t mode_demande(int flags, va_list a) {
  return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(a, int)) : 0;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2) arme_si_vise(fd);
  if (fd > 2 && ecriture_echoue(fd, -1, static_cast<off64_t>(n))) return -1;
  return reelle(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (fd > 2) arme_si_vise(fd);
  if (ecriture_echoue(fd, at, static_cast<off64_t>(n))) return -1;
  return reelle(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (fd > 2) arme_si_vise(fd);
  if (ecriture_echoue(fd, at, static_cast<off64_t>(n))) return -1;
  return reelle(fd, buf, n, at);
}

ssize_t writev(int fd, const struct iovec* v, int n) {
  static auto reelle = suivante<ssize_t (*)(int, const struct iovec*, int)>("writev");
  if (fd > 2 && ecriture_echoue(fd, -1, longueur(v, n))) return -1;
  return reelle(fd, v, n);
}

ssize_t pwritev(int fd, const struct iovec* v, int n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev");
  if (ecriture_echoue(fd, at, longueur(v, n))) return -1;
  return reelle(fd, v, n, at);
}

int ftruncate(int fd, off_t taille) {
  static auto reelle = suivante<int (*)(int, off_t)>("ftruncate");
  if (ecriture_echoue(fd, 0, taille)) return -1;
  return reelle(fd, taille);
}

int ftruncate64(int fd, off64_t taille) {
  static auto reelle = suivante<int (*)(int, off64_t)>("ftruncate64");
  if (ecriture_echoue(fd, 0, taille)) return -1;
  return reelle(fd, taille);
}

int fallocate(int fd, int mode, off_t at, off_t n) {
  static auto reelle = suivante<int (*)(int, int, off_t, off_t)>("fallocate");
  if (ecriture_echoue(fd, at, n)) return -1;
  return reelle(fd, mode, at, n);
}

int fsync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fsync");
  if (echoue("vidage", descripteur_vise(fd))) return -1;
  return reelle(fd);
}

int fdatasync(int fd) {
  static auto reelle = suivante<int (*)(int)>("fdatasync");
  if (echoue("vidage", descripteur_vise(fd))) return -1;
  return reelle(fd);
}

int open(const char* chemin, int flags, ...) {
  static auto reelle = suivante<int (*)(const char*, int, ...)>("open");
  va_list a;
  va_start(a, flags);
  const mode_t mode = mode_demande(flags, a);
  va_end(a);
  if (ouverture_refusee(chemin, flags)) return -1;
  return reelle(chemin, flags, mode);
}

// The same call on a 64-bit system.
int open64(const char* chemin, int flags, ...) __attribute__((alias("open")));

int openat(int dir, const char* chemin, int flags, ...) {
  static auto reelle = suivante<int (*)(int, const char*, int, ...)>("openat");
  va_list a;
  va_start(a, flags);
  const mode_t mode = mode_demande(flags, a);
  va_end(a);
  if (ouverture_refusee(chemin, flags)) return -1;
  return reelle(dir, chemin, flags, mode);
}

// A read at `at` lies where the reads fail.
bool lecture_visee(off64_t at) {
  const char* des = variable("CAISSE_ECHEC_DES");
  return !des || at >= std::atoll(des);
}

ssize_t pread(int fd, void* buf, size_t n, off_t at) {
  static auto reelle = suivante<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  if (echoue("lecture", lecture_visee(at) && descripteur_vise(fd))) return -1;
  return reelle(fd, buf, n, at);
}

ssize_t pread64(int fd, void* buf, size_t n, off64_t at) {
  static auto reelle = suivante<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
  if (echoue("lecture", lecture_visee(at) && descripteur_vise(fd))) return -1;
  return reelle(fd, buf, n, at);
}

int link(const char* source, const char* cible) {
  static auto reelle = suivante<int (*)(const char*, const char*)>("link");
  if (echoue("lien", nom_vise(cible))) return -1;
  return reelle(source, cible);
}

int linkat(int dir_source, const char* source, int dir_cible, const char* cible, int flags) {
  static auto reelle = suivante<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (echoue("lien", nom_vise(cible))) return -1;
  return reelle(dir_source, source, dir_cible, cible, flags);
}

// A lock request on a file of the list succeeds without being taken; other commands pass.
int fcntl(int fd, int commande, ...) {
  static auto reelle = suivante<int (*)(int, int, ...)>("fcntl");
  va_list a;
  va_start(a, commande);
  void* argument = va_arg(a, void*);
  va_end(a);
  const bool verrou = commande == F_SETLK || commande == F_SETLKW || commande == F_OFD_SETLK ||
                      commande == F_OFD_SETLKW;
  if (verrou && appel_vise("verrou") && descripteur_vise(fd)) return 0;
  return reelle(fd, commande, argument);
}

int fcntl64(int fd, int commande, ...) __attribute__((alias("fcntl")));

int pthread_create(pthread_t* fil, const pthread_attr_t* attributs, void* (*debut)(void*), void* argument) {
  static auto reelle = suivante<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
  if (appel_vise("fils")) return EAGAIN;
  return reelle(fil, attributs, debut, argument);
}

int statfs(const char* chemin, struct statfs* sortie) {
  static auto reelle = suivante<int (*)(const char*, struct statfs*)>("statfs");
  const int r = reelle(chemin, sortie);
  if (r == 0 && appel_vise("fuse") && nom_vise(chemin)) sortie->f_type = 0x65735546;  // FUSE_SUPER_MAGIC
  return r;
}

int statfs64(const char* chemin, struct statfs64* sortie) {
  static auto reelle = suivante<int (*)(const char*, struct statfs64*)>("statfs64");
  const int r = reelle(chemin, sortie);
  if (r == 0 && appel_vise("fuse") && nom_vise(chemin)) sortie->f_type = 0x65735546;
  return r;
}

}  // extern "C"
