// `detacartep`: the detail of the card held in g.bon, modal: number, name, balance, last day of
// validity and holder. Only what the payment window needs of it; the movements and the crediting
// come with the card screens.
#pragma once

#include "platform/ui/ui.h"

class detacartep : public ui::Form {
 public:
  detacartep();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // values
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

 protected:
  void load() override;
};
