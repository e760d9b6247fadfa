// `cclipres`: the customer of a dry-cleaning deposit. "Valider" (F12) copies its boxes into the
// order zones of g.fiche_facture (name, two address lines, post code and town, telephone), the
// planned return date into the information zone and the free remark into the 18-character zone
// under it. "Annuler", Escape and the close box change nothing and leave g.texte_travail empty,
// so the paper-image click reloads no lines.
#pragma once

#include "platform/ui/ui.h"

class cclipres : public ui::Form {
 public:
  cclipres();

  ui::Label Label3{*this, "Label3"};  // heading
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // the boxes' captions, 0 to 6
  ui::TextBox Text1{*this, "Text1"};  // name, 40
  ui::TextBox Text2{*this, "Text2"};  // address 1, 40
  ui::TextBox Text3{*this, "Text3"};  // address 2, 40
  ui::TextBox Text4{*this, "Text4"};  // post code and town, 40
  ui::TextBox Text5{*this, "Text5"};  // planned return, 30
  ui::TextBox Text6{*this, "Text6"};  // remark, 18
  ui::TextBox Text7{*this, "Text7"};  // telephone, 15
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_saisie();
  void annule_saisie();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void query_unload(int& cancel, int mode) override;

 private:
  bool ferme_ = false;
};
