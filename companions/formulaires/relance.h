// The program that the launcher and the backup tool start when they end: line 3 of "Qzi-Zip.ini"
// of the program folder, as the till wrote it ("#L#brelun_caisse.exe").
#pragma once

#include <functional>
#include <string>

namespace relance {

inline constexpr const char* nom_reglages = "Qzi-Zip.ini";
inline constexpr const char* commande_defaut = "#L#brelun_caisse.exe";

// Line 3 of "Qzi-Zip.ini" of `dossier_programme` (a prefix ending in "/"; UTF-8 or
// Windows-1252), "#L#brelun_caisse.exe" when the file is missing, shorter or its line 3 empty,
// with a leading "#L#" (exactly, not trimmed) taken off.
std::string commande(const std::string& dossier_programme);

// Starts that command line in `dossier_programme`, without a shell and without waiting; false
// when nothing could be started (sys::error() tells).
bool demarre(const std::string& dossier_programme);

// Seam: how a command line starts in a folder (sys::start_command); tests put their own.
std::function<bool(const std::string& commande, const std::string& dossier)>& demarreur();

}  // namespace relance
