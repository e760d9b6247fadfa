// `saipas`: the access-code keypad. The caller shows it modally and compares the answer with
// the user's code itself; the keypad knows no code. Out: g.msg_texte = the code exactly as typed
// (letters and blanks kept), "" when cancelled or validated empty. The entry shows one "*" per
// character.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class saipas : public ui::Form {
 public:
  saipas();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_code();
  void annule_code();
  // A pad touch: 0-9 a digit, 10 empties, 11 ".", 12 removes the last character, 13-15 nothing.
  void touche(int index);

  // Shows the keypad and returns its answer (the operator chooser's code entry).
  static std::string demande_code();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
};
