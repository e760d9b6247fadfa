// `ccache`: the wait window that covers the screen while the settings program loads: one
// centred orange line on white, no border. A click hides it.
#pragma once

#include "platform/ui/ui.h"

class ccache : public ui::Form {
 public:
  ccache();

  static constexpr const char* texte = "Merci de patienter pendant le chargement des  Modules...";

  ui::Label Label1{*this, "Label1"};

 protected:
  void load() override;
};
