// First writing of the files whose record 1 starts with "#INIT#" once initialised.
#pragma once

#include <functional>
#include <string>

#include "common/base/recfile.h"

namespace init_fichier {

// "#INIT#" + the date as mm-dd-yyyy, cut to `largeur` characters.
std::string entete_init(int largeur);

// Writes record 1 and records 2 to `derniere` from `contenu(n)` (the record image of n). A
// file that already holds records past its header (it lost its "#INIT#") keeps them: only
// record 1 and the missing records are written, and the repair is reported under `nom`.
bool initialise(recfile::File& f, const std::string& nom, long derniere,
                const std::function<std::string(long)>& contenu);

}  // namespace init_fichier
