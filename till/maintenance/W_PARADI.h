// Unit W_PARADI, as far as the cash movements need it now: the parameter lists file
// "W_PARAPL.wdo" of the data folder (channel 16), 128-byte entries told apart by their list
// number; record 1 counts the entries, entry i is record i + 1. The maintenance step
// completes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/rec.h"

namespace recfile {
class File;
}

struct enr_liste_parametres : rec::Record<enr_liste_parametres, 128> {
  std::string texte;        // 71 characters
  std::string marque;       // 1 character
  int32_t numero_liste = 0;  // in record 1: the number of entries
  int32_t nombre_2 = 0;
  std::string fin;          // 48 characters

  static constexpr auto layout() {
    using R = enr_liste_parametres;
    return rec::layout(rec::text(&R::texte, 71), rec::text(&R::marque, 1), rec::i32(&R::numero_liste),
                       rec::i32(&R::nombre_2), rec::text(&R::fin, 48));
  }
};
static_assert(enr_liste_parametres::layout().size() == 128);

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
