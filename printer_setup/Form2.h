// `Form2` "Parametrage imprimante ticket ", the ticket layout of a receipt printed on a Windows
// printer, shown modally: the font size and bold (record 697), the shift (19) and the line
// feeds (22); "Valider" saves them into the parameter file and the post's file and closes.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class Form2 : public ui::Form {
 public:
  Form2();

  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo1{*this, "Combo1"};  // size
  ui::CheckBox Check1{*this, "Check1"};  // bold
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox Combo2{*this, "Combo2"};  // blanks before each line
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox Combo3{*this, "Combo3"};  // end lines
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void enregistre_reglages();

 protected:
  void load() override;
};

}  // namespace printer_setup
