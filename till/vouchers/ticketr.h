// `ticketr`, the credit-note and overpayment settings screen, as far as the sales screen needs it now: shown modally, it closes at once. The
// step of its subsystem builds the screen.
#pragma once

#include "platform/ui/ui.h"

class ticketr : public ui::Form {
 public:
  ticketr();

 protected:
  void load() override;
};
