// Unit import_articles: the article import from a tab-separated text file, without the screen.
// Its stored settings (the zone lists of "formexpo.wdo", the family table "w_co551t.wdo", the
// options of IMPART45 and the file of NBBFIIIM), the reading and checking of a whole import
// file, the preview rows, the in-store barcode counter check and the run that writes the
// article files, the key index, the stock movements, the family parameters and the report.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace import_articles {

inline constexpr const char* nom_correspondance = "formexpo.wdo";
inline constexpr const char* nom_familles = "w_co551t.wdo";
inline constexpr const char* cle_options = "IMPART45";
inline constexpr const char* cle_fichier = "NBBFIIIM";
inline constexpr const char* fichier_defaut = "#F#import.txt|";
inline constexpr const char* zone_libre = "X - non Utilisé";
// The opener's request value for a run at once with the last settings.
inline constexpr int mode_automatique = 4546;
inline constexpr int familles = 20;
inline constexpr int boites_coefficients = 5;
// Columns read on a line; the grid of the preview has 30.
inline constexpr int colonnes_lues = 20;
inline constexpr int colonnes_apercu = 30;

// ---- Zone lists ------------------------------------------------------------------------------

struct Zones {
  std::vector<std::string> disponibles;    // List1
  std::vector<std::string> selectionnees;  // List2, in the order of the file's columns
};
// "A - Référence" selected, "B - Désignation" to "S - Prix Vente /Kilo" and ten free zones
// available.
Zones zones_defaut();
// The 'ART' layout: A to S selected, ten free zones available.
Zones zones_format_art();
// The title of the column of zone letter c + 1 in the preview and the conversion grids ("Ref"
// ... "Prix Vt/Kilo"; "" past S).
std::string titre_colonne(int c);
// The path of a file of the program's working folder (g.chemin_programme), any case of an
// existing name.
std::string chemin_travail(std::string_view nom);
// Lines of "formexpo.wdo" ("1" + an available entry, any other first character a selected one)
// replace both lists. False when the file is absent (the lists keep what they hold).
bool lit_correspondance(Zones& zones);
// Replaces "formexpo.wdo" whatever the case of the existing name: available entries first.
bool ecrit_correspondance(const Zones& zones, std::string& erreur);
// A file of two lists ("1" + an entry of the first, any other first character the second), and
// its writing, the first list's lines first.
bool lit_deux_listes(std::string_view nom, std::vector<std::string>& un, std::vector<std::string>& deux);
bool ecrit_deux_listes(std::string_view nom, const std::vector<std::string>& un, const std::vector<std::string>& deux,
                       std::string& erreur);
// Writes `lignes` (CR LF each) as the one correspondence file, under the spelling `nom`, after
// removing a file of the same name in another case.
bool remplace_correspondance(std::string_view nom, const std::vector<std::string>& lignes, std::string& erreur);

// ---- Options and file -----------------------------------------------------------------------

struct Options {
  bool remplace = false;         // Check1
  bool ignore_entete = false;    // Check2
  bool cumul = false;            // Check3
  bool code_force = false;       // Check4
  bool sans_doublons = false;    // Check5, not saved
};
// 33 characters: "0"/"1" for Check1 to Check4, then blanks.
std::string texte_options(const Options& o);
Options options_du_texte(std::string_view texte);
// The path held by a NBBFIIIM value: the text between "#F#" and the first "|" ("import.txt"
// for a blank value).
std::string fichier_du_reglage(std::string_view valeur);
// A path as the screen names it: a bare or relative name stands in the working folder.
std::string chemin_import(std::string_view fichier);
// The entries of List3: the first line extended by `tabulations` TABs, each piece before a TAB
// one entry "Zone " + its number on two digits + " : " + its text.
std::vector<std::string> zones_premiere_ligne(std::string_view ligne, int tabulations = 10);

// ---- Family table ---------------------------------------------------------------------------

struct TableFamilles {
  std::array<std::vector<std::string>, familles> codes;  // family A (0) to T (19)
  std::array<std::string, boites_coefficients> coefficients;    // Text1(0) to Text1(4)
};
// Opens "w_co551t.wdo" of the data folder, creating its 41 records; a record 1 without its
// "#INIT#" mark is rewritten and `avis` tells it, the other records kept. False, with a French
// message, when the file cannot be opened or written or is not a whole number of records.
bool lit_familles(TableFamilles& table, std::string& erreur, std::string& avis);
// Records 2 to 21 (codes trimmed, each followed by "|", cut to 450) and 25 to 29.
bool ecrit_familles(const TableFamilles& table, std::string& erreur, std::string& avis);
// "{" + letter + "|" + code + "|" for every code, family order then column order.
std::string carte_familles(const TableFamilles& table);
// Each box trimmed and followed by "|".
std::string texte_coefficients(const TableFamilles& table);
// The family of an imported code: its first two characters, "A" when outside "A" to "T", then
// the family whose list holds the trimmed code; two characters.
std::string famille_importee(std::string_view valeur, const TableFamilles& table);
// The coefficient of a zone letter in the coefficient text, false when it has none.
bool coefficient(std::string_view texte, char lettre, double& valeur);

// ---- The file -------------------------------------------------------------------------------

struct Ligne {
  int numero = 0;  // line of the file, from 1
  bool famille = false;
  // Family line: letter index 0-19 (-1 outside A to T), name, rate.
  int indice_famille = -1;
  std::string nom_famille;
  double taux = 0;
  // Article line: columns 1 to 20 (index 0 to 19), commas already points.
  std::vector<std::string> colonnes;
};

struct Reglages {
  std::string fichier;                 // the import file's path
  std::vector<char> zones;             // the letter of each selected position
  Options options;
  TableFamilles table;
  bool automatique = false;
};

// The letters of the selected entries.
std::vector<char> lettres(const std::vector<std::string>& selectionnees);

// Reads and checks the whole file: a NUL byte, a family line without "#" after its name or a
// number zone holding no number is refused with a French message naming the line (and zone).
// Blank lines are left out; with `pour_import` the first line is left out when the options say
// so, and number zones are checked (the preview shows what it reads).
bool lit_fichier(const Reglages& r, bool pour_import, std::vector<Ligne>& lignes, std::string& erreur);

// ---- Preview --------------------------------------------------------------------------------

// The preview row of an article line: 30 cells, zone letter n in column n - 1; the forced
// barcode shows "999000000000", a blank reference "(Création C.B.)".
std::vector<std::string> ligne_apercu(const Ligne& l, const Reglages& r);
// What the preview tells of the article lines it reads leniently (they import as they read):
// each line whose count of columns is not the count of selected zones, and each price (purchase,
// sale, price per kilo) that reads as 0, as one French sentence naming the line.
std::vector<std::string> remarques_apercu(const std::vector<Ligne>& lignes, const Reglages& r);

// ---- Counter and run ------------------------------------------------------------------------

// Raises parameter 3 to the highest in-store code ("8880" + number in characters 7 to 12) of the
// live articles and of the first columns of the import file, under the parameter file's lock;
// never lowers it.
bool verifie_index(const std::string& fichier, std::string& erreur);

struct Bilan {
  int creees = 0;
  int modifiees = 0;
  // Lines not imported, each "Ligne n : " and why: a code the key index holds for something else
  // (a customer card, a badge...), or thirteen digits with a wrong check digit. The run goes on.
  std::vector<std::string> refusees;
  std::string rapport;  // the report's path
  std::string erreur;   // "" when the run went to its end
};
// Imports checked lines: family parameters, articles created or corrected, movements and the
// report "rapport_import_" + yymmdd-hhnnss + ".txt" in the working folder. `progres` is told
// every 100 article lines.
Bilan importe(const Reglages& r, const std::vector<Ligne>& lignes,
              const std::function<void(int creees, int modifiees)>& progres = {});
// The closing message of a run.
std::string message_fin(const Bilan& b);

}  // namespace import_articles
