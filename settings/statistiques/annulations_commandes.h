// Unit annulations_commandes: the monthly journal of cancelled orders "Kcde" + mm + yy + ".wdo"
// of the data folder, read block by block ("#Annul", "#refco", "#Raiso", "#total", "#okpli", the
// order's lines, "#okfin") for one day or one month.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace annulations_commandes {

inline constexpr int nombre_colonnes = 7;  // Date, Heure, Utilis, Reference, Raison, Montant, Détail
inline constexpr const char* reference_export = "REF_ANN_COM";
inline constexpr const char* nom_export = "Annulations de commandes.txt";

// The selection: a day "dd-mm-yyyy", or a month "---mm-yyyy".
bool est_mois(const std::string& selection);
// The journal's file name for the selection's month ("Kcde0326.wdo" for March 2026).
std::string nom_fichier(const std::string& selection);

using Rangee = std::array<std::string, nombre_colonnes>;
struct Lecture {
  bool fichier_present = false;
  bool illisible = false;        // the file is there but could not be read through
  std::vector<Rangee> rangees;   // the selected cancellations, in file order
  double total = 0;
};
// Reads the journal of the selection's month in data folder `dossier`; the file is closed on
// return, whatever happened.
Lecture lit(const std::string& dossier, const std::string& selection);

}  // namespace annulations_commandes
