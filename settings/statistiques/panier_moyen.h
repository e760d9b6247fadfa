// The average basket of a year: per day column of the year, tickets, turnover and average
// ticket; the week (Monday to Sunday, closed in the Sunday column) and month figures; the year's
// summary; each day's variation from the year's averages in colour bands. Figures are kept as
// the grid shows them (amounts in g.format_montant, read back from the text), and the print of
// twelve day columns goes through the list engine.
#pragma once

#include "common/datafiles/journal_records.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/keys.h"

namespace panier_moyen {

inline constexpr int lignes = 15;     // row 0 the headers
inline constexpr int colonnes = 368;  // column 0 the row titles, then up to 366 days
inline constexpr const char* sans_donnees = "pas de donnée sur cette année !";
inline constexpr ui::Colour fond_dimanche = ui::rgb(224, 224, 224);

struct Tableau {
  int annee = 0;
  int jours = 0;  // 365 or 366
  // Cell texts and backgrounds by row then column; a background of -1 is the grid's own.
  std::array<std::vector<std::string>, lignes> cellules;
  std::array<std::vector<ui::Colour>, lignes> fonds;
  std::vector<int> jour_semaine;  // by column: 1 Sunday ... 7 Saturday
  std::vector<int> mois;          // by column: 1 to 12
  int tickets = 0;
  double chiffre = 0;
  // The lines read of the ticket whose total comes next.
  VenteDuTicket en_cours;
  // The summary values beside their captions, each ending with a blank; empty without data.
  std::array<std::string, 5> resume;

  std::string& cellule(int ligne, int colonne) { return cellules[ligne][colonne]; }
  const std::string& cellule(int ligne, int colonne) const { return cellules[ligne][colonne]; }
};

// The summary's captions, in the order of Tableau::resume.
extern const std::array<const char*, 5> libelles_resume;

// The empty grid of a year: headers "dd/mm", a line break and the day name; row titles; Sunday
// columns and the month names of row 8.
Tableau vide(int annee);
// Whether a journal record (192 bytes) counts in the year: a "T" line of that year, with an
// amount other than 0 and a kind other than "SCA".
bool compte(std::string_view enregistrement, int annee);
// The day column of a "dd-mm-yyyy" date in the year; 0 when the date is no day of it.
int colonne_jour(std::string_view date, int annee);
// Adds one journal record to its day when it counts and its date has a column.
void ajoute(Tableau& t, std::string_view enregistrement);
// The summary, the averages, the weeks, the months and the variations; false (and nothing
// filled) when the counted turnover is 0.
bool termine(Tableau& t);

// The band of a variation in percent.
ui::Colour couleur_variation(double v);
// "+12.50 %", "-3.00 %", "0.00 %".
std::string texte_variation(double v);

// The print title of a day column: "01/01 - Lun".
std::string titre_impression(const Tableau& t, int colonne);
// Prints the row titles and twelve day columns from `premiere`, then the summary, through the
// list engine on the current printer (the caller sets the orientation and ends the document).
void imprime(const Tableau& t, int premiere);

}  // namespace panier_moyen
