// `xtransit`, the transition screen of a data folder to data version 3, as far as the start-up
// needs it now: it says that the transition is not available on this version yet and closes
// on its button, leaving switch 21 as it is. The transition step completes it.
#pragma once

#include "platform/ui/ui.h"

class xtransit : public ui::Form {
 public:
  xtransit();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
};
