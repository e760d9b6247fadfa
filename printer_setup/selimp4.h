// `selimp4`, the Windows-printer page of the easy installation, shown first by the printer
// tool's start when no request is pending. "Suite" puts switch 160 back to 0, saves the
// switches and closes the page; the menu follows.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class selimp4 : public ui::Form {
 public:
  selimp4();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void passe_suite();

 protected:
  void load() override;
};

}  // namespace printer_setup
