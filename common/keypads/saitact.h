// `saitact`: "Saisie manuelle d'une référence" on the touch keypad. "Valider" leaves the typed
// text followed by "X" in g.texte_travail (empty for a blank field); "Annuler" empties it.
#pragma once

#include "platform/ui/ui.h"

class saitact : public ui::Form {
 public:
  saitact();

  ui::Label Label1{*this, "Label1"};  // title
  ui::Label Label2{*this, "Label2"};  // instruction
  ui::Label Label3{*this, "Label3"};  // explanation
  ui::TextBox Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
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

 private:
  void touche(int index);
};
