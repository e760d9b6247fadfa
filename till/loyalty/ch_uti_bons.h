// `ch_uti_bons`: one use of the card or voucher in g.bon, modal. With g.texte_travail "#VISUBB"
// it only shows the card (code, name, uses left, last day) with a close button; otherwise it
// records a use and answers in g.texte_travail: "OK:N" recorded, "OK:I" recorded with a use
// slip to print, "" abandoned.
#pragma once

#include "platform/ui/ui.h"

class ch_uti_bons : public ui::Form {
 public:
  ch_uti_bons();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // values
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The answer of button place i (0 Annuler, 1 Enregistrer, 2 Imprimer) into g.texte_travail,
  // then the screen closes.
  void choisit(int i);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  bool consultation_ = false;
};
