// What a shelf label says of its article: the value of each of the 34 zones of the zone table,
// from the article, its companion, its notes and the till's settings, without screen or printer
// (a line measure is handed in for the designation on two lines); the price a tariff level gives
// the label; the barcode drawn from the reference.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/base/dates.h"
#include "common/datafiles/datafile_records.h"

namespace valeurs_plaque {

inline constexpr int nb_zones_valeurs = 34;

// The article of a label: its record, its companion and its notes text ("" when none).
struct ArticlePlaque {
  int32_t numero = 0;
  enr_article fiche;
  enr_article_ext ext;
  std::string notes;
};

// Article `numero` read from the article files, its notes read only when `avec_notes` (opening
// the notes file makes a new one ready); nothing when the article is not whole in the file. An
// entry without article (number 0): reference = the first 15 characters of `texte`, designation
// "Code Barre", family "X", price 0.
std::optional<ArticlePlaque> lit_article(int32_t numero, bool avec_notes);
ArticlePlaque article_sans_fiche(const std::string& texte);

// The settings the values read.
struct Reglages {
  std::string format_montant = "0.00";
  std::string symbole;       // g.devise_libelle
  std::string nom_devise;    // g.devise_nom
  std::array<std::string, 20> familles;  // parameters 100-119
  std::array<double, 21> taux{};         // g.tab_taux_tva
  dates::Date aujourdhui;
};
Reglages reglages_courants();

// A line measure: the printed width of a text in the font in force, and the width a line may use.
struct Mesure {
  std::function<double(const std::string&)> largeur;
  double limite = 0;
};

// The value of zone `zone` (1-34) for the article at sale price `prix`; `argument` is the line's
// text after its first "-". Zone 23 leaves its second line in `suite` (a single blank when the
// whole designation fits). A zone outside 1..34 gives nothing.
std::string valeur(int zone, const std::string& argument, const ArticlePlaque& a, double prix, const Reglages& r,
                   const Mesure& m, std::string& suite);

// The sale price of the label: with tariff levels in use and a level chosen (`niveau` not empty),
// the price of the first row of the article's chain whose first 11 characters of name, trimmed,
// are those of the level; else, and when the chain has no such row, the article's own price.
double prix_etiquette(const enr_article& a, const std::string& niveau);

// The 13 characters of the barcode of a reference: a short reference (under 7 characters) made
// `prefixe` + 8 digits + "0"; "" when the trimmed reference is empty or not all digits.
std::string code_barre(const std::string& reference, const std::string& prefixe);

}  // namespace valeurs_plaque
