// The stored forms of the miscellaneous parameters, apart from the screen: what each typed or
// picked value becomes in its record, and what a record shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace paradi100_regles {

// An article criterion's memo text (2000 characters): "#I#", the label (trimmed, 20 characters)
// at 21, the help text (trimmed, 250 characters) at 100, blanks elsewhere.
std::string texte_critere(std::string_view libelle, std::string_view aide);
std::string libelle_critere(std::string_view texte);
std::string aide_critere(std::string_view texte);
// The list zones' memo text: "#I#" and the trimmed text, or a single blank when it is empty.
std::string texte_zones_listes(std::string_view saisi);
// Parameter 76: one digit per criterion, "1" printed.
std::string impression_criteres(const std::array<bool, 5>& imprime);

// Parameter 3022: the two slot options, ":" after each, six blanks, the highest slot from 11.
std::string parametre_emplacement(bool zone, bool automatique, std::string_view maximum);
// A typed number rounded to a whole one, in plain digits ("abc" gives "0").
std::string entier(std::string_view saisi);
// The slip width in millimetres ("80 mm" gives 80), held in a 32-bit number.
int32_t largeur_ticket(std::string_view saisi);
// Copies of a slip: 0 to 5 as typed, 1 otherwise.
int exemplaires(std::string_view saisi);
// Tickets per sale: 0 to 3, 1 otherwise.
int billets_par_vente(double v);
// The amount above which a sale is confirmed: "#I#" and the number written with "."; nothing
// when the text is not a number ("," or "." as the decimal point).
std::optional<std::string> montant_limite(std::string_view saisi);
// A document label of parameters 1290 to 1292: characters 1 to 19 from the typed text (trimmed),
// character 20 as stored.
std::string libelle_document(std::string_view saisi, std::string_view stocke);
inline constexpr int longueur_libelle_document = 19;
// Family entry i of the exempt family list: "A : name - Tva: 5.50 %", with that separator.
std::string entree_famille(int i, std::string_view nom, double taux, std::string_view separateur);

}  // namespace paradi100_regles
