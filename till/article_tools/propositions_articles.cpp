/*
 * Reads the proposal lines of one style and cuts them into fields and creation options for the
 * quick entry screens. A caller takes the lines from lit, passes one to champs, picks fields with
 * champ and gives field 6 to options.
 */
#include "till/article_tools/propositions_articles.h"

#include <optional>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/lignes_texte.h"
#include "common/framework/images.h"

namespace propositions_articles {

std::vector<std::string> lit(std::string_view style) {
  // A folder copied from another post may spell the name in another case.
  std::optional<std::vector<std::string>> lignes =
      lignes_texte::lit(recfile::resolve(g.chemin_donnees + nom_fichier));
  // The shipped file replaces the first only when that one cannot be read; a readable file without
  // this style gives an empty list.
  if (!lignes) lignes = lignes_texte::lit(images::fichier_livre(nom_fichier));
  std::vector<std::string> v;
  if (!lignes) return v;
  const std::string code = txt::pad_right(txt::left(style, 6), 6);
  for (const std::string& l : *lignes)
    if (txt::len(l) >= 6 && txt::left(l, 6) == code) v.push_back(txt::mid(l, 8));
  return v;
}

std::vector<std::string> champs(std::string_view proposition) {
  std::vector<std::string> v = txt::split(proposition, "|");
  v.pop_back();  // what follows the last "|"
  return v;
}

// Short proposals are normal input, so callers may ask for any field number without testing the
// size.
std::string champ(const std::vector<std::string>& champs, int n) {
  return n >= 1 && n <= static_cast<int>(champs.size()) ? champs[static_cast<size_t>(n - 1)] : std::string();
}

Options options(std::string_view champ6) {
  Options o;
  const std::string t(champ6);
  // In "{NOSTO}{UNIT:kg}" the first tag runs from 1 to 7, the search resumes at 8, and the second
  // tag leaves "kg" from its sixth character.
  for (int debut = txt::instr(t, "{"); debut > 0; debut = txt::instr(t, "{", debut + 1)) {
    const int fin = txt::instr(t, "}", debut + 1);
    const std::string tag = fin > 0 ? txt::mid(t, debut + 1, fin - debut - 1) : txt::mid(t, debut + 1, txt::len(t) - debut - 1);
    if (txt::starts_with(tag, "NOSTO")) o.sans_stock = true;
    else if (txt::starts_with(tag, "UNIT:")) o.unite = txt::left(txt::mid(tag, 6), 9);
    if (fin == 0) break;
    debut = fin;
  }
  return o;
}

}  // namespace propositions_articles
