// Unit point_rapide: the summary of one business day read from the sales journal, for the quick
// sales point: turnover by family, the day's total, payments by mode and by payment code, the
// tickets, the tickets of account customers, the articles and services sold and an hourly
// breakdown; and the boxes of the hourly chart drawn from it. Reads only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace point_rapide {

constexpr int nombre_codes = 21;

struct Horaire {
  double montant = 0;
  double tickets = 0;
  double lignes_articles = 0;
};

// One payment row: its count and its total, re-rounded to the amount format at each addition.
struct Paiements {
  long nombre = 0;
  double total = 0;
  void ajoute(double montant);
};

struct Resume {
  std::string date;                  // "dd-mm-yyyy"
  std::array<double, 20> familles{};  // "A" to "T"
  double total_jour = 0;
  long tickets = 0;
  long tickets_clients = 0;
  double quantite_services = 0;
  double quantite_articles = 0;
  std::array<Horaire, 25> heures{};
  // Rows 1 "CB ", 2 the second payment code, 3 "ESP", 4 "AUT" (every other code); 0 unused.
  std::array<Paiements, 5> modes{};
  // Index k: the k-th code of g.codes_reglement, then "XXX"; 0 for a code not in that list.
  std::array<Paiements, nombre_codes> codes{};
};

// The row of a payment code: its place among "CB ", the second payment code and "ESP" (1 to 3,
// the first that matches), else 4.
int rangee_mode(const std::string& code);
// The index of a payment code in g.codes_reglement + "XXX/": its position divided by 4, rounded
// half to even; 0 when it is not there.
int indice_code(const std::string& code);
// The code of index k in g.codes_reglement + "XXX/".
std::string code_indice(int k);

// The day `date` ("dd-mm-yyyy") from the journal: a ticket belongs to the day of its first
// record and every one of its lines to that record's hour; a depositor's payout counts nothing.
Resume analyse(const std::string& date);

// The chart's four measures: 0 turnover, 1 tickets, 2 article lines, 3 average ticket.
std::string titre_vue(int vue);
double valeur_heure(const Resume& r, int heure, int vue);

// The hourly chart on its 9960 x 2655 box, in twips: for hours 0 to 23 a bar from the axis
// (y 2400) and the hour number, its top at 2450 and its right edge at 415 h + 257.5.
struct Barre {
  int heure;
  double x1, y1, x2, y2;  // the box from the axis (x1, y1) to (x2, y2); under the axis when negative
  std::string texte;                 // the hour number
  double x_texte, y_texte;
};
constexpr double axe_graphique = 2400, largeur_graphique = 9960, colonne_graphique = 415, hauteur_barres = 1800;
std::vector<Barre> graphique(const Resume& r, int vue, const std::function<double(const std::string&)>& largeur_texte);

}  // namespace point_rapide
