// `calc_num`: the adding-machine calculator of the multi-payment window. "Valider" leaves the
// total, in the amount format, in g.texte_travail; "Annuler" empties g.msg_texte.
#pragma once

#include "common/keypads/calculatrice.h"
#include "platform/ui/ui.h"

class calc_num : public ui::Form {
 public:
  calc_num();

  ui::Label Label1{*this, "Label1"};  // total
  ui::Label Label2{*this, "Label2"};  // entry
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();
  void efface();
  void recalc(char op);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void touche(int index);
  void montre();
  Calculatrice calcul_;
};
