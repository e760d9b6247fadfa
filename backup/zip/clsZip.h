// The ZIP archive class of the backup tools: a pending list of files, each compressed (raw
// deflate through zlib) when it is queued, written as an archive that standard ZIP tools read,
// all at once (WriteZip) or entry by entry (CreateZip, ybFileAdd, WriteEndZip).
//
// Archive subset: one disk, no encryption, no data descriptor, no 64-bit extension, no folder
// entry, no extra field, no file comment. Names are Windows-1252 with 38 characters replaced by
// their code-page-437 codes (convertit_nom). Sizes and offsets are unsigned 32-bit fields.
//
// The holder (a form) is told through the event callbacks; none of them shows anything itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace backup_zip {
class Sortie;
}

class clsZip {
 public:
  clsZip();
  ~clsZip();
  clsZip(const clsZip&) = delete;
  clsZip& operator=(const clsZip&) = delete;

  // ---- Events, set by the holder (events 1 and 2 belong to the reading side)
  std::function<void(int Percent, bool& cancel)> ProgressExtract;
  std::function<void(int Percent, bool& cancel)> ProgressLoad;
  std::function<void(const std::string& Text)> Status;
  std::function<void(int Number, const std::string& Description, bool& cancel)> ZipError;
  std::function<void(const std::string& strFilePath, long lgErr, const std::string& strDescription)>
      FileZipErr;
  // Lets the holder's event loop run once, where a long search or copy pauses.
  std::function<void()> BoucleEvenements;
  // An archive could not be written (medium full or absent, folder missing): the holder shows
  // `texte` ("Clé pleine ou absente !"). g.zip_echec_ecriture is already -1.
  std::function<void(const std::string& texte)> EchecEcriture;

  // ---- Limits, with their values for a real run; tests lower them.
  static constexpr uint64_t kTailleCompression = 256ull << 20;  // above: stored uncompressed
  static constexpr uint64_t kLimiteFormat = 0xFFFFFFFFull;      // the format's 32-bit fields
  static constexpr size_t kMorceauCopie = 4u << 20;
  static constexpr int kAttenteVerrouMs = 10000;
  struct Limites {
    uint64_t taille_compression = kTailleCompression;  // a larger file is queued with number 7
    uint64_t taille_fichier = kLimiteFormat;           // a larger file is excluded with number 17
    uint64_t taille_archive = kLimiteFormat;           // an archive may not grow past this
    size_t morceau_copie = kMorceauCopie;              // chunk of an uncompressed copy
    int attente_verrou_ms = kAttenteVerrouMs;          // wait for another post's lock
  };
  Limites limites;

  // ---- Pending list (indexes from 1)
  long FileCount() const { return static_cast<long>(liste_.size()); }
  const std::string& Comment() const { return commentaire_; }
  void Comment(const std::string& texte);
  std::string FileName(long index) const;
  long SizeCompressed(long index) const;
  long SizeUncompressed(long index) const;
  bool FileDel(long index);
  // Queues one file, or every file matching a "?"/"*" pattern of its last component (and of
  // every sub-folder with RecurseDirectories). PathChoice: 0 the name alone, 1 the full path,
  // 2 the path under the current folder; any other value acts as 0. Returns the number queued.
  long FileAdd(const std::string& FilePath, int PathChoice = 0, bool RecurseDirectories = false,
               bool excludeCRC32 = false);
  long LevelCompression() const { return niveau_; }
  void LevelCompression(long lgLevel) { niveau_ = lgLevel; }
  std::string ZLibVersion();
  // The first lgSizeSource bytes of wStream as a raw deflate stream; codeError 0 when done
  // (with Block the stream's own result, 1), 17 when the compression failed (nothing returned).
  std::string CompressDeflate(std::string_view wStream, long lgSizeSource, bool Block, long& codeError);
  std::string Conv_ASCII_ISO(std::string_view sChaine) const;
  std::string Conv_ISO_ASCII(std::string_view sChaine) const;

  // ---- Writing. An archive is written under a temporary name of its folder, forced to disk
  // and renamed over FilePath once whole: a failure leaves the earlier archive as it was.
  // True when written whole; False when refused, failed, or written with an entry that could
  // not be read again (ZipError 16: the archive holds the other files).
  bool WriteZip(const std::string& FilePath, bool OverWrite);
  // The archive's number for ybFileAdd and WriteEndZip, or 0 when refused.
  long CreateZip(const std::string& FilePath, bool OverWrite);
  long ybFileAdd(const std::string& FilePath, int PathChoice, long lgNoFileZip,
                 bool RecurseDirectories = false, bool excludeCRC32 = false);
  bool WriteEndZip(long lgNoFileZip);

  // The name conversion of the archives, on Windows-1252 bytes: `vers_437` true for writing.
  // Each byte is looked up once in the original name.
  static std::string convertit_nom(std::string_view nom, bool vers_437);
  // DOS date and time fields of a local calendar time.
  static uint16_t date_dos(int annee, int mois, int jour);
  static uint16_t heure_dos(int heure, int minute, int seconde);

  struct Entree {
    uint16_t methode = 8;
    uint16_t heure = 0;
    uint16_t date = 0;
    uint32_t crc = 0;
    uint32_t taille_compressee = 0;
    uint32_t taille = 0;
    std::string nom;      // stored name, UTF-8
    std::string nom_437;  // stored name as written in the archive
    std::string donnees;  // compressed stream, until the entry is written
    bool sans_compression = false;
    std::string source;   // full path of the file
    uint32_t position = 0;  // offset of the local header
  };

 private:
  long ajoute_motif(const std::string& dossier, const std::string& motif, bool imbrique, int PathChoice,
                    bool RecurseDirectories, bool excludeCRC32);
  long ajoute_fichier_liste(const std::string& chemin, int PathChoice, bool excludeCRC32);
  int lit_et_compresse(const std::string& chemin, Entree& e, bool excludeCRC32);
  bool fichier_existe(const std::string& chemin, bool signale);
  std::string nom_stocke(const std::string& chemin, int PathChoice) const;
  long queue(const std::string& FilePath, int PathChoice, bool RecurseDirectories, bool excludeCRC32);

  void ecrit_entree_locale(backup_zip::Sortie& s, Entree& e);
  void copie_sans_compression(backup_zip::Sortie& s, Entree& e);
  void ecrit_entree_centrale(backup_zip::Sortie& s, const Entree& e);
  void ecrit_fin(backup_zip::Sortie& s, uint32_t debut_central);
  bool termine(backup_zip::Sortie& s, bool OverWrite, const std::string& FilePath);
  void echec_ecriture();
  void erreur(int numero, const std::string& texte);
  void fichier_erreur(const std::string& chemin, long numero, const std::string& texte);
  void laisse_tourner();

  std::vector<Entree> liste_;
  std::string commentaire_;
  long niveau_ = -1;
  long compte_motif_ = 0;
  std::map<long, std::unique_ptr<backup_zip::Sortie>> ouvertes_;
  long prochain_numero_ = 1;
  unsigned char table_ascii_iso_[256];
  unsigned char table_iso_ascii_[256];
};
