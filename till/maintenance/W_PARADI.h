// Unit W_PARADI, as far as the cash movements need it now: the parameter lists file
// "W_PARAPL.wdo" of the data folder (channel 16), 128-byte entries told apart by their list
// number; record 1 counts the entries, entry i is record i + 1. The maintenance step
// completes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"

namespace recfile {
class File;
}

namespace W_PARADI {

inline constexpr const char* nom_listes_parametres = "W_PARAPL.wdo";
constexpr int offset_nombre_entrees = 72;
// List of the explanations of cash movements.
constexpr int32_t liste_textes_mouvements = 8412;

// (Re)opens the file on channel 16 for shared reading and writing, creating it when absent.
bool ouvre_listes_parametres();
recfile::File& fichier_listes_parametres();
// Number of entries (record 1's count); 0 for a missing header.
long nombre_entrees();
// The texts of the entries of list `liste`, in file order.
std::vector<std::string> textes_liste(int32_t liste);
// Appends an entry of list `liste` under the file's lock; its index, -1 on failure.
long ajoute_entree(int32_t liste, const std::string& texte);

}  // namespace W_PARADI
