// `etiqqq` ("Paramétrage d'une étiquetteuse"): this post's label printer, chosen among the
// printers, and its switch. Validating stores the printer's name under "IMP_ETIQ_DEF" of the
// post's store and "1" in per-post record 140, or " " and "0" when the switch is off.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class etiqqq : public ui::Form {
 public:
  etiqqq();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox CbPrinters{*this, "CbPrinters"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label4{*this, "Label4"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label6{*this, "Label6"};
  ui::Image bt_on{*this, "bt_on"};
  ui::Image Image2{*this, "Image2"};
  ui::CheckBox Check1{*this, "Check1"};

  // The switch picture of the current state.
  void affiche_bouton();
  void bt_on_Click();
  // Checks, saves and closes.
  void Image2_Click();

 protected:
  void load() override;
};

}  // namespace printer_setup
