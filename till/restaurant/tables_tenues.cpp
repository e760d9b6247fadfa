#include "till/restaurant/tables_tenues.h"

#include <algorithm>
#include <filesystem>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "till/held_tickets/attente.h"

namespace plan_mod {

std::vector<std::string> tables_tenues() {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = e.path().filename().string();
    if (txt::left(nom, 5) == "W_AT_" && txt::right(nom, 4) == ".xxx") noms.push_back(nom);
  }
  for (std::string& n : noms) n = txt::mid(n, 6, 3);
  // A table opened on a post is taken too, before its ticket is held on it.
  for (const std::string& t : attente::tables_ouvertes())
    if (std::find(noms.begin(), noms.end(), t) == noms.end()) noms.push_back(t);
  // And a table whose bill waits in the held list.
  for (const std::string& t : attente::tables_des_attentes())
    if (std::find(noms.begin(), noms.end(), t) == noms.end()) noms.push_back(t);
  std::sort(noms.begin(), noms.end());
  return noms;
}

}  // namespace plan_mod
