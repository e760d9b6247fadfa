#include "common/datafiles/lignes_texte.h"

#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/recfile.h"

namespace lignes_texte {

namespace {

std::optional<std::vector<std::string>> lit_lignes(const std::string& chemin, bool du_magasin) {
  const std::string fichier = recfile::resolve(chemin);
  if (du_magasin) recfile::note_lecture(fichier);
  std::ifstream in(fichier, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> l;
  std::string s;
  while (std::getline(in, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    l.push_back(cp1252::utf8_or_decode(s));
  }
  // A read that failed part-way is no file: its first lines alone would pass for the whole.
  if (in.bad()) return std::nullopt;
  return l;
}

}  // namespace

std::optional<std::vector<std::string>> lit(const std::string& chemin) { return lit_lignes(chemin, true); }

std::optional<std::vector<std::string>> lit_echange(const std::string& chemin) { return lit_lignes(chemin, false); }

}  // namespace lignes_texte
