// `barret`, the progress window, as far as the progress bar of Module8 needs it now: a bar
// and its percentage. The look step completes it.
#pragma once

#include "platform/ui/ui.h"

class barret : public ui::Form {
 public:
  barret();

  ui::Shape Shape1{*this, "Shape1"};  // the frame
  ui::Shape Shape2{*this, "Shape2"};  // the filled part
  ui::Label Label1{*this, "Label1"};  // "37 %"

  // Shows `pourcent` (0 to 100) on the bar and in the label.
  void montre(int pourcent);
  // Loads the window and shows it centred on the screen at "0 %".
  void ouvre_au_centre();
};
