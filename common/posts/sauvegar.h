// Unit sauvegar: the manual backup. The till brings the backup tool's settings "Qzi-Zip.ini"
// (program folder) up to date with its data folder and the program to restart, starts the tool
// and ends, so that no data file is open while the tool copies the folder.
#pragma once

#include <string>
#include <vector>

namespace sauvegar {

inline constexpr const char* nom_reglages = "Qzi-Zip.ini";
inline constexpr const char* programme_a_relancer = "#L#brelun_caisse.exe";
inline constexpr int lignes_gardees = 20;

// The settings lines to write from those read: line 1 the data folder without its final
// separator, line 3 the program to restart when empty, the other lines kept, at least 3 lines
// and at most 20.
std::vector<std::string> reglages_mis_a_jour(std::vector<std::string> lues, const std::string& dossier);

// Rewrites "Qzi-Zip.ini" of the program folder whole, from the lines it holds brought up to date
// for a backup of `dossier`; false when it could not be written (it is then as it was).
bool ecrit_reglages(const std::string& dossier);

// Rewrites "Qzi-Zip.ini", starts the backup tool and ends the till (true). When the settings
// cannot be written or the tool cannot be started, the user is told and the till stays open
// (false).
bool lance_sauvegarde();

}  // namespace sauvegar
