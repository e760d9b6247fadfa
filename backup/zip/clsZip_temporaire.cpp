// clsZip: one entry extracted into a private folder and opened with the user's viewer, and the
// clean-up of the files so opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backup/zip/clsZip.h"
#include "common/base/text.h"
#include "platform/sys/sys.h"

namespace {

constexpr const char* kPrefixePrive = "clsZip-";

std::filesystem::path racine_temporaire() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::temp_directory_path(ec);
  if (ec) p = "/tmp";
  const std::filesystem::path reel = std::filesystem::weakly_canonical(p, ec);
  return ec ? p : reel;
}

// A program or a script: never handed to a viewer, which could run it.
bool executable(const std::string& chemin) {
  struct stat st{};
  if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return true;
  static const char* const extensions[] = {".sh",  ".bash", ".exe", ".bat", ".cmd", ".com", ".msi", ".py",
                                           ".pl",  ".rb",   ".js",  ".jar", ".vbs", ".ps1", ".desktop",
                                           ".run", ".bin",  ".appimage", ".deb", ".rpm", ".so", ".scr"};
  const std::string nom = txt::lcase(chemin);
  for (const char* e : extensions)
    if (nom.ends_with(e)) return true;
  char debut[4] = {};
  std::ifstream f(chemin, std::ios::binary);
  f.read(debut, sizeof debut);
  const std::string tete(debut, static_cast<size_t>(f.gcount()));
  return tete.starts_with("#!") || tete.starts_with("\x7F" "ELF");
}

// The list of the files left to a later object: this user's own, in the temporary root.
std::string liste_restes() {
  return (racine_temporaire() / ("clsZip-restes-" + std::to_string(::getuid()) + ".txt")).string();
}

// Inside a private folder of this class, owned by this user, under the temporary root (never
// anything else).
bool dans_dossier_prive(const std::filesystem::path& p) {
  const std::filesystem::path dossier = p.parent_path();
  struct stat st{};
  return dossier.parent_path() == racine_temporaire() && dossier.filename().string().starts_with(kPrefixePrive) &&
         p.lexically_normal() == p && ::lstat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::getuid();
}

}  // namespace

std::string clsZip::ExtractSgFileToTmp(long lgNoFileZip) {
  if (!ZipIsOpen()) {
    erreur(3, "Il n'y a pas de fichier Zip ouvert");
    return {};
  }
  if (lgNoFileZip < 1 || lgNoFileZip > inFileCount()) return {};
  if (dossier_prive_.empty()) {
    std::string modele = (racine_temporaire() / (std::string(kPrefixePrive) + "XXXXXX")).string();
    if (!::mkdtemp(modele.data())) return {};  // mkdtemp makes it 0700
    dossier_prive_ = modele + "/";
  }
  const EntreeLue& e = lu_.entrees[listees_[lgNoFileZip - 1]];
  const std::string cible = cible_sure(dossier_prive_, e.nom, false);
  if (cible.empty() || !extrait_entree(e, cible, true, true)) return {};
  return cible;
}

void clsZip::LoadZippedFile(const std::string& strFilePath) {
  if (executable(strFilePath) || !sys::open_address(strFilePath)) {
    erreur(18, "Il n'y a pas d'exécutable attaché à ce type de fichier dans le système d'exploitation !");
    return;
  }
  ouverts_.push_back(strFilePath);
}

void clsZip::nettoie() {
  const std::string liste = liste_restes();
  std::vector<std::string> restes;
  int fd = ::open(liste.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st{};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::getuid()) {
    std::string texte;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) texte.append(buf, static_cast<size_t>(n));
    for (const std::string& l : txt::split(texte, "\n"))
      if (!l.empty()) restes.push_back(l);
  }
  if (fd >= 0) ::close(fd);
  std::error_code ec;
  std::vector<std::string> gardes;
  for (const std::string& r : restes) {
    const std::filesystem::path p(r);
    if (!dans_dossier_prive(p)) continue;
    std::filesystem::remove(p, ec);
    if (std::filesystem::exists(p, ec)) gardes.push_back(r);
    else std::filesystem::remove(p.parent_path(), ec);  // only once empty
  }
  // The viewer may not have opened this object's files yet: a later object deletes them.
  gardes.insert(gardes.end(), ouverts_.begin(), ouverts_.end());
  if (!dossier_prive_.empty()) {
    // What was extracted but never opened goes now; the folder too once empty.
    for (const auto& f : std::filesystem::directory_iterator(dossier_prive_, ec)) {
      const std::string chemin = f.path().string();
      if (std::find(ouverts_.begin(), ouverts_.end(), chemin) == ouverts_.end()) std::filesystem::remove(f.path(), ec);
    }
    std::filesystem::remove(dossier_prive_, ec);
  }
  ouverts_.clear();
  if (gardes.empty()) {
    ::unlink(liste.c_str());
    return;
  }
  fd = ::open(liste.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::string texte;
  for (const std::string& o : gardes) texte += o + "\n";
  const ssize_t ecrit = ::write(fd, texte.data(), texte.size());
  (void)ecrit;
  ::close(fd);
}
