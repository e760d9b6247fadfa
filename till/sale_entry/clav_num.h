// `clav_num`: the 16-key numeric keypad. The prompt is g.msg_texte (text after a "|" starts the
// entry); "Valider" leaves the number in the amount format in g.msg_texte, "Annuler" leaves "".
// With g.texte_travail beginning "#RLO%" it also offers up to seven families (letters at columns
// 14-20, the proposed one at column 7) and a validation leaves the chosen letter in
// g.famille_imposee.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class clav_num : public ui::Form {
 public:
  clav_num();

  ui::Label Label1{*this, "Label1"};  // prompt, plain mode
  ui::Label Label6{*this, "Label6"};  // prompt, family mode
  ui::Label Label2{*this, "Label2"};  // entry
  ui::Label Label3{*this, "Label3"};  // sign
  ui::Label Label4{*this, "Label4"};  // chosen family
  ui::Grid g1{*this, "g1"};           // families offered
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_saisie();
  void annule_saisie();
  // Highlights the row of the chosen family.
  void select_fam();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void touche(int index);
  void montre();
  bool mode_familles_ = false;
  std::string saisie_, signe_, famille_;
};
