// Unit geperso0: the staff planning's files and calendar. The year file "W_pers64.W" + the
// year's last two digits (employee k owns records 400k to 400k + 399), the standard weeks
// "W_pedet0.wdo", the planning parameters "W_pepar9.wdo", all in the data folder and kept open
// while the planning is shown; Easter and the eleven public holidays.
//
// A write that fails keeps its French text in erreur() (the first one since the last
// montre_erreur), so that a loop stops and the screen tells it once, keeping what it shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/recfile.h"
#include "settings/staff_planning/enr_planning.h"

namespace geperso0 {

inline constexpr int nombre_employes = 20;
inline constexpr int enregistrements_bloc = 400;
inline constexpr int enregistrements_semaines = 1201;
inline constexpr int enregistrements_parametres = 501;

// Parameter records.
inline constexpr int param_impression_mois = 20;
inline constexpr int param_heures_auto = 21;
inline constexpr int param_libelles = 430;  // + status 0 to 8
inline constexpr int param_jours = 450;
inline constexpr int param_couleurs = 450;  // + kind 1 to 4

// "W_pers64.W" + the last two digits of the year on four digits ("W_pers64.W24").
std::string nom_fichier_annee(int annee);

// Closes and reopens the year file of `annee`, then the standard weeks and the parameters,
// each initialised when its record 1 lacks "#INIT#" (only the header is rewritten, with a repair
// notice, when records past it hold data). False, with erreur(), when one cannot be opened or
// written.
bool ouvre_fichiers_planning(int annee);
void ferme_fichiers_planning();

recfile::File& fichier_annee();       // 64
recfile::File& fichier_semaines();    // 88
recfile::File& fichier_parametres();  // 22

// Record n of the year file; ecrit_jour false with erreur() on a failed write.
enr_planning_personnel lit_jour(long n);
bool ecrit_jour(long n, const enr_planning_personnel& r);
// The day records of employee k: 400k + d.
inline long numero_jour(int k, int d) { return long(enregistrements_bloc) * k + d; }

// Standard weeks: record 50k + w + 1.
inline long numero_semaine(int k, int w) { return 50L * k + w + 1; }
enr_semaine_type lit_semaine(long n);
bool ecrit_semaine(long n, const enr_semaine_type& r);

// Entries of the day: a time of the day is blank or "h:mm", "hh:mm" or "hhHmm" (the form the
// entry's own reading makes of "7.30"), 0:00 to 24:00; a number of hours is blank or a decimal
// with "." or "," ("7", "7.5", "7,25") from 0 to `maximum`.
bool horaire_valide(std::string_view t);
bool heures_valides(std::string_view t, double maximum);
// The French message of a refused entry of hours or times, naming the entry.
std::string message_heures(std::string_view zone, bool horaire);

// Parameter record n, 20 characters; ecrit_parametre blank-pads or cuts.
std::string lit_parametre(int n);
bool ecrit_parametre(int n, std::string_view texte);

// Status labels: the default of status s, and record 430 + s from its second character,
// trimmed. prepare_libelles writes "#" + the default into each record that lacks its "#".
const char* libelle_defaut(int s);
std::string libelle_statut(int s);
bool prepare_libelles();

// Working days and colours: record 450 written with "#I#0011111" and 451 to 454 with their
// defaults when it lacks "#I#"; then the seven flags (Sunday first, a short record padded with
// blanks) and the four colours (entry 0 unused).
struct Reglages {
  std::string jours;
  std::array<int32_t, 5> couleurs{};
  bool ouvrable(int jour_semaine) const { return jours.size() >= size_t(jour_semaine) && jours[jour_semaine - 1] == '1'; }
};
Reglages prepare_reglages();

// Weekday as the planning counts it: 1 Sunday to 7 Saturday; its French name ("mercredi").
int jour_semaine(const dates::Date& d);
std::string nom_jour(const dates::Date& d);
// "dd/mm/yyyy".
std::string date_barres(const dates::Date& d);

// Easter Sunday of `annee` (anonymous Gregorian algorithm).
dates::Date date_paques(int16_t annee);
// The eleven public holidays of `annee`: eight fixed, Easter Monday, Ascension, Whit Monday.
std::vector<dates::Date> jours_feries(int annee);
bool est_ferie(const std::vector<dates::Date>& feries, const dates::Date& d);

// True when a record holds anything but blanks and zero bytes in its first `utile` bytes.
bool tient_donnees(std::string_view enregistrement, size_t utile);

const std::string& erreur();
// Shows erreur() in the message box, if any, and forgets it.
void montre_erreur();
// Keeps the first failure of a file operation.
bool echec(const recfile::File& f, const std::string& nom, const std::string& action);

}  // namespace geperso0
