// `paradi`, the editor of one list of "W_PARAPL.wdo", as far as its callers need it now: shown
// modally on g.type_liste, it closes at once. The maintenance step builds the editor.
#pragma once

#include "platform/ui/ui.h"

class paradi : public ui::Form {
 public:
  paradi();

 protected:
  void load() override;
};
