// Unit CAISSE, per-post files of the program folder: the per-post parameter file
// "WFICH142.WDO" and the events screen memory "WFICT331.WDO", both of 20-character records with
// the conventions of the parameter file.
#pragma once

#include <string>
#include <string_view>

namespace CAISSE {

inline constexpr const char* nom_fichier_local = "WFICH142.WDO";
inline constexpr const char* nom_fichier_evenements = "WFICT331.WDO";

// Opens "WFICH142.WDO" for the rest of the run; when record 1 is not "#INIT#" + date, creates
// records 1 to `derniere_fiche` (201 for the till and the printer tool, 501 for the settings
// program), or rewrites only record 1 when the file holds settings (reported).
bool ouvre_fichier_local(int derniere_fiche = 201);
// Record n of the per-post parameter file (20 characters); opens the file when needed.
std::string lit_parametre_local(int n);
bool ecrit_parametre_local(int n, std::string_view texte);
void ferme_fichier_local();
// True once this run made "WFICH142.WDO" anew (absent or empty): the start tells it when the data
// folder, known later, already has sales.
bool fichier_local_cree();

// Opens "WFICT331.WDO"; a file of 200 bytes or less is recreated with records 1 to 2001.
bool ouvre_fichier_evenements();
std::string lit_fichier_evenements(int n);
bool ecrit_fichier_evenements(int n, std::string_view texte);
void ferme_fichier_evenements();

}  // namespace CAISSE
