// `etiqqq`, the label printer page, shown modally for the till's request "#ETIQUE#"; its
// validation picture closes it and the tool ends.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class etiqqq : public ui::Form {
 public:
  etiqqq();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Image2{*this, "Image2"};

 protected:
  void load() override;
};

}  // namespace printer_setup
