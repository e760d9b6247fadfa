// The openers' journals (CAISSE_JOURNAL_OUVERTURES) read against the shop's table of files.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/startup/fichiers_magasin.h"

namespace e2e {

// The lines of an openers' journal (CAISSE_JOURNAL_OUVERTURES: "D", "P" or "DP", name, record
// length) whose file is in neither the table nor its patterns, each once; a start's judging of a
// file of the table ("J" before the folder's letters) is no opening.
inline std::vector<std::string> hors_de_la_table(const std::string& journal) {
  std::set<std::string> out;
  for (const std::string& l : txt::split(journal, "\n")) {
    const std::vector<std::string> champs = txt::split(l, "\t");
    if (champs.size() < 3 || champs[0].starts_with('J')) continue;
    const bool donnees = champs[0].find('D') != std::string::npos, programme = champs[0].find('P') != std::string::npos;
    if ((donnees && fichiers_magasin::liste(champs[1], fichiers_magasin::Dossier::donnees)) ||
        (programme && fichiers_magasin::liste(champs[1], fichiers_magasin::Dossier::programme)))
      continue;
    out.insert(champs[0] + " " + champs[1] + " (" + champs[2] + ")");
  }
  return {out.begin(), out.end()};
}

}  // namespace e2e
