// The texts the multi-mode payment window hands back, written in one place: the payment split
// over the twelve mode slots, its pre-fill, the excess line of a credit note or an overpayment,
// the cash-back text and the card list items. No control is touched here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/datafiles/datafile_records.h"

namespace repartition {

inline constexpr int nombre_modes = 12;
using Codes = std::array<std::string, nombre_modes>;
using Valeurs = std::array<double, nombre_modes>;

// For each slot in order whose value is not 0: the 3-character code, the value with two
// decimals whatever the amount format (a negative value keeps its "-"), then "|".
std::string texte(const Codes& codes, const Valeurs& valeurs);

// The entries of a pre-fill: items are taken in slot order only, so an item whose code matches
// no later slot stops the filling of every item behind it. Entries left out are "".
std::array<std::string, nombre_modes> preremplissage(const Codes& codes, std::string_view repartition);

// The excess line for the special article `a` ("8888880000004" credit note, "8888880000006"
// overpayment kept), in the ticket-line layout.
std::string ligne_trop_percu(const enr_article& a, double exces, std::string_view reference);

// "(A rendre en espèce : " + the excess on 7 + " " + the currency label + ")".
std::string texte_rendu_especes(double exces);

// One item of the card list: "#CAR#" + number + "#M#" + amount + "#N#" + index + "|".
std::string item_carte(std::string_view numero, std::string_view montant, std::string_view index);

// The slot an arrow key leads to from `courant` (the same slot when the key does not move).
int slot_fleche(int courant, int touche);

// The card number handed to the card operations: the code on 15 characters, cut or padded.
std::string numero_carte(std::string_view code);

// The card's last day "dd-mm-yyyy" as "yyyymmdd" (characters 7-10, 4-5, 1-2).
std::string cle_validite(std::string_view date);

}  // namespace repartition
