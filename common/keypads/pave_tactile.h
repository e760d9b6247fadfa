// The 16-key touch keypad shared by the keypad screens: the panel `Picture2` (4440 twips wide)
// and, on a 4 x 4 grid 1110 twips apart, the key pictures `ifondc` (1095 x 1095) under the
// caption labels `Label17` of the same index. The layer has no containers, so the keys are
// placed in form twips from the panel's corner.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace pave_tactile {

inline constexpr int pas = 1110;
inline constexpr int cote_touche = 1095;
inline constexpr int cote_panneau = 4440;

// One key: its index and caption; the grid place is its position in the table.
struct Touche {
  int index;
  std::string_view legende;
};
// Rows from the top with switch 10 off (1-2-3 on top), four keys each.
using Disposition = std::array<Touche, 16>;

// The panel row, then for each key its picture and its caption label.
constexpr std::array<ui::ControlDef, 33> controles(int left, int top, const Disposition& d) {
  std::array<ui::ControlDef, 33> out{};
  out[0] = {"Picture2", 0, ui::Kind::picture_box, left, top, cote_panneau, cote_panneau};
  for (int k = 0; k < 16; ++k) {
    int x = left + (k % 4) * pas, y = top + (k / 4) * pas;
    out[1 + 2 * k] = {"ifondc", d[k].index, ui::Kind::image, x, y, cote_touche, cote_touche};
    // A word caption ("Effacer Tout") keeps a smaller design font, wrapped on the key.
    ui::ControlDef legende{"Label17", d[k].index, ui::Kind::label, x, y + 180, cote_touche, 735, d[k].legende,
                           {"Arial", d[k].legende.size() > 2 ? 12.0 : 36.0, true}};
    legende.style.alignment = 2;  // vbCenter
    legende.style.transparent = true;
    out[2 + 2 * k] = legende;
  }
  return out;
}

// Styles the keys through bouton_prog::habille_pave_tactile; a face or setting that cannot be
// read leaves the keys as designed, and the keypad still works.
void habille_pave(ui::Form& f);

// The keypad as the screens design it for bouton_prog::habille_pave_tactile: the third row's
// captions stand 30 twips higher (2370 below the grid's top), which is where the styling puts
// the captions of 1-2-3 when switch 10 exchanges the rows, so every row keeps one height.
constexpr std::array<ui::ControlDef, 33> controles_habillables(int left, int top, const Disposition& d) {
  auto out = controles(left, top, d);
  for (int place = 8; place < 12; ++place) out[2 + 2 * place].top -= 30;
  return out;
}

// A keypad screen's control table: the eight skin-frame corners `ccb` (`cote_cadre` twips), the
// screen's own controls, then the keypad.
template <std::size_t N, std::size_t M>
constexpr std::array<ui::ControlDef, 8 + N + M> table_ecran(const std::array<ui::ControlDef, N>& ecran,
                                                            const std::array<ui::ControlDef, M>& pave,
                                                            int cote_cadre = 180) {
  std::array<ui::ControlDef, 8 + N + M> t{};
  std::size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, ui::Kind::image, 0, 0, cote_cadre, cote_cadre};
  for (const auto& d : ecran) t[i++] = d;
  for (const auto& d : pave) t[i++] = d;
  return t;
}

}  // namespace pave_tactile
