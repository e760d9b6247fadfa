// `selimp1` "Sélection de l'imprimante": the printer kind in one click, shown modally by the
// menu's easy installation. A USB ticket printer of its Windows driver, an A4 printer (after the
// invoice format page) or an Epson-compatible serial printer (after the serial parameters page)
// writes a complete set of printer settings, asks its question and ends the tool.
#pragma once

#include "platform/ui/ui.h"
#include "printer_setup/reglages_poste.h"

namespace printer_setup {

class selimp1 : public ui::Form {
 public:
  selimp1();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label1{*this, "Label1"};  // title
  ui::Label Label6{*this, "Label6"};  // USB zone texts
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label9{*this, "Label9"};  // serial zone text
  ui::Image Image2{*this, "Image2"};
  ui::Label Label10{*this, "Label10"};  // A4 zone text
  ui::Image Image3{*this, "Image3"};
  ui::Image Image4{*this, "Image4"};   // bottom picture
  ui::Label Label11{*this, "Label11"};  // "**" note
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Label Label3{*this, "Label3"};  // click areas: USB,
  ui::Label Label4{*this, "Label4"};  // serial,
  ui::Label Label5{*this, "Label5"};  // A4

  // The Windows-printer preset (format g.format_facture); ends the tool. A write that failed is
  // said in place of the closing notice.
  void valide_imprimante_usb();
  // The Epson-compatible serial preset; ends the tool, a failed write said as above.
  void valide_epson();
  // Closes every file and ends the tool.
  void fin_auto();
  void bt_prog_Click(int index);

 protected:
  void load() override;

 private:
  // The serial parameters page, then valide_epson; an abandoned page writes nothing.
  void choisit_serie();
  // The preset's writes, after those of `e` (the serial choice's).
  void valide_epson(reglages_poste::Enregistrement& e);
};

}  // namespace printer_setup
