#include "common/datafiles/anneau_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/journal_records.h"
#include "common/integrity/Modclclry.h"
#include "platform/sys/sys.h"

namespace anneau_journal {

namespace {

// A slot: crc32 of the bytes after it up to the length, the length, the mark, the line count, the
// epoch, the sequence, the last sequence whose pair reached the disk, the pair's identity, the
// first line, the count after the ticket and the machine's boot it was written in; then the lines'
// records and the extension records.
constexpr int kCrc = 0, kLongueur = 4, kMarque = 8, kNombre = 12, kEpoque = 16, kSequence = 24, kVidee = 32,
              kIdentite = 40, kPremiere = 48, kCompte = 52, kDemarrage = 56, kDonnees = 64;
constexpr uint32_t marque_case = 0x49544E41;  // "ANTI"
// A header: crc32 of bytes 4 to 63, "CAISANTI", the version, the slots, their size and the epoch.
constexpr int kEnteteCrc = 0, kEnteteMarque = 4, kEnteteVersion = 12, kEnteteCases = 16, kEnteteTaille = 20,
              kEnteteEpoque = 24, kEnteteFin = 64;
constexpr char marque_entete[] = "CAISANTI";

constexpr int longueur_paire = enr_journal_ventes::size + enr_journal_ventes_ext::size;
static_assert(kDemarrage + 8 == kDonnees && kEnteteEpoque + 8 <= kEnteteFin);
static_assert((taille_case - kDonnees) / longueur_paire == 7, "a slot holds a ticket of seven lines");

#if defined(__x86_64__)
// CRC-32 by carry-less multiplication (PCLMULQDQ), four 16-byte lanes folded at once: the constants
// are the powers of x modulo the polynomial for the bit-reflected CRC-32, and the last 128 bits are
// brought to 32 by Barrett reduction (Intel, "Fast CRC Computation for Generic Polynomials Using
// PCLMULQDQ Instruction", 2009).

// `a` multiplied by the pair of constants `k`, folded onto `b`.
__attribute__((target("pclmul,sse4.1"))) inline __m128i replie(__m128i a, __m128i b, __m128i k) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x11), b), _mm_clmulepi64_si128(a, k, 0x00));
}
// The running state `etat` (inverted, as inside zlib) after the `n` bytes at `p`, n a multiple of 16
// and at least 64.
__attribute__((target("pclmul,sse4.1"))) uint32_t crc_replie(const unsigned char* p, size_t n, uint32_t etat) {
  alignas(16) static const uint64_t k1k2[] = {0x0154442bd4ULL, 0x01c6e41596ULL};
  alignas(16) static const uint64_t k3k4[] = {0x01751997d0ULL, 0x00ccaa009eULL};
  alignas(16) static const uint64_t k5k0[] = {0x0163cd6124ULL, 0x0000000000ULL};
  alignas(16) static const uint64_t poly[] = {0x01db710641ULL, 0x01f7011641ULL};
  __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
  __m128i x4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
  x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(etat)));
  __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
  p += 64;
  n -= 64;
  while (n >= 64) {
    x1 = replie(x1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), x0);
    x2 = replie(x2, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), x0);
    x3 = replie(x3, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), x0);
    x4 = replie(x4, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), x0);
    p += 64;
    n -= 64;
  }
  x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
  x1 = replie(x1, x2, x0);
  x1 = replie(x1, x3, x0);
  x1 = replie(x1, x4, x0);
  while (n >= 16) {
    x1 = replie(x1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), x0);
    p += 16;
    n -= 16;
  }
  x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
  x3 = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
  x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
  x2 = _mm_srli_si128(x1, 4);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x00), x2);
  x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, x3), x0, 0x10);
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, x3), x0, 0x00);
  x1 = _mm_xor_si128(x1, x2);
  return static_cast<uint32_t>(_mm_extract_epi32(x1, 1));
}
#endif

std::atomic<bool> anneau_actif{true};

uint32_t lit_u32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
uint64_t lit_u64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void met_u32(char* p, uint32_t v) { std::memcpy(p, &v, sizeof v); }
void met_u64(char* p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

uint32_t somme(const char* p, size_t n) { return somme_controle(std::string_view(p, n)); }

std::string entete(uint64_t epoque, int cases) {
  std::string e(taille_case, '\0');
  std::memcpy(&e[kEnteteMarque], marque_entete, 8);
  met_u32(&e[kEnteteVersion], 1);
  met_u32(&e[kEnteteCases], static_cast<uint32_t>(cases));
  met_u32(&e[kEnteteTaille], taille_case);
  met_u64(&e[kEnteteEpoque], epoque);
  met_u32(&e[kEnteteCrc], somme(&e[4], kEnteteFin - 4));
  return e;
}

// The epoch of a whole header of a ring of `cases` slots, 0 for a torn or foreign one.
uint64_t epoque_entete(const char* e, int cases) {
  if (lit_u32(e + kEnteteCrc) != somme(e + 4, kEnteteFin - 4)) return 0;
  if (std::memcmp(e + kEnteteMarque, marque_entete, 8) != 0 || lit_u32(e + kEnteteVersion) != 1 ||
      lit_u32(e + kEnteteCases) != static_cast<uint32_t>(cases) ||
      lit_u32(e + kEnteteTaille) != static_cast<uint32_t>(taille_case))
    return 0;
  return lit_u64(e + kEnteteEpoque);
}

struct Case {
  uint64_t epoque = 0, sequence = 0, videe = 0, identite = 0, demarrage = 0;
  long premiere = 0, compte = 0;
  const char* donnees = nullptr;
  long nombre = 0;
};

// A whole slot, or false for an empty or torn one (its ticket was never told done).
bool lit_case(const char* c, Case& out) {
  const uint32_t longueur = lit_u32(c + kLongueur);
  if (longueur < kDonnees - 4 || longueur > static_cast<uint32_t>(taille_case - 4)) return false;
  if (lit_u32(c + kCrc) != somme(c + 4, longueur) || lit_u32(c + kMarque) != marque_case) return false;
  out.nombre = lit_u32(c + kNombre);
  if (out.nombre < 1 || kDonnees + out.nombre * longueur_paire != static_cast<long>(longueur) + 4) return false;
  out.epoque = lit_u64(c + kEpoque);
  out.sequence = lit_u64(c + kSequence);
  out.videe = lit_u64(c + kVidee);
  out.identite = lit_u64(c + kIdentite);
  out.premiere = static_cast<long>(lit_u32(c + kPremiere));
  out.compte = static_cast<long>(lit_u32(c + kCompte));
  out.demarrage = lit_u64(c + kDemarrage);
  out.donnees = c + kDonnees;
  return out.premiere >= 1 && out.compte == out.premiere + out.nombre - 1;
}

// The pair's files as they are now: a pair replaced, restored or made anew never takes the slots
// of the one before, even on a reused inode (its birth time differs).
// FNV-1a: `h` takes in the bytes one by one.
constexpr uint64_t fnv_depart = 1469598103934665603ULL;
void fnv(uint64_t& h, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ULL;
  }
}

// `h` takes in a file's device, inode and birth time.
void melange_identite(uint64_t& h, const recfile::File::Identity& id) {
  const auto melange = [&h](uint64_t v) {
    unsigned char morceaux[8];
    for (int i = 0; i < 8; ++i) morceaux[i] = static_cast<unsigned char>(v >> (8 * i));
    fnv(h, morceaux, sizeof morceaux);
  };
  melange((static_cast<uint64_t>(id.dev_major) << 32) | id.dev_minor);
  melange(id.ino);
  if (id.has_birth) {
    melange(static_cast<uint64_t>(id.birth_sec));
    melange(id.birth_nsec);
  }
}

// The same for the open file `fd`; false when it cannot be asked.
bool melange_fichier(uint64_t& h, int fd) {
  recfile::File::Identity id;
  if (!recfile::File::identity_of(fd, id)) return false;
  melange_identite(h, id);
  return true;
}

// The pair's identity from its open files, asked of the file system once per opening: under the
// journal's lock the span's files are the ones their paths name (a pair kept from an earlier span
// is checked against its paths when the lock is taken), and a slot names the files its ticket was
// written into.
uint64_t identite(const recfile::File& journal, const recfile::File& complement) {
  const recfile::File::Identity& j = journal.identity();
  const recfile::File::Identity& c = complement.identity();
  if (j.ino == 0 || c.ino == 0) return 0;
  // The last pair's identity, kept with the very fields it was made of: the mark and the slot of
  // every ticket ask it.
  struct Gardee {
    recfile::File::Identity journal, complement;
    uint64_t h = 0;
  };
  thread_local Gardee gardee;
  const auto memes = [](const recfile::File::Identity& a, const recfile::File::Identity& b) {
    return a.dev_major == b.dev_major && a.dev_minor == b.dev_minor && a.ino == b.ino && a.has_birth == b.has_birth &&
           a.birth_sec == b.birth_sec && a.birth_nsec == b.birth_nsec;
  };
  if (gardee.h != 0 && memes(gardee.journal, j) && memes(gardee.complement, c)) return gardee.h;
  uint64_t h = fnv_depart;
  melange_identite(h, j);
  melange_identite(h, c);
  gardee = Gardee{j, c, h};
  return h;
}

// The machine's boot: while it lasts the page cache holds every write of the pair, so that only the
// slots of an earlier boot (a power cut, a crash of the machine) can hold what the pair lacks.
std::string& demarrage_impose() {
  static auto* d = new std::string;
  return *d;
}

uint64_t demarrage() {
  static std::mutex m;
  static std::string lu;
  std::lock_guard<std::mutex> l(m);
  if (lu.empty()) {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::getline(in, lu);
    if (lu.empty()) lu = "?";
  }
  const std::string& texte = demarrage_impose().empty() ? lu : demarrage_impose();
  // Hashed again only when the text is another: the mark and the slot of every ticket ask it.
  static std::string hache;
  static uint64_t h = 0;
  if (h != 0 && texte == hache) return h;
  h = fnv_depart;
  fnv(h, reinterpret_cast<const unsigned char*>(texte.data()), texte.size());
  hache = texte;
  return h;
}

std::string errno_texte(int e) { return std::strerror(e); }

bool ecrit_tout(int fd, const char* p, size_t n, off_t a) {
  while (n > 0) {
    const ssize_t w = ::pwrite(fd, p, n, a);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
    a += w;
  }
  return true;
}

bool lit_tout(int fd, char* p, size_t n, off_t a) {
  while (n > 0) {
    const ssize_t r = ::pread(fd, p, n, a);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
    a += r;
  }
  return true;
}

off_t position_case(uint64_t sequence, int cases) {
  return static_cast<off_t>(cases_entete + static_cast<long>(sequence % static_cast<uint64_t>(cases))) * taille_case;
}

// The slots of a ring file of `taille` bytes: nombre_cases, or nombre_cases_avant for a ring made by
// an earlier version; 0 for any other size.
int cases_de_taille(off_t taille) {
  for (const int cases : {nombre_cases, nombre_cases_avant})
    if (taille == static_cast<off_t>(cases_entete + cases) * taille_case) return cases;
  return 0;
}

// A ring file made at `chemin` (replacing any there, on the disk when true): its headers at epoch
// 1, its slots empty. Its pages, written at once, stand in the cache as large pages, whose every
// later write and flush walks all their blocks (a few microseconds a ticket): they are dropped, so
// that the slots are read back and written one page each.
bool fait_anneau(const std::string& chemin) {
  std::string neuf(static_cast<size_t>(taille_anneau), '\0');
  const std::string e = entete(1, nombre_cases);
  std::memcpy(neuf.data(), e.data(), e.size());
  if (!sys::replace_file_synced(chemin, neuf)) return false;
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
  }
  return true;
}

// The device, inode and size of the file at `chemin` into `st` (its other fields left as they
// are); false, errno set, when it cannot be asked. Its times are not asked: a file whose times were
// read since its last write has them set again, finely, by the next one, and its flush then
// writes its inode too (ext4 without journal): every ticket would pay a second write to the disk.
bool taille_et_inode(const std::string& chemin, struct stat& st) {
  struct statx sx {};
  if (::statx(AT_FDCWD, chemin.c_str(), 0, STATX_TYPE | STATX_INO | STATX_SIZE, &sx) == 0) {
    st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    st.st_ino = sx.stx_ino;
    st.st_size = static_cast<off_t>(sx.stx_size);
    return true;
  }
  return errno == ENOSYS && ::stat(chemin.c_str(), &st) == 0;
}

// What this process knows of the ring it uses, checked against the file at every span.
struct Anneau {
  std::mutex m;
  pid_t pid = 0;
  std::string chemin;
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  uint64_t epoque = 0;
  int copie = 0;           // the header copy holding the epoch
  int cases = nombre_cases;  // the slots of the file, from its size
  bool connu = false;      // the fields below read from the slots
  // Checked against the file since the journal's lock was taken: no other writer meets the ring
  // until it is released, so the state stands for the rest of the span.
  uint64_t verrou_verifie = 0;
  uint64_t verrou = 0;     // counts the journal's locks taken by this process
  std::string dossier_verifie;
  uint64_t derniere = 0;   // the highest sequence written
  uint64_t videe = 0;      // the pair on disk holds every ticket up to this sequence
  long compte_derniere = 0;
  uint64_t identite = 0;   // the ring file's own (device, inode, birth time)
  std::string endommage;   // the damage told, for this path
  // The span's check reads: the start of both headers (the second header's first bytes follow the
  // first header's block), then the start of the slot after the last one, or all of it.
  std::string tampon;
  // The start of both headers as last read, with the ring's slot count then and their epochs.
  std::array<char, 2 * kEnteteFin> entetes{};
  int cases_des_entetes = 0;
  uint64_t epoques_entetes[2] = {0, 0};
  // The slot the last ticket wrote, its buffer kept for the next one.
  std::string case_ecrite;
  std::map<std::string, std::string> reseau;  // folder -> why it is a network one
};

Anneau& anneau() {
  static auto* a = new Anneau;  // kept to the end of the process, as the file it holds open
  return *a;
}

void oublie(Anneau& a) {
  if (a.fd >= 0) ::close(a.fd);
  a.fd = -1;
  a.connu = false;
}

// The folder of `chemin`, its last '/' included; empty without one.
std::string_view vue_dossier(std::string_view chemin) {
  const size_t p = chemin.find_last_of('/');
  return p == std::string_view::npos ? std::string_view() : chemin.substr(0, p + 1);
}

std::string dossier_de(const std::string& chemin) { return std::string(vue_dossier(chemin)); }

void signale_dommage(Anneau& a, const std::string& raison) {
  if (a.endommage == a.chemin + raison) return;
  a.endommage = a.chemin + raison;
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Anneau du journal endommagé : " + raison,
                     "Le fichier " + a.chemin + " des tickets en cours d'écriture est endommagé (" + raison +
                         ") : il est gardé tel quel et n'est plus utilisé, chaque ticket est écrit directement "
                         "sur le disque. Vérifiez le journal des ventes (les derniers tickets avant une coupure de "
                         "courant peuvent y manquer) puis faites retirer ce fichier.");
}

// The tickets of whole slots `c` (in order) as "n° 42 (12.50 €)", from their total lines.
std::string tickets_des_cases(const std::vector<Case>& cases) {
  std::string out;
  for (const Case& c : cases)
    for (long i = 0; i < c.nombre; ++i) {
      const enr_journal_ventes l = enr_journal_ventes::decode(
          std::string_view(c.donnees + i * enr_journal_ventes::size, enr_journal_ventes::size));
      if (l.type != "T") continue;
      char montant[32];
      std::snprintf(montant, sizeof montant, "%.2f", l.montant);
      out += (out.empty() ? "n° " : ", n° ") + std::to_string(l.num_ticket) + " (" + montant + " €)";
    }
  return out;
}

// Reads the slots once: the highest sequence, and the flush mark of the current epoch.
bool parcourt(Anneau& a, std::string& cases) {
  cases.assign(static_cast<size_t>(a.cases) * taille_case, '\0');
  if (!lit_tout(a.fd, cases.data(), cases.size(), static_cast<off_t>(cases_entete) * taille_case)) return false;
  uint64_t plus_haute = 0, courante = 0;
  Case derniere;
  for (int k = 0; k < a.cases; ++k) {
    Case c;
    if (!lit_case(&cases[static_cast<size_t>(k) * taille_case], c)) continue;
    plus_haute = std::max(plus_haute, c.sequence);
    if (c.epoque == a.epoque && c.sequence > courante) {
      courante = c.sequence;
      derniere = c;
    }
  }
  a.derniere = plus_haute;
  // A ring closed since its last slot has nothing pending.
  a.videe = courante == plus_haute && courante > 0 ? derniere.videe : plus_haute;
  a.compte_derniere = courante == plus_haute && courante > 0 ? derniere.compte : 0;
  a.connu = true;
  return true;
}

// The ring of the journal's folder opened and its state known; `cree` makes it when absent.
Etat prepare(Anneau& a, const recfile::File& journal, bool cree) {
  if (a.pid != sys::process_id()) {
    a.pid = sys::process_id();
    a.connu = false;  // a child shares the description; what it knows is checked again
    a.verrou_verifie = 0;
  }
  if (a.verrou_verifie != 0 && a.verrou_verifie == a.verrou && a.dossier_verifie == vue_dossier(journal.path()) &&
      a.fd >= 0 && a.connu)
    return Etat::utilisable;
  const std::string dossier = dossier_de(journal.path());
  a.verrou_verifie = 0;
  auto r = a.reseau.find(dossier);
  if (r == a.reseau.end()) r = a.reseau.emplace(dossier, dossier_reseau(journal.path())).first;
  if (!r->second.empty()) return Etat::refuse;
  // The ring under its own name first: resolve() would answer that name, and searches the folder
  // for another case only when it is not there.
  std::string chemin = recfile::join(dossier, nom_anneau);
  struct stat st{};
  const bool sous_son_nom = taille_et_inode(chemin, st);
  if (!sous_son_nom) chemin = recfile::resolve(chemin);
  if (!sous_son_nom && !taille_et_inode(chemin, st)) {
    oublie(a);
    if (errno != ENOENT || !cree) return errno == ENOENT ? Etat::absent : Etat::refuse;
    if (!fait_anneau(chemin) || !taille_et_inode(chemin, st)) return Etat::refuse;
  }
  if (a.fd < 0 || a.chemin != chemin || st.st_dev != a.dev || st.st_ino != a.ino) {
    oublie(a);
    a.fd = ::open(chemin.c_str(), O_RDWR | O_CLOEXEC);
    if (a.fd < 0) return Etat::refuse;
    // No read-ahead: the span's reads take the few pages they need, one page each.
    ::posix_fadvise(a.fd, 0, 0, POSIX_FADV_RANDOM);
    // Another file: the damage told was the one before's.
    if (a.dev != st.st_dev || a.ino != st.st_ino) a.endommage.clear();
    a.chemin = chemin;
    a.dev = st.st_dev;
    a.ino = st.st_ino;
    a.identite = fnv_depart;
    if (!melange_fichier(a.identite, a.fd)) a.identite = 0;
  }
  const int slots = cases_de_taille(st.st_size);
  if (slots != a.cases) a.connu = false;
  if (slots == 0) {
    signale_dommage(a, "taille de " + std::to_string(st.st_size) + " octets au lieu de " + std::to_string(taille_anneau));
    return Etat::endommage;
  }
  a.cases = slots;
  // The headers and the slot after the last one, read at every span through the descriptor: a
  // file cut short meanwhile by another program reads short (refused), where a mapping of it would
  // fault. Of the headers, what epoque_entete() reads; of the slot, its fields first.
  constexpr size_t lu_entetes = taille_case + kEnteteFin;
  a.tampon.resize(lu_entetes + taille_case);
  const char* tetes = a.tampon.data();
  if (!lit_tout(a.fd, a.tampon.data(), lu_entetes, 0)) return Etat::refuse;
  // The headers' epochs are worked out again only from bytes other than the last ones read.
  if (a.cases_des_entetes != a.cases || std::memcmp(a.entetes.data(), tetes, kEnteteFin) != 0 ||
      std::memcmp(a.entetes.data() + kEnteteFin, tetes + taille_case, kEnteteFin) != 0) {
    a.epoques_entetes[0] = epoque_entete(tetes, a.cases);
    a.epoques_entetes[1] = epoque_entete(tetes + taille_case, a.cases);
    std::memcpy(a.entetes.data(), tetes, kEnteteFin);
    std::memcpy(a.entetes.data() + kEnteteFin, tetes + taille_case, kEnteteFin);
    a.cases_des_entetes = a.cases;
  }
  const uint64_t e0 = a.epoques_entetes[0], e1 = a.epoques_entetes[1];
  if (e0 == 0 && e1 == 0) {
    signale_dommage(a, "en-têtes illisibles");
    return Etat::endommage;
  }
  const uint64_t epoque = std::max(e0, e1);
  if (epoque != a.epoque) a.connu = false;
  a.epoque = epoque;
  a.copie = e1 > e0 ? 1 : 0;
  // Another writer of this machine wrote past what this process knows: read the slots again.
  if (a.connu) {
    const off_t ou = position_case(a.derniere + 1, a.cases);
    char* suivante = a.tampon.data() + lu_entetes;
    if (!lit_tout(a.fd, suivante, kDonnees, ou)) return Etat::refuse;
    // A slot whose sequence is not past the last one known is not checked whole: it cannot tell of
    // another writer, whole or torn.
    Case c;
    if (lit_u64(suivante + kSequence) > a.derniere) {
      if (!lit_tout(a.fd, suivante + kDonnees, taille_case - kDonnees, ou + kDonnees)) return Etat::refuse;
      if (lit_case(suivante, c) && c.sequence > a.derniere) a.connu = false;
    }
  }
  std::string cases;
  if (!a.connu && !parcourt(a, cases)) return Etat::refuse;
  if (a.verrou != 0) {
    a.verrou_verifie = a.verrou;
    a.dossier_verifie = dossier;
  }
  return Etat::utilisable;
}

// The mark in journal record 1 (its `marques`): "#ANTI#" and the identities of the ring, of the pair
// and of the machine's boot, in hexadecimal.
constexpr char tag_marque[] = "#ANTI#";

struct Marque {
  uint64_t anneau = 0, paire = 0, demarrage = 0;
};

// `v` on sixteen lowercase hexadecimal digits at `p`.
void hexa(char* p, uint64_t v) {
  static constexpr char chiffres[] = "0123456789abcdef";
  for (int i = 15; i >= 0; --i, v >>= 4) p[i] = chiffres[v & 0xF];
}

std::string texte_marque(const Marque& m) {
  const size_t n = sizeof tag_marque - 1;
  std::string t(n + 48, '0');
  std::memcpy(t.data(), tag_marque, n);
  hexa(&t[n], m.anneau);
  hexa(&t[n + 16], m.paire);
  hexa(&t[n + 32], m.demarrage);
  return t;
}

// The value of each byte as a hexadecimal digit, either case; -1 for any other byte.
constexpr std::array<int8_t, 256> valeurs_hexa = [] {
  std::array<int8_t, 256> v{};
  v.fill(-1);
  for (int c = 0; c < 10; ++c) v[static_cast<size_t>('0' + c)] = static_cast<int8_t>(c);
  for (int c = 0; c < 6; ++c) {
    v[static_cast<size_t>('a' + c)] = static_cast<int8_t>(10 + c);
    v[static_cast<size_t>('A' + c)] = static_cast<int8_t>(10 + c);
  }
  return v;
}();

// The mark `t` (the `marques` of journal record 1); false when it is none.
bool lit_marque(std::string_view t, Marque& m) {
  const size_t n = sizeof tag_marque - 1;
  if (t.size() < n + 48 || t.compare(0, n, tag_marque) != 0) return false;
  uint64_t v[3] = {0, 0, 0};
  for (size_t i = 0; i < 48; ++i) {
    const int8_t chiffre = valeurs_hexa[static_cast<unsigned char>(t[n + i])];
    if (chiffre < 0) return false;
    v[i / 16] = (v[i / 16] << 4) | static_cast<uint64_t>(chiffre);
  }
  m.anneau = v[0];
  m.paire = v[1];
  m.demarrage = v[2];
  return true;
}

// The lowest ticket number of the total lines of whole slots `cases`; 0 when none.
long premier_ticket_des_cases(const std::vector<Case>& cases) {
  long plus_bas = 0;
  for (const Case& c : cases)
    for (long i = 0; i < c.nombre; ++i) {
      const std::string_view l(c.donnees + i * enr_journal_ventes::size, enr_journal_ventes::size);
      const long n = rec::get(l, &enr_journal_ventes::num_ticket);
      if (ligne_de_total(l) && n > 0 && (plus_bas == 0 || n < plus_bas)) plus_bas = n;
    }
  return plus_bas;
}

// A hole among the slots of a power cut: lines `premiere` to `derniere` lost (their slot emptied,
// or torn before a whole one), in neither the pair nor the ring.
struct Trou {
  long premiere = 0, derniere = 0;
};

// The slots past the holes `trous` are written back all the same: their tickets are paid, and the
// hole stays in the pair for the seals' check to find. Told once, with the ring copied beside, the
// lines lost, the ticket numbers between the last one before the first hole (`avant`) and the first
// one after it, and the tickets written back after it (`apres`).
void signale_trous(Anneau& a, const std::vector<Trou>& trous, long avant, const std::vector<Case>& apres) {
  std::string lignes;
  for (const Trou& t : trous)
    lignes += (lignes.empty() ? "" : ", ") + std::to_string(t.premiere) + " à " + std::to_string(t.derniere);
  const std::string raison = "lignes " + lignes + " perdues";
  if (a.endommage == a.chemin + raison) return;
  a.endommage = a.chemin + raison;
  const long suivant = premier_ticket_des_cases(apres);
  std::string numeros;
  if (avant > 0 && suivant > avant + 1)
    numeros = suivant == avant + 2 ? "n° " + std::to_string(avant + 1)
                                   : "n° " + std::to_string(avant + 1) + " à " + std::to_string(suivant - 1);
  const std::string copie = fichier_endommage::copie_a_cote(a.chemin, 0, "endommage");
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Anneau du journal incomplet : " + raison +
                         (numeros.empty() ? std::string() : ", tickets perdus : " + numeros) +
                         ", tickets repris après : " + tickets_des_cases(apres),
                     "Après une coupure de courant, le fichier " + a.chemin +
                         " des tickets en cours d'écriture a perdu un ticket : les lignes " + lignes +
                         " du journal des ventes manquent, ni le journal ni ce fichier ne les tiennent" +
                         (numeros.empty() ? std::string() : " (tickets " + numeros + ")") +
                         ". Elles restent vides dans le journal, dont le contrôle les signale. Les tickets écrits "
                         "après elles sont repris dans le journal : " +
                         tickets_des_cases(apres) + ". " +
                         (copie.empty() ? std::string("La copie du fichier n'a pas pu être faite.")
                                        : "Le fichier est copié : " + copie + ".") +
                         " Vérifiez le journal des ventes et saisissez à nouveau les tickets perdus.");
}

// The pair was marked as served by a ring that a power cut (an earlier boot) left, and that ring is
// gone or replaced: the tickets written through it since the pair's last flush are nowhere. Told
// once, with the numbers given after the journal's last ticket and the pair copied beside.
void signale_anneau_perdu(const std::string& chemin, bool absent, recfile::File& journal, recfile::File& complement,
                          long compte) {
  const long dernier = CAISSE::plus_haut_ticket(journal, compte);
  const long compteur = Modclclry::dernier_numero_document().value_or(0);
  std::string numeros, plage;
  if (compteur > dernier) {
    plage = compteur == dernier + 1 ? "n° " + std::to_string(compteur)
                                    : "n° " + std::to_string(dernier + 1) + " à " + std::to_string(compteur);
    numeros = "Les numéros donnés après le dernier ticket du journal (n° " + std::to_string(dernier) + ") sont les " +
              plage + " : ceux qui ne sont ni annulés ni repris à l'écran peuvent manquer.";
  } else {
    numeros = "Aucun numéro n'a été donné après le dernier ticket du journal (n° " + std::to_string(dernier) + ").";
  }
  std::string copies;
  for (const recfile::File* f : {&journal, &complement}) {
    const std::string c = fichier_endommage::copie_a_cote(f->path(), 0, "endommage");
    copies += (copies.empty() ? "" : ", ") + (c.empty() ? std::string("copie impossible") : c);
  }
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Anneau du journal " +
                         (absent ? "perdu" : "remplacé") + " après une coupure de courant" +
                         (plage.empty() ? std::string() : ", tickets peut-être manquants : " + plage),
                     "Après une coupure de courant, le fichier " + chemin + " des tickets en cours d'écriture " +
                         (absent ? "manque" : "a été remplacé") +
                         " : les tickets écrits depuis le dernier passage du journal des ventes sur le disque (ligne " +
                         std::to_string(compte) + ") ne peuvent pas y être repris. " + numeros +
                         " Le journal est copié : " + copies +
                         ". Vérifiez le journal des ventes et saisissez à nouveau les tickets manquants.");
}

// Before the slots are looked at: a pair whose mark names a ring of an earlier boot that is not the
// ring found (`e`: absent, or one of another identity when the mark names the ring's) is damage,
// told once; the mark is then
// taken off the pair, on disk. Within the boot that wrote the mark the page cache holds every
// ticket, and a pair replaced since (restored, copied, made anew) is not the pair the mark served:
// nothing is lost there. False when the pair could not be written (`erreur` tells).
bool controle_marque(Anneau& a, Etat e, recfile::File& journal, recfile::File& complement, VidePaire vide,
                     std::string& erreur) {
  if (journal.size_bytes() < enr_journal_ventes::size) return true;
  std::string tete = journal.read(1);
  Marque m;
  if (journal.read_failed() || !lit_marque(rec::get(tete, &enr_journal_ventes::marques), m) ||
      m.demarrage == demarrage() || m.paire != identite(journal, complement) ||
      (e == Etat::utilisable && (m.anneau == 0 || m.anneau == a.identite)))
    return true;
  const std::string chemin = recfile::resolve(recfile::join(dossier_de(journal.path()), nom_anneau));
  signale_anneau_perdu(chemin, e == Etat::absent, journal, complement, rec::get(tete, &enr_journal_ventes::num_ticket));
  rec::put(tete, &enr_journal_ventes::marques, std::string());
  if (!journal.write(1, tete) || !vide(journal, complement)) {
    erreur = "Le journal des ventes n'a pas pu être écrit sur le disque : " + journal.error() + complement.error();
    return false;
  }
  return true;
}

bool ecrit_epoque(Anneau& a, std::string& erreur) {
  const int autre = 1 - a.copie;
  const std::string e = entete(a.epoque + 1, a.cases);
  if (!ecrit_tout(a.fd, e.data(), e.size(), static_cast<off_t>(autre) * taille_case) || ::fdatasync(a.fd) != 0) {
    erreur = "L'anneau " + a.chemin + " n'a pas pu être fermé : " + errno_texte(errno);
    a.connu = false;
    return false;
  }
  a.epoque += 1;
  a.copie = autre;
  a.videe = a.derniere;
  a.compte_derniere = 0;
  return true;
}

}  // namespace

uint32_t somme_controle(std::string_view octets) {
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  size_t n = octets.size();
  uLong crc = 0;
#if defined(__x86_64__)
  static const bool replie = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  if (replie && n >= 64) {
    const size_t bloc = n & ~static_cast<size_t>(15);
    crc = ~crc_replie(p, bloc, ~static_cast<uint32_t>(crc)) & 0xFFFFFFFFUL;
    p += bloc;
    n -= bloc;
  }
#endif
  return static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(n)));
}

int lignes_par_case() { return (taille_case - kDonnees) / longueur_paire; }

void verrou_change() {
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  ++a.verrou;
  a.verrou_verifie = 0;
}

void regle_demarrage(const std::string& demarrage) { demarrage_impose() = demarrage; }

void regle_actif(bool actif) { anneau_actif = actif; }
bool actif() { return anneau_actif; }

std::string dossier_reseau(const std::string& chemin) {
  struct statfs fs{};
  const std::string dossier = dossier_de(chemin).empty() ? "." : dossier_de(chemin);
  if (::statfs(chemin.c_str(), &fs) != 0 && ::statfs(dossier.c_str(), &fs) != 0) return {};
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL: return "NFS";
    case 0x517BUL: return "SMB";
    case 0xFF534D42UL: return "CIFS";
    case 0xFE534D42UL: return "SMB2";
    case 0x65735546UL: return "FUSE";
    case 0x01021997UL: return "9P";
    case 0x00C36400UL: return "Ceph";
    case 0x5346414FUL: return "AFS";
    case 0x47504653UL: return "GPFS";
    case 0x0BD00BD0UL: return "Lustre";
    default: return {};
  }
}

Etat etat(const recfile::File& journal) {
  if (!actif()) return Etat::refuse;
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  return prepare(a, journal, true);
}

bool ecrit_ticket(recfile::File& journal, recfile::File& complement, long premiere, long derniere, VidePaire vide,
                  std::string& erreur, std::string_view lignes, std::string_view complements) {
  const long nombre = derniere - premiere + 1;
  if (nombre < 1 || nombre > lignes_par_case()) {
    erreur = "Le ticket de " + std::to_string(nombre) + " lignes ne tient pas dans une case de l'anneau.";
    return false;
  }
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  if (!actif() || prepare(a, journal, true) != Etat::utilisable) {
    erreur = "L'anneau du journal n'est pas utilisable.";
    return false;
  }
  const uint64_t sequence = a.derniere + 1;
  // The pair reaches the disk every few tickets, and always before a slot is used again.
  if (sequence - 1 - a.videe >= static_cast<uint64_t>(a.cases / 2)) {
    if (!vide(journal, complement)) {
      erreur = "Le journal des ventes n'a pas pu être écrit sur le disque : " + journal.error() + complement.error();
      return false;
    }
    a.videe = sequence - 1;
  }
  std::string relues, complements_relus;
  if (lignes.size() != static_cast<size_t>(nombre) * enr_journal_ventes::size ||
      complements.size() != static_cast<size_t>(nombre) * enr_journal_ventes_ext::size) {
    relues = journal.read_records(premiere + 1, nombre);
    complements_relus = complement.read_records(premiere + 1, nombre);
    if (journal.read_failed() || complement.read_failed()) {
      erreur = journal.error() + complement.error();
      return false;
    }
    lignes = relues;
    complements = complements_relus;
  }
  // Every byte of the slot is set: its fields, the records, zeros after them.
  std::string& c = a.case_ecrite;
  c.resize(taille_case);
  const uint32_t longueur = static_cast<uint32_t>(kDonnees + nombre * longueur_paire - 4);
  met_u32(&c[kLongueur], longueur);
  met_u32(&c[kMarque], marque_case);
  met_u32(&c[kNombre], static_cast<uint32_t>(nombre));
  met_u64(&c[kEpoque], a.epoque);
  met_u64(&c[kSequence], sequence);
  met_u64(&c[kVidee], a.videe);
  met_u64(&c[kIdentite], identite(journal, complement));
  met_u32(&c[kPremiere], static_cast<uint32_t>(premiere));
  met_u32(&c[kCompte], static_cast<uint32_t>(derniere));
  met_u64(&c[kDemarrage], demarrage());
  std::memcpy(&c[kDonnees], lignes.data(), lignes.size());
  std::memcpy(&c[kDonnees + lignes.size()], complements.data(), complements.size());
  std::memset(c.data() + longueur + 4, 0, taille_case - longueur - 4);
  met_u32(&c[kCrc], somme(&c[4], longueur));
  const off_t ou = position_case(sequence, a.cases);
  if (!ecrit_tout(a.fd, c.data(), c.size(), ou) || ::fdatasync(a.fd) != 0) {
    const int e = errno;
    // A slot that may stand in the page cache is undone: its ticket is told as not written.
    const std::string vide_case(kDonnees, '\0');
    ecrit_tout(a.fd, vide_case.data(), vide_case.size(), ou);
    a.connu = false;
    erreur = "L'écriture du ticket dans " + a.chemin + " a échoué : " + errno_texte(e);
    return false;
  }
  a.derniere = sequence;
  a.compte_derniere = derniere;
  return true;
}

bool dernier_ticket_non_compte(recfile::File& journal, std::string* tete) {
  if (tete) tete->clear();
  if (!actif()) return false;
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  if (prepare(a, journal, false) != Etat::utilisable || a.derniere <= a.videe) return false;
  std::string lue = journal.read(1);
  const bool non_compte = a.compte_derniere > rec::get(lue, &enr_journal_ventes::num_ticket);
  if (tete && !journal.read_failed() && lue.size() == static_cast<size_t>(enr_journal_ventes::size))
    *tete = std::move(lue);
  return non_compte;
}

namespace {

// rejoue's replay, on the ring `a` found as `e`.
long rejoue_cases(Anneau& a, Etat e, recfile::File& journal, recfile::File& complement, VidePaire vide,
                  std::string& erreur, bool coupure_seule) {
  if ((e == Etat::absent || e == Etat::utilisable) && !controle_marque(a, e, journal, complement, vide, erreur))
    return -1;
  if (e != Etat::utilisable) return 0;
  std::string cases;
  if (!parcourt(a, cases)) {
    erreur = "L'anneau " + a.chemin + " n'a pas pu être lu : " + errno_texte(errno);
    return -1;
  }
  if (a.derniere <= a.videe) return 0;
  std::string tete = journal.size_bytes() >= enr_journal_ventes::size ? journal.read(1) : enr_journal_ventes{}.encode();
  if (journal.read_failed()) {
    erreur = journal.error();
    return -1;
  }
  long compte = rec::get(tete, &enr_journal_ventes::num_ticket);
  // The slots of an earlier boot of the machine; in this boot the pair in the page cache holds
  // every ticket but the last one when its writer stopped between its slot and its count: its lines
  // stand in the pair as the slot holds them, the count just before them.
  const uint64_t ident = identite(journal, complement);
  const auto compte_seul_manque = [&](const Case& c) {
    if (c.sequence != a.derniere || compte != c.premiere - 1) return false;
    const std::string lignes = journal.read_records(c.premiere + 1, c.nombre);
    const std::string complements = complement.read_records(c.premiere + 1, c.nombre);
    return !journal.read_failed() && !complement.read_failed() &&
           std::memcmp(lignes.data(), c.donnees, lignes.size()) == 0 &&
           std::memcmp(complements.data(), c.donnees + lignes.size(), complements.size()) == 0;
  };
  std::vector<Case> a_rejouer;
  for (int k = 0; k < a.cases; ++k) {
    Case c;
    if (lit_case(&cases[static_cast<size_t>(k) * taille_case], c) && c.epoque == a.epoque && c.sequence > a.videe &&
        c.identite == ident && (c.demarrage != demarrage() || (!coupure_seule && compte_seul_manque(c))))
      a_rejouer.push_back(c);
  }
  if (a_rejouer.empty()) return 0;
  std::sort(a_rejouer.begin(), a_rejouer.end(), [](const Case& x, const Case& y) { return x.sequence < y.sequence; });
  long ecrites = 0;
  std::vector<Trou> trous;
  long avant_trou = 0;
  std::vector<Case> apres_trou;
  for (auto k = a_rejouer.begin(); k != a_rejouer.end(); ++k) {
    const Case& c = *k;
    // A ticket past lines that neither the pair nor the ring holds: written back all the same.
    if (c.premiere > compte + 1) {
      if (trous.empty()) {
        avant_trou = CAISSE::plus_haut_ticket(journal, compte);
        apres_trou.assign(k, a_rejouer.end());
      }
      trous.push_back({compte + 1, c.premiere - 1});
    }
    for (long i = 0; i < c.nombre; ++i) {
      const char* ligne = c.donnees + i * enr_journal_ventes::size;
      const char* ext = c.donnees + c.nombre * enr_journal_ventes::size + i * enr_journal_ventes_ext::size;
      if (!journal.write(c.premiere + i + 1, std::string_view(ligne, enr_journal_ventes::size)) ||
          !complement.write(c.premiere + i + 1, std::string_view(ext, enr_journal_ventes_ext::size))) {
        erreur = "Le journal des ventes n'a pas pu être complété depuis " + a.chemin + " : " + journal.error() +
                 complement.error();
        return -1;
      }
    }
    ecrites += c.nombre;
    if (c.compte > compte) {
      compte = c.compte;
      rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(compte));
      if (!journal.write(1, tete)) {
        erreur = "Le journal des ventes n'a pas pu être complété depuis " + a.chemin + " : " + journal.error();
        return -1;
      }
    }
  }
  if (!vide(journal, complement)) {
    erreur = "Le journal des ventes n'a pas pu être écrit sur le disque : " + journal.error() + complement.error();
    return -1;
  }
  if (!trous.empty()) signale_trous(a, trous, avant_trou, apres_trou);
  if (!coupure_seule && !ecrit_epoque(a, erreur)) return -1;
  return ecrites;
}

// The pair flushed and the ring closed when a slot is pending.
bool ferme_cases(Anneau& a, recfile::File& journal, recfile::File& complement, VidePaire vide, std::string& erreur) {
  if (a.derniere <= a.videe) return true;
  if (!vide(journal, complement)) {
    erreur = "Le journal des ventes n'a pas pu être écrit sur le disque : " + journal.error() + complement.error();
    return false;
  }
  return ecrit_epoque(a, erreur);
}

// A ring of fewer slots than nombre_cases, nothing left to replay: closed, then made anew in one
// rename. The pair's mark names no ring file first (a mark written before the ring was made covers
// any), on disk before the rename, so that a power cut after it tells no ring replaced. False when
// a step failed: the old ring, closed or not, stays as it was and serves.
bool agrandit(Anneau& a, recfile::File& journal, recfile::File& complement, VidePaire vide) {
  std::string erreur;
  if (!ferme_cases(a, journal, complement, vide, erreur)) return false;
  if (journal.size_bytes() >= enr_journal_ventes::size) {
    std::string tete = journal.read(1);
    Marque m;
    if (journal.read_failed()) return false;
    if (lit_marque(rec::get(tete, &enr_journal_ventes::marques), m) && m.anneau != 0) {
      m.anneau = 0;
      rec::put(tete, &enr_journal_ventes::marques, texte_marque(m));
      if (!journal.write(1, tete) || !vide(journal, complement)) return false;
    }
  }
  if (!fait_anneau(a.chemin)) return false;
  oublie(a);
  a.verrou_verifie = 0;
  return true;
}

}  // namespace

long rejoue(recfile::File& journal, recfile::File& complement, VidePaire vide, std::string& erreur,
            bool coupure_seule) {
  // A ring left by a run with it on is replayed even when this run leaves it off.
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  const Etat e = prepare(a, journal, false);
  const long ecrites = rejoue_cases(a, e, journal, complement, vide, erreur, coupure_seule);
  if (ecrites >= 0 && e == Etat::utilisable && !coupure_seule && actif() && a.fd >= 0 && a.cases < nombre_cases)
    agrandit(a, journal, complement, vide);
  return ecrites;
}

std::string marque(const recfile::File& journal, const recfile::File& complement) {
  if (!actif()) return {};
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  const Etat e = prepare(a, journal, false);
  if (e != Etat::utilisable && e != Etat::absent) return {};
  return texte_marque(Marque{e == Etat::utilisable ? a.identite : 0, identite(journal, complement), demarrage()});
}

bool porte_marque(std::string_view tete) {
  Marque m;
  return lit_marque(rec::get(tete, &enr_journal_ventes::marques), m);
}

bool marque_couvre(std::string_view lue, std::string_view voulue) {
  Marque l, v;
  if (!lit_marque(voulue, v)) return false;
  // The mark the last ticket left, one ticket after another: read once.
  if (lue == voulue) return true;
  if (!lit_marque(lue, l)) return false;
  return l.paire == v.paire && l.demarrage == v.demarrage && (l.anneau == v.anneau || l.anneau == 0);
}

long compte_a_rejouer(const std::string& dossier) {
  const std::string chemin = recfile::resolve(recfile::join(dossier, nom_anneau));
  Anneau a;
  a.fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (a.fd < 0) return 0;
  std::string tetes(static_cast<size_t>(cases_entete) * taille_case, '\0'), cases;
  long compte = 0;
  struct stat st {};
  a.cases = ::fstat(a.fd, &st) == 0 ? cases_de_taille(st.st_size) : 0;
  if (a.cases > 0 && lit_tout(a.fd, tetes.data(), tetes.size(), 0)) {
    a.epoque = std::max(epoque_entete(tetes.data(), a.cases), epoque_entete(tetes.data() + taille_case, a.cases));
    if (a.epoque > 0 && parcourt(a, cases))
      for (int k = 0; k < a.cases; ++k) {
        Case c;
        if (lit_case(&cases[static_cast<size_t>(k) * taille_case], c) && c.epoque == a.epoque && c.sequence > a.videe)
          compte = std::max(compte, c.compte);
      }
  }
  oublie(a);
  return compte;
}

bool ferme(recfile::File& journal, recfile::File& complement, VidePaire vide, std::string& erreur) {
  Anneau& a = anneau();
  std::lock_guard<std::mutex> l(a.m);
  return prepare(a, journal, false) != Etat::utilisable || ferme_cases(a, journal, complement, vide, erreur);
}

}  // namespace anneau_journal
