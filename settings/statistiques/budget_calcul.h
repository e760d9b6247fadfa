// The financial analysis table: sales excluding VAT of the twelve months read from the journal's
// "L" lines, the charge zones (coefficient zones computed from the sales), the total of the
// charges, the margin and its share of the sales coloured against the margin threshold.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/base/dates.h"
#include "platform/ui/keys.h"
#include "settings/statistiques/budget_fichier.h"

namespace budget_calcul {

inline constexpr int lignes = 30;
inline constexpr int colonnes = 14;  // 0 labels, 1 to 12 the months, 13 "Total"
inline constexpr int ligne_ventes = 2;
inline constexpr int premiere_ligne_zone = 4;  // to 24
inline constexpr int ligne_charges = 26;
inline constexpr int ligne_marge = 27;
inline constexpr int ligne_pourcentage = 28;
inline constexpr int colonne_total = 13;
inline constexpr int parametre_analyse = 677;
inline constexpr ui::Colour fond_zone = ui::rgb(255, 192, 192);

struct Tableau {
  std::array<std::array<std::string, colonnes>, lignes> cellules;
  std::array<std::array<ui::Colour, colonnes>, lignes> fonds;
  budget_fichier::Fenetre fenetre;
  std::array<budget_fichier::Zone, budget_fichier::zones> zones;
  std::array<double, 12> ventes{};
  Tableau();
};

// The analysis settings of parameter 677: "#V#", the simulation flag, ":" and the threshold as
// typed. A value without "#V#" reads as the default "#V#1:15".
struct Reglages {
  bool simulation = true;
  std::string seuil = "15";
};
inline constexpr const char* reglages_defaut = "#V#1:15";
Reglages lit_reglages(const std::string& p677);
std::string texte_reglages(const Reglages& r);

// The table laid out for the window with the zones and the stored amounts.
Tableau prepare(const budget_fichier::Fenetre& w, const std::array<budget_fichier::Zone, budget_fichier::zones>& z,
                const budget_fichier::Matrice& m);
// The month-by-zone matrix of the table.
budget_fichier::Matrice matrice(const Tableau& t);
// The months whose first day is after today (their cells are never stored).
std::array<bool, 12> mois_a_venir(const budget_fichier::Fenetre& w, const dates::Date& aujourdhui);

// Sales excluding VAT of the window from the journal lines 1 to n (`ligne(i)` gives record
// i + 1); the family letter picks the rate in `taux`. With `simulation`, the current month
// becomes the average of its days seen times 30.
std::array<double, 12> ventes(long n, const std::function<std::string_view(long)>& ligne,
                              const budget_fichier::Fenetre& w, const std::array<double, 21>& taux,
                              const dates::Date& aujourdhui, bool simulation);
// Every derived cell and colour from the sales and the cells, as of `aujourdhui`, at threshold t.
void recalcul(Tableau& t, double seuil, const dates::Date& aujourdhui);
// The colour of a percentage p at threshold t; `avant` when p is -t, 0 or t.
ui::Colour couleur_pourcentage(double p, double t, ui::Colour avant);
// The four legend captions at threshold t.
std::array<std::string, 4> legende(double seuil);

}  // namespace budget_calcul
