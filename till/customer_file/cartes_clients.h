// Customer barcode cards: the saved selection "liscdbcli.txt" of the working folder, the card
// and page counts, where each card of a print lands on the sheets, and the code a card carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/articles/format_etiquettes.h"
#include "common/datafiles/datafile_records.h"

namespace cartes_clients {

inline constexpr const char* nom_selection = "liscdbcli.txt";
inline constexpr int cartes_par_page_credit = 18;

struct Entree {
  std::string texte;  // trimmed name, " ", trimmed post code and town
  int32_t client = 0;
};

// The text a list shows for a customer card.
std::string texte_entree(const enr_fiche& f);

// The selection as saved, two lines an entry (text; number as " 12 "), CR LF, Windows-1252.
// An absent or unreadable file gives an empty selection.
std::vector<Entree> lit_selection(const std::string& chemin);
// False when the file could not be written whole.
bool ecrit_selection(const std::string& chemin, const std::vector<Entree>& selection);

// Pages shown for `cartes` cards at `par_page` a page: the whole part of cartes / par_page, plus
// one; 0 when a page holds no card.
int nb_pages(int cartes, int par_page);

// Where the cards of a print land: the label sheets' own rule.
using format_etiquettes::Disposition;
using format_etiquettes::dispose;
using format_etiquettes::Place;

// The number of a customer's code: blanks removed, its leading number (0 when none).
int32_t numero_code(const std::string& code);
// The code built for a card from the customer's code: "887000", the number on six digits, the
// check digit (8870000000124 for "0012"), as the card creation gives it and the till reads it.
std::string code_construit(const std::string& code);
// The card or badge code stored in the customer record (characters 76 to 90 of its long zone).
std::string code_stocke(const enr_fiche& f);

}  // namespace cartes_clients
