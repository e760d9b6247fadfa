// Unit propositions_articles: the ready-made article and service proposals of the business
// styles, lines of the text file "kq_img_100.gif" (which also holds the notices): characters 1
// to 6 the style's code (parameter 2362), character 7 unread, then "|"-ended fields: 1 the
// designation, 2 the family letter, 5 "A" for an article, 6 the creation options ("{NOSTO}",
// "{UNIT:kg}"). The data folder's file is read first, else the one shipped with the programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace propositions_articles {

inline constexpr const char* nom_fichier = "kq_img_100.gif";
inline constexpr int parametre_style = 2362;

// The proposals of `style` (its first six characters, blank-padded), each from its eighth
// character, in file order; none when no file can be read.
std::vector<std::string> lit(std::string_view style);
// The "|"-ended fields of a proposal, from field 1; text after the last "|" is no field.
std::vector<std::string> champs(std::string_view proposition);
// Field n (from 1), "" when the proposal has fewer.
std::string champ(const std::vector<std::string>& champs, int n);

// The creation options of field 6: tags between "{" and "}" (a tag never closed ends one
// character before the field's end); "NOSTO..." turns stock management off, "UNIT:" + a unit
// gives the unit (cut to 9 characters); other text is ignored.
struct Options {
  bool sans_stock = false;
  std::string unite;
};
Options options(std::string_view champ6);

}  // namespace propositions_articles
