#include "common/integrity/protection.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/modes_prives.h"
#include "platform/sys/sys.h"

namespace protection {

namespace {

// The key file: tag, secret, four line numbers, the last sealed line's seal bound to its number
// (blank in a file of an earlier version), then the first line sealed over every field and the
// first sealed over a total's payment detail and marks too (absent from files of earlier
// versions, 64 and 68 bytes long).
constexpr std::string_view tag_cle = "#CLE1#";
constexpr int taille_fichier_cle = 64;
constexpr int taille_lue = 128;
constexpr int offset_secret = 6;
constexpr int taille_secret = 32;
constexpr int offset_derniere_ligne = offset_secret + taille_secret;
constexpr int offset_sceau_derniere = offset_derniere_ligne + 16;
constexpr int taille_sceau_derniere = 10;
constexpr int offset_debut_complets = offset_sceau_derniere + taille_sceau_derniere;
constexpr int offset_debut_reglements = offset_debut_complets + 4;
constexpr int taille_fichier_cree = offset_debut_reglements + 4;

int offset_nombre(Nombre quel) {
  if (quel == Nombre::debut_sceaux_reglements) return offset_debut_reglements;
  return quel == Nombre::debut_sceaux_complets ? offset_debut_complets
                                               : offset_derniere_ligne + 4 * static_cast<int>(quel);
}

using Cle = std::array<unsigned char, 32>;

// HMAC-SHA256 under one key, its inner and outer key blocks hashed already: a seal starts from
// copies of them and hashes its own bytes alone. `ok` false when the library refused them.
struct EtatsHmac {
  SHA256_CTX interieur{};
  SHA256_CTX exterieur{};
  bool ok = false;
};
static_assert(sizeof(Cle) <= SHA256_CBLOCK, "the key fits one block as it stands");

// SHA-256's own context is the cheapest way to these bytes: OpenSSL 3 still ships it, marked
// deprecated in favour of the provider layer whose dispatch costs a seal more than its hashing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

EtatsHmac etats_hmac(const Cle& cle) {
  EtatsHmac e;
  unsigned char interieur[SHA256_CBLOCK], exterieur[SHA256_CBLOCK];
  for (size_t i = 0; i < SHA256_CBLOCK; ++i) {
    const unsigned char k = i < cle.size() ? cle[i] : 0;
    interieur[i] = static_cast<unsigned char>(k ^ 0x36);
    exterieur[i] = static_cast<unsigned char>(k ^ 0x5c);
  }
  e.ok = SHA256_Init(&e.interieur) == 1 && SHA256_Update(&e.interieur, interieur, sizeof interieur) == 1 &&
         SHA256_Init(&e.exterieur) == 1 && SHA256_Update(&e.exterieur, exterieur, sizeof exterieur) == 1;
  OPENSSL_cleanse(interieur, sizeof interieur);
  OPENSSL_cleanse(exterieur, sizeof exterieur);
  return e;
}

// The HMAC of the pieces of `morceaux` one after another from the states `e`; false when the
// library refused.
bool hmac_depuis(const EtatsHmac& e, std::initializer_list<std::string_view> morceaux, Cle& out) {
  Cle interne{};
  SHA256_CTX c = e.interieur;
  bool ok = e.ok;
  for (std::string_view m : morceaux) ok = ok && SHA256_Update(&c, m.data(), m.size()) == 1;
  ok = ok && SHA256_Final(interne.data(), &c) == 1;
  c = e.exterieur;
  ok = ok && SHA256_Update(&c, interne.data(), interne.size()) == 1 && SHA256_Final(out.data(), &c) == 1;
  OPENSSL_cleanse(&c, sizeof c);
  return ok;
}

// SHA-256 of the secret read: every protected write asks charge(), which compares it.
bool empreinte_secret(const unsigned char* secret, Cle& out) {
  SHA256_CTX c;
  const bool ok =
      SHA256_Init(&c) == 1 && SHA256_Update(&c, secret, taille_secret) == 1 && SHA256_Final(out.data(), &c) == 1;
  OPENSSL_cleanse(&c, sizeof c);
  return ok;
}

#pragma GCC diagnostic pop

struct Etat {
  std::string dossier;  // g.chemin_donnees when they were derived
  std::string fichier;  // fichier_donnees(nom_fichier_cle) when they were derived
  std::string chemin;   // key file the keys were derived from
  Cle cle_chiffre{};
  Cle cle_sceau{};
  // The seal key's states: a check seals thousands of lines, and keying HMAC anew for each would
  // cost as much as the hashing itself.
  EtatsHmac hmac_sceau;
  Cle empreinte{};  // SHA-256 of the secret they were derived from
  bool ok = false;
};
Etat etat;

Cle hmac(const unsigned char* cle, size_t taille_cle, std::string_view donnees) {
  Cle out{};
  unsigned int n = 0;
  HMAC(EVP_sha256(), cle, static_cast<int>(taille_cle),
       reinterpret_cast<const unsigned char*>(donnees.data()), donnees.size(), out.data(), &n);
  return out;
}

// The keys change under cle_prise, which then raises generation_cle: each thread keeps copies of
// what it uses and takes them again, under the lock, only when the generation moved (a report's
// walk checks seals on threads of their own).
std::mutex cle_prise;
std::atomic<unsigned> generation_cle{0};

// True when what a thread copied at generation `copiee` is still the key's.
bool generation_tenue(unsigned copiee) { return copiee == generation_cle.load(std::memory_order_acquire); }

// HMAC-SHA256 with the seal key over the pieces of `morceaux` one after another, by the one-shot
// function over them joined: the seal's path when the kept states cannot serve.
Cle hmac_sceau_direct(std::initializer_list<std::string_view> morceaux) {
  std::string donnees;
  for (std::string_view m : morceaux) donnees += m;
  const std::lock_guard<std::mutex> pris(cle_prise);
  return hmac(etat.cle_sceau.data(), etat.cle_sceau.size(), donnees);
}

// The same from this thread's copy of the seal key's states.
Cle hmac_sceau(std::initializer_list<std::string_view> morceaux) {
  struct Copie {
    EtatsHmac etats;
    unsigned generation = 0;
  };
  thread_local Copie copie;
  if (!generation_tenue(copie.generation)) {
    const std::lock_guard<std::mutex> pris(cle_prise);
    copie.etats = etat.hmac_sceau;
    copie.generation = generation_cle.load(std::memory_order_relaxed);
  }
  Cle out{};
  return hmac_depuis(copie.etats, morceaux, out) ? out : hmac_sceau_direct(morceaux);
}

std::string chemin_cle() { return recfile::resolve(fichier_donnees(nom_fichier_cle)); }

// The key file's bytes kept while this program holds the journal's lock (garde_nombres), the
// secret blanked out: nobody writes the numbers without that lock, and this program's own writes
// are copied in.
struct Garde {
  int niveau = 0;
  std::string dossier;  // g.chemin_donnees the bytes were read for: the file is its nom_fichier_cle
  std::string chemin;   // that file's resolved path
  std::string octets;   // empty until read
  Cle empreinte{};      // SHA-256 of the secret those bytes held when read
  bool empreinte_lue = false;
  // The file as read, open for the writes of the span when it can be. It stays open from one span
  // to the next: the next span reads it again through it while its path still names it.
  int fd = -1;
  pid_t pid = 0;                     // the process that opened fd (a child of fork() opens its own)
  std::string dossier_fd;            // g.chemin_donnees fd was opened for
  std::string chemin_fd;             // the path it was opened by
  recfile::File::Identity identite;  // its device and inode
};
Garde garde;

void ferme_garde() {
  if (garde.fd >= 0) ::close(garde.fd);
  garde.fd = -1;
  garde.identite = recfile::File::Identity{};
}

bool gardee() { return garde.niveau > 0 && !garde.octets.empty() && garde.dossier == g.chemin_donnees; }

// With `garde_fd`, the file is opened for writing too and left open there (-1 when only reading
// was allowed).
bool lit_fichier(const std::string& chemin, std::string& octets, int* garde_fd = nullptr) {
  int fd = garde_fd ? ::open(chemin.c_str(), O_RDWR | O_CLOEXEC) : -1;
  const bool gardable = fd >= 0;
  if (fd < 0) fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  octets.assign(taille_lue, '\0');
  ssize_t n = ::pread(fd, octets.data(), octets.size(), 0);
  if (gardable && n >= 0)
    *garde_fd = fd;
  else
    ::close(fd);
  if (n < 0) return false;
  octets.resize(static_cast<size_t>(n));
  return true;
}

// The key file kept open by an earlier span of this process, read again through it while the path
// it was opened by still names it (a key restored or made anew is a file of its own, opened
// again); false when there is none or it is no longer the folder's.
bool lit_fichier_garde(std::string& chemin, std::string& octets) {
  if (garde.fd < 0 || garde.pid != sys::process_id() || garde.dossier_fd != g.chemin_donnees || garde.identite.ino == 0)
    return false;
  // The path asked of the file server, as for the pair: a key replaced on another post is seen.
  struct statx nomme {};
  if (::statx(AT_FDCWD, garde.chemin_fd.c_str(), AT_STATX_FORCE_SYNC, STATX_INO, &nomme) != 0 ||
      nomme.stx_ino != garde.identite.ino || nomme.stx_dev_major != garde.identite.dev_major ||
      nomme.stx_dev_minor != garde.identite.dev_minor)
    return false;
  octets.assign(taille_lue, '\0');
  const ssize_t n = ::pread(garde.fd, octets.data(), octets.size(), 0);
  if (n < 0) return false;
  octets.resize(static_cast<size_t>(n));
  chemin = garde.chemin_fd;
  return true;
}

// The key file read under its own name first, then under the name chemin_cle() finds in another
// case (it searches the folder only then); `chemin` names the file last tried.
bool lit_fichier_cle(std::string& chemin, std::string& octets, int* garde_fd = nullptr) {
  chemin = fichier_donnees(nom_fichier_cle);
  if (lit_fichier(chemin, octets, garde_fd)) return true;
  chemin = chemin_cle();
  return lit_fichier(chemin, octets, garde_fd);
}

// The key file's bytes when it holds its tag and secret: the numbers after them are read from a
// sound file only.
bool lit_cle(std::string& octets) {
  if (gardee()) {
    octets = garde.octets;
    return true;
  }
  std::string chemin;
  int fd = -1;
  if (garde.niveau > 0 && lit_fichier_garde(chemin, octets)) {
    fd = garde.fd;
  } else {
    if (garde.niveau > 0) ferme_garde();
    if (!lit_fichier_cle(chemin, octets, garde.niveau > 0 ? &fd : nullptr)) return false;
  }
  if (octets.size() >= static_cast<size_t>(taille_fichier_cle) &&
      std::string_view(octets).substr(0, tag_cle.size()) == tag_cle) {
    if (garde.niveau > 0) {
      if (fd != garde.fd) {
        ferme_garde();
        garde.fd = fd;
        garde.pid = sys::process_id();
        garde.dossier_fd = g.chemin_donnees;
        garde.chemin_fd = chemin;
        if (fd >= 0 && !recfile::File::identity_of(fd, garde.identite)) garde.identite = recfile::File::Identity{};
      }
      garde.dossier = g.chemin_donnees;
      garde.chemin = chemin;
      garde.octets = octets;
      // charge() compares it with the keys' own, without reading the secret again.
      garde.empreinte_lue =
          empreinte_secret(reinterpret_cast<const unsigned char*>(octets.data() + offset_secret), garde.empreinte);
      std::fill_n(garde.octets.begin() + offset_secret, taille_secret, '\0');
    }
    return true;
  }
  if (fd >= 0 && fd == garde.fd)
    ferme_garde();
  else if (fd >= 0)
    ::close(fd);
  OPENSSL_cleanse(octets.data(), octets.size());
  return false;
}

// Writes a fresh secret into a file of its own, then gives it the final name unless a key is
// there already, so that two posts creating it at once end up sharing the one that got there first.
bool cree_fichier(const std::string& chemin, bool& cree, std::string& erreur) {
  std::string octets(taille_fichier_cree, ' ');
  octets.replace(0, tag_cle.size(), tag_cle);
  unsigned char secret[taille_secret];
  if (RAND_bytes(secret, taille_secret) != 1) {
    erreur = "Génération de la clé de protection impossible.";
    return false;
  }
  std::memcpy(octets.data() + offset_secret, secret, taille_secret);
  OPENSSL_cleanse(secret, taille_secret);
  for (int i = 0; i < 4; ++i) recfile::put_i32(octets, offset_derniere_ligne + 4 * i, 0);
  // A new secret seals every line over every field from the first.
  recfile::put_i32(octets, offset_debut_complets, 1);
  recfile::put_i32(octets, offset_debut_reglements, 1);

  std::string temp = chemin + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_fichier_cle);
  if (fd < 0) {
    erreur = "Création de la clé de protection impossible : " + std::string(std::strerror(errno));
    return false;
  }
  // The mode whatever the creating process's mask: the restore gives the same one.
  bool ecrit = ::fchmod(fd, mode_fichier_cle) == 0 &&
               ::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size()) && ::fsync(fd) == 0;
  ::close(fd);
  OPENSSL_cleanse(octets.data(), octets.size());
  if (!ecrit) {
    ::unlink(temp.c_str());
    erreur = "Écriture de la clé de protection impossible.";
    return false;
  }
  // Never over a key already there; where the share refuses hard links, an exclusive creation
  // reserves the name.
  const sys::Publish p = sys::publish_file(temp, chemin, false);
  ::unlink(temp.c_str());
  if (p == sys::Publish::failed) {
    erreur = "Création de la clé de protection impossible : " + sys::error();
    return false;
  }
  cree = p == sys::Publish::done;
  return true;
}

}  // namespace

bool cle_presente() { return recfile::exists_at_least(chemin_cle(), 1); }

std::string chemin_fichier_cle() { return chemin_cle(); }

namespace {

// Why a key file of `taille` bytes cannot be trusted past its secret; "" when sound.
std::string dommage_taille(long taille) {
  if (taille == 0) return {};
  // The sizes each version wrote: without the first lines of the rules, with the first, with both.
  if (taille == taille_fichier_cle || taille == offset_debut_reglements || taille == taille_fichier_cree ||
      taille < taille_fichier_cle)
    return {};
  return "sa taille (" + std::to_string(taille) + " octets) n'est aucune de celles de ses versions (" +
         std::to_string(taille_fichier_cle) + ", " + std::to_string(offset_debut_reglements) + " ou " +
         std::to_string(taille_fichier_cree) + " octets)";
}

}  // namespace

std::string dommage_suite() {
  // Kept whole by the span that holds the journal's lock: its size is the file's.
  if (gardee() && garde.octets.size() < static_cast<size_t>(taille_lue))
    return dommage_taille(static_cast<long>(garde.octets.size()));
  struct stat st {};
  // The file under its own name first: the search of another case asks the folder only without it.
  if (::stat(fichier_donnees(nom_fichier_cle).c_str(), &st) != 0 && ::stat(chemin_cle().c_str(), &st) != 0) return {};
  return dommage_taille(static_cast<long>(st.st_size));
}

namespace {

// The key file's bytes, secret included, through the file the span holding the journal's lock
// opened for its numbers (read once by path in that span); false when there is none.
bool lit_par_garde(std::string& chemin, std::string& octets) {
  if (garde.niveau <= 0) return false;
  if (!gardee()) {
    std::string lus;
    const bool lue = lit_cle(lus);
    OPENSSL_cleanse(lus.data(), lus.size());
    if (!lue) return false;
  }
  if (!gardee() || garde.fd < 0) return false;
  octets.assign(taille_lue, '\0');
  const ssize_t n = ::pread(garde.fd, octets.data(), octets.size(), 0);
  if (n < 0) {
    octets.clear();
    return false;
  }
  octets.resize(static_cast<size_t>(n));
  chemin = garde.chemin;
  return true;
}

}  // namespace

bool charge(bool creer, bool& cree, std::string& erreur) {
  cree = false;
  // Inside the journal's span the secret read with the numbers answers: the keys derived from the
  // same secret in the same file stand (every protected write asks).
  if (garde.niveau > 0 && etat.ok) {
    if (!gardee()) {
      std::string lus;
      lit_cle(lus);
      OPENSSL_cleanse(lus.data(), lus.size());
    }
    // etat.fichier was made from etat.dossier: the same folder names the same file.
    if (gardee() && garde.empreinte_lue && etat.empreinte == garde.empreinte && etat.chemin == garde.chemin &&
        (etat.dossier == g.chemin_donnees || etat.fichier == fichier_donnees(nom_fichier_cle)))
      return true;
  }
  std::string chemin, octets;
  bool lue = lit_par_garde(chemin, octets) || lit_fichier_cle(chemin, octets);
  if (!lue || octets.empty()) {
    if (!creer) {
      etat.ok = false;
      erreur = "La clé de protection du dossier de données est absente.";
      return false;
    }
    if (!cree_fichier(chemin, cree, erreur)) {
      etat.ok = false;
      return false;
    }
    chemin = chemin_cle();
    // A key that another post is naming by an exclusive creation is empty until its rename, a
    // moment later.
    for (int essai = 0; !cree && essai < 200 && lit_fichier(chemin, octets) && octets.empty(); ++essai)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!lit_fichier(chemin, octets)) {
      etat.ok = false;
      erreur = "Lecture de la clé de protection impossible.";
      return false;
    }
  }
  if (octets.size() < static_cast<size_t>(taille_fichier_cle) ||
      std::string_view(octets).substr(0, tag_cle.size()) != tag_cle) {
    etat.ok = false;
    erreur = "La clé de protection du dossier de données (" + std::string(nom_fichier_cle) +
             ") est endommagée.";
    return false;
  }
  const auto* secret = reinterpret_cast<const unsigned char*>(octets.data() + offset_secret);
  // The same secret in the same file: the keys derived from it stand (every protected write asks).
  Cle empreinte{};
  const bool empreinte_lue = empreinte_secret(secret, empreinte);
  if (empreinte_lue && etat.ok && etat.empreinte == empreinte && etat.chemin == chemin &&
      etat.fichier == fichier_donnees(nom_fichier_cle)) {
    OPENSSL_cleanse(octets.data(), octets.size());
    return true;
  }
  const Cle cle_sceau = hmac(secret, taille_secret, "caisse-sceau");
  const EtatsHmac etats = etats_hmac(cle_sceau);
  {
    const std::lock_guard<std::mutex> pris(cle_prise);
    etat.cle_chiffre = hmac(secret, taille_secret, "caisse-chiffrement");
    etat.cle_sceau = cle_sceau;
    etat.hmac_sceau = etats;
    generation_cle.fetch_add(1, std::memory_order_release);
  }
  OPENSSL_cleanse(octets.data(), octets.size());
  etat.dossier = g.chemin_donnees;
  etat.fichier = fichier_donnees(nom_fichier_cle);
  etat.chemin = chemin;
  etat.empreinte = empreinte_lue ? empreinte : Cle{};
  etat.ok = true;
  return true;
}

void oublie() {
  const std::lock_guard<std::mutex> pris(cle_prise);
  OPENSSL_cleanse(etat.cle_chiffre.data(), etat.cle_chiffre.size());
  OPENSSL_cleanse(etat.cle_sceau.data(), etat.cle_sceau.size());
  etat.ok = false;
  generation_cle.fetch_add(1, std::memory_order_release);
}

// Every seal asks it: the folder's name as loaded answers without asking the file system, and
// the folder named as it was needs no path made.
bool chargee() {
  return etat.ok && (etat.dossier == g.chemin_donnees || etat.fichier == fichier_donnees(nom_fichier_cle) ||
                     etat.chemin == chemin_cle());
}

namespace {

struct LibereChiffre {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// What a thread keeps from one deciphering to the next while the key stands (the key's load
// raises generation_cle): the file whose nonce was derived last, and a block cipher context keyed
// once. The counter mode's keystream is made from it block by block: setting a counter block anew
// on a counter-mode context costs each piece more than its enciphering.
struct ChiffreGarde {
  std::unique_ptr<EVP_CIPHER_CTX, LibereChiffre> ctx;
  unsigned generation = 0;
  bool clef_posee = false;
  std::string nom;  // the file name as the caller gave it
  Cle nonce{};
};

// The 128-bit big-endian counter block `b` plus one, as the counter mode steps it.
void compteur_suivant(unsigned char* b) {
  for (int i = 15; i >= 0; --i)
    if (++b[i] != 0) return;
}

}  // namespace

void chiffre(std::string& octets, std::string_view nom_fichier, long offset) {
  if (!etat.ok || octets.empty()) return;
  thread_local ChiffreGarde garde_chiffre;
  ChiffreGarde& c = garde_chiffre;
  if (!generation_tenue(c.generation)) {
    const std::lock_guard<std::mutex> pris(cle_prise);
    c.generation = generation_cle.load(std::memory_order_relaxed);
    c.clef_posee = false;
    c.nom.clear();
  }
  // The nonce names the file; the low 64 bits of the counter block are the block number.
  if (c.nom.empty() || c.nom != nom_fichier) {
    c.nonce = hmac(etat.cle_chiffre.data(), etat.cle_chiffre.size(), "fichier:" + txt::ucase(nom_fichier));
    c.nom.assign(nom_fichier);
  }
  unsigned char compteur[16];
  std::memcpy(compteur, c.nonce.data(), 8);
  const uint64_t bloc = static_cast<uint64_t>(offset) / 16;
  for (int i = 0; i < 8; ++i) compteur[15 - i] = static_cast<unsigned char>(bloc >> (8 * i));
  size_t saut = static_cast<size_t>(offset % 16);

  if (!c.ctx) c.ctx.reset(EVP_CIPHER_CTX_new());
  EVP_CIPHER_CTX* ctx = c.ctx.get();
  if (!ctx) return;
  if (!c.clef_posee) {
    c.clef_posee = EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, etat.cle_chiffre.data(), nullptr) == 1 &&
                   EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
    if (!c.clef_posee) return;
  }
  // The counter blocks of the piece enciphered some at a time into the keystream, which is added
  // to the bytes.
  constexpr size_t blocs_par_tour = 32;
  unsigned char compteurs[blocs_par_tour * 16], flux[blocs_par_tour * 16];
  auto* p = reinterpret_cast<unsigned char*>(octets.data());
  size_t reste = octets.size();
  while (reste > 0) {
    const size_t blocs = std::min(blocs_par_tour, (saut + reste + 15) / 16);
    for (size_t b = 0; b < blocs; ++b) {
      std::memcpy(compteurs + 16 * b, compteur, 16);
      compteur_suivant(compteur);
    }
    int n = 0;
    if (EVP_EncryptUpdate(ctx, flux, &n, compteurs, static_cast<int>(blocs * 16)) != 1 ||
        n != static_cast<int>(blocs * 16)) {
      c.clef_posee = false;
      return;
    }
    const size_t pris = std::min(reste, blocs * 16 - saut);
    for (size_t i = 0; i < pris; ++i) p[i] ^= flux[saut + i];
    p += pris;
    reste -= pris;
    saut = 0;
  }
}

namespace {

// The seal of `octets` and `numero`, both in the code page the records use already.
std::string scelle_octets(std::string_view octets, std::string_view numero,
                          Cle (*mac)(std::initializer_list<std::string_view>)) {
  if (!etat.ok) return {};
  const Cle h = mac({numero, "\x1f", octets});
  static constexpr char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | h[i];
  std::string out(10, ' ');
  for (char& c : out) {
    c = alphabet[v % 62];
    v /= 62;
  }
  return out;
}

std::string scelle(std::string_view texte, std::string_view numero,
                   Cle (*mac)(std::initializer_list<std::string_view>)) {
  if (!etat.ok) return {};
  // Sealed in the code page the records use; plain ASCII is the same bytes, hashed as it stands.
  std::string numero_1252, texte_1252;
  if (!cp1252::ascii(numero)) numero = numero_1252 = cp1252::encode(numero);
  if (!cp1252::ascii(texte)) texte = texte_1252 = cp1252::encode(texte);
  return scelle_octets(texte, numero, mac);
}

}  // namespace

std::string sceau(std::string_view texte, std::string_view numero) { return scelle(texte, numero, hmac_sceau); }

std::string sceau_direct(std::string_view texte, std::string_view numero) {
  return scelle(texte, numero, hmac_sceau_direct);
}

std::string sceau_octets(std::string_view octets, long numero) {
  char chiffres[24];
  const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, numero).ptr;
  return scelle_octets(octets, std::string_view(chiffres, static_cast<size_t>(fin - chiffres)), hmac_sceau);
}

long lit_nombre(Nombre quel) {
  const int offset = offset_nombre(quel);
  // The bytes kept for the span are read where they lie: their secret is blanked already.
  std::string lus;
  const bool copie = !gardee();
  if (copie && !lit_cle(lus)) return 0;
  const std::string& octets = copie ? lus : garde.octets;
  long n = 0;
  // A file made before a number had its place holds blanks there.
  if (octets.size() >= static_cast<size_t>(offset + 4) && octets.compare(offset, 4, "    ") != 0)
    n = recfile::get_i32(octets, offset);
  if (copie) OPENSSL_cleanse(lus.data(), lus.size());
  return n < 0 ? 0 : n;
}

namespace {

// Writes after the secret of a sound key file only: a damaged one is kept as it is.
bool ecrit_octets(int offset, std::string_view v) {
  // The bytes kept for the span are the file's as read: the key's check stands without a copy.
  if (!gardee()) {
    std::string octets;
    const bool lue = lit_cle(octets);
    OPENSSL_cleanse(octets.data(), octets.size());
    if (!lue) return false;
  }
  const bool copie = gardee();
  // Kept bytes are the file's whole (it is shorter than what a read asks), this program's writes
  // copied in: their size is the file's.
  if (!(copie ? dommage_taille(static_cast<long>(garde.octets.size())) : dommage_suite()).empty()) return false;
  int fd = copie && garde.fd >= 0 ? garde.fd
                                  : ::open(copie ? garde.chemin.c_str() : chemin_cle().c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::pwrite(fd, v.data(), v.size(), offset) == static_cast<ssize_t>(v.size());
  if (fd != garde.fd) ::close(fd);
  if (copie && ok) {
    const size_t fin = static_cast<size_t>(offset) + v.size();
    if (garde.octets.size() < fin) garde.octets.resize(fin, '\0');  // as a write past the end leaves it
    garde.octets.replace(static_cast<size_t>(offset), v.size(), v);
  } else if (copie) {
    garde.octets.clear();  // what the file holds now is read again
  }
  return ok;
}

}  // namespace

bool ecrit_nombre(Nombre quel, long n) {
  std::string v(4, '\0');
  recfile::put_i32(v, 0, static_cast<int32_t>(n));
  return ecrit_octets(offset_nombre(quel), v);
}

long derniere_ligne_scellee() { return lit_nombre(Nombre::derniere_scellee); }

void garde_nombres(bool debut) {
  garde.niveau += debut ? 1 : -1;
  if (garde.niveau > 0) return;
  // The numbers are read again by the next span; the file stays open for it.
  garde.niveau = 0;
  garde.dossier.clear();
  garde.chemin.clear();
  garde.octets.clear();
  garde.empreinte_lue = false;
}

bool ecrit_derniere_ligne_scellee(long n, std::string_view sceau_derniere) {
  // The number and its seal in one write, so that a check never reads one without the other.
  std::string lus;
  if (!gardee() && !lit_cle(lus)) return false;
  // The bytes kept for the span are read where they lie, as lit_nombre does.
  const std::string& octets = gardee() ? garde.octets : lus;
  std::string v = octets.substr(offset_derniere_ligne, offset_debut_complets - offset_derniere_ligne);
  OPENSSL_cleanse(lus.data(), lus.size());
  recfile::put_i32(v, 0, static_cast<int32_t>(n));
  const std::string_view s = sceau_derniere.substr(0, taille_sceau_derniere);
  const size_t place = offset_sceau_derniere - offset_derniere_ligne;
  v.replace(place, s.size(), s);
  std::fill_n(v.begin() + static_cast<std::ptrdiff_t>(place + s.size()), taille_sceau_derniere - s.size(), ' ');
  return ecrit_octets(offset_derniere_ligne, v);
}

std::string sceau_derniere_ligne() {
  std::string octets;
  if (!lit_cle(octets)) return {};
  std::string s = octets.substr(offset_sceau_derniere, taille_sceau_derniere);
  OPENSSL_cleanse(octets.data(), octets.size());
  return txt::trim(s);
}

}  // namespace protection
