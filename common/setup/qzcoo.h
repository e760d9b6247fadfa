// The macro file of the quick keys, "tcfpp6599.wdo" in the data folder: 256-byte records,
// macro n in record n + 1. The settings program's macro editor writes it; the till reads the
// key string of a macro key from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_macro : rec::Record<enr_macro, 256> {
  std::string touches;                                // the key string
  std::array<int32_t, 5> inutilises{};  // not used by the macros, 0
  int32_t delai = 0;                    // shown by the settings program's editor
  float reserve = 0;                    // not used
  std::string nom;
  std::string drapeau;
  static constexpr auto layout() {
    using R = enr_macro;
    return rec::layout(rec::text(&R::touches, 200), rec::i32s(&R::inutilises), rec::i32(&R::delai),
                       rec::f32(&R::reserve), rec::text(&R::nom, 27),
                       rec::text(&R::drapeau, 1));
  }
};
static_assert(enr_macro::layout().size() == 256);

namespace qzcoo {

inline constexpr const char* nom_macros = "tcfpp6599.wdo";
constexpr long nombre_macros_neuf = 250;

// Opens the macro file, the one opener of the till's macro users; an empty file is given records
// 1 to 250, blank with zero numbers. A file with anything in it is kept as it is, however short.
// False when it cannot be opened or written.
bool ouvre_lignes_graphiques();
recfile::File& fichier_macros();
void ferme_fichier_macros();
// The trimmed key string of macro n (record n + 1); "" for a record past the end or a file
// that cannot be opened.
std::string lit_macro(long n);

}  // namespace qzcoo
