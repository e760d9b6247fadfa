// The restore tool's rules, apart from its screens: its request file, the list of the archives
// of a folder, the refusal of a restore over the program's own folder, and the restore itself,
// which builds the restored folder beside the data folder and swaps it in only once whole.
#pragma once

#include <array>
#include <string>
#include <vector>

class clsZip;

namespace restauration {

inline constexpr const char* nom_demande = "tolv02.ini";

// The four lines of "tolv02.ini" in `dossier_programme` (UTF-8 or Windows-1252), as read;
// `complete` false when the file is missing or has fewer than four lines.
struct Demande {
  bool complete = false;
  std::array<std::string, 4> lignes;
};
Demande lit_demande(const std::string& dossier_programme);

// "Sauvegarde du 25 Avril 2017 à 18H37" for "QziSav-1704251837.zip", the name itself for a
// "qzichier" archive, "" for a name not listed (any case).
std::string libelle_archive(const std::string& nom);
// The list items of the archives ("qzi*.zip") of `dossier`, in name order: the label padded to
// 150 characters, then the file name.
std::vector<std::string> liste_archives(const std::string& dossier);

// True when `decompression` is the program folder or lies inside it (real paths compared).
bool refusee(const std::string& dossier_programme, const std::string& decompression);

// The programs that mark a data folder while they work on it (sys::hold_folder), as the refusal
// names them.
struct ProgrammeDuDossier {
  const char* programme;
  const char* libelle;
};
inline constexpr ProgrammeDuDossier programmes_du_dossier[] = {
    {"Brelun_Caisse", "la caisse"},
    {"Quarnet", "le paramétrage (Quarnet)"},
    {"qzi_serie", "le paramétrage des imprimantes (qzi_serie)"},
    {"tolv07", "une sauvegarde"},
};

// "" when no program of any post works on `dossier`, else the French refusal naming what is
// open (a till, the settings program, the printer set-up, a backup run), from their marks.
std::string programmes_ouverts(const std::string& dossier);

// Restores the archive open in `zip` (opened from `archive` when none is) into `dossier`: the
// whole archive is read back and its names checked first (a damaged entry, a name leading out,
// two names differing only by case: refused); the entries are extracted into an empty folder
// made beside it, taking the old folder's spelling and mode of each name it had, forced to disk,
// and swapped with the folder in one step; the replaced folder stays beside, named with the date
// ("<name>.avant-restauration-yyyymmdd-hhmmss"). When that folder holds sales the archive does
// not (tickets past its journal, a later closure), the restored folder's numbering goes on after
// the highest number it gave and its event journal names what stays there, both before the swap;
// `message` then names them (French), else it is empty. False with `message` (French) when
// nothing was restored; `dossier` is then as it was.
bool restaure(clsZip& zip, const std::string& archive, const std::string& dossier, std::string& message);

}  // namespace restauration
