// clsZip: adding a file to an archive and removing an entry from it. The new archive is built
// beside the old one and renamed over it once whole, so a failure leaves the old one as it was.
#include <unistd.h>

#include <algorithm>
#include <string>

#include "backup/zip/clsZip.h"
#include "backup/zip/zip_sortie.h"
#include "common/base/recfile.h"
#include "common/base/text.h"

bool clsZip::archive_editable(const std::string& chemin, int& fd, Repertoire& r) {
  liste_.clear();
  fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fichier_erreur(chemin, 10, "Ce fichier n'existe pas");
    return false;
  }
  const bool lu = lit_repertoire(fd, chemin, r);
  if (lu && !r.zip64) return true;
  ::close(fd);
  // The central records are copied as they are read, with their 32-bit offsets.
  if (lu)
    fichier_erreur(chemin, 2, "L'archive dépasse 4 Go ou 65 535 fichiers (ZIP64) : elle ne peut pas être modifiée");
  else
    fichier_erreur(chemin, 2, "Le fichier n'est pas un fichier au format Zip ou Sv");
  return false;
}

bool clsZip::copie_bloc(int fd, uint64_t de, uint64_t a, backup_zip::Sortie& s) {
  std::string morceau(std::max<size_t>(limites.morceau_copie, 1), '\0');
  while (de < a && !s.echec) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(a - de, morceau.size()));
    const ssize_t r = ::pread(fd, morceau.data(), n, static_cast<off_t>(de));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    s.ecrit(std::string_view(morceau.data(), static_cast<size_t>(r)));
    de += static_cast<uint64_t>(r);
  }
  return !s.echec;
}

bool clsZip::FileAddIntoZip(const std::string& strZipPath, const std::string& strFilePath, int PathChoice,
                            bool excludeCRC32, bool OverWrite) {
  int fd = -1;
  Repertoire r;
  if (!archive_editable(strZipPath, fd, r)) return false;
  const std::string nom = nom_stocke_pour(strFilePath, PathChoice);
  const auto meme = std::find_if(r.entrees.begin(), r.entrees.end(),
                                 [&](const EntreeLue& e) { return !nom.empty() && txt::iequals(e.nom, nom); });
  if (meme != r.entrees.end()) {
    ::close(fd);
    if (!OverWrite || !FileRemoveFromZip(strZipPath, meme->nom)) return false;
    if (!archive_editable(strZipPath, fd, r)) return false;
  }
  backup_zip::Sortie s;
  // The central records copied as read are 32-bit: so is the archive rebuilt.
  if (!s.ouvre(strZipPath, true, std::min(limites.taille_archive, kLimite32))) {
    ::close(fd);
    echec_ecriture();
    return false;
  }
  const bool copie = copie_bloc(fd, 0, r.debut_central, s);
  ::close(fd);
  if (!copie) {
    echec_ecriture();
    return false;
  }
  queue(strFilePath, PathChoice, false, excludeCRC32);
  for (Entree& e : liste_) {
    ecrit_entree_locale(s, e);
    std::string().swap(e.donnees);
  }
  const long ajoutes = FileCount();
  if (ajoutes == 0) return false;  // nothing queued: the archive stays as it was
  const uint32_t debut = static_cast<uint32_t>(s.position);
  s.ecrit(r.central);
  for (const Entree& e : liste_) {
    ecrit_entree_centrale(s, e);
    laisse_tourner();
  }
  ecrit_fin(s, debut, static_cast<long>(r.total) + ajoutes, r.disque, r.disque_central, r.commentaire);
  const bool ecrite = termine(s, true, strZipPath);
  liste_.clear();
  return ecrite && !s.incomplete;
}

bool clsZip::FileRemoveFromZip(const std::string& strZipPath, const std::string& strFilePath) {
  int fd = -1;
  Repertoire r;
  if (!archive_editable(strZipPath, fd, r)) return false;
  if (Status) Status("Suppression élément interne à fichier comprimé démarrée.");
  const std::string nom = txt::replace(strFilePath, "\\", "/");
  // Entries of 0 bytes (empty files, folders) are never removed.
  const auto cible = std::find_if(r.entrees.begin(), r.entrees.end(),
                                  [&](const EntreeLue& e) { return e.taille != 0 && txt::iequals(e.nom, nom); });
  if (cible == r.entrees.end()) {
    ::close(fd);
    return false;
  }
  // The removed entry's bytes run to the next local header, or to the central directory.
  uint64_t fin_locale = r.debut_central;
  for (const EntreeLue& e : r.entrees)
    if (e.position > cible->position) fin_locale = std::min<uint64_t>(fin_locale, e.position);
  const uint64_t retire = fin_locale - cible->position;
  backup_zip::Sortie s;
  if (cible->position >= r.debut_central || !s.ouvre(strZipPath, true, std::min(limites.taille_archive, kLimite32))) {
    ::close(fd);
    if (cible->position < r.debut_central) echec_ecriture();
    return false;
  }
  const bool copie = copie_bloc(fd, 0, cible->position, s) && copie_bloc(fd, fin_locale, r.debut_central, s);
  ::close(fd);
  if (!copie) {
    echec_ecriture();
    return false;
  }
  const uint32_t debut = static_cast<uint32_t>(s.position);
  for (const EntreeLue& e : r.entrees) {
    if (&e == &*cible) continue;
    std::string record = r.central.substr(e.debut_record, e.longueur_record);
    if (e.position > cible->position) recfile::put_i32(record, 42, static_cast<int32_t>(e.position - retire));
    s.ecrit(record);
  }
  ecrit_fin(s, debut, static_cast<long>(r.total) - 1, r.disque, r.disque_central, r.commentaire);
  if (!termine(s, true, strZipPath)) return false;
  ZipClose();
  if (Status) Status("Suppression élément interne à fichier comprimé terminée.");
  return true;
}
