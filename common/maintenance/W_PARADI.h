// Unit W_PARADI: the parameter lists file "W_PARAPL.wdo" of the data folder (channel 16),
// 128-byte entries told apart by their list number (0 for a deleted entry); record 1 counts the
// entries of every list, entry i is record i + 1. Entries are never moved or reused.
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
constexpr int offset_nombre_entrees = rec::offset_of(&enr_liste_parametres::numero_liste);
// List of the explanations of cash movements.
constexpr int32_t liste_textes_mouvements = 8412;
// Reasons of stock exits and of stock entries.
constexpr int32_t liste_raisons_sortie = 50144;
constexpr int32_t liste_raisons_entree = 50148;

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
// at byte 71), then the count that makes them part of the file, raised by `non_ecrites` more
// (entries counted but never written read blank, of no list). True when the list has entries
// afterwards (these or another post's); false when the lock or a write failed.
bool ajoute_entrees_si_liste_vide(int32_t liste, const std::vector<enr_liste_parametres>& entrees,
                                  int32_t non_ecrites = 0);

// Entry `k` (record k + 1); past the end, a blank text and zero numbers.
enr_liste_parametres lit_entree(long k);
// Rewrites entry `k` whole; false when it could not be written.
bool ecrit_entree(long k, const enr_liste_parametres& e);
// The entries of list `liste` in file order, with their numbers.
struct Entree {
  long numero = 0;
  enr_liste_parametres enr;
};
std::vector<Entree> entrees_liste(int32_t liste);
// Takes entry `k` out of its list (kind 0); with `marque_nul`, "(NUL)" goes before its text.
bool efface_entree(long k, bool marque_nul);
// The reason lists a stock screen finds empty: four entries, "Rebus", "Casse", "Périmé", "Vol"
// for the exits, two blanks, "Livraison", "Recept" for the entries, and a fifth counted entry
// left unwritten (blank, of no list). Does nothing for another list or one that has entries.
bool seme_raisons(int32_t liste);

}  // namespace W_PARADI
