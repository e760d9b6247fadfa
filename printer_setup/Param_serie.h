// `Param_serie`, the receipt printer's serial parameters page, shown modally by the printer kind
// page. It takes "##" + port (2 digits) + a separator + settings in g.texte_travail, shows the
// port (1 to 12, else 1) and the settings ("9600,n,8,1" when none); once the user confirms the
// test, it hands back "##" + port on 2 digits + "#" + settings; "Annuler" hands back "".
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class Param_serie : public ui::Form {
 public:
  Param_serie();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label7{*this, "Label7"};  // title band
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // port buttons 1 to 12
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions of the settings
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::Label Label14{*this, "Label14"};  // the test tile
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void annule();
  // The test tile: the user confirms that the test printed, the page hands the port back.
  void bonne_imp();

 protected:
  void load() override;

 private:
  void montre_port(int port);
  int port_ = 1;
};

}  // namespace printer_setup
