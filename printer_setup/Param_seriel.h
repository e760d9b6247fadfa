// `Param_seriel`, the serial port test page, shown modally from the printer tool's menu; its
// "Annuler" closes it and the menu is back.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class Param_seriel : public ui::Form {
 public:
  Param_seriel();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label7{*this, "Label7"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void annule();

 protected:
  void load() override;
};

}  // namespace printer_setup
