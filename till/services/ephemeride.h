// Unit ephemeride: the rules of the information page of the day that need no window: the feast
// of a day from the feast file "kq_img_093.gif" (20-byte Windows-1252 records, record
// (month - 1) x 31 + day), the age of the moon and the place of the moon strip, the customers
// born on the day or carrying its feast, the clock's segment masks, and the day notes kept in
// one year file "hitan8" + yy + ".wdo" of the data folder (512-byte records, record
// (month - 1) x 31 + day + 1, each month owning 31 slots).
#pragma once

#include <array>
#include <string>

#include "common/base/dates.h"
#include "common/base/recfile.h"

namespace ephemeride {

inline constexpr const char* nom_fetes = "kq_img_093.gif";
inline constexpr int longueur_fete = 20;
// The moon strip: one moon a 735 twips, the window showing age a when the strip's left edge
// stands at -(a + 14) x 735 - 560 twips.
inline constexpr int pas_lune = 735;
inline constexpr int decalage_lune = 560;

// The feast file's record of a day.
int rang_fete(const dates::Date& jour);
// The day's feast text, trimmed; "" when the record lies past the end of the file or the file
// cannot be read. The file is the program folder's own, else the one shipped beside the programs.
std::string fete_du_jour(const dates::Date& jour);

// The moon's age in days (0 to 29) on a day, and the left place of the strip that shows it.
int age_lune(const dates::Date& jour);
int gauche_lune(int age);

// The customers born on the day's day and month ("dd-mm" or "dd/mm" leading the birth date) and
// those whose name, upper-cased and blank-padded to 40 characters, holds the feast upper-cased
// and followed by a blank. Deleted customers count in neither; a blank feast matches nobody.
struct Comptes {
  int anniversaires = 0;
  int fetes = 0;
};
Comptes compte_clients(const dates::Date& jour, const std::string& fete);

// The masks of the clock's four digits, minute units first (places 0 to 3 of the amount
// display's rule), for "hh.mm".
std::array<std::string, 4> masques_horloge(const std::string& hh_mm);

// ---- Day notes year files

inline constexpr int longueur_ligne = 25;
inline constexpr int longueur_note = 400;
// A file holding more than this has been filled and is never filled again.
inline constexpr long taille_remplie = 500;

// "hitan8" + the two-digit year + ".wdo".
std::string nom_annee(int deux_chiffres);
// The year file's record of a day.
int rang_jour(const dates::Date& jour);

// Opens the year file of the two-digit year (widened by the two-digit-year rule) in `f`; a new
// file, or one of 500 bytes or less, is filled under its lock with a record for every day of the
// year: the date, 450 blanks, the weekday number (1 = Sunday), ":" and the French day name, CR LF.
// False, with a French message in `erreur`, when the file cannot be opened or filled.
bool ouvre_annee_histo(recfile::File& f, int deux_chiffres, std::string& erreur);

// One day's entries. `choix` is the day-picture digit "0" to "5", or " " when none was chosen.
struct NotesJour {
  std::string ligne1, ligne2, note;
  std::string choix = " ";
};
// The day's entries, trimmed; a slot never written reads as empty texts and no choice.
NotesJour lit_jour(const recfile::File& f, const dates::Date& jour);
// Writes the day's entries into its record, each trimmed and cut or padded to 25, 25 and 400
// characters, the choice as character 30 of the day field; the date, the rest of the day field
// and the line end keep what the record held. False when the write failed.
bool ecrit_ephemr(recfile::File& f, const dates::Date& jour, const NotesJour& notes);

}  // namespace ephemeride
