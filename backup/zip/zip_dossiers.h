// Where the archives of a data folder lie, for the restore and backup tools: the archive folder
// name, the folder of this post that a drive or folder of a request names, and the files that no
// archive of a folder carries.
#pragma once

#include <string>

namespace zip_dossiers {

// "S_" + the data folder as written, lower case, with one final separator, each "\" or "/"
// made "_" and every character other than a-z and 0-9 dropped: "C:\Caisse" and "C:\Caisse\"
// both give "S_c_caisse_".
std::string nom_dossier_archives(const std::string& dossier_donnees);

// The drive of a request line: "E:" for a line beginning "e:" when this post maps that drive
// (its setting "LECTEUR_E"); otherwise the line as read.
std::string lecteur(const std::string& ligne);

// The folder holding the archive folders, ending in "/": for a line beginning with a drive
// letter, the folder of the post's setting "LECTEUR_" + letter ("" when it has none: a missing
// drive); for a line of this system, the post's setting "DOSSIER_SAUVEGARDES", else the folder
// that holds the data folder.
inline constexpr const char* cle_dossier_sauvegardes = "DOSSIER_SAUVEGARDES";
std::string racine_sauvegardes(const std::string& ligne, const std::string& dossier_donnees);

// A file of a folder that neither the backup nor the closure archive carries: what a program holds
// while it runs (its mark on the folder, a name starting with "."; its single-copy lock "*.lock";
// a post's number "*.lck"), which an archive would give back held by no one, and the journal's
// write-ahead ring, which serves the pair it was written beside alone (the pair read here already
// holds its tickets, and a ring given back would stand for no pair).
bool hors_archive(const std::string& nom);

}  // namespace zip_dossiers
