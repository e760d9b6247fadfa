// Unit journaux_proteges: what the viewers of the protected journals share. The event journal
// and the month and year closure journals are read as the integrity module deciphers them, from
// the last entry backwards, never written and never created. An entry's plain text starts with a
// 14-character header: category letter, level digit, "ddmmyy", "hhnn", user letter, station letter
// (code 65 + number), then the message. Here also the action log's categories, levels, filter and
// cells, and the fields of a closure entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/keys.h"

namespace journaux_proteges {

enum class Journal { evenements, mensuel, annuel };

// Rows a viewer lists at most.
constexpr int lignes_max = 1000;

// The plain entries of `j`, from the last backwards, that `garde` keeps, at most `max` (-1: all).
// An absent journal gives none and is not created; an entry that cannot be read is passed over.
// The integrity module's channel is closed again before the return.
std::vector<std::string> dernieres(Journal j, const std::function<bool(const std::string&)>& garde,
                                   int max = lignes_max);

// The grid's row count for `n` listed rows: 26 below 25, else n + 2.
int rangees_grille(int n);
// The viewers' question before an export: true on "Valider".
bool confirme_export();

// "dd-mm-20yy" of the entry's date; "hh" + `h` + "nn" of its time.
std::string date_entree(std::string_view entree);
std::string heure_entree(std::string_view entree, std::string_view h);
// The number behind the letter at `position` (code - 65) on two digits.
std::string numero_lettre(std::string_view entree, int position);
// The message: character 15 to the end.
std::string message(std::string_view entree);

// ---- The action log -------------------------------------------------------------------------

// Index 0 "Toutes les procédures", then the categories A to M; index 0 "Tous les Niveaux", then
// the levels 1 to 9.
extern const char* const categories[14];
extern const char* const niveaux[10];
// The text colour of a level 1 to 9.
ui::Colour couleur_niveau(int niveau);

// Category (letter code - 64) and level (value of the digit) of an entry.
int categorie(std::string_view entree);
int niveau(std::string_view entree);
// "" outside the lists.
std::string nom_categorie(int c);
std::string nom_niveau(int n);

// The "yymmdd" key of a "dd-mm-yyyy" date and of an entry.
std::string cle_date(std::string_view date);
std::string cle_entree(std::string_view entree);

struct Filtre {
  int categorie = 0;  // 0: every category
  int niveau = 0;     // 0: every level
  std::string de, a;  // "yymmdd" keys, inclusive; both empty: every date
};
bool passe(std::string_view entree, const Filtre& f);

// Date and time ("05-03-2021 14h35"), user, station, importance (category CR LF level) and
// message: the five cells of a row.
std::vector<std::string> cellules_action(std::string_view entree);

// ---- The closure journals ------------------------------------------------------------------

// The first eight "|"-separated fields of the message, in their grid columns 0 to 7 (fields 1, 3,
// 2, 4, 5, 6, 7, 8; the amounts of fields 2, 7 and 8 followed by a blank); a field the message
// lacks stays empty. Then "Cloturé le" and "à" from the header: ten cells.
std::vector<std::string> cellules_cloture(std::string_view entree);

}  // namespace journaux_proteges
