// Folders read from files written on Windows ("wfichdir.wdo", "lis-prog_dos.txt") may use "\"
// or "/": they are turned into native folder prefixes and written back in the form they were
// read.
#pragma once

#include <string>
#include <string_view>

namespace dossiers {

// The folder text, trimmed, with native separators and ending with "/"; "" for an empty text
// (the program folder).
std::string dossier_natif(std::string_view lu);
// True when the text uses "\" as its separator.
bool forme_windows(std::string_view lu);
// A folder of another post or drive as this post reaches it ("" when it cannot): a drive letter
// and a colon lead under the folder of the post's setting "LECTEUR_" + letter ("" when it has
// none), "\" turned into the separator; a native absolute folder is kept as it is.
inline constexpr const char* prefixe_lecteur = "LECTEUR_";
std::string dossier_distant(const std::string& lu);
// A native folder written in the form of `modele`, the text it was read from ("\" separators
// when the model used them); a model without separator gives the native form.
std::string dossier_comme_lu(std::string_view natif, std::string_view modele);

}  // namespace dossiers

namespace dossiers {

// "wfichdir.wdo" of the program folder: its line 1 names the data folder; an archive folder
// being consulted is followed by "{F}" and the text that describes it.
inline constexpr const char* nom_fichier_dossier = "wfichdir.wdo";

struct FichierDossier {
  bool lu = false;             // the file was found and holds a line 1
  std::string ligne;           // line 1, UTF-8 (a Windows-1252 line is decoded)
  std::string dossier;         // the native folder before "{F}" (the whole line without it); "" if blank
  bool consultation = false;   // "{F}" marks an archive folder being consulted
  std::string apres_marque;    // the text after "{F}"
};

// The current folder (a program's folder at its start) as a prefix ending in "/"; "" when it
// cannot be read.
std::string dossier_courant();

// Reads "wfichdir.wdo" of `chemin_programme` (a folder prefix ending in "/"; "" for the current
// folder). A missing or empty file gives `lu` false.
FichierDossier lit_fichier_dossier(const std::string& chemin_programme);
// The data folder that file names, else `chemin_programme`.
std::string dossier_donnees(const std::string& chemin_programme);

}  // namespace dossiers
