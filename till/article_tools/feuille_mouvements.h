// The rules of the stock movement sheets (`mouvstk`), apart from the screen: the sheet kept
// between openings ("pro9999S.wdo" / "pro9999E.wdo" of the program folder, 64-byte
// enr_mouvement_stock records, the line count at offset 48 of record 1), the reasons of each
// direction in "W_PARAPL.wdo", the docket's text, the booking of one line into stock and the
// movement file that carries an exit sheet to another shop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace feuille_mouvements {

// Lists of reasons in "W_PARAPL.wdo".
inline constexpr int32_t raisons_sortie = 50144;
inline constexpr int32_t raisons_entree = 50148;
// Rows of the reasons grid after "Divers".
inline constexpr int raisons_max = 100;
// Lines a sheet holds.
inline constexpr int lignes_max = 3000;

// ---- The stored sheet

struct LigneStockee {
  std::string reference;  // 15 characters as the grid holds it
  double quantite = 0;
  std::string detail;  // "{" + 6 characters + "}" of a multi-stock line, "" for others
};
struct FeuilleLue {
  std::vector<LigneStockee> lignes;
  // The count promised more lines than the file holds: the lines present are read.
  bool incomplete = false;
  // Its lines were booked into stock (or were being booked when the program stopped).
  bool validee = false;
};

// "pro9999" + mode + ".wdo" in the program folder.
std::string chemin_feuille(char mode);
// A missing or empty file, or a count of 0, is an empty sheet.
FeuilleLue lit_feuille(const std::string& chemin);
// Record 1 with the count and the booked mark, the lines as records 2 to n + 1; records of a
// longer earlier sheet stay past them, unread. The mark is written with the count, in one
// record, before the booking's first stock write: a sheet stopped between its booking and its
// deletion is never booked again. False when the file cannot be written, the reason in `erreur`.
bool ecrit_feuille(const std::string& chemin, const std::vector<LigneStockee>& lignes, std::string& erreur,
                   bool validee = false);
// False when the file is still there after the attempt.
bool efface_feuille(const std::string& chemin);

// A quantity or price typed on the stock screens: "," or "." as the point; otherwise its
// leading number (0 for none).
double nombre_tape(std::string_view s);

// ---- Reasons

// The first 10 characters, trimmed, of the entries of `liste`, in file order, at most 100.
// A list with no entry first gets its defaults (W_PARADI::seme_raisons).
std::vector<std::string> raisons(int32_t liste);

// ---- The docket

struct EnteteBordereau {
  int marge = 0;              // blanks in front of each line
  std::string titre;          // "Sortie de Stock", "Entrée de Stock"...
  std::string date;           // "dd/mm/yyyy"
  std::string explication;
  bool prix_vente = true;     // else the purchase price with its tax
  std::string libelle_taxe = "Tva";
  int decimales = 2;          // of the amount format
};
struct LigneBordereau {
  std::string quantite_texte;  // as the grid shows it
  std::string reference;
  std::string designation;
  double quantite = 0;
  double prix_vente = 0;
  double prix_achat = 0;
  std::string famille;  // its first letter "A" to "T" names the tax rate
};
// The docket's lines, margin included: header, two lines per sheet line, the totals and one
// line per tax rate in order of first appearance. A value wider than its 8 places prints
// whole; a family outside the rate table takes the rate 0.
std::vector<std::string> texte_bordereau(const EnteteBordereau& entete, const std::vector<LigneBordereau>& lignes);

// ---- Booking into stock

enum class Echec { aucun, article, mouvement, multistock };
// Books `quantite` of article k: an exit takes it from the stock and adds it to the exits
// (date of the last exit today), an entry adds it to the stock and the entries (date of the
// last entry today); then the movement (signed quantity, the article's purchase price, blank
// location, `motif` cut to 10) and, for a multi-stock `detail`, the location's stock. Stops at
// the first write that fails and says which.
Echec valide_ligne(bool sortie, int32_t k, double quantite, std::string_view detail, std::string_view motif);
// The French words of a failure, naming the reference.
std::string texte_echec(Echec e, std::string_view reference);

// ---- The movement file

// The name typed, made safe for a file name, + ".txt".
std::string nom_fichier_export(std::string_view saisi);
// One line of the file in Windows-1252: reference, Tab, quantity, Tab, designation, CR LF.
std::string ligne_export(std::string_view reference, std::string_view quantite, std::string_view designation);
struct LigneImport {
  std::string reference;
  std::string quantite;  // as written; "" for a line without Tab
};
// The lines of a movement file (Windows-1252, or UTF-8 from a shop that writes it so).
std::vector<LigneImport> lit_fichier_mouvements(std::string_view contenu);

}  // namespace feuille_mouvements
