// The macro file of the quick keys, "tcfpp6599.wdo" in the data folder: 256-byte records,
// macro n in record n + 1. The settings program's macro editor writes it; the till reads the
// key string of a macro key from it.
#pragma once

#include <string>

#include "common/base/rec.h"
#include "common/base/recfile.h"

struct enr_macro : rec::Record<enr_macro, 256> {
  std::string touches;                                // the key string
  std::string zone_numerique = std::string(28, '\0');  // flags and delay of the editor
  std::string nom;
  std::string drapeau;
  static constexpr auto layout() {
    using R = enr_macro;
    return rec::layout(rec::text(&R::touches, 200), rec::raw(&R::zone_numerique, 28), rec::text(&R::nom, 27),
                       rec::text(&R::drapeau, 1));
  }
};
static_assert(enr_macro::layout().size() == 256);

namespace qzcoo {

inline constexpr const char* nom_macros = "tcfpp6599.wdo";
constexpr long nombre_macros_neuf = 250;

// Opens the macro file; an empty file is given 250 blank records. False when it cannot be
// opened or written.
bool ouvre_fichier_macros();
recfile::File& fichier_macros();
void ferme_fichier_macros();
// The trimmed key string of macro n (record n + 1); "" for a record past the end or a file
// that cannot be opened.
std::string lit_macro(long n);

}  // namespace qzcoo
