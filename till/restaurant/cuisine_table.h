// Unit cuisine_table: the dishes of a table's held ticket sent to the preparation printer from
// the table plan. The ticket's lines holding "#Q" are the dishes ("#Q" quantity, "#R" reference,
// "#K" kitchen comment ended by "|", "#X" once sent); a ticket goes out on the page printer of a
// kitchen role, the serial kitchen printer or the receipt printer, and the lines sent are
// marked in the table's file when the panel closes, over what other posts left there since.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/printers/Module2222.h"

namespace cuisine_table {

inline constexpr int plats_max = 200;
inline constexpr const char* erreur_imprimante = Module2222::erreur_imprimante_cuisine;
// "Imprime" with no dish chosen prints nothing: an order ticket without dishes would reach the
// kitchen as if the table's order were sent.
inline constexpr const char* aucun_plat =
    "Aucun plat n'est sélectionné : cliquez sur la colonne statut pour choisir les articles à envoyer en cuisine.";

enum Statut { non_envoye = 0, choisi = 1, envoye = 2 };

struct Plat {
  int position = 0;         // of its line among the ticket's lines
  std::string nom;          // a blank + the line's first 20 characters, or the article's designation
  std::string commentaire;  // between "#K" and the next "|"
  std::string quantite;     // the number after "#Q", whole
  int statut = non_envoye;  // envoye when the line holds "#X"
};

// The value of the "#mmres:" line (character 8 on): "#N" + the table on 3 + the covers.
std::string texte_table(const std::vector<std::string>& lignes);
// The dishes of the lines, in order, at most plats_max. `designation` gives the designation of
// an article reference, "" when the article file does not know it.
std::vector<Plat> plats(const std::vector<std::string>& lignes,
                        const std::function<std::string(const std::string&)>& designation);
// The designation of the article of that reference in the article file, trimmed; "" when none.
std::string designation_article(const std::string& reference);

// What the cashier rang on a dish's line, as the panel shows it: its quantity, its name and the
// line's amount ("2 x Entrecôte grillée  36.00"), without the line's tags.
std::string detail_plat(const Plat& p, const std::string& ligne);

// The kitchen comment of a line: between its first "#K" and the next "|" ("" without "#K").
std::string commentaire(const std::string& ligne);
// The line with its comment replaced by the answer: the text around the old "#K" part trimmed,
// " #K", the answer trimmed, "|" and 100 blanks. An answer that is blank leaves the line as it is.
std::string avec_commentaire(const std::string& ligne, const std::string& reponse);
// The line marked as sent: trimmed, " #X" and 100 blanks; a line already marked is kept.
std::string marquee_envoyee(const std::string& ligne);

enum class Route { page, serie, ticket };
// Parameter 2033 on: a kitchen role's page printer, else the serial kitchen printer; off: a
// kitchen role's page printer, else the receipt printer.
Route route();

// The kitchen ticket's lines before the dishes, each after `marge`: the rules, the title with
// the time "hh:mm", "Table:" and the covers from the table text.
std::vector<std::string> entete(const std::string& table, const std::string& heure, const std::string& marge);
// A dish's lines: its quantity and name (32 characters), then one line per comment entry and,
// but on the receipt printer, a last line of the margin and three blanks.
std::vector<std::string> lignes_plat(const Plat& p, const std::string& marge, Route r);

struct Envoi {
  int envoyes = 0;      // the leading dishes whose lines all went out
  bool erreur = false;  // the route failed; erreur_imprimante is to be told (but on the receipt
                        // printer, whose layer tells its own)
};
// Prints the kitchen ticket of `choisis` on the route.
Envoi imprime(Route r, const std::string& table, const std::string& heure, const std::vector<Plat>& choisis);

// The panel's changes carried over the file as it is now: each line of `copie` that differs
// from `ouverture` (the lines as read at the opening) replaces the first line of `actuelles`,
// not taken by an earlier change, that still equals its opening text.
struct Report {
  std::vector<std::string> lignes;
  std::vector<int> perdues;  // positions in `copie` of changes whose line was not found
};
Report reporte(const std::vector<std::string>& ouverture, const std::vector<std::string>& copie,
               const std::vector<std::string>& actuelles);

}  // namespace cuisine_table
