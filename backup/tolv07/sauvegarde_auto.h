// The backup run of tolv07, apart from its strip: which request it serves, where the data folder
// and the archives are, the archive written under a temporary name, read back and only then
// named, the run log "Vaultra.txt", the report "dernqzip.txt", the thinning of earlier months and
// the mailbox keys of the till's requests.
//
// Two requests: "Vaultra.ini" ("#DIR#" data folder, "#UNI#" drive), written by the till at its
// daily exit, archives "Vaultra-yymmddhhmm.zip"; "Qzi-Zip.ini" (line 1 data folder, line 2 drive,
// line 3 the program to restart), written before a backup the till asks for, archives
// "QziSav-yymmddhhmm.zip". Each starter rewrites its file just before starting the tool: the
// newer of the two is the request served.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"

namespace sauvegarde_auto {

inline constexpr const char* nom_demande_sortie = "Vaultra.ini";
inline constexpr const char* nom_demande_caisse = "Qzi-Zip.ini";
inline constexpr const char* nom_journal = "Vaultra.txt";
inline constexpr const char* nom_rapport = "dernqzip.txt";
inline constexpr const char* cle_auto = "SAVAUT55";
inline constexpr const char* cle_cloture = "SAVAUT56";
// Written under a till's key that held "AUTO" when the run failed: the till stops waiting.
inline constexpr const char* marque_echec = "ECHEC";
inline constexpr const char* nom_programme = "tolv07";
inline constexpr const char* nom_caisse = "Brelun_Caisse";
inline constexpr const char* texte_cle_pleine = "Clé pleine ou absente !";

enum class Demande { aucune, sortie, caisse };

// "Vaultra.ini" when it exists and is newer than "Qzi-Zip.ini" (or that one is missing), else
// "Qzi-Zip.ini" when it exists, else none. `dossier_programme` ends in "/".
Demande demande_servie(const std::string& dossier_programme);

// The backup drive of a request: "E:" for "E", "e:" or "E:\..."; for an empty value the drive
// of the data folder ("C:" for "C:\Caisse\"), "" for a folder of this post (the default backup
// folder); "" for any other value.
std::string lecteur(const std::string& valeur, const std::string& dossier);

// Reads the request into g.zip_dossier_donnees, g.zip_lecteur, g.zip_dossier_archives and
// g.zip_chemin_archives (native, ending in "/"; "" when the drive has no folder on this post).
// Returns "" or, in French, why the request cannot be served.
std::string lit_demande(Demande d, const std::string& dossier_programme);

// True for a name "*.w*": a dot followed by a "w" (any case) somewhere in it.
bool selectionne(const std::string& nom);
// The plain files of `dossier` selected so, hidden ones left out, by name without case.
std::vector<std::string> fichiers(const std::string& dossier);

// "Vaultra-2312151430.zip" or "QziSav-2312151430.zip".
std::string nom_archive(Demande d, const dates::DateTime& t);

// The archives of `noms` that the thinning deletes: only names "Vaultra-" + 10 digits + ".zip"
// (any case) count; of a month other than this one and the one before, all but the first by name.
std::vector<std::string> a_eclaircir(const std::vector<std::string>& noms, const dates::Date& jour);

// What the strip shows of the run.
struct Suivi {
  std::function<void(double etapes)> installe_barre;
  std::function<void()> avance_barre;
  std::function<void(const std::string&)> etiquette;  // the bar's label
  std::function<void(const std::string&)> echec;      // the failure, with the warning picture
  std::function<void(bool)> sablier;
  // A failed run that starts the till again shows `texte` in front and returns once it is
  // acknowledged; the till starts after it.
  std::function<void(const std::string& texte)> avant_relance;
};

struct Reglages {
  int attente_instance_ms = 600000;  // a second tool waits this long for the first
  int attente_caisse_ms = 10000;     // a manual backup waits this long for the till to end
};

struct Bilan {
  Demande demande = Demande::aucune;
  bool reussi = false;
  bool ecriture = false;    // the failure is the archive's write (the strip stays until closed)
  std::string raison;       // French, after a failure
  std::string court;        // the strip's short text of the failure
  bool relance = false;     // the program of line 3 was started
};

// After a failed run, the report "dernqzip.txt" keeps the last good archive's two lines and
// gains the failure's line (sortilog::marque_echec and the date), which the till's exit dialog shows.
void note_echec(const std::string& dossier_programme);

// One run, from the program folder `dossier_programme`: the single-instance lock (bounded
// wait), the request, the archive, the log, the report and the thinning; for a till's request,
// its keys that held "AUTO" are written at once (" " or the failure mark) and, when the till's
// lock is free, the program of line 3 is started. The daily request's "SAVAUT55" is the
// caller's (fin_sortie), after its pause.
Bilan execute(const std::string& dossier_programme, const Suivi& suivi, const Reglages& reglages = {});

// The end of a daily run that succeeded: "SAVAUT55" blanked.
void fin_sortie();

// Seams for the tests: the wait that lets events flow, and a look at the written archive
// before it is read back (a test damages it there).
std::function<void(int ms)>& pause();
std::function<void(const std::string& temporaire)>& apres_ecriture();

}  // namespace sauvegarde_auto
