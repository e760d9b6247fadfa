// `icr`: the second hidden resource form, never shown: the built-in skin faces among which the
// skin chooses, `bxr` 0 to 13 for the function keys and `bxm` 0 to 16 for the buttons and
// keypad keys. The skin overwrites `bxr` 13 and `bxm` 16 with the shop's own pictures.
#pragma once

#include "platform/ui/ui.h"

class icr : public ui::Form {
 public:
  icr();

  static constexpr int nombre_bxr = 14;
  static constexpr int nombre_bxm = 17;

  ui::ControlArray<ui::Image> bxr{*this, "bxr"};
  ui::ControlArray<ui::Image> bxm{*this, "bxm"};

 protected:
  void load() override;
};

// The skin faces form, loaded (its pictures in place) on first use.
icr& faces_habillage();
