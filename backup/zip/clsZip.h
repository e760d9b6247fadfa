// The ZIP archive class of the backup tools: a pending list of files, written as an archive
// that standard ZIP tools read, all at once (WriteZip) or entry by entry (CreateZip, ybFileAdd,
// WriteEndZip). A small file is compressed (raw deflate through zlib) when it is queued; a larger
// one, or any once the queued streams hold kTenusMax bytes, is deflated block by block while the
// archive is written, in constant memory, whatever its size.
//
// Archive subset: one disk, no encryption, no data descriptor, no folder entry, no file comment.
// Names are Windows-1252 with 38 characters replaced by their code-page-437 codes
// (convertit_nom). Sizes and offsets are unsigned 32-bit fields, with the ZIP64 extension (its
// extra field, end record and locator) wherever one does not fit: a file that may reach 4 GiB
// carries it in its local header from the start. The reader takes the ZIP64 records wherever an
// archive has them. Editing an existing archive (FileAddIntoZip, FileRemoveFromZip) stays within
// the 32-bit fields: an archive with ZIP64 records is not edited.
//
// The holder (a form) is told through the event callbacks; none of them shows anything itself.
#pragma once

#include <cstdint>
#include <ctime>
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
  static constexpr uint64_t kTailleCompression = 1ull << 20;  // above: deflated while written
  static constexpr uint64_t kLimiteFormat = UINT64_MAX;       // ZIP64: no limit of the format
  static constexpr uint64_t kLimite32 = 0xFFFFFFFFull;        // the 32-bit fields
  static constexpr uint64_t kTenusMax = 16ull << 20;          // queued streams held in memory
  static constexpr size_t kMorceauCopie = 4u << 20;
  static constexpr int kAttenteVerrouMs = 10000;
  struct Limites {
    uint64_t taille_compression = kTailleCompression;  // a larger file is deflated while written
    uint64_t taille_fichier = kLimiteFormat;           // a larger file is excluded with number 17
    uint64_t taille_archive = kLimiteFormat;           // an archive may not grow past this
    size_t morceau_copie = kMorceauCopie;              // chunk read of a file deflated while written
    int attente_verrou_ms = kAttenteVerrouMs;          // wait for another post's lock
  };
  Limites limites;
  // Permission bits of the archives WriteZip and CreateZip write (the umask applies: the programs'
  // leaves 0660, the shop's group and no one else).
  unsigned droits_archive = 0666;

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
  // 2 the path under the current folder; any other value acts as 0. `StoredName`, for one file,
  // is the name it takes in the archive in place of the one PathChoice gives. Returns the number
  // queued.
  long FileAdd(const std::string& FilePath, int PathChoice = 0, bool RecurseDirectories = false,
               bool excludeCRC32 = false, const std::string& StoredName = "");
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

  // ---- Reading (indexes from 1 over the listed entries: folders are not listed)
  // Progress window of the holder: opened for the listed entries, advanced once an entry.
  std::function<void(long etapes)> OuvreProgression;
  std::function<void()> AvanceProgression;

  bool ZipOpen(const std::string& ZipPath);
  void ZipClose();
  bool ZipIsOpen() const { return fd_archive_ >= 0 && ouverte_; }
  const std::string& ZipComment() const { return commentaire_lu_; }
  long inFileCount() const { return static_cast<long>(listees_.size()); }
  std::string inFileName(long index) const;
  long FileCompressedSize(long index) const;
  long FileUncompressedSize(long index) const;
  // The stamp as stored (local time, even seconds); all zero outside 1 to inFileCount.
  std::tm FileDateAndTime(long index) const;
  // Extracts into FolderPath (created when missing). A name that begins with a separator,
  // holds a NUL or a ".." part, or meets a link or a file on its way is refused (ZipError 14)
  // before any folder of it is made; ":" becomes "_". A file is written under a temporary name
  // and renamed into place once its CRC is checked, so a damaged entry leaves nothing. False
  // when any entry failed.
  bool ExtractSingleFile(long FileNumber, const std::string& FolderPath, bool PreservePath = true,
                         bool OverWrite = false, bool KeepModDate = true);
  bool ExtractAllFiles(const std::string& FolderPath, bool PreservePath = true, bool OverWrite = false,
                       bool KeepModDate = true);

  // Checks the name of every listed entry against FolderPath as an extraction would (NUL, "..",
  // absolute, a link or a file on the way), creating nothing; false after the first refusal's
  // ZipError 14.
  bool TestAllNames(const std::string& FolderPath);

  // Reads every listed entry of the open archive through and checks its size and CRC, writing
  // nothing; false at the first entry that does not come back whole.
  bool TestAllFiles();

  // Extracts entry `lgNoFileZip` into this object's private folder (0700, made on first use)
  // and returns its path; "" when it cannot.
  std::string ExtractSgFileToTmp(long lgNoFileZip);
  // Opens a document with the user's viewer (never a program or a script: ZipError 18); the
  // file is deleted by a later object once the viewer has had it.
  void LoadZippedFile(const std::string& strFilePath);

  // ---- Editing an archive (rebuilt beside it and renamed over it: never left half-written)
  bool FileAddIntoZip(const std::string& strZipPath, const std::string& strFilePath, int PathChoice = 0,
                      bool excludeCRC32 = false, bool OverWrite = false);
  bool FileRemoveFromZip(const std::string& strZipPath, const std::string& strFilePath);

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
    uint64_t taille_compressee = 0;
    uint64_t taille = 0;
    std::string nom;      // stored name, UTF-8
    std::string nom_437;  // stored name as written in the archive
    std::string donnees;  // compressed stream, until the entry is written
    bool par_blocs = false;    // deflated from its file while the archive is written
    bool zip64_local = false;  // its local header carries the ZIP64 sizes (a file near 4 GiB)
    std::string source;   // full path of the file
    uint64_t position = 0;  // offset of the local header
  };

 private:
  // A central record as read, with its place in the directory's bytes.
  struct EntreeLue {
    std::string nom;  // UTF-8, "/" between folders
    std::string nom_brut;  // as stored in the central directory, which the local header repeats
    uint16_t flags = 0, methode = 0, heure = 0, date = 0;
    uint32_t crc = 0;
    // From its ZIP64 extra field where the 32-bit field is all ones; `zip64` then.
    uint64_t taille_compressee = 0, taille = 0, position = 0;
    bool zip64 = false;
    bool dossier = false;
    bool lien = false;  // a symbolic link made on a Unix host: never restored
    size_t debut_record = 0, longueur_record = 0;
  };
  struct Repertoire {
    uint16_t disque = 0, disque_central = 0;
    // From the ZIP64 end record when there is one; `zip64` then, or when an entry has its extra field.
    uint64_t total = 0, taille_central = 0, debut_central = 0;
    bool zip64 = false;
    std::string commentaire;  // as stored
    std::string central;      // the central directory's bytes
    std::vector<EntreeLue> entrees;
  };
  // Reads the end record and the central directory of the archive open on `fd`; false, with
  // the ZipError raised, when it is not a ZIP archive (2) or its directory is damaged (14).
  bool lit_repertoire(int fd, const std::string& chemin, Repertoire& r);
  // The target of an entry under `dossier` (ending in "/"), checked and nothing made; "" after
  // ZipError 14 when refused.
  std::string chemin_sur(const std::string& dossier, const std::string& nom, bool PreservePath);
  // The same, its folders made and where they lead checked again.
  std::string cible_sure(const std::string& dossier, const std::string& nom, bool PreservePath);
  // One entry to its target; false after its ZipError. An empty `cible` only tests the entry.
  bool extrait_entree(const EntreeLue& e, const std::string& cible, bool OverWrite, bool KeepModDate);
  bool extrait(long seule, const std::string& FolderPath, bool PreservePath, bool OverWrite, bool KeepModDate);
  // At the object's end: deletes what earlier objects opened (inside their private folders
  // only), then leaves this object's opened files to a later one.
  void nettoie();
  bool archive_editable(const std::string& chemin, int& fd, Repertoire& r);
  bool copie_bloc(int fd, uint64_t de, uint64_t a, backup_zip::Sortie& s);
  void ecrit_fin_editee(backup_zip::Sortie& s, const Repertoire& r, uint32_t debut_central, long total);

  long ajoute_motif(const std::string& dossier, const std::string& motif, bool imbrique, int PathChoice,
                    bool RecurseDirectories, bool excludeCRC32);
  // `nom`: the stored name, when not the one PathChoice gives.
  long ajoute_fichier_liste(const std::string& chemin, int PathChoice, bool excludeCRC32, const std::string& nom = "");
  int lit_et_compresse(const std::string& chemin, Entree& e, bool excludeCRC32);
  bool fichier_existe(const std::string& chemin, bool signale);
  std::string nom_stocke(const std::string& chemin, int PathChoice) const;
  // The stored name that queueing FilePath would give; "" for a pattern.
  std::string nom_stocke_pour(const std::string& FilePath, int PathChoice) const;
  long queue(const std::string& FilePath, int PathChoice, bool RecurseDirectories, bool excludeCRC32,
             const std::string& nom = "");

  void ecrit_entree_locale(backup_zip::Sortie& s, Entree& e);
  void deflate_par_blocs(backup_zip::Sortie& s, Entree& e);
  void ecrit_entree_centrale(backup_zip::Sortie& s, const Entree& e);
  void ecrit_fin(backup_zip::Sortie& s, uint64_t debut_central, long total, uint16_t disque, uint16_t disque_central,
                 const std::string& commentaire);
  std::string commentaire_ecrit() const;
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
  int fd_archive_ = -1;
  bool ouverte_ = false;
  Repertoire lu_;
  std::vector<size_t> listees_;  // indexes in lu_.entrees of the listed entries
  std::string commentaire_lu_;
  std::string dossier_prive_;
  std::vector<std::string> ouverts_;
  unsigned char table_ascii_iso_[256];
  unsigned char table_iso_ascii_[256];
};
