// Labels of one article, shared by the quick barcode labels and the shelf-label screen: the
// article read by number, and its labels printed one page ticket each.
#pragma once

#include <optional>
#include <string>

#include "common/datafiles/datafile_records.h"

namespace etiquettes_article {

inline constexpr int nombre_maximum = 999;

// Article `numero` of the article file, or nothing when the number is outside the file or the
// article is deleted.
std::optional<enr_article> lit(long numero);

// The number of labels typed: a whole number from 1 to nombre_maximum, else 0.
int nombre_saisi(const std::string& texte);

// The text of one label: reference, designation and sale price, "|"-separated.
std::string texte(const enr_article& a);

// Prints `nombre` labels of `a` as pages on the current printer. False, with a French message
// from the printer layer, when one could not be printed; the remaining ones are not printed.
bool imprime(const enr_article& a, int nombre);

}  // namespace etiquettes_article
