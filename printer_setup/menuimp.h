// `menuimp`, the printer tool's start screen: its load opens the tool's files, chooses the
// receipt-printer settings file of the post and serves the till's request of record 195 of
// "WFICH142.WDO" (one page, then the end), or shows the Windows-printer page and then the menu
// of the four ways into the set-up.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace printer_setup {

class menuimp : public ui::Form {
 public:
  menuimp();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // title
  ui::Image Image8{*this, "Image8"};
  ui::ControlArray<ui::Shape> Shape1{*this, "Shape1"};  // the framed areas
  ui::Label Label2{*this, "Label2"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::Image Image6{*this, "Image6"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Image Image7{*this, "Image7"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label14{*this, "Label14"};  // station
  ui::Label Label8{*this, "Label8"};    // click zones: easy installation,
  ui::Label Label7{*this, "Label7"};    // technical installation,
  ui::Label Label15{*this, "Label15"};  // serial ports
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Closes every file and ends the program.
  static void quitte_outil();
  // Does nothing: where the till calls its menu routine.
  static void ignore_menu();

  void bt_prog_Click(int index);

 protected:
  void load() override;

 private:
  void ouvre_fichiers();
  void sert_demande();
};

}  // namespace printer_setup
