// tolv02's own message box (not the till's form97): the tool's logo, a centred text and one
// "Valider" button. The caller sets g.msg_texte and g.msg_reponse = 0, shows it modally and
// finds g.msg_reponse = 1 and an empty text once confirmed (the button, Enter or Escape).
#pragma once

#include "platform/ui/ui.h"

namespace tolv02 {

class form97 : public ui::Form {
 public:
  form97();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Image Image1{*this, "Image1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label text1{*this, "text1"};
  ui::Button command3D0{*this, "command3D0"};

  void command3D0_Click();
  void Image1_Click();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  int pointeur_ = 0;
};

// Shows `texte` in the box and waits for its confirmation.
void message(const std::string& texte);

}  // namespace tolv02
