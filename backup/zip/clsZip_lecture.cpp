// clsZip: opening an archive, listing it and extracting its entries.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "backup/zip/clsZip.h"
#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "platform/sys/files.h"

namespace {

constexpr uint32_t kSignatureFin = 0x06054B50;
constexpr uint32_t kSignatureCentrale = 0x02014B50;
constexpr uint32_t kSignatureLocale = 0x04034B50;
constexpr uint32_t kSignatureLocalisateur64 = 0x07064B50;
constexpr uint32_t kSignatureFin64 = 0x06064B50;
// The end record lies within its 22 bytes and a comment of at most 64 KiB from the end.
constexpr uint64_t kRechercheFin = 0xFFFF + 22;
constexpr size_t kMorceauLecture = 1 << 16;

uint32_t lu16(std::string_view s, size_t at) { return static_cast<uint16_t>(recfile::get_i16(s, static_cast<int>(at))); }
uint32_t lu32(std::string_view s, size_t at) { return static_cast<uint32_t>(recfile::get_i32(s, static_cast<int>(at))); }

uint64_t lu64(std::string_view s, size_t at) { return uint64_t{lu32(s, at)} | (uint64_t{lu32(s, at + 4)} << 32); }

// A 32-bit (or 16-bit) field of the end record beside its ZIP64 value: equal, or all ones.
bool tient_ou_marque(uint64_t champ, uint64_t marque, uint64_t valeur_64) {
  return champ == marque || champ == valeur_64;
}

// The ZIP64 extended information (tag 1) of an extra field: each value marked all ones takes, in
// the order given, the next 8 bytes of it. False when a marked value is missing from it.
// `present`: the extra field has the tag and a value was taken from it.
bool valeurs_64(std::string_view extra, std::initializer_list<uint64_t*> valeurs, bool& present) {
  present = false;
  bool marque = false;
  for (const uint64_t* v : valeurs) marque = marque || *v == 0xFFFFFFFFu;
  if (!marque) return true;
  for (size_t i = 0; i + 4 <= extra.size();) {
    const uint32_t id = lu16(extra, i), n = lu16(extra, i + 2);
    if (i + 4 + n > extra.size()) return false;
    if (id == 0x0001) {
      size_t at = i + 4;
      for (uint64_t* v : valeurs) {
        if (*v != 0xFFFFFFFFu) continue;
        if (at + 8 > i + 4 + n) return false;
        *v = lu64(extra, at);
        at += 8;
      }
      present = true;
      return true;
    }
    i += 4 + n;
  }
  return false;
}

bool lit_a(int fd, uint64_t a, size_t n, std::string& out) {
  out.assign(n, '\0');
  size_t fait = 0;
  while (fait < n) {
    const ssize_t r = ::pread(fd, out.data() + fait, n - fait, static_cast<off_t>(a + fait));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    fait += static_cast<size_t>(r);
  }
  return true;
}

// A stored name in UTF-8: flag bit 11 or a Unicode path field say UTF-8; a name made on another
// host than MS-DOS is in that host's characters (UTF-8 here); else code page 437 as we write it.
std::string nom_en_utf8(std::string_view brut, uint16_t flags, uint16_t fait_par, std::string_view extra) {
  std::string nom;
  if (flags & 0x0800) {
    nom = cp1252::utf8_or_decode(brut);
  } else {
    for (size_t i = 0; i + 4 <= extra.size();) {
      const uint32_t id = lu16(extra, i), n = lu16(extra, i + 2);
      if (i + 4 + n > extra.size()) break;
      if (id == 0x7075 && n > 5 && static_cast<uint8_t>(extra[i + 4]) == 1 &&
          lu32(extra, i + 5) == crc32(0L, reinterpret_cast<const Bytef*>(brut.data()), static_cast<uInt>(brut.size())))
        nom = cp1252::utf8_or_decode(extra.substr(i + 9, n - 5));
      i += 4 + n;
    }
    if (nom.empty()) {
      nom = (fait_par >> 8) != 0 ? cp1252::utf8_or_decode(brut)
                                 : cp1252::decode(clsZip::convertit_nom(brut, false));
    }
  }
  for (char& c : nom)
    if (c == '\\') c = '/';
  return nom;
}

std::string avec_barre(std::string dossier) {
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

// The real path of an existing folder, ending in "/"; "" when it cannot be had.
std::string dossier_reel(const std::string& dossier) {
  char* r = ::realpath(dossier.c_str(), nullptr);
  if (!r) return {};
  std::string s = avec_barre(r);
  std::free(r);
  return s;
}

// The local calendar time of a DOS date and time.
std::tm moment_dos(uint16_t date, uint16_t heure) {
  std::tm t{};
  t.tm_year = ((date >> 9) & 0x7F) + 80;
  t.tm_mon = ((date >> 5) & 0x0F) - 1;
  t.tm_mday = date & 0x1F;
  t.tm_hour = (heure >> 11) & 0x1F;
  t.tm_min = (heure >> 5) & 0x3F;
  t.tm_sec = (heure & 0x1F) * 2;
  t.tm_isdst = -1;
  return t;
}

}  // namespace

bool clsZip::lit_repertoire(int fd, const std::string& chemin, Repertoire& r) {
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    erreur(2, "Le fichier " + chemin + " n'est pas accessible ou a été déplacé !");
    return false;
  }
  const uint64_t taille = static_cast<uint64_t>(st.st_size);
  const std::string pas_zip = "Le fichier " + chemin + " n'est pas un fichier Zip";
  if (taille < 22) {
    erreur(2, pas_zip);
    return false;
  }
  const uint64_t debut_recherche = taille > kRechercheFin ? taille - kRechercheFin : 0;
  std::string queue;
  if (!lit_a(fd, debut_recherche, static_cast<size_t>(taille - debut_recherche), queue)) {
    erreur(2, "Le fichier " + chemin + " n'est pas accessible ou a été déplacé !");
    return false;
  }
  size_t fin = std::string::npos;
  for (size_t p = queue.size() - 22 + 1; p-- > 0;) {
    if (lu32(queue, p) == kSignatureFin) {
      fin = p;
      break;
    }
  }
  if (fin == std::string::npos) {
    erreur(2, pas_zip);
    return false;
  }
  if (ProgressLoad) {
    bool annule = false;
    ProgressLoad(95, annule);
  }
  r = Repertoire{};
  r.disque = static_cast<uint16_t>(lu16(queue, fin + 4));
  r.disque_central = static_cast<uint16_t>(lu16(queue, fin + 6));
  const uint32_t total_disque = lu16(queue, fin + 8);
  r.total = lu16(queue, fin + 10);
  r.taille_central = lu32(queue, fin + 12);
  r.debut_central = lu32(queue, fin + 16);
  r.commentaire = queue.substr(fin + 22, lu16(queue, fin + 20));
  const std::string corrompu = "Structure corrompue dans le fichier " + chemin;
  // One disk, and the central directory just before the end record, or before the ZIP64 end
  // record when a ZIP64 locator precedes the end record: an end record that names another place,
  // size or count is damage.
  const uint64_t position_fin = debut_recherche + fin;
  uint64_t fin_central = position_fin;
  std::string localisateur;
  if (position_fin >= 20 && lit_a(fd, position_fin - 20, 20, localisateur) &&
      lu32(localisateur, 0) == kSignatureLocalisateur64) {
    // The locator names the ZIP64 end record, which ends where the locator starts; the end
    // record's fields either hold their value or are all ones, the value being in the ZIP64 record.
    const uint64_t debut_64 = lu64(localisateur, 8);
    std::string fin_64;
    if (lu32(localisateur, 4) != 0 || lu32(localisateur, 16) > 1 || debut_64 > position_fin - 20 ||
        position_fin - 20 - debut_64 < 56 || !lit_a(fd, debut_64, 56, fin_64) || lu32(fin_64, 0) != kSignatureFin64 ||
        lu64(fin_64, 4) != position_fin - 20 - debut_64 - 12 || lu32(fin_64, 16) != r.disque ||
        lu32(fin_64, 20) != r.disque_central || lu64(fin_64, 24) != lu64(fin_64, 32) ||
        !tient_ou_marque(r.total, 0xFFFF, lu64(fin_64, 32)) ||
        !tient_ou_marque(total_disque, 0xFFFF, lu64(fin_64, 24)) ||
        !tient_ou_marque(r.taille_central, 0xFFFFFFFF, lu64(fin_64, 40)) ||
        !tient_ou_marque(r.debut_central, 0xFFFFFFFF, lu64(fin_64, 48))) {
      erreur(14, corrompu);
      return false;
    }
    r.zip64 = true;
    r.total = lu64(fin_64, 32);
    r.taille_central = lu64(fin_64, 40);
    r.debut_central = lu64(fin_64, 48);
    fin_central = debut_64;
  }
  // Each central record takes 46 bytes and at most three fields of 64 KiB: a count the
  // directory's size cannot hold is damage, before anything is read.
  if (r.disque != 0 || r.disque_central != 0 || (!r.zip64 && total_disque != r.total) ||
      r.debut_central > fin_central || r.taille_central != fin_central - r.debut_central ||
      r.total > r.taille_central / 46 || r.taille_central / (46 + 3 * uint64_t{0xFFFF}) > r.total ||
      !lit_a(fd, r.debut_central, static_cast<size_t>(r.taille_central), r.central)) {
    erreur(14, corrompu);
    return false;
  }
  size_t p = 0;
  for (uint64_t i = 0; i < r.total; ++i) {
    if (p + 46 > r.central.size() || lu32(r.central, p) != kSignatureCentrale) {
      erreur(14, corrompu);
      return false;
    }
    const size_t n = lu16(r.central, p + 28), m = lu16(r.central, p + 30), k = lu16(r.central, p + 32);
    if (p + 46 + n + m + k > r.central.size()) {
      erreur(14, corrompu);
      return false;
    }
    EntreeLue e;
    e.flags = static_cast<uint16_t>(lu16(r.central, p + 8));
    e.methode = static_cast<uint16_t>(lu16(r.central, p + 10));
    e.heure = static_cast<uint16_t>(lu16(r.central, p + 12));
    e.date = static_cast<uint16_t>(lu16(r.central, p + 14));
    e.crc = lu32(r.central, p + 16);
    e.taille_compressee = lu32(r.central, p + 20);
    e.taille = lu32(r.central, p + 24);
    e.position = lu32(r.central, p + 42);
    // The fields marked all ones are in the ZIP64 extra field, in the format's order.
    const std::string_view extra = std::string_view(r.central).substr(p + 46 + n, m);
    if (!valeurs_64(extra, {&e.taille, &e.taille_compressee, &e.position}, e.zip64)) {
      erreur(14, corrompu);
      return false;
    }
    r.zip64 = r.zip64 || e.zip64;
    const std::string_view brut = std::string_view(r.central).substr(p + 46, n);
    e.nom_brut = std::string(brut);
    // Made on a Unix host, the external attributes' high half is the file's mode.
    e.lien = (lu16(r.central, p + 4) >> 8) == 3 && ((lu32(r.central, p + 38) >> 16) & S_IFMT) == S_IFLNK;
    e.nom = nom_en_utf8(brut, e.flags, static_cast<uint16_t>(lu16(r.central, p + 4)), extra);
    e.dossier = (!e.nom.empty() && e.nom.back() == '/') || (lu32(r.central, p + 38) & 0x10) != 0;
    e.debut_record = p;
    e.longueur_record = 46 + n + m + k;
    r.entrees.push_back(std::move(e));
    p += 46 + n + m + k;
    laisse_tourner();
  }
  // Every byte of the directory belongs to one of the entries the end record counts.
  if (p != r.central.size()) {
    erreur(14, corrompu);
    return false;
  }
  return true;
}

bool clsZip::ZipOpen(const std::string& ZipPath) {
  if (Status) Status("Ouverture du Zip");
  ZipClose();
  if (!fichier_existe(ZipPath, true)) {
    erreur(10, "Le fichier " + ZipPath + " n'existe pas");
    return false;
  }
  fd_archive_ = ::open(ZipPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_archive_ < 0) {
    erreur(2, "Le fichier " + ZipPath + " n'est pas accessible ou a été déplacé !");
    return false;
  }
  laisse_tourner();
  Repertoire r;
  if (!lit_repertoire(fd_archive_, ZipPath, r)) return false;
  if (Status) Status("Zip ouvert");
  lu_ = std::move(r);
  ouverte_ = true;
  listees_.clear();
  for (size_t i = 0; i < lu_.entrees.size(); ++i)
    if (!lu_.entrees[i].dossier) listees_.push_back(i);
  commentaire_lu_ = cp1252::decode(lu_.commentaire);
  if (OuvreProgression) OuvreProgression(inFileCount());
  if (ProgressLoad) {
    bool annule = false;
    ProgressLoad(100, annule);
  }
  laisse_tourner();
  return true;
}

void clsZip::ZipClose() {
  if (fd_archive_ >= 0) {
    ::close(fd_archive_);
    fd_archive_ = -1;
    if (Status) Status("Zip fermé");
  }
  ouverte_ = false;
}

std::string clsZip::inFileName(long index) const {
  return index >= 1 && index <= inFileCount() ? lu_.entrees[listees_[index - 1]].nom : std::string();
}

long clsZip::FileCompressedSize(long index) const {
  return index >= 1 && index <= inFileCount() ? lu_.entrees[listees_[index - 1]].taille_compressee : 0;
}

long clsZip::FileUncompressedSize(long index) const {
  return index >= 1 && index <= inFileCount() ? lu_.entrees[listees_[index - 1]].taille : 0;
}

std::tm clsZip::FileDateAndTime(long index) const {
  if (index < 1 || index > inFileCount()) return std::tm{};
  const EntreeLue& e = lu_.entrees[listees_[index - 1]];
  return moment_dos(e.date, e.heure);
}

bool clsZip::ExtractSingleFile(long FileNumber, const std::string& FolderPath, bool PreservePath, bool OverWrite,
                               bool KeepModDate) {
  return extrait(FileNumber, FolderPath, PreservePath, OverWrite, KeepModDate);
}

bool clsZip::ExtractAllFiles(const std::string& FolderPath, bool PreservePath, bool OverWrite, bool KeepModDate) {
  return extrait(0, FolderPath, PreservePath, OverWrite, KeepModDate);
}

bool clsZip::extrait(long seule, const std::string& FolderPath, bool PreservePath, bool OverWrite,
                     bool KeepModDate) {
  if (ZLibVersion().empty()) return false;
  if (Status) Status("Début d'extraction");
  if (!ZipIsOpen()) {
    erreur(3, "Il n'y a pas de fichier Zip ouvert");
    return false;
  }
  const std::string dossier = avec_barre(FolderPath);
  std::error_code ec;
  std::filesystem::create_directories(dossier, ec);
  if (!sys::file_info(dossier).folder) {
    erreur(13, "Impossible de créer le répertoire " + dossier);
    return false;
  }
  long echecs = 0;
  const long n = inFileCount();
  for (long i = 1; i <= n; ++i) {
    if (seule == 0 && AvanceProgression) AvanceProgression();
    const EntreeLue& e = lu_.entrees[listees_[i - 1]];
    if (seule == 0 || seule == i) {
      std::string nom = e.nom;
      for (char& c : nom)
        if (c == ':') c = '_';
      if (Status) Status("Extraction ...\\" + nom);
      const std::string cible = cible_sure(dossier, nom, PreservePath);
      if (cible.empty() || !extrait_entree(e, cible, OverWrite, KeepModDate)) ++echecs;
    }
    bool annule = false;
    const int pourcent = seule != 0 ? 100 : static_cast<int>(std::nearbyint(100.0 * i / n));
    if (ProgressExtract) ProgressExtract(pourcent, annule);
    if (annule && seule == 0) return false;
    laisse_tourner();
  }
  if (Status) Status("Extraction terminée");
  return echecs == 0 && (seule == 0 || (seule >= 1 && seule <= n));
}

std::string clsZip::chemin_sur(const std::string& dossier, const std::string& nom, bool PreservePath) {
  std::vector<std::string> parties;
  bool refuse = nom.empty() || nom.front() == '/' || nom.find('\0') != std::string::npos;
  for (const std::string& p : txt::split(nom, "/")) {
    if (p == "..") refuse = true;
    if (!p.empty() && p != ".") parties.push_back(p);
  }
  if (parties.empty()) refuse = true;
  if (!PreservePath && !parties.empty()) parties.erase(parties.begin(), parties.end() - 1);
  std::string cible = dossier;
  for (const std::string& p : parties) cible += (&p == &parties.front() ? "" : "/") + p;
  // Every part that exists already, looked at before anything is made: a link planted in the
  // target folder must carry nothing outside it, nor be replaced.
  std::string chemin = dossier;
  for (size_t i = 0; !refuse && i < parties.size(); ++i) {
    chemin += parties[i];
    struct stat st{};
    if (::lstat(chemin.c_str(), &st) != 0) break;
    if (S_ISLNK(st.st_mode) || (i + 1 < parties.size() && !S_ISDIR(st.st_mode))) refuse = true;
    chemin += "/";
  }
  if (refuse) {
    erreur(14, "Structure corrompue dans le fichier " + cible);
    return {};
  }
  return cible;
}

std::string clsZip::cible_sure(const std::string& dossier, const std::string& nom, bool PreservePath) {
  const std::string cible = chemin_sur(dossier, nom, PreservePath);
  if (cible.empty()) return {};
  // The folders of the name, then where they really lead, once more: nothing may have moved
  // between the check and the making.
  const size_t barre = cible.rfind('/');
  std::string parent = dossier;
  for (size_t p = dossier.size(); p <= barre;) {
    const size_t suite = cible.find('/', p);
    parent += cible.substr(p, suite - p) + "/";
    ::mkdir(parent.c_str(), 0777);
    p = suite + 1;
  }
  const std::string base = dossier_reel(dossier), reel = dossier_reel(parent);
  if (base.empty() || reel.empty() || reel.compare(0, base.size(), base) != 0) {
    erreur(14, "Structure corrompue dans le fichier " + cible);
    return {};
  }
  return reel + cible.substr(barre + 1);
}

bool clsZip::TestAllNames(const std::string& FolderPath) {
  if (!ZipIsOpen()) {
    erreur(3, "Il n'y a pas de fichier Zip ouvert");
    return false;
  }
  const std::string dossier = avec_barre(FolderPath);
  for (size_t i : listees_) {
    std::string nom = lu_.entrees[i].nom;
    for (char& c : nom)
      if (c == ':') c = '_';
    if (chemin_sur(dossier, nom, true).empty()) return false;
  }
  return true;
}

bool clsZip::TestAllFiles() {
  if (!ZipIsOpen()) {
    erreur(3, "Il n'y a pas de fichier Zip ouvert");
    return false;
  }
  for (size_t i : listees_) {
    if (!extrait_entree(lu_.entrees[i], "", false, false)) return false;
    laisse_tourner();
  }
  return true;
}

bool clsZip::extrait_entree(const EntreeLue& e, const std::string& cible, bool OverWrite, bool KeepModDate) {
  const bool test = cible.empty();
  struct stat st{};
  if (!test && ::lstat(cible.c_str(), &st) == 0) {
    if (!OverWrite) {
      erreur(11, "Le fichier " + cible + " existe déjà");
      return false;
    }
    if (S_ISDIR(st.st_mode)) {
      erreur(12, "Ne peut pas supprimer le fichier " + cible);
      return false;
    }
  }
  const std::string& nom_local = e.nom;
  if (e.lien) {
    erreur(14, "L'entrée " + nom_local + " de l'archive est un lien symbolique : elle n'est pas restaurée.");
    return false;
  }
  std::string tete, nom_tete, extra_tete;
  if (!lit_a(fd_archive_, e.position, 30, tete) || lu32(tete, 0) != kSignatureLocale ||
      !lit_a(fd_archive_, e.position + 30, lu16(tete, 26), nom_tete) ||
      !lit_a(fd_archive_, e.position + 30 + lu16(tete, 26), lu16(tete, 28), extra_tete)) {
    erreur(14, "Structure corrompue dans le fichier " + cible);
    return false;
  }
  // The local header's method, CRC and sizes, unless they follow the data (flag bit 3); sizes
  // marked all ones are in its ZIP64 extra field.
  const bool descripteur = (lu16(tete, 6) & 0x0008) != 0;
  const uint32_t methode = lu16(tete, 8);
  const uint32_t crc_attendu = descripteur ? e.crc : lu32(tete, 14);
  uint64_t compressee = descripteur ? e.taille_compressee : lu32(tete, 18);
  uint64_t taille = descripteur ? e.taille : lu32(tete, 22);
  bool tailles_64 = false;
  const bool lisibles = descripteur || valeurs_64(extra_tete, {&taille, &compressee}, tailles_64);
  // The local header says what the central directory says of the entry: another name, method,
  // CRC or size in one of them is damage, never a file restored under a wrong name.
  if (nom_tete != e.nom_brut || methode != e.methode || !lisibles ||
      (!descripteur && (crc_attendu != e.crc || compressee != e.taille_compressee || taille != e.taille))) {
    erreur(14, "Structure corrompue dans le fichier " + nom_local);
    return false;
  }
  if ((methode != 0 && methode != 8) || (lu16(tete, 6) & 0x0001) != 0) {
    erreur(4, "La méthode de compression pour " + nom_local + " n'est pas supportée");
    return false;
  }
  uint64_t a = e.position + 30 + lu16(tete, 26) + lu16(tete, 28);

  const size_t barre = cible.rfind('/');
  const std::string temp = test ? std::string() : cible.substr(0, barre + 1) + "." + cible.substr(barre + 1) + "." +
                                                      std::to_string(::getpid()) + ".part";
  const int fd = test ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (!test && fd < 0) {
    erreur(16, "Erreur non identifiée lors de la décompression du fichier " + nom_local);
    return false;
  }
  z_stream zs{};
  if (methode == 8 && inflateInit2(&zs, -15) != Z_OK) {
    if (!test) {
      ::close(fd);
      ::unlink(temp.c_str());
    }
    erreur(16, "Erreur non identifiée lors de la décompression du fichier " + nom_local);
    return false;
  }
  uLong crc = crc32(0L, Z_NULL, 0);
  uint64_t ecrit = 0;
  bool lisible = true, ecriture = true, fin_flux = methode == 0;
  std::string entree, sortie(kMorceauLecture, '\0');
  auto ecris = [&](const char* d, size_t n) {
    crc = crc32(crc, reinterpret_cast<const Bytef*>(d), static_cast<uInt>(n));
    ecrit += n;
    while (n > 0 && ecriture && !test) {
      const ssize_t w = ::write(fd, d, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) ecriture = false;
      else {
        d += w;
        n -= static_cast<size_t>(w);
      }
    }
  };
  for (uint64_t reste = compressee; reste > 0 && lisible && ecriture && ecrit <= taille;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(reste, kMorceauLecture));
    if (!lit_a(fd_archive_, a, n, entree)) {
      lisible = false;
      break;
    }
    a += n;
    reste -= n;
    if (methode == 0) {
      ecris(entree.data(), n);
      continue;
    }
    zs.next_in = reinterpret_cast<Bytef*>(entree.data());
    zs.avail_in = static_cast<uInt>(n);
    while (zs.avail_in > 0 && !fin_flux && ecrit <= taille) {
      zs.next_out = reinterpret_cast<Bytef*>(sortie.data());
      zs.avail_out = static_cast<uInt>(sortie.size());
      const int rc = inflate(&zs, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END) {
        lisible = false;
        break;
      }
      ecris(sortie.data(), sortie.size() - zs.avail_out);
      if (rc == Z_STREAM_END) fin_flux = true;
    }
  }
  if (methode == 8) inflateEnd(&zs);
  // A stream cut short, too long, or with another CRC: damaged.
  bool juste = lisible && fin_flux && ecrit == taille && (taille == 0 || crc == crc_attendu);
  if (test) return juste;
  if (!juste && ecriture) {
    bool annule = false;
    if (ZipError) ZipError(5, "Erreur de checksum (CRC) dans " + cible, annule);
    laisse_tourner();
    juste = annule && lisible;  // the holder asked for the bytes all the same
  }
  if (KeepModDate && juste && ecriture) {
    std::tm t = moment_dos(e.date, e.heure);
    const time_t quand = std::mktime(&t);
    const struct timespec temps[2] = {{0, UTIME_NOW}, {quand, 0}};
    ::futimens(fd, temps);
  }
  const bool ferme = ::close(fd) == 0;
  if (juste && ecriture && ferme && ::rename(temp.c_str(), cible.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  if (!ecriture || !ferme) erreur(16, "Erreur non identifiée lors de la décompression du fichier " + nom_local);
  return false;
}
