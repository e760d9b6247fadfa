// `icr`: the second hidden resource form, never shown: the built-in skin faces among which the
// skin chooses, `bxr` 0 to 13 for the function keys and `bxm` 0 to 16 for the buttons and
// keypad keys. The skin overwrites `bxr` 13 and `bxm` 16 with the shop's own pictures. It also
// keeps the restaurant's table pictures `plll` (kind k free, k + 100 open, k + 200 waiting for its
// payment; kinds 0 to 15, kinds 9 to 14 free only), the kitchen statuses `cuisi` 0 to 2, the
// persons' sex codes `icsexe` 0 to 3 (man, woman, boy, girl) and the room-plan editors' buttons
// `btgros` 0 (smaller, caption up) and 1 (larger, caption down).
#pragma once

#include "platform/ui/ui.h"

class icr : public ui::Form {
 public:
  icr();

  static constexpr int nombre_bxr = 14;
  static constexpr int nombre_bxm = 17;

  ui::ControlArray<ui::Image> bxr{*this, "bxr"};
  ui::ControlArray<ui::Image> bxm{*this, "bxm"};
  ui::ControlArray<ui::Image> plll{*this, "plll"};
  ui::ControlArray<ui::Image> cuisi{*this, "cuisi"};
  ui::ControlArray<ui::Image> icsexe{*this, "icsexe"};
  ui::ControlArray<ui::Image> btgros{*this, "btgros"};

 protected:
  void load() override;
};

// The skin faces form, loaded (its pictures in place) on first use.
icr& faces_habillage();
// The same form, loaded on first use, for its table and kitchen pictures.
icr& images_restaurant();
