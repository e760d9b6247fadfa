// `tirrro`: the independent cash drawer of this post, wired to a serial port of its own. Per-post
// records 190 (switch, port), 191 (pause in ms), 192 and 193 (opening and closing sequences, five
// 3-wide decimal cells) and 194 (port settings). "Tiroir" saves and runs the till's own drawer
// sequence; "Valider" saves and closes; "Annuler", confirmed, blanks record 190 and closes.
#pragma once

#include "platform/ui/ui.h"

namespace printer_setup {

class tirrro : public ui::Form {
 public:
  tirrro();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Frame Frame5{*this, "Frame5"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label11{*this, "Label11"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::TextBox Text11{*this, "Text11"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo10{*this, "Combo10"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label7{*this, "Label7"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label6{*this, "Label6"};
  ui::Line Line1{*this, "Line1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Records 190 to 194 into the controls.
  void decode_serie();
  // The drawer's opening test from the stored records; "Erreur" when it fails.
  void tiroir_indep();
  // The controls into records 190 to 194. A port that is neither picked from the list nor typed
  // as "Com n" or n (1 to 12) is refused with a message and nothing is saved: false. So is a
  // blank opening code for the drawer test (`essai`).
  bool sauve_pp(bool essai = false);

  void valide_reglages();
  void teste_tiroir();
  void annule_tiroir();

 protected:
  void load() override;

 private:
  void bouton(int i);
};

}  // namespace printer_setup
