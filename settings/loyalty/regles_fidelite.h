// Unit regles_fidelite: the loyalty rules as the parameter records hold them, apart from the
// screen that edits them (gerefidel). Positions are characters of the 20-character records, from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace regles_fidelite {

// Record 43, the box scheme: "R:FF :B:percentage".
inline constexpr const char* regles_defaut = "4:010:0:5";
// The record as it stands, or the default when its position 2 is not ":" (then written back).
std::string repare_boites(std::string_view r43);
int lignes_boites(std::string_view r43);    // 1 to 9, else 1
int famille_boites(std::string_view r43);   // 1 to 20, else 1
bool base_cumul(std::string_view r43);      // position 7 not "0": the amount kept on the card
std::string pourcentage_boites(std::string_view r43);  // positions 9 to 20
std::string ecrit_boites(int lignes, int famille, bool cumul, std::string_view pourcentage);

// Item n - 1 of the row chooser: "4 x 5   soit 20 Grilles" for n = 4.
std::string libelle_grilles(int n);
// A family chooser's item: the letter, " : " and the trimmed name.
std::string libelle_famille(int position, std::string_view nom);

// Record 2024: the points family's letter, then the point value from position 10.
int famille_points(std::string_view r2024);  // 1 to 20 from the letter, else 1
std::string ecrit_points(int position, std::string_view valeur);

// Record 1011: the typed limit rounded to the nearest whole number (halves to even), kept when 0
// to 100, else 0; written with format "0".
std::string limite_remise(std::string_view saisie);

// Record 1948, the turnover scheme: "E:A:S:   " + base turnover (positions 10 to 19).
struct RegleChiffre {
  int actif = 0;
  int action = 0;  // Combo7, 0 to 2
  int suite = 0;   // Combo8, 0 to 1
  std::string base;
};
RegleChiffre lit_chiffre(std::string_view r1948);
std::string ecrit_chiffre(const RegleChiffre& r);
// Record 1949: the first 10 characters of the value.
std::string ecrit_valeur_chiffre(std::string_view valeur);
// Record 1950: the kind's code (15) and number "00000"; blank when no kind is chosen.
std::string ecrit_type_bon(std::optional<std::pair<std::string, int>> type);

// Record 1962: slice amount and points per slice, 10 characters each; 0 or empty becomes 1.
std::string ecrit_tranches(std::string_view montant, std::string_view points);
std::string tranche_montant(std::string_view r1962);
std::string tranche_points(std::string_view r1962);

// Record 1966, the family of the immediate discount: "#I#" + position "00" + the item's text.
std::string repare_remise_immediate(std::string_view r1966);
int famille_remise_immediate(std::string_view r1966);  // 0 to 19, else 0
std::string ecrit_remise_immediate(int position, std::string_view libelle);
// Record 1967: trimmed; blank becomes "Cagnotte".
std::string repare_libelle_remise(std::string_view r1967);

// Kitty: parameter 3024 ("#M#" + amount) and parameters 4000 to 4019 ("0.000|").
std::string repare_minimum(std::string_view r3024);
double minimum_cagnotte(std::string_view r3024);
std::string ecrit_minimum(double m, std::string_view format);  // below 1 becomes 1
double pourcentage_famille(std::string_view r400x);
std::string ecrit_pourcentage(double v);

}  // namespace regles_fidelite
