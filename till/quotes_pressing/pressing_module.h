// Unit pressing_module: the tags of a dry-cleaning item, printed when the item is taken in.
#pragma once

#include <string>

namespace pressing_module {

// Prints `nombre` (a count written in digits; 1 when not a number from 1 to 50) tags of one
// item, one page each: the slip number `bordereau`, the item number and its place read from
// `texte_article` (the number, then " - Emp.: " and the place when there is one) and the
// comment. Throws std::runtime_error with a French text when a tag cannot be printed.
void imprime_modele_pressing(const std::string& bordereau, const std::string& texte_article,
                             const std::string& commentaire, const std::string& nombre);

// The item number and the place of an item text ("42 - Emp.: 3" gives "42" and "3").
struct ArticlePressing {
  std::string numero;
  std::string emplacement;
};
ArticlePressing lit_texte_article(const std::string& texte_article);

}  // namespace pressing_module
