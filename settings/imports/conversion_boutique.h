// Unit conversion_boutique: a web shop's article export (TAB or ";" separated text, CSV quoting)
// turned into the article import's "import.txt" and its zone file "FORMEXPO.WDO". The work copy
// "fictemp.txt" holds one record a line, the correspondence table "prestaimp.wdo" the shop
// column of each article zone; all three in the working folder (g.chemin_programme).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conversion_boutique {

inline constexpr const char* nom_travail = "fictemp.txt";
inline constexpr const char* nom_correspondances = "prestaimp.wdo";
inline constexpr const char* nom_import = "import.txt";
inline constexpr const char* nom_zones = "FORMEXPO.WDO";
inline constexpr int entrees = 100;
inline constexpr int entrees_exportees = 50;
inline constexpr int champs_max = 100;
inline constexpr int lignes_exemple = 5;

// The title of target column c (zone letter c + 1): "Ref" ... "Prix Vt/Kilo", "" past 18.
std::string titre_cible(int c);

// The fields of a work line: cut at TABs when it holds one, else at ";", the text after the last
// separator a field too; a quoted field loses its quotes, "" inside it is one quote, and the
// separators it holds stay in it. False, with a French message, past champs_max fields.
bool champs(std::string_view ligne, std::vector<std::string>& sortie, std::string& erreur);

// Writes the work file from the shop file: every control character inside quotes becomes "|",
// so each record stands on one line. False, nothing written, for a file that cannot be read,
// holds a NUL byte, leaves a quote open or has a line of more than champs_max fields.
bool ecrit_travail(const std::string& boutique, std::string& erreur);
// The first lignes_exemple lines of the work file, cut into fields (UTF-8).
bool lit_exemples(std::vector<std::vector<std::string>>& lignes, std::string& erreur);

// The correspondence table, entries 1 to 100 at index 0 to 99 ("" for none). A missing file
// leaves it empty (false).
bool lit_correspondances(std::vector<std::string>& table);
bool ecrit_correspondances(const std::vector<std::string>& table, std::string& erreur);

// The lines of "FORMEXPO.WDO" for the table: "2" + letter + " -" + title, entries 1 to 50.
std::vector<std::string> lignes_zones(const std::vector<std::string>& table);
// Writes "FORMEXPO.WDO" and "import.txt" from the work file; `lignes` the count of lines
// exported. False, with a French message, when no analysis made the work file (nothing is
// written then) or a file cannot be written.
bool exporte(const std::vector<std::string>& table, int& lignes, std::string& erreur);
// " fiches préparées ..." after the count.
std::string message_export(int lignes);

}  // namespace conversion_boutique
