// What the latest-tickets list shows, built from the sales journal without any screen: the rows
// of the latest tickets or of a period, narrowed by payment mode, amount or customer; the view of
// one ticket as it printed; the lines of the text export. While it lists, a ticket total with a
// blank payment code is given "XXX" and a ticket total recorded twice is archived and
// neutralised, both under the journal's lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace liste_tickets {

// Rows filled at most; the next matching ticket stops the listing.
constexpr int rangees_max = 4900;
inline constexpr const char* message_trop =
    "Trop d'écritures pour le tableau, affinez votre période !";
inline constexpr const char* entetes[10] = {"Date", "Table", "Ticket", "Détail", "Montant", "Mode de règlement",
                                            "Util", "Fact", "", ""};
// Column 1's header when no listed ticket carries a table: the column then holds the time.
inline constexpr const char* entete_heure = "Heure";

struct Criteres {
  bool derniers = true;        // the latest tickets, else the period debut..fin
  long nb_derniers = 100;
  std::string debut, fin;      // "dd-mm-yyyy"
  std::string filtre_reglement;  // "" none, a 3-character code, "XXX"
  double filtre_montant = 0;     // 0 none
  int32_t filtre_client = 0;     // below 1 none
  long ligne_unique = 0;         // above 0: the ticket of that total line alone
  bool clients = false;          // column 3 shows the ticket's customer
};

struct Rangee {
  std::array<std::string, 10> colonnes;
  bool note = false;            // "§" in the details: the note picture
  bool facture = false;         // the invoice picture in column 7
  bool client = false;          // column 3 shows a customer: light-green background
  bool sans_reglement = false;  // column 5 is "XXX"
  bool table = false;           // column 1 shows a table number
};

struct Liste {
  std::vector<Rangee> rangees;
  long compte = 0;     // tickets counted, the one that stopped the listing included
  bool trop = false;   // stopped past rangees_max
  long debut = 0, fin = 0;  // journal lines scanned
  std::vector<std::string> erreurs;  // repairs that could not be written
};

// Scans the open journal (CAISSE::ouvre_journal) and builds the rows.
Liste charge(const Criteres& c);

// Column 5 of a "#M#" ticket from its payment list: "CB  : 12.50 /  ESP : 7.50".
std::string colonne_reglement_multiple(std::string liste);
// The row's reference text: line + "|" + customer + "[" + marker + two blanks.
std::string reference(long ligne, float client, std::string_view marque);
// Parts of a reference text: the total line, the customer index, the marker ("", "*" or "%").
long ligne_de(std::string_view reference);
int32_t client_de(std::string_view reference);
std::string marque_de(std::string_view reference);

// The default count typed by the user: below 20 or above 1000 counts as 100; nullopt-like -1 for
// an empty answer (nothing changes).
long nombre_par_defaut(std::string_view reponse);
// The default count kept in parameter 3027 ("#N#" + count); "#N#100" is written first when the
// parameter does not start with "#N#".
long lit_nombre_par_defaut();
void ecrit_nombre_par_defaut(long n);

// The view of the ticket whose total line is L, each line after `marge` blanks.
std::vector<std::string> vue_ticket(long L, int marge);

// One export line: each field trimmed, between `qualificatif`, followed by `separateur`.
std::string ligne_export(const std::vector<std::string>& champs, const std::string& separateur,
                         const std::string& qualificatif);

}  // namespace liste_tickets
