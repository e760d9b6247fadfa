// `editxt`, stand-in for the text file viewer, as far as the grid export needs it: shows the
// Windows-1252 text file whose path is in g.titre_dialogue, read only, and closes on "Fermer"
// or Esc. Printing and the font choice of the full viewer are not here yet.
#pragma once

#include "platform/ui/ui.h"

class editxt : public ui::Form {
 public:
  editxt();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // the file's path
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
};
