// Unit tableaux_mensuels: the figures behind the programmable monthly tables. One pass over the
// sales journal adds each ticket of a month, its lines and its payments, into a day-by-variable
// table of numbers and one keyed text per day (totals by tax rate and by article category); the
// catalogue texts of the variables; the 91 table format files "w_formNN.wx8" and the table
// names. No control is touched: the screen `statmm` lays the results into its grids.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/journal_records.h"

namespace recfile {
class File;
}

namespace tableaux_mensuels {

// ---- The journal walked ticket by ticket -------------------------------------------------------

// What a walk does. `debut` is asked of the first line of each ticket (and of each line of blank
// text or total outside a ticket) and tells whether the ticket is taken: its lines up to its
// total go to `ligne`, the total (type "T") to `total`; a ticket refused is passed over whole,
// whatever the dates of its later lines, and so is a depositor's payout (a total of kind "ACH").
// A journal that ends inside a ticket gives its lines and no total.
struct Parcours {
  std::function<bool(std::string_view)> debut;
  std::function<void(std::string_view)> ligne;
  std::function<void(std::string_view)> total;
  std::function<void(long)> ouvre;  // the number of lines, before the walk
  std::function<void()> avance;     // after each line looked at outside a ticket
};

// Lines 1 to the count of record 1 of the journal at `chemin`, read by blocks; lines appended
// during the walk are not read.
void parcourt_tickets(const std::string& chemin, const Parcours& p);

// ---- The accumulator ---------------------------------------------------------------------------

constexpr int nombre_jours = 37;       // days 0 to 36; 1 to 31 are filled
constexpr int nombre_variables = 201;  // variables 0 to 200
constexpr int nombre_textes = 32;      // keyed texts of days 0 to 31
constexpr int largeur_cle = 19;
constexpr int largeur_valeur = 11;

// The rate text of a keyed total: the rate "000.00" and " %", on 11 characters.
std::string texte_taux(double taux);

// One keyed total of a day: its 19-character key and its value as written.
struct Entree {
  std::string cle;
  std::string valeur;
};

struct Analyse {
  // "xxx" and the twelve payment codes, each followed by "|" (CAISSE::codes_douze_modes).
  std::string codes_reglement;
  std::array<std::array<double, nombre_variables>, nombre_jours> cumuls{};
  // The keyed totals of days 0 to 31, in order of creation.
  std::array<std::vector<Entree>, nombre_textes> entrees_jour;
  int jour_courant = 0;
  int heure_courante = -1;  // the ticket being read: the hour of its first line (heure_ticket)
  double montant_reglement = 0;

  // Clears the numbers, the texts and the articles looked up.
  void vide();
  // Reads the key index whole and the article count, so that a pass looks its references up
  // in memory; without it each lookup reads the files.
  void charge_index();
  // Adds `m` to variable v of the current day; a day or a variable outside the table adds nothing.
  void ajoute(int v, double m);
  double valeur(int jour, int v) const;
  // The keyed text of a day: each entry as its key, ":", its value left-aligned on 11
  // characters (more when it needs them) and "|".
  std::string texte_jour(int jour) const;

  // One payment of `code` and montant_reglement on the current day.
  void increm_regl(std::string_view code);
  // Adds `m` to the entry of `cle` (made 19 characters) in the current day's keyed text, created
  // at "00000000.00" when missing. The value is rewritten rounded to the amount format after each
  // addition, on 11 characters or more: a wider total widens its entry rather than lose digits.
  void ajoute_cricri(std::string_view cle, double m);
  // The total of the first entry of day `jour` whose key begins with `debut`; false when none.
  bool total_cle(int jour, std::string_view debut, double& total) const;

  // A line of a ticket (not its total) and a ticket's total line, as journal record images.
  void ajoute_ligne(std::string_view l);
  void ajoute_total(std::string_view t);

 private:
  struct Article {
    bool trouve = false;
    char type = ' ';        // character 101 of the detail field
    std::string categorie;  // characters 70 to 84, "" when blank
  };
  const Article& article(std::string_view reference);
  std::unordered_map<std::string, Article> articles_;
  VenteDuTicket vente_;  // the lines read of the ticket whose total comes next
  std::string index_;
  bool index_charge_ = false;
  long nombre_fiches_ = 0;
};

// The run over the whole journal at `chemin` for the month "mm-yyyy": the accumulator is
// cleared, then each ticket whose first line is dated in the month counts on that line's day.
void analyse(Analyse& a, const std::string& chemin, std::string_view mois, const std::function<void(long)>& ouvre = {},
             const std::function<void()>& avance = {});

// ---- Catalogue of the variables ----------------------------------------------------------------

// The catalogue text of variable `code` ("label : explanation"), "" for a code without one.
// Family names come from parameters 100 to 119, user names from g.noms_utilisateurs.
std::string texte_variable(double code, std::string_view codes_reglement);

// ---- Format files and table names ---------------------------------------------------------------

constexpr int nombre_tableaux = 91;
constexpr int parametre_noms = 1100;
constexpr int enregistrements_format = 51;
constexpr int enregistrement_colonnes = 40;
constexpr long taille_format_vierge = 500;  // a file no longer than this gets the defaults
constexpr int debut_parametre_colonne = 300;  // characters 300 to 314 of the list field
constexpr int largeur_parametre_colonne = 15;
constexpr int nombre_codes_colonne = 50;

// "w_form" + the table number on two digits + ".wx8".
std::string nom_format(int tableau);
// "Standard" for table 0, "Format  " + (n + 1) for the others.
std::string nom_defaut(int tableau);
// Opens the format file of `tableau` in the data folder on `f` (closed first) and, when it holds
// 500 bytes or fewer, writes its default content. False when it cannot be opened.
bool ouvre_format(recfile::File& f, int tableau);
// Record n of the open format file (blank past its end).
enr_article_ext lit_colonne(recfile::File& f, long n);
// The column count stored in record 40: the number of its first two characters.
int nombre_colonnes_stocke(recfile::File& f);
// The variables of a column's list field, slots 1 to 50 (characters 4k to 4k + 2; 0 = none).
std::array<int, nombre_codes_colonne + 1> codes_colonne(std::string_view liste);
// The parameter text of a column's list field (characters 300 to 314).
std::string parametre_colonne(std::string_view liste);

// Blanks the table names (parameters 1100 to 1190) and deletes every "w_form*.wx8" of the data
// folder, whatever the case of its name. Each step goes on past a failure.
void efface_tableaux();

// Days of month `mois` of `annee` (29 for February of a Gregorian leap year).
int jours_du_mois(int mois, int annee);

}  // namespace tableaux_mensuels
