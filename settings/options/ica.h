// `ica`: the hidden picture form of the option pages, never shown. Its pair `oui` holds the two
// states of an option: 0 the red "Non" slider, 1 the green "Oui" slider, both 75 x 20 pixels,
// shown at 1125 x 300 twips. The pictures are our own drawing.
#pragma once

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class ica : public ui::Form {
 public:
  ica();
  ui::ControlArray<ui::Image> oui{*this, "oui"};

  // The slider of a state: off (red block on the left, "Non") or on (green block on the right,
  // "Oui").
  static pic::Picture curseur(bool actif);

 protected:
  void load() override;
};

// The form, loaded on first use.
ica& images_options();
