#include "common/datafiles/fic_selection_articles.h"

#include <cstdint>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/lignes_texte.h"
#include "platform/sys/sys.h"

namespace fic_selection_articles {

std::string chemin() { return recfile::resolve(fichier_programme(nom)); }

std::optional<std::vector<int32_t>> lit(const std::string& chemin) {
  std::vector<int32_t> v;
  std::error_code e;
  if (!std::filesystem::exists(recfile::resolve(chemin), e)) return v;
  const auto lignes = lignes_texte::lit(chemin);
  if (!lignes) return std::nullopt;
  for (const std::string& l : *lignes) {
    const double n = txt::val(l);
    if (n >= 1 && n <= INT32_MAX) v.push_back(static_cast<int32_t>(n));
  }
  return v;
}

bool ecrit(const std::string& chemin, const std::vector<int32_t>& numeros, std::string& erreur) {
  std::string contenu;
  for (int32_t n : numeros) contenu += std::to_string(n) + "\r\n";
  if (sys::replace_file_synced(recfile::resolve(chemin), contenu)) return true;
  erreur = "La sélection d'articles « " + std::string(nom) + " » n'a pas pu être écrite : " + sys::error();
  return false;
}

}  // namespace fic_selection_articles
