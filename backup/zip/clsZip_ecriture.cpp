// clsZip: writing archives, all at once or entry by entry, under a temporary name renamed over
// the target once whole.
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <initializer_list>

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

void ajoute64(std::string& s, uint64_t v) {
  ajoute32(s, static_cast<uint32_t>(v & 0xFFFFFFFFu));
  ajoute32(s, static_cast<uint32_t>(v >> 32));
}

constexpr uint32_t kMarque64 = 0xFFFFFFFFu;  // a 32-bit field whose value is in the ZIP64 record
constexpr uint16_t kVersion64 = 45;          // version needed to read the ZIP64 extension

bool au_dela_32(uint64_t v) { return v >= clsZip::kLimite32; }

// The entry's sizes are given in its ZIP64 extra field: in the local header when it was reserved,
// in the central record then too, or when one does not fit.
bool tailles_64(const clsZip::Entree& e) {
  return e.zip64_local || au_dela_32(e.taille) || au_dela_32(e.taille_compressee);
}

// The ZIP64 extra field (tag 1) with the values given, in the format's order.
std::string extra_64(std::initializer_list<uint64_t> valeurs) {
  if (valeurs.size() == 0) return {};
  std::string s;
  ajoute16(s, 1);
  ajoute16(s, static_cast<uint32_t>(8 * valeurs.size()));
  for (uint64_t v : valeurs) ajoute64(s, v);
  return s;
}

// The 24 bytes that the local header and the central record share: flags to extra length; the
// sizes as `tailles_en_64` asks.
std::string partie_commune(const clsZip::Entree& e, bool tailles_en_64, size_t longueur_extra) {
  std::string s;
  ajoute16(s, 0);  // flags
  ajoute16(s, e.methode);
  ajoute16(s, e.heure);
  ajoute16(s, e.date);
  ajoute32(s, e.crc);
  ajoute32(s, tailles_en_64 ? kMarque64 : static_cast<uint32_t>(e.taille_compressee));
  ajoute32(s, tailles_en_64 ? kMarque64 : static_cast<uint32_t>(e.taille));
  ajoute16(s, static_cast<uint32_t>(e.nom_437.size()));
  ajoute16(s, static_cast<uint32_t>(longueur_extra));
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
  e.position = s.position;
  const std::string extra = e.zip64_local ? extra_64({e.taille, e.taille_compressee}) : std::string();
  std::string tete;
  ajoute32(tete, 0x04034B50);
  ajoute16(tete, e.zip64_local ? kVersion64 : 20);
  tete += partie_commune(e, e.zip64_local, extra.size());
  tete += e.nom_437;
  tete += extra;
  s.ecrit(tete);
  if (e.par_blocs) {
    deflate_par_blocs(s, e);
    // The sizes and CRC of what was deflated.
    s.reecrit(e.position + 6, partie_commune(e, e.zip64_local, extra.size()));
    if (e.zip64_local) s.reecrit(e.position + 30 + e.nom_437.size(), extra_64({e.taille, e.taille_compressee}));
  } else {
    s.ecrit(e.donnees);
  }
}

void clsZip::deflate_par_blocs(backup_zip::Sortie& s, Entree& e) {
  e.methode = 8;
  e.crc = 0;
  uint64_t lus = 0, ecrits = 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  z_stream zs{};
  recfile::SharedReader lecteur;
  const bool ouvert = lecteur.open(e.source, limites.attente_verrou_ms) == recfile::SharedReader::Result::done;
  if (!ouvert) {
    erreur(kErrFichierEcrit, "Le fichier " + e.source + " n'est pas ou plus accessible !");
    s.incomplete = true;
  } else if (niveau_ < INT_MIN || niveau_ > INT_MAX ||
             deflateInit2(&zs, static_cast<int>(niveau_), Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    erreur(kErrFichierEcrit, "Le fichier " + e.source + " n'a pas pu être compressé !");
    s.incomplete = true;
  } else {
    // At the default level, lazier matches up to the longest length: the journal's records then
    // come out no larger than Info-ZIP's zip -6 makes them, in about its time.
    if (niveau_ == Z_DEFAULT_COMPRESSION || niveau_ == 6) deflateTune(&zs, 8, 32, 258, 128);
    std::string morceau(std::max<size_t>(limites.morceau_copie, 1), '\0');
    std::string sortie(256u << 10, '\0');
    // Deflates what `zs` holds with `mode`, writing each full output buffer; true at the stream's end.
    auto pousse = [&](int mode) {
      int rc = Z_OK;
      do {
        zs.next_out = reinterpret_cast<Bytef*>(sortie.data());
        zs.avail_out = static_cast<uInt>(sortie.size());
        rc = deflate(&zs, mode);
        const size_t n = sortie.size() - zs.avail_out;
        s.ecrit(std::string_view(sortie.data(), n));
        ecrits += n;
      } while (zs.avail_out == 0 && rc == Z_OK && !s.echec);
      return rc == Z_STREAM_END;
    };
    while (!s.echec) {
      const long n = lecteur.read(morceau.data(), morceau.size());
      if (n == 0) break;
      if (n < 0) {
        erreur(kErrFichierEcrit, "Erreur inconnue sur le fichier " + e.source);
        s.incomplete = true;
        break;
      }
      if (lus + static_cast<uint64_t>(n) > limites.taille_fichier) {
        erreur(kErrFichierEcrit, "La Taille du fichier " + e.source + " dépasse celle prévue pour la FAT32 !");
        s.incomplete = true;
        break;
      }
      if (!e.zip64_local && au_dela_32(lus + static_cast<uint64_t>(n))) {
        erreur(kErrFichierEcrit, "Le fichier " + e.source + " a dépassé 4 Go pendant la sauvegarde !");
        s.incomplete = true;
        break;
      }
      crc = crc32(crc, reinterpret_cast<const Bytef*>(morceau.data()), static_cast<uInt>(n));
      zs.next_in = reinterpret_cast<Bytef*>(morceau.data());
      zs.avail_in = static_cast<uInt>(n);
      pousse(Z_NO_FLUSH);
      lus += static_cast<uint64_t>(n);
      laisse_tourner();
    }
    // What was read is ended as a whole stream, even when the file could not be read to its end.
    zs.next_in = nullptr;
    zs.avail_in = 0;
    if (!pousse(Z_FINISH) && !s.echec) {
      erreur(kErrFichierEcrit, "Le fichier " + e.source + " n'a pas pu être compressé !");
      s.incomplete = true;
    }
    deflateEnd(&zs);
  }
  // A size the header could not tell fails as a full medium; nothing written is an empty stored entry.
  if (!e.zip64_local && au_dela_32(ecrits)) s.echec = true;
  if (ecrits == 0) e.methode = 0;
  if (s.incomplete) laisse_tourner();
  e.crc = static_cast<uint32_t>(crc);
  e.taille = lus;
  e.taille_compressee = ecrits;
}

void clsZip::ecrit_entree_centrale(backup_zip::Sortie& s, const Entree& e) {
  const bool tailles = tailles_64(e), position = au_dela_32(e.position);
  std::string extra;
  if (tailles && position)
    extra = extra_64({e.taille, e.taille_compressee, e.position});
  else if (tailles)
    extra = extra_64({e.taille, e.taille_compressee});
  else if (position)
    extra = extra_64({e.position});
  const uint16_t version = extra.empty() ? 20 : kVersion64;
  std::string r;
  ajoute32(r, 0x02014B50);
  ajoute16(r, version);  // made by: MS-DOS host
  ajoute16(r, version);
  r += partie_commune(e, tailles, extra.size());
  ajoute16(r, 0);       // file comment length
  ajoute16(r, 0);       // disk number start
  ajoute16(r, 0x0020);  // internal attributes
  ajoute32(r, 0);       // external attributes
  ajoute32(r, position ? kMarque64 : static_cast<uint32_t>(e.position));
  r += e.nom_437;
  r += extra;
  s.ecrit(r);
}

void clsZip::ecrit_fin(backup_zip::Sortie& s, uint64_t debut_central, long total, uint16_t disque,
                       uint16_t disque_central, const std::string& commentaire) {
  const uint64_t taille_central = s.position - debut_central;
  const auto nombre = static_cast<uint64_t>(total);
  const bool en_64 = nombre >= 0xFFFF || au_dela_32(debut_central) || au_dela_32(taille_central);
  if (en_64) {
    // The ZIP64 end record, then its locator; the end record's fields that do not fit point to them.
    const uint64_t debut_fin_64 = s.position;
    std::string f;
    ajoute32(f, 0x06064B50);
    ajoute64(f, 44);  // size of the rest of the record
    ajoute16(f, kVersion64);
    ajoute16(f, kVersion64);
    ajoute32(f, disque);
    ajoute32(f, disque_central);
    ajoute64(f, nombre);
    ajoute64(f, nombre);
    ajoute64(f, taille_central);
    ajoute64(f, debut_central);
    ajoute32(f, 0x07064B50);
    ajoute32(f, disque_central);
    ajoute64(f, debut_fin_64);
    ajoute32(f, 1);  // disks
    s.ecrit(f);
  }
  const uint32_t nombre_16 = nombre >= 0xFFFF ? 0xFFFF : static_cast<uint32_t>(nombre);
  std::string f;
  ajoute32(f, 0x06054B50);
  ajoute16(f, disque);
  ajoute16(f, disque_central);
  ajoute16(f, nombre_16);
  ajoute16(f, nombre_16);
  ajoute32(f, au_dela_32(taille_central) ? kMarque64 : static_cast<uint32_t>(taille_central));
  ajoute32(f, au_dela_32(debut_central) ? kMarque64 : static_cast<uint32_t>(debut_central));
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
  const uint64_t debut = s.position;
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
  const uint64_t debut = s.position;
  for (const Entree& e : liste_) ecrit_entree_centrale(s, e);
  ecrit_fin(s, debut, FileCount(), 0, 0, commentaire_ecrit());
  const bool entiere = termine(s, s.ecrase, s.cible) && !s.incomplete;
  ouvertes_.erase(it);
  liste_.clear();
  return entiere;
}
