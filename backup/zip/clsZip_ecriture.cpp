// clsZip: writing archives, all at once or entry by entry, under a temporary name renamed over
// the target once whole.
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "backup/zip/clsZip.h"
#include "backup/zip/zip_sortie.h"
#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace {

constexpr const char* kTexteExisteDeja = "Création -No Overwrite- du Zip abandonnée car le fichier existe déjà";
constexpr const char* kTexteClePleine = "Clé pleine ou absente !";
constexpr int kErrFichierEcrit = 16;

void ajoute16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void ajoute32(std::string& s, uint32_t v) {
  ajoute16(s, v & 0xFFFF);
  ajoute16(s, v >> 16);
}

// The 24 bytes that the local header and the central record share: flags to extra length.
std::string partie_commune(const clsZip::Entree& e) {
  std::string s;
  ajoute16(s, 0);  // flags
  ajoute16(s, e.methode);
  ajoute16(s, e.heure);
  ajoute16(s, e.date);
  ajoute32(s, e.crc);
  ajoute32(s, e.taille_compressee);
  ajoute32(s, e.taille);
  ajoute16(s, static_cast<uint32_t>(e.nom_437.size()));
  ajoute16(s, 0);  // extra field length
  return s;
}

}  // namespace

clsZip::clsZip() {
  for (int i = 0; i < 256; ++i) table_ascii_iso_[i] = table_iso_ascii_[i] = static_cast<unsigned char>(i);
}

// An archive never finished is dropped with its temporary file.
clsZip::~clsZip() {
  ZipClose();
  nettoie();
}

void clsZip::ecrit_entree_locale(backup_zip::Sortie& s, Entree& e) {
  e.position = static_cast<uint32_t>(s.position);
  std::string tete;
  ajoute32(tete, 0x04034B50);
  ajoute16(tete, 20);
  tete += partie_commune(e);
  tete += e.nom_437;
  s.ecrit(tete);
  if (e.sans_compression) {
    copie_sans_compression(s, e);
    s.reecrit(e.position + 6, partie_commune(e));  // the sizes and CRC of what was copied
  } else {
    s.ecrit(e.donnees);
  }
}

void clsZip::copie_sans_compression(backup_zip::Sortie& s, Entree& e) {
  e.methode = 0;
  e.crc = 0;
  uint64_t copie = 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  recfile::SharedReader lecteur;
  if (lecteur.open(e.source, limites.attente_verrou_ms) != recfile::SharedReader::Result::done) {
    erreur(kErrFichierEcrit, "Le fichier " + e.source + " n'est pas ou plus accessible !");
    s.incomplete = true;
  } else {
    std::string morceau(std::max<size_t>(limites.morceau_copie, 1), '\0');
    while (!s.echec) {
      const long n = lecteur.read(morceau.data(), morceau.size());
      if (n == 0) break;
      if (n < 0) {
        erreur(kErrFichierEcrit, "Erreur inconnue sur le fichier " + e.source);
        s.incomplete = true;
        break;
      }
      if (copie + static_cast<uint64_t>(n) > limites.taille_fichier) {
        erreur(kErrFichierEcrit, "La Taille du fichier " + e.source + " dépasse celle prévue pour la FAT32 !");
        s.incomplete = true;
        break;
      }
      crc = crc32(crc, reinterpret_cast<const Bytef*>(morceau.data()), static_cast<uInt>(n));
      s.ecrit(std::string_view(morceau.data(), static_cast<size_t>(n)));
      copie += static_cast<uint64_t>(n);
      laisse_tourner();
    }
  }
  if (s.incomplete) laisse_tourner();
  e.crc = static_cast<uint32_t>(crc);
  e.taille = e.taille_compressee = static_cast<uint32_t>(copie);
}

void clsZip::ecrit_entree_centrale(backup_zip::Sortie& s, const Entree& e) {
  std::string r;
  ajoute32(r, 0x02014B50);
  ajoute16(r, 20);  // made by: MS-DOS host, 2.0
  ajoute16(r, 20);
  r += partie_commune(e);
  ajoute16(r, 0);       // file comment length
  ajoute16(r, 0);       // disk number start
  ajoute16(r, 0x0020);  // internal attributes
  ajoute32(r, 0);       // external attributes
  ajoute32(r, e.position);
  r += e.nom_437;
  s.ecrit(r);
}

void clsZip::ecrit_fin(backup_zip::Sortie& s, uint32_t debut_central, long total, uint16_t disque,
                       uint16_t disque_central, const std::string& commentaire) {
  std::string f;
  ajoute32(f, 0x06054B50);
  ajoute16(f, disque);
  ajoute16(f, disque_central);
  ajoute16(f, static_cast<uint32_t>(total));
  ajoute16(f, static_cast<uint32_t>(total));
  ajoute32(f, static_cast<uint32_t>(s.position - debut_central));
  ajoute32(f, debut_central);
  ajoute16(f, static_cast<uint32_t>(commentaire.size()));
  f += commentaire;
  s.ecrit(f);
}

std::string clsZip::commentaire_ecrit() const {
  std::string commentaire = cp1252::encode(commentaire_);
  if (commentaire.size() > 0xFFFF) commentaire.resize(0xFFFF);
  return commentaire;
}

bool clsZip::termine(backup_zip::Sortie& s, bool OverWrite, const std::string& FilePath) {
  if (!s.force()) {
    s.abandonne();
    echec_ecriture();
    return false;
  }
  const sys::Publish p = sys::publish_file(s.temp, FilePath, OverWrite);
  if (p == sys::Publish::done) {
    s.temp.clear();
    return true;
  }
  s.abandonne();
  if (p == sys::Publish::exists) {
    fichier_erreur(FilePath, 11, kTexteExisteDeja);
  } else {
    echec_ecriture();
  }
  return false;
}

void clsZip::echec_ecriture() {
  g.zip_echec_ecriture = -1;
  if (EchecEcriture) EchecEcriture(kTexteClePleine);
}

bool clsZip::WriteZip(const std::string& FilePath, bool OverWrite) {
  if (fichier_existe(FilePath, false) && !OverWrite) {
    fichier_erreur(FilePath, 11, kTexteExisteDeja);
    liste_.clear();
    return false;
  }
  backup_zip::Sortie s;
  if (!s.ouvre(FilePath, OverWrite, limites.taille_archive, static_cast<mode_t>(droits_archive))) {
    echec_ecriture();
    return false;
  }
  for (Entree& e : liste_) ecrit_entree_locale(s, e);
  const uint32_t debut = static_cast<uint32_t>(s.position);
  for (const Entree& e : liste_) ecrit_entree_centrale(s, e);
  ecrit_fin(s, debut, FileCount(), 0, 0, commentaire_ecrit());
  // A failure keeps the pending list: nothing queued is lost, the caller may try again.
  if (!termine(s, OverWrite, FilePath)) return false;
  liste_.clear();
  return !s.incomplete;
}

long clsZip::CreateZip(const std::string& FilePath, bool OverWrite) {
  if (fichier_existe(FilePath, false) && !OverWrite) {
    fichier_erreur(FilePath, 11, kTexteExisteDeja);
    return 0;
  }
  auto s = std::make_unique<backup_zip::Sortie>();
  if (!s->ouvre(FilePath, OverWrite, limites.taille_archive, static_cast<mode_t>(droits_archive))) {
    echec_ecriture();
    return 0;
  }
  liste_.clear();
  const long numero = prochain_numero_++;
  ouvertes_[numero] = std::move(s);
  return numero;
}

long clsZip::ybFileAdd(const std::string& FilePath, int PathChoice, long lgNoFileZip, bool RecurseDirectories,
                       bool excludeCRC32) {
  const auto it = ouvertes_.find(lgNoFileZip);
  if (it == ouvertes_.end()) return 0;
  const size_t avant = liste_.size();
  queue(FilePath, PathChoice, RecurseDirectories, excludeCRC32);
  for (size_t i = avant; i < liste_.size(); ++i) {
    ecrit_entree_locale(*it->second, liste_[i]);
    std::string().swap(liste_[i].donnees);
  }
  return static_cast<long>(liste_.size() - avant);
}

bool clsZip::WriteEndZip(long lgNoFileZip) {
  const auto it = ouvertes_.find(lgNoFileZip);
  if (it == ouvertes_.end()) return false;
  backup_zip::Sortie& s = *it->second;
  const uint32_t debut = static_cast<uint32_t>(s.position);
  for (const Entree& e : liste_) ecrit_entree_centrale(s, e);
  ecrit_fin(s, debut, FileCount(), 0, 0, commentaire_ecrit());
  const bool entiere = termine(s, s.ecrase, s.cible) && !s.incomplete;
  ouvertes_.erase(it);
  liste_.clear();
  return entiere;
}
