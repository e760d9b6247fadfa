// `datactile`, stand-in for the touch date keypad ("Saisie date en mode tactile"), as far as the
// date chooser needs it in touch-screen mode: the entry starts empty, the keypad types digits
// and "-"; "Valider" normalises and checks the entry and returns it in g.texte_travail as
// "dd-mm-yyyy" (an invalid date is cleared and the keypad stays); "Annuler" returns "".
#pragma once

#include "platform/ui/ui.h"

class datactile : public ui::Form {
 public:
  datactile();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void touche(int index);
};
