// `bienvenu010` "Aide à l'installation de votre logiciel de Caisse": the set-up assistant's
// welcome page. It explains the assistant; only its "Suite" button (0) closes it, buttons 1 and 2
// only show what the buttons named in the text look like. A blinking hand points at button 0.
#pragma once

#include "platform/ui/ui.h"

class bienvenu010 : public ui::Form {
 public:
  bienvenu010();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // title and texts
  ui::Image Image10{*this, "Image10"};
  ui::Image bt_aide{*this, "bt_aide"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  void bt_prog_Click(int index);

 protected:
  void load() override;
};
