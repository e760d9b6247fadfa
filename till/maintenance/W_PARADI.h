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
// The first entries of a list: in one span under the file's lock, and only while list `liste`
// still has no entry, writes `entrees` past the last entry (each taking the header's character
// at byte 71), then the count that makes them part of the file. True when the list has entries
// afterwards (these or another post's); false when the lock or a write failed.
bool ajoute_entrees_si_liste_vide(int32_t liste, const std::vector<enr_liste_parametres>& entrees);

}  // namespace W_PARADI
