// `Form2` ("Parametrage imprimante ticket "): the receipt layout of a receipt printer driven
// through its page-printer driver: character size and bold (parameter 697), blanks before each
// line (19), end lines (22) and the forced end-line character (90), saved into both the parameter
// file and the post's "w_perifx.wdo"; the 50 and 80 mm presets; a sample ticket on the default
// printer or on the one chosen in the list.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class Form2 : public ui::Form {
 public:
  // The sizes the till prints as chosen (it prints any other at 9).
  static constexpr int taille_min = 7, taille_max = 24, taille_defaut = 9;

  Form2();

  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Line Line1{*this, "Line1"};
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Line Line3{*this, "Line3"};
  ui::ControlArray<ui::Line> Line2{*this, "Line2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::Line Line4{*this, "Line4"};
  ui::Label Label9{*this, "Label9"};
  ui::Shape Shape3{*this, "Shape3"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label10{*this, "Label10"};
  ui::Shape Shape4{*this, "Shape4"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Saves the four records into both files and closes; a size the till would not print as
  // chosen, or a file that cannot be written, is told and the page stays.
  void enregistre_reglages();
  // The sample ticket on the tool's current printer.
  void imprime_essai();

 protected:
  void load() override;

 private:
  void bouton(int i);
  void rouleau(const char* taille, const char* marge);
};

}  // namespace printer_setup
