// `exptcc` "Répartition des touches rapides": shows how the quick keys are distributed
// (parameter 2016: 0 manual, any other value automatic) and switches the mode after a yes/no
// question ("Corriger"); "Fin" or Escape closes without change. Switching writes the parameter
// only: the key files stay as they are.
#pragma once

#include "platform/ui/ui.h"

class exptcc : public ui::Form {
 public:
  exptcc();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the fixed texts
  ui::Label Label2{*this, "Label2"};                    // the current mode
  ui::Label Label3{*this, "Label3"};                    // the mode a switch leads to
  // The sales screen's mock-up and its three captions.
  ui::Image picture1{*this, "picture1"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};
  // The state markers beside the automatic (0) and the manual (1) texts.
  ui::ControlArray<ui::Image> marque{*this, "marque"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Asks to switch to the other mode; on yes writes it and closes.
  void change_mode();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void bouton(int i);
  void affiche_mode();
};
