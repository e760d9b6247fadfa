/*
 * Reads the delivered styles file whole into UTF-8 lines, through one helper that takes the path.
 */
#include "common/framework/fic_styles.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"
#include "common/framework/images.h"

namespace fic_styles {

namespace {

std::optional<std::vector<std::string>> lit(const std::string& chemin) {
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(in, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(cp1252::utf8_or_decode(ligne));
  }
  // getline also stops on a read error, so a list cut short is refused; an empty file gives an
  // empty list.
  if (in.bad()) return std::nullopt;
  return lignes;
}

}  // namespace

std::optional<std::vector<std::string>> lit_lignes() { return lit(images::fichier_livre(nom_fichier)); }

}  // namespace fic_styles
