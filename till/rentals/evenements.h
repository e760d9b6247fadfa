// Unit evenements: the event files of the data folder, one per event, "E_" + number on five
// digits + "_" + ddmmyy + "_" + ".wfv", of 384-byte records:
//   1        the header: category, type, provider, name, dates and times in the text; the icon
//            number, the free places, the number of levels, the person count and the event date
//   2        the explanations of levels 1 to 4 (written at every save, read from 6 and 7)
//   3, 4     the free text (664 characters)
//   5        the places of each level ("012" at characters 4i to 4i + 2, ":" when none)
//   6, 7     the explanations of levels 1 to 12, 50 characters each
//   8, 9     blank; 10 never written
//   10 + k   person k: name, contact, information, sex code, group, level, time; "A" erased
// The numbers come from parameter 3002, raised under the parameter file's lock. The event last
// shown on the post is record 2 of the post's "WFICT331.WDO".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "common/datafiles/journal_records.h"

namespace evenements {

inline constexpr int p_numero_evenement = 3002;
inline constexpr int p_numero_groupe = 3006;
inline constexpr int personnes_maxi_reservation = 50;
inline constexpr const char* accompagnant = "  -  Accompagnant : ";
inline constexpr int nombre_niveaux_maxi = 12;
inline constexpr int places_maxi = 999;
inline constexpr int longueur_explication = 50;
inline constexpr int longueur_texte_libre = 664;
inline constexpr int niveaux_nouvel_evenement = 4;
inline constexpr int icone_par_defaut = 179;
// The records of the file.
inline constexpr int r_entete = 1;
inline constexpr int r_explications_1_4 = 2;
inline constexpr int r_texte_libre = 3;
inline constexpr int r_places = 5;
inline constexpr int r_explications = 6;
inline constexpr int r_premiere_personne = 11;

// The numbers of an event's record, by what they hold.
inline int32_t& icone(enr_journal_ventes_ext& e) { return e.zone_2; }
inline int32_t& places_libres(enr_journal_ventes_ext& e) { return e.nombre_impressions; }
inline int32_t& nombre_niveaux(enr_journal_ventes_ext& e) { return e.zone_5; }
inline int32_t& nombre_personnes(enr_journal_ventes_ext& e) { return e.zone_6; }
// The numbers of a person's record.
inline int32_t& sexe(enr_journal_ventes_ext& p) { return p.zone_1; }
inline int32_t& groupe(enr_journal_ventes_ext& p) { return p.zone_3; }
inline int32_t& niveau(enr_journal_ventes_ext& p) { return p.zone_5; }

// "E_00012_150326_.wfv" for event 12 on 15-03-2026.
std::string nom_fichier(int32_t numero, const dates::Date& jour);
// True for a name of that form (so it names a file of the data folder and nothing else).
bool nom_valide(const std::string& nom);
// The event date a name carries (characters 9-14, the year through the two-digit year rule).
std::optional<dates::Date> date_du_nom(const std::string& nom);

// A new event's file name for that day: parameter 3002 plus one (1 after 99999), written back
// under the parameter file's lock so two posts never share a number. Empty, with a French
// message in `erreur`, when the parameter cannot be raised.
std::string nouveau_nom(const dates::Date& jour, std::string& erreur);

// Opens the event file `nom` of the data folder on `f` (closed first), shared with the other
// posts; a new file (256 bytes or less) gets its header of 4 levels dated `date_evenement` and
// records 2 to 9 blank. False, with a French message in `erreur`, when it cannot be opened or
// started.
bool ouvre(recfile::File& f, const std::string& nom, const dates::Date& date_evenement, std::string& erreur);

// The event files of the data folder, "*.wfv" in ascending order of names.
std::vector<std::string> fichiers();

// Archives event file `nom`: renamed to `nom` + ".888" so no list finds it again; the file is
// never deleted. False, with a French message, when the rename fails or an archive of that
// name already exists (it is kept).
bool archive(const std::string& nom, std::string& erreur);

// The event last shown on this post ("" when none); writing it keeps it for the next opening.
std::string dernier_evenement();
bool memorise_dernier(const std::string& nom);

// The persons counted on an event: per level (0 to 11), the active persons and their number by
// sex code 0 to 3. Erased persons and records past the count are left out.
struct Comptes {
  int reserves[nombre_niveaux_maxi] = {};
  int par_sexe[nombre_niveaux_maxi][4] = {};
};
Comptes compte_personnes(recfile::File& f);

// The next booking group: parameter 3006 (its first 7 characters) plus one, written back under
// the parameter file's lock, shared by every event. 0, with a French message, when it failed.
int32_t nouveau_groupe(std::string& erreur);

// Appends person `p` to the event under the file's lock: the person takes record 10 + the count
// + 1, then the count of record 1 is raised (a kill in between leaves the count as it was). The
// person's number k, or 0 with a French message when the file is busy or a write failed.
int32_t ajoute_personne(recfile::File& f, const enr_journal_ventes_ext& p, std::string& erreur);
// Rewrites person k; false, with a French message, when the write failed.
bool ecrit_personne(recfile::File& f, int32_t k, const enr_journal_ventes_ext& p, std::string& erreur);
inline enr_journal_ventes_ext lit_personne(const recfile::File& f, int32_t k) {
  return enr_journal_ventes_ext::read(f, r_premiere_personne + k - 1);
}
// "dd-mm-yyyy hh:nn" of now.
std::string horodatage();

}  // namespace evenements
