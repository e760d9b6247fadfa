// Unit Module5: the backup requests to the backup tool (an automatic one before a mass or
// destructive operation, one after a closure) and the procedure log.
//
// A request brings "Qzi-Zip.ini" (program folder) up to date (sauvegar::ecrit_reglages), raises
// its mailbox key to "AUTO", starts the tool and reads the key every 3 seconds, events flowing,
// until the tool clears it (" ") or marks its run failed (any other value). The wait is bounded
// by the post's setting "DELAI_SAUV_MAX" (seconds); past it, after a failed run, or when the
// settings cannot be written or the tool cannot start, the user is told and the key is blanked;
// the automatic request then answers false, so that the operation that asked for it does not
// run unsaved.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Module5 {

inline constexpr const char* nom_reglages = "Qzi-Zip.ini";
inline constexpr const char* cle_sauvegarde_auto = "SAVAUT55";
inline constexpr const char* cle_sauvegarde_cloture = "SAVAUT56";
// Post settings (per-post store): the backup tool's name and the bound of the wait.
inline constexpr const char* cle_outil = "OUTIL_SAUV_ZIP";
inline constexpr const char* outil_par_defaut = "tolv07";
inline constexpr const char* cle_delai = "DELAI_SAUV_MAX";
constexpr int delai_par_defaut_s = 900;
constexpr int intervalle_ms = 3000;

// Skipped in a development folder ("\vb6") and with switch 72 (a skipped backup counts as made);
// otherwise as above. True when the backup was made or skipped.
bool demande_sauvegarde_auto();
void demande_sauvegarde_cloture();

// Appends "ddmmyy hh:nn Util: uu - texte" to "w_evn20.wdo" (program folder) and
// "ddmmyy hh:nn Util/Poste uu/pp - texte" to "w_proc88.txt" (data folder), each ended by CR LF.
// False, with erreur(), when a file could not be written.
bool journalise_procedure(const std::string& texte);
// False in a program that is no till post (the settings program): the post field of
// "w_proc88.txt" is then left blank ("Util/Poste uu/   - ").
bool& poste_dans_procedures();
const std::string& erreur();

// Seams: how a program of the bin folder is started (true when it started) and how the wait
// passes `ms` milliseconds with events flowing. Tests put their own.
std::function<bool(const std::string& programme)>& demarreur();
// The same with entries added to the program's environment (the settings program's one-time
// token); without any it goes through demarreur().
std::function<bool(const std::string& programme, const std::vector<std::string>& environnement)>& demarreur_arguments();
std::function<void(int ms)>& pause();

}  // namespace Module5
