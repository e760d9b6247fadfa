// The program that the launcher and the backup tool start when they end: the one named on line 3
// of "Qzi-Zip.ini" of the program folder, as the till wrote it ("#L#brelun_caisse.exe"). That
// folder is open to others, so the line only picks one of the suite's programs, started by name
// from the bin folder without arguments; anything else on it starts nothing.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace relance {

inline constexpr const char* nom_reglages = "Qzi-Zip.ini";
inline constexpr const char* programme_defaut = "Brelun_Caisse";

// The programs of the suite, as their executables are named in the bin folder.
inline constexpr std::array<const char*, 9> programmes_suite = {
    "Brelun_Caisse", "Quarnet", "qzi_serie", "tolv02", "tolv07", "tolv05", "Dispeno", "Jepster", "qzilien"};

// The suite's program named on line 3 of "Qzi-Zip.ini" of `dossier_programme` (a prefix ending
// in "/"; UTF-8 or Windows-1252), a leading "#L#" (exactly) taken off: "Brelun_Caisse" when the
// file is missing, shorter or its line 3 empty; the name of the list above for a name equal to
// it without regard to case or a final ".exe" ("brelun_caisse.exe"); else "" (a path,
// arguments, the launcher itself, any other program).
std::string programme(const std::string& dossier_programme);

// How long a start waits for a copy of the program still running in that folder to end (the till
// that started the launcher ends meanwhile), by steps of `pas_attente_ms`.
inline constexpr int delai_fin_ms = 5000;
inline constexpr int pas_attente_ms = 100;

// What a start refused because the program still runs tells: "La caisse est déjà ouverte" for
// the till, "Le programme « ... » est déjà ouvert" for another.
std::string texte_deja_ouvert(const std::string& programme);

// Starts that program by name from the bin folder in `dossier_programme`, without arguments and
// without waiting for it; false when line 3 names none of the suite's programs or it could not
// be started. A program whose single-instance lock is still held there after delai_fin_ms is
// never started twice: false, and `refus` (when given) gets texte_deja_ouvert(). Every start of
// the till by the launcher or the backup tool passes here.
bool demarre(const std::string& dossier_programme, std::string* refus = nullptr);

// Seam: how a program of the suite starts by name in a folder (sys::start_program); tests put
// their own.
std::function<bool(const std::string& programme, const std::string& dossier)>& demarreur();
// Seam: a pause of `ms` milliseconds while a start waits (a real sleep).
std::function<void(int ms)>& pause();

}  // namespace relance
