// The customer statistics: one pass over the journal's ticket totals of a period, summed by
// customer or by the postal code the till noted on the ticket, ranked and laid out as the rows
// of the table with its dash row and "Cumul". Sums are numbers (each rounded to the amount
// format's decimals), without upper limit; the order is decreasing turnover in whole units, then
// customer number or code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stat_clients {

inline constexpr int limite = 9990;
inline constexpr const char* trop_de_donnees = "Trop de données, veuillez limiter la période !";
inline constexpr const char* sans_ventes = "Pas de ventes sur cette période !";
inline constexpr const char* nom_passage = "(Clients de passage)";

// One customer (`client`, 0 the walk-in sales) or one postal code (`code`).
struct Cumul {
  int32_t client = 0;
  std::string code;
  int tickets = 0;
  double chiffre = 0;
  std::string dernier;  // date of the last counted ticket
  double articles = 0;  // by article: the articles sold, each ticket's rounded running sum
};

struct Resultat {
  bool trop = false;             // a distinct key beyond `limite`: the search stopped
  double chiffre_periode = 0;    // every counted ticket of the period
  double chiffre_compte = 0;     // the tickets that went into the table
  double quantite = 0;           // by article: the quantities of its lines, not rounded
  std::vector<Cumul> cumuls;     // in the order met
};

enum class Cle { client, code_postal };

// The postal code of a ticket total's details: the 5 characters after the first "#\", padded;
// "00000" without the marker.
std::string code_postal(std::string_view marques);

// The postal code held by customer card n (the start of its "CP + Ville" line), "" when none.
using CodeClient = std::function<std::string(int32_t)>;
// The postal code of a card's "CP + Ville" line: its first word cut to 5 characters, padded; ""
// when the line is blank.
std::string code_postal_fiche(std::string_view cp_ville);

// The pass: `ligne(i)` gives journal record i + 1 (192 bytes), i from 1 to n. A ticket total
// after a "(Regl:CREDIT" line, or of kind "SCA", counts nowhere. By customer, the walk-in sales
// go into the table only with `passage`.
// By postal code, a ticket without the till's code but with a customer takes the code of the
// customer's card through `code_client` (when given).
Resultat recherche(Cle cle, long n, const std::function<std::string_view(long)>& ligne, const std::string& debut,
                   const std::string& fin, bool passage = false, const CodeClient& code_client = {});

// By postal code for one article (its 15-character reference): the lines of each ticket of the
// period up to its total line; a ticket whose article lines add up to 0, or without its total
// line yet, is not counted. Credit tickets count.
Resultat recherche_article(long n, const std::function<std::string_view(long)>& ligne, const std::string& debut,
                           const std::string& fin, const std::string& reference, const CodeClient& code_client = {});

// What the table shows of a customer card.
struct Fiche {
  std::string nom;
  std::string ville;
  std::string categorie;  // 15 characters
};

using Rangee = std::array<std::string, 8>;
struct Table {
  std::vector<Rangee> rangees;  // the rows shown, then the dash row and "Cumul"
  int lignes_grille = 53;       // rows of the grid, heading included
};

// The customer table: alphabetical (names on 25 characters, case ignored) or by turnover; a
// chosen category (15 characters, "" for all) shows only its customers.
Table table_clients(const Resultat& r, bool alphabetique, const std::string& categorie,
                    const std::function<Fiche(int32_t)>& fiche);
// The postal-code table; `villes(code)` gives column 0. By article, column 4 holds the articles
// and the shares are of the article's turnover.
Table table_codes(const Resultat& r, const std::function<std::string(const std::string&)>& villes,
                  bool par_article = false);

// The towns of the postal-code file's records 2 onward ("code" 1-5, town 6-30), joined with " /",
// "Non classés" for none; a file of 500 records or fewer gives "Code postal : " and the code.
class Villes {
 public:
  explicit Villes(const std::string& contenu);
  std::string pour(const std::string& code) const;

 private:
  bool utilisable_ = false;
  std::map<std::string, std::string> index_;  // code, its towns joined
};

}  // namespace stat_clients
