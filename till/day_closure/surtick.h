// `surtick`, the till reports screen, as far as the sales screen needs it now: shown modally, it closes at once. The
// step of its subsystem builds the screen.
#pragma once

#include "platform/ui/ui.h"

class surtick : public ui::Form {
 public:
  surtick();

 protected:
  void load() override;
};
