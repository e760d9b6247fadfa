// `form2`, the tools menu, as far as the sales screen needs it now: shown on its own (not
// modally), its loading tells the sales screen that it is up (g.attente_outils 0) and asks the
// next loading of the sales screen to prepare again; "Retour caisse" leaves it for the sales
// screen. The toolbox step builds its pages.
#pragma once

#include "platform/ui/ui.h"

class form2 : public ui::Form {
 public:
  form2();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
};
