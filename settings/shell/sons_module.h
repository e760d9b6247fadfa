// Unit sons_module: the event sounds file "Wdon102dz.wdo" of the data folder, 250 records of 256
// bytes (`enr_son`), record n for event n, and the sound folder: the ".wav" files shipped beside
// the programs in "sons" (a program folder's own "sons" first). A stored sound name is a bare
// file name of that folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_son : rec::Record<enr_son, 256> {
  std::string nom_son;   // 200 characters: a ".wav" file of the sound folder, blank for none
  int32_t actif = 0;     // 1 when the event's sound is on
  std::string reserve;   // 24 bytes, zero
  std::string texte;     // 27 characters, blank
  std::string fin;       // 1 character, blank

  enr_son() : reserve(24, '\0') {}
  static constexpr auto layout() {
    using R = enr_son;
    return rec::layout(rec::text(&R::nom_son, 200), rec::i32(&R::actif), rec::raw(&R::reserve, 24),
                       rec::text(&R::texte, 27), rec::text(&R::fin, 1));
  }
};
static_assert(enr_son::layout().size() == 256);

namespace sons_module {

inline constexpr const char* nom_fichier = "Wdon102dz.wdo";
inline constexpr int nombre_enregistrements = 250;
inline constexpr const char* son_defaut = "Ding.wav";
inline constexpr const char* nom_dossier = "sons";

// Opens the sounds file (it stays open); a file of 200 bytes or less gets its 250 blank records.
bool ouvre_sons();
recfile::File& fichier_sons();
void ferme_sons();
enr_son lit_son(int n);
bool ecrit_son(int n, const enr_son& son);

// The sound folder.
std::string dossier_sons();
// The path of a sound of the folder; "" for a name that is not a bare file name (a folder part,
// "..", or blank), which is never played.
std::string chemin_son(const std::string& nom);
// Plays a sound of the folder without waiting; nothing for a missing file or a refused name.
void joue(const std::string& nom);
// What plays a sound file (sys::play_sound); a test puts its listener here.
std::function<void(const std::string&)>& lecteur();

}  // namespace sons_module
