// `tirrro`, the independent cash drawer page, shown modally for the till's request "#TIRIND#";
// its "Valider" closes it and the tool ends.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class tirrro : public ui::Form {
 public:
  tirrro();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

 protected:
  void load() override;
};

}  // namespace printer_setup
