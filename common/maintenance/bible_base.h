// Unit bible_base: the procedures knowledge base apart from its screens. An entry
// (`enr_entree_bible`) is one text of tags "#" + letter + value, the value running to the next
// "#": "#B" first, then "#N1", "#Q" question, "#R" answer and "#Z" note ("|" a line break), one
// "#M" per keyword, "#I" icon and "#J" illustration on three digits; it ends with "#".
// It lives in "Bible_99.wdo" of the program folder (2048-byte enr_memo_long records: record 1
// "#INIT#" + date and the count in `nombre`, entry n in record n + 1) and in the exchange text
// "kq_img_100.gif", one line an entry, that the viewer reads and that other readers share
// (their lines do not begin with "#B#").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"

namespace bible_base {

inline constexpr const char* nom_base = "Bible_99.wdo";
inline constexpr const char* nom_echange = "kq_img_100.gif";
inline constexpr const char* nom_ancien_echange = "ex_kq_img100.gif";
inline constexpr const char* nom_travail = "xx.txt";
// Characters an entry's record holds.
inline constexpr int longueur_entree = 2000;
// The illustration shown when an entry names none.
inline constexpr int illustration_defaut = 21;

// ---- One entry --------------------------------------------------------------------------------

// True when "#" + letter occurs in the entry.
bool a_tag(std::string_view entree, char lettre);
// The value of the first "#" + letter, up to the next "#"; "" when absent.
std::string valeur(std::string_view entree, char lettre);
// The number in the three characters after "#" + letter; 0 when absent.
int numero(std::string_view entree, char lettre);
// The "#M" values in order (an empty value included).
std::vector<std::string> mots_cles(std::string_view entree);
// "kq_img_" + n on three digits + ".gif".
std::string nom_illustration(int n);

// The editor's boxes for one entry; line breaks "\r\n".
struct Saisie {
  std::string question, reponse, note, mots_cles, icone, illustration;
};
// The boxes an entry text fills.
Saisie decompose(std::string_view texte);
// The entry text the boxes give: "#B#N1#Q...#R...#Z...", "#M" per comma-ended piece of the
// keywords, "#I" on three digits, "#J" when the illustration is not 0, then "#".
std::string compose(const Saisie& s);
// Why the boxes cannot be saved ("" when they can): a "#" in a value would end it early and a
// text longer than a record would lose its end.
std::string refus_saisie(const Saisie& s);

// ---- The viewer's lists -----------------------------------------------------------------------

struct Listes {
  // Each entry without its first two characters ("#B").
  std::vector<std::string> entrees;
  // The distinct keywords in the order met (exact, case-sensitive).
  std::vector<std::string> mots;
};
// From the exchange file: each line beginning "#B", with "#" appended. Missing file: empty.
Listes lit_echange(const std::string& chemin);
// From the record file: entries 1 to the count of record 1 (those present). Missing file: empty;
// the file is not created.
Listes lit_base(const std::string& chemin);

// ---- The record file --------------------------------------------------------------------------

// Where the base and the exchange file are: the program folder (the exchange file also beside
// the programs when the program folder has none).
std::string chemin_base();
std::string chemin_echange_lu();
std::string chemin_echange_ecrit();

// Opens the record file; a file of 1000 bytes or less gets record 1 "#INIT#" + date, count 0.
bool ouvre(recfile::File& f, const std::string& chemin);
// The count of record 1.
int nombre(const recfile::File& f);

// ---- Exchange ----------------------------------------------------------------------------------

// What an import or an export did: "" when done, else the French reason (nothing changed).
struct Compte {
  std::string erreur;
  int entrees = 0;
};
// The exchange file's "#B#" lines become entries 1 to k of the base (its count k); the base is
// first copied to "Bible_99.wdo." + yymmddhhnn. Refused without an exchange file, or without the
// copy; records past the new count stay. The file is closed on return.
Compte importe(const std::string& base, const std::string& echange_lu);
// The entries, then the lines of the former exchange file that are not entries, written to the
// work file, the former file kept as "ex_kq_img100.gif", then the work file put in its place.
Compte exporte(recfile::File& base, const std::string& echange_lu, const std::string& echange_ecrit);

}  // namespace bible_base
