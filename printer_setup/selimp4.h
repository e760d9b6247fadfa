// `selimp4` ("Installation brelun standardisée"): the printer tool's first page. A receipt
// printer known to the print service is picked in the list and "Edition" prints the graphic
// receipt's header and foot lines around a box on it; once the user says it printed, the post is
// set up to print its tickets in graphic form on that printer and the tool ends. "Suite" turns the
// graphic tickets off and leaves the page for the tool's menu.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class selimp4 : public ui::Form {
 public:
  selimp4();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Shape Shape4{*this, "Shape4"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label5{*this, "Label5"};
  ui::Line Line2{*this, "Line2"};
  ui::Line Line1{*this, "Line1"};
  ui::ListBox combo4{*this, "combo4"};
  ui::Label Label7{*this, "Label7"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // "Suite": switch 160 back to 0, saved; the page closes.
  void passe_suite();
  // "Edition": the test ticket on the chosen printer, the question, and on yes the settings.
  void teste_imprimante();

 protected:
  void load() override;

 private:
  void bouton(int i);
  // The thirteen settings of a Windows receipt printer of that name; false when one failed.
  bool enregistre_imprimante(const std::string& nom);
};

}  // namespace printer_setup
