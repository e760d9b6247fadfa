// The till moved as files: copied into "transcaisse" on a removable medium, restored from it,
// or its data files taken from another till's data folder on this computer. Only regular files
// that belong to a till travel: no program file (a name holding ".DLL", ".EXE", ".OCX", ".PDF",
// ".TLB" or ".INF" in any case) and no executable. A restore or an import reads every file into a
// staging folder first and replaces nothing unless all were read.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace transfert_caisse {

inline constexpr const char* dossier_cle = "transcaisse";
inline constexpr const char* sous_dossier_donnees = "donnees";  // the data folder when apart
inline constexpr const char* fichier_resultat = "resulta.txt";
inline constexpr const char* marqueur_donnees = "W_Kq4123.WDO";

// True for a name holding one of the six program marks anywhere.
bool nom_programme(const std::string& nom);
// True when `racine` lies on the disk of the program folder (the system disk).
bool disque_programme(const std::string& racine);
// The result line: the name padded or cut to 30, then " - OK" or " - Problème".
std::string ligne_resultat(const std::string& nom, bool ok);

struct Bilan {
  std::vector<std::string> lignes;
  int erreurs = 0;
};

// The program folder's till files (and the data folder's, when apart) into `racine`/transcaisse.
// False with the message when the medium is refused (the system disk, not writable).
bool copie_sur_cle(const std::string& racine, Bilan& b, std::string& erreur,
                   const std::function<void(const Bilan&)>& apres_fichier = {});
// The files of `racine`/transcaisse back into the program folder (and data folder). False with
// the message, nothing replaced, for the system disk, a missing or empty folder, a file the copy
// would not write, or a file that cannot be read.
bool restaure_de_cle(const std::string& racine, Bilan& b, std::string& erreur);

// A folder holding the data-folder marker, other than the program and data folders in use.
bool dossier_compatible(const std::string& dossier);
// The "*.w*" files of `dossier` but the marker into the data folder under lower-case names,
// replacing their namesakes whatever their case. False with the message, nothing replaced, when
// one cannot be read or a record file of the suite is not a whole number of records.
bool importe_dossier(const std::string& dossier, std::string& erreur);

}  // namespace transfert_caisse
