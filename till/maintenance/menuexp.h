// `menuexp`, the expert menu, as far as the sales screen needs it now: shown modally, it closes at once. The
// step of its subsystem builds the screen.
#pragma once

#include "platform/ui/ui.h"

class menuexp : public ui::Form {
 public:
  menuexp();

 protected:
  void load() override;
};
