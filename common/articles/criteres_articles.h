// Unit criteres_articles: the listing rules of the article list `lisar2` apart from its screen:
// which entries of the article file a set of options and criteria lists and in which order, the
// 50 last created, and the list's memory in the station's own parameter file "WFICH142.WDO"
// (records 33 to 39 and 795).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace criteres_articles {

// The seven options: columns family, category, supplier and price shown; articles listed,
// services listed; stock-managed entries only.
enum Option { col_famille, col_categorie, col_fournisseur, col_prix, articles, prestations, stock_seul };
inline constexpr int nombre_options = 7;
using Options = std::array<bool, nombre_options>;

// The six criterion slots, "" when not set: the supplier (the first 20 characters of its name),
// the family letter, the search text (upper case), the category code, a slot no button sets,
// and "XX" while the 50 last created are shown.
enum Critere { fournisseur, famille, recherche, categorie, libre, derniers };
inline constexpr int nombre_criteres = 6;
using Criteres = std::array<std::string, nombre_criteres>;

inline constexpr int limite_lignes = 15000;
inline constexpr int nombre_derniers = 50;
inline constexpr const char* message_limite =
    "Vous ne pouvez pas visualiser plus de 15000 fiches dans cette liste, veuillez utiliser les critères de "
    "sélection !";

struct Memoire {
  Options options{true, true, true, true, true, true, false};
  Criteres criteres;
};
// Record 33 ("{" and the seven options as "1" / "0"; the defaults when it lacks the "{"),
// records 34 to 38 (slots 0 to 4) and 795 (slot 5), a blank record leaving its slot empty.
Memoire lit_memoire();
// Writes the options into characters 1 to 8 of record 33 (the rest as stored), and each slot
// padded or cut to 20 characters into its record.
bool sauve_memoire(const Memoire& m);

// The last pick, record 39: the grid's top row then, and the entry picked (0 for none).
struct DernierChoix {
  int ligne_haut = 1;
  int32_t article = 0;
};
DernierChoix lit_dernier_choix();
// Record 39: the top row and "|", the answer written over it from character 10.
bool ecrit_dernier_choix(int ligne_haut, const std::string& reponse);

// Entries never listed: deleted ("(NUL)"), made for a composed article (family "XX"), or, while
// switch 58 is on, not available ("(ND)" in the designation).
bool jamais_liste(const enr_article& a);

// The entries listed, in the grid's order: those that meet every criterion and option, by their
// trimmed designation (case ignored, file order between equals), at most limite_lignes of them
// (`tronquee` then); or, while slot 5 is "XX", the 50 last created live entries, the last first.
struct Liste {
  std::vector<int32_t> articles;
  bool tronquee = false;
};
Liste liste(const Memoire& m);

}  // namespace criteres_articles
