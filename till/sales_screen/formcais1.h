// `formcais1`, the sales screen, as far as the start-up needs it now: a full-screen form whose
// loading prepares the till (CAISSE::prepare_session) once per run. The sales-screen step
// completes it with its bars, keys, timers and dispatch.
#pragma once

#include "platform/ui/ui.h"

class formcais1 : public ui::Form {
 public:
  formcais1();

  ui::Label Label1{*this, "Label1"};  // program name and version

 protected:
  void load() override;
};
