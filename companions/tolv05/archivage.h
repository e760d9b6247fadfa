// The rules of the closure archiving (`tolv05`): the archive name, the files left out, the copy
// into "zarch_" + name with its report, the archive folders found, and the command that starts
// the till inside one of them.
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace archivage {

inline constexpr const char* prefixe_archive = "zarch_";
inline constexpr const char* nom_rapport = "rapport_cloture.txt";
inline constexpr const char* nom_reglages_sauvegarde = "Qzi-Zip.ini";
inline constexpr const char* commande_defaut = "Brelun_Caisse";

// The name cleaned: its first 20 characters, each a to z, 0 to 9 or "-" kept, any other "_".
std::string verifie_nom(const std::string& texte);

// True for the files never archived: those the backup leaves out too (zip_dossiers::hors_archive:
// the running programs' marks and locks, the journal's ring), the archiver itself and its
// neighbours, the graphic kit, documents and archives (".pdf", ".zzz", ".zip", ".rar"), any case.
bool exclu(const std::string& nom);

// The plain files of a folder (no sub-folders, no hidden files), in name order.
std::vector<std::string> fichiers_du_dossier(const std::string& dossier);

// One folder to copy: its prefix ("/.../") and its files as listed at start.
struct Source {
  std::string prefixe;
  std::vector<std::string> fichiers;
};

// The copy of one file (replacing the target); a test may make it fail.
using Copie = std::function<std::error_code(const std::string& de, const std::string& vers)>;
Copie& copie_fichier();

struct Bilan {
  bool fait = false;  // false: the report could not be opened and nothing was copied
  int copies = 0;
  std::vector<std::string> problemes;  // the names whose copy failed
  bool interrompu = false;
  std::string erreur;  // French, when the report or "wfichdir.wdo" could not be written
};

// Copies the files of `sources`, in order, into `archive` (a prefix ending in "/"), less the
// excluded ones; writes the report in `rapport` ("Ok > name" or "Probleme : name : n - text",
// CR LF), then the archive's "wfichdir.wdo" of three empty lines. `avance` runs before each file
// and returns false to stop at once (the program is being left).
Bilan archive(const std::vector<Source>& sources, const std::string& archive, const std::string& rapport,
              const std::function<bool()>& avance);

// The closing message: the plain one after a clean run, else the number of problems and the
// report to read.
std::string message_fin(const Bilan& b);

// The archive folders of `dossier` (sub-folders whose name holds "zarch_"), by name: the text
// after the first "zarch_" and the full path.
struct Archive {
  std::string nom, chemin;
};
std::vector<Archive> archives(const std::string& dossier);

// The command of the last line of "Qzi-Zip.ini" of `dossier` that begins with "#L#"; the till
// when there is none or no file.
std::string commande_relance(const std::string& dossier);

}  // namespace archivage
