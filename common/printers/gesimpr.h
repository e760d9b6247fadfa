// `gesimpr`: the printer picker behind the message box's "Sel.Impr" button. It lists the page
// printers, makes the chosen one current, stores it as the post's main ticket printer
// ("IMP_DEF_FACT") on OK and switches redirection on or off (record 99) from the user's answer.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class gesimpr : public ui::Form {
 public:
  gesimpr();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox CbPrinters{*this, "CbPrinters"};
  ui::Image command3D4{*this, "command3D4"};  // OK

  // Opens the picker modally: what the program start puts in form97::choix_imprimante.
  static void ouvre();

 protected:
  void load() override;

 private:
  void choisit();
  void valide();

  bool chargement_ = false;
  // The printers listed at this opening, in the list's order.
  std::vector<std::string> imprimantes_;
};
