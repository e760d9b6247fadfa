// clsZip: the pending list, the reading and compression of queued files, the names.
#include "backup/zip/clsZip.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <new>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/files.h"

namespace {

// The 38 pairs of the archive names: Windows-1252 code, then code-page-437 code.
constexpr unsigned char kPairesNomsZip[38][2] = {
    {228, 132}, {246, 148}, {252, 129}, {223, 225}, {196, 142}, {214, 153}, {220, 154}, {199, 128},
    {233, 130}, {226, 131}, {224, 133}, {229, 134}, {231, 135}, {234, 136}, {235, 137}, {232, 138},
    {239, 139}, {238, 140}, {197, 143}, {201, 144}, {244, 147}, {251, 150}, {249, 151}, {182, 20},
    {230, 145}, {198, 146}, {162, 155}, {163, 156}, {170, 166}, {186, 167}, {189, 171}, {188, 172},
    {216, 237}, {177, 241}, {247, 246}, {178, 253}, {167, 21},  {165, 157}};

constexpr const char* kTexteInexistant = "Ce fichier n'existe pas (n° erreur zip)";
constexpr const char* kTextePartage = "Violation de Partage, le fichier a été exclus du traitement";
constexpr const char* kTexteNonTeste = "Erreur non testée, le fichier a été exclus du traitement";

// Run-time numbers of the failures of a queued file.
constexpr int kErrMemoire = 7;
// Also returned for a file over the size limit, not just for a failure of deflate.
constexpr int kErrCompression = 17;
constexpr int kErrIntrouvable = 53;
constexpr int kErrLecture = 57;
constexpr int kErrPartage = 70;
constexpr int kErrAcces = 75;

bool a_joker(std::string_view s) { return s.find_first_of("?*") != std::string_view::npos; }

// The full path of a name typed relative to the current folder, "." and ".." parts taken out.
std::string chemin_complet(const std::string& chemin) {
  std::filesystem::path p(chemin);
  // The work is done on the text alone, without following links: "../a.w1" typed in "/srv/b" gives
  // "/srv/a.w1".
  if (p.is_relative()) p = std::filesystem::path(sys::current_folder()) / p;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// A stored name never begins with "/": readers take such a name for an absolute path.
std::string sans_racine(const std::string& chemin) {
  // All leading slashes go: "//srv/a.w1" gives "srv/a.w1", and a path of slashes alone gives an
  // empty name.
  const size_t debut = chemin.find_first_not_of('/');
  return debut == std::string::npos ? std::string() : chemin.substr(debut);
}

}  // namespace

void clsZip::Comment(const std::string& texte) { commentaire_ = texte; }

// Indexes run from 1 to FileCount(); outside that range the answer is an empty name, as it is 0
// for the two sizes below.
std::string clsZip::FileName(long index) const {
  return index >= 1 && index <= FileCount() ? liste_[index - 1].nom : std::string();
}

// Also 0 for an entry queued for block-by-block compression, as long as it has not been written.
long clsZip::SizeCompressed(long index) const {
  return index >= 1 && index <= FileCount() ? static_cast<long>(liste_[index - 1].taille_compressee) : 0;
}

long clsZip::SizeUncompressed(long index) const {
  return index >= 1 && index <= FileCount() ? static_cast<long>(liste_[index - 1].taille) : 0;
}

// The entries after the deleted one move down: after FileDel(2) the former third is the second. A
// loop that deletes should therefore run from the end.
bool clsZip::FileDel(long index) {
  if (index < 1 || index > FileCount()) return false;
  liste_.erase(liste_.begin() + (index - 1));
  return true;
}

long clsZip::FileAdd(const std::string& FilePath, int PathChoice, bool RecurseDirectories, bool excludeCRC32,
                     const std::string& StoredName) {
  return queue(FilePath, PathChoice, RecurseDirectories, excludeCRC32, StoredName);
}

// Returns how many files were queued. Wildcards count in the last part of the path only, and a
// pattern ignores nom, since one stored name cannot serve several files.
long clsZip::queue(const std::string& FilePath, int PathChoice, bool RecurseDirectories, bool excludeCRC32,
                   const std::string& nom) {
  const std::string plein = chemin_complet(FilePath);
  const size_t barre = plein.rfind('/');
  const std::string dernier = plein.substr(barre + 1);
  if (a_joker(dernier)) {
    // For a pattern in the root the slash is at position 0 and the part before it is empty;
    // ajoute_motif reads the last character of dossier, so it must not receive an empty one.
    const std::string dossier = barre == 0 ? "/" : plein.substr(0, barre);
    return ajoute_motif(dossier, dernier, false, PathChoice, RecurseDirectories, excludeCRC32);
  }
  const std::string reel = recfile::resolve(plein);
  if (!fichier_existe(reel, true)) return 0;
  return ajoute_fichier_liste(reel, PathChoice, excludeCRC32, nom);
}

std::string clsZip::nom_stocke_pour(const std::string& FilePath, int PathChoice) const {
  const std::string plein = chemin_complet(FilePath);
  // A pattern stands for several files, so there is no single name to give.
  if (a_joker(plein.substr(plein.rfind('/') + 1))) return {};
  return nom_stocke(recfile::resolve(plein), PathChoice);
}

long clsZip::ajoute_motif(const std::string& dossier, const std::string& motif, bool imbrique, int PathChoice,
                          bool RecurseDirectories, bool excludeCRC32) {
  // The count is a member shared by the whole recursion and reset by the outermost call alone.
  // Nested calls add to it and return 0: two files here and three in a subfolder give 5, returned
  // once.
  if (!imbrique) compte_motif_ = 0;
  const std::string base = dossier.back() == '/' ? dossier : dossier + "/";
  const bool tous = motif == "*.*";
  std::vector<sys::FolderEntry> entrees;
  if (!sys::list_folder(dossier, entrees) || entrees.empty()) {
    if (tous && Status) Status("Association Chemin, filtre inaccessible");
    return imbrique ? 0 : compte_motif_;
  }
  std::vector<std::string> sous_dossiers;
  for (const sys::FolderEntry& e : entrees) {
    if (e.folder) {
      // With "*.*" the subfolders are gathered in this pass; for other patterns the second pass
      // below does it. The resulting list is the same.
      if (tous) sous_dossiers.push_back(e.name);
    } else if (recfile::matches_pattern(e.name, motif) && !sys::file_info(base + e.name).folder) {
      compte_motif_ += ajoute_fichier_liste(base + e.name, PathChoice, excludeCRC32);
    }
    laisse_tourner();
  }
  if (!tous) {
    for (const sys::FolderEntry& e : entrees) {
      if (e.folder) sous_dossiers.push_back(e.name);
      laisse_tourner();
    }
  }
  // Descends after the files of this folder, so they stand in the archive before those of its
  // subfolders.
  if (RecurseDirectories) {
    for (const std::string& s : sous_dossiers)
      ajoute_motif(base + s, motif, true, PathChoice, RecurseDirectories, excludeCRC32);
  }
  return imbrique ? 0 : compte_motif_;
}

// With "/srv/shop" as current folder, "/srv/shop/data/a.w1" is stored as "srv/shop/data/a.w1" for
// choice 1, "data/a.w1" for choice 2 and "a.w1" for other values.
std::string clsZip::nom_stocke(const std::string& chemin, int PathChoice) const {
  if (PathChoice == 1) return sans_racine(chemin);
  if (PathChoice == 2) {
    const std::string courant = sys::current_folder();
    // The closing slash stops "/srv/shop2/a.w1" from passing as a file under "/srv/shop".
    const std::string prefixe = courant == "/" ? courant : courant + "/";
    if (chemin.size() > prefixe.size() && txt::iequals(chemin.substr(0, prefixe.size()), prefixe))
      return chemin.substr(prefixe.size());
    return sans_racine(chemin);
  }
  return chemin.substr(chemin.rfind('/') + 1);
}

// Returns 1 when the file was queued and 0 when it was refused, after reporting the reason through
// fichier_erreur.
long clsZip::ajoute_fichier_liste(const std::string& chemin, int PathChoice, bool excludeCRC32,
                                  const std::string& nom) {
  const sys::FileInfo info = sys::file_info(chemin);
  if (!info.exists) {
    fichier_erreur(chemin, kErrIntrouvable, kTexteNonTeste);
    return 0;
  }
  Entree e;
  e.nom = nom.empty() ? nom_stocke(chemin, PathChoice) : nom;
  // Goes through Windows-1252 first, because convertit_nom works on single bytes and not on UTF-8
  // sequences.
  e.nom_437 = convertit_nom(cp1252::encode(e.nom), true);
  e.date = date_dos(info.modified.tm_year + 1900, info.modified.tm_mon + 1, info.modified.tm_mday);
  e.heure = heure_dos(info.modified.tm_hour, info.modified.tm_min, info.modified.tm_sec);
  e.source = chemin;
  // A file larger than the limit set cannot be archived at all.
  const int numero = info.size > limites.taille_fichier ? kErrCompression : lit_et_compresse(chemin, e, excludeCRC32);
  if (numero == 0) {
    liste_.push_back(std::move(e));
    return 1;
  }
  // Not a failure: lit_et_compresse returns this number for a file too large to hold in memory as
  // well as for an allocation that failed, and the file is still queued.
  if (numero == kErrMemoire) {
    // Deflated block by block from the file when the archive is written; its sizes and CRC then.
    e.par_blocs = true;
    e.crc = 0;
    e.taille = info.size;
    e.taille_compressee = 0;
    // Deflate may add a little to what it cannot compress: a file near 4 GiB has room for the
    // ZIP64 sizes in its local header.
    e.zip64_local = info.size >= kLimite32 - (kLimite32 >> 6);
    liste_.push_back(std::move(e));
    return 1;
  }
  fichier_erreur(chemin, numero, numero == kErrPartage ? kTextePartage : kTexteNonTeste);
  return 0;
}

// Returns 0 with the entry filled, or one of the numbers above. No exception for lack of memory
// while reading leaves it; that case comes back as kErrMemoire.
int clsZip::lit_et_compresse(const std::string& chemin, Entree& e, bool excludeCRC32) {
  const uint64_t taille = sys::file_info(chemin).size;
  uint64_t tenus = 0;  // the queued streams
  for (const Entree& x : liste_) tenus += x.donnees.size();
  // The budget adds the compressed streams already held to the full size of the new file, since
  // its compressed size is not known yet.
  if (taille > limites.taille_compression || tenus + taille > kTenusMax) return kErrMemoire;
  recfile::SharedReader lecteur;
  switch (lecteur.open(chemin, limites.attente_verrou_ms)) {
    case recfile::SharedReader::Result::done: break;
    case recfile::SharedReader::Result::missing: return kErrIntrouvable;
    case recfile::SharedReader::Result::locked: return kErrPartage;
    case recfile::SharedReader::Result::failed: return kErrLecture;
  }
  std::string octets;
  try {
    if (!lecteur.read_all(octets)) return lecteur.error() == EISDIR ? kErrAcces : kErrLecture;
  } catch (const std::bad_alloc&) {
    return kErrMemoire;
  }
  // Checked again on the bytes really read: the file may have grown since its size was taken.
  if (octets.size() > limites.taille_fichier) return kErrCompression;
  long code = 0;
  e.donnees = CompressDeflate(octets, static_cast<long>(octets.size()), false, code);
  if (code != 0) return static_cast<int>(code);
  e.donnees.shrink_to_fit();  // its buffer was sized for the worst case
  // The CRC covers the uncompressed bytes, as the ZIP format requires.
  e.crc = excludeCRC32 ? 0 : static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(octets.data()),
                                                         static_cast<uInt>(octets.size())));
  e.taille = octets.size();
  e.taille_compressee = e.donnees.size();
  return 0;
}

std::string clsZip::CompressDeflate(std::string_view wStream, long lgSizeSource, bool Block, long& codeError) {
  // Set to failure first, so each early return reports it without further code.
  codeError = kErrCompression;
  // A size of zero or less still goes through deflate and yields a valid empty stream; a size
  // beyond the data is cut to it.
  const size_t n = lgSizeSource <= 0 ? 0 : std::min(static_cast<size_t>(lgSizeSource), wStream.size());
  if (n > UINT_MAX || niveau_ < INT_MIN || niveau_ > INT_MAX) return {};
  z_stream zs{};
  // Negative window bits ask for raw deflate, without zlib's header and checksum, which is the
  // form ZIP entries hold.
  if (deflateInit2(&zs, static_cast<int>(niveau_), Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string sortie;
  try {
    // zlib's bound falls short for stored blocks (level 0): the larger of it and 1.5 n + 12.
    const double large = std::nearbyint(1.5 * static_cast<double>(n) + 12);
    sortie.resize(std::max<size_t>(deflateBound(&zs, static_cast<uLong>(n)), static_cast<size_t>(large)));
  } catch (const std::bad_alloc&) {
    deflateEnd(&zs);
    return {};
  }
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(wStream.data()));
  zs.avail_in = static_cast<uInt>(n);
  zs.next_out = reinterpret_cast<Bytef*>(sortie.data());
  zs.avail_out = static_cast<uInt>(sortie.size());
  // A single call has to finish the stream, which is why the buffer is sized for the worst case;
  // any result but Z_STREAM_END is a failure.
  const int rc = deflate(&zs, Z_FINISH);
  if (rc != Z_STREAM_END) {
    deflateEnd(&zs);
    return {};
  }
  sortie.resize(zs.total_out);
  const int fin = deflateEnd(&zs);
  // With Block the success code is Z_STREAM_END, that is 1; without it, it is the 0 of deflateEnd.
  // lit_et_compresse passes false and tests for 0.
  codeError = Block ? rc : fin;
  return sortie;
}

std::string clsZip::ZLibVersion() {
  const char* v = zlibVersion();
  if (v) return v;
  erreur(1, "La librairie Zlib n'est pas installée");
  return {};
}

std::string clsZip::Conv_ASCII_ISO(std::string_view sChaine) const {
  std::string out(sChaine);
  // The cast keeps codes above 127 from becoming negative indexes into the table.
  for (char& c : out) c = static_cast<char>(table_ascii_iso_[static_cast<unsigned char>(c)]);
  return out;
}

std::string clsZip::Conv_ISO_ASCII(std::string_view sChaine) const {
  std::string out(sChaine);
  for (char& c : out) c = static_cast<char>(table_iso_ascii_[static_cast<unsigned char>(c)]);
  return out;
}

std::string clsZip::convertit_nom(std::string_view nom, bool vers_437) {
  std::string out(nom);
  for (char& c : out) {
    for (const auto& paire : kPairesNomsZip) {
      if (static_cast<unsigned char>(c) == paire[vers_437 ? 0 : 1]) {
        c = static_cast<char>(paire[vers_437 ? 1 : 0]);
        // Stops at the first match, so a byte just converted is not compared with the later pairs
        // and converted twice. Bytes without a pair stay as they are.
        break;
      }
    }
  }
  return out;
}

// Seven bits of years since 1980, four of month, five of day; the year field covers 1980 to 2107.
// 15 December 2023 gives 43 * 512 + 12 * 32 + 15 = 22415.
uint16_t clsZip::date_dos(int annee, int mois, int jour) {
  return static_cast<uint16_t>((((annee - 1980) & 0x7F) << 9) | ((mois & 0x0F) << 5) | (jour & 0x1F));
}

// Seconds are kept in steps of two: 14:30:25 gives 14 * 2048 + 30 * 32 + 12 = 29644 and reads back
// as 14:30:24.
uint16_t clsZip::heure_dos(int heure, int minute, int seconde) {
  return static_cast<uint16_t>(((heure & 0x1F) << 11) | ((minute & 0x3F) << 5) | ((seconde / 2) & 0x1F));
}

bool clsZip::fichier_existe(const std::string& chemin, bool signale) {
  // Tests existence and not the kind.
  if (sys::file_info(chemin).exists) return true;
  if (signale) fichier_erreur(chemin, 10, kTexteInexistant);
  return false;
}

void clsZip::erreur(int numero, const std::string& texte) {
  bool annule = false;
  if (ZipError) ZipError(numero, texte, annule);
}

void clsZip::fichier_erreur(const std::string& chemin, long numero, const std::string& texte) {
  // The handler is optional. Without one, as in the backup run, a refused file shows just by the 0
  // that FileAdd returns.
  if (FileZipErr) FileZipErr(chemin, numero, texte);
}

void clsZip::laisse_tourner() {
  if (BoucleEvenements) BoucleEvenements();
}
