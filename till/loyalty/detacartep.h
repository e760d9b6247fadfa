// `detacartep`: the detail of the card held in g.bon, modal: number, name, balance, last day of
// validity and holder. Shown with g.texte_travail "@@NOCRED" it also offers the recharge of the
// card: "Créditer" asks the amount paid and, for a user with right 17, the free credit, asks for
// two confirmations and then leaves the amount paid, the free credit and the total credited in
// g.tab_valeurs_stat 1 to 3 and "#OKCREDC#" in g.tab_libelles_stat 1.
#pragma once

#include "platform/ui/ui.h"

class detacartep : public ui::Form {
 public:
  detacartep();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // values
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The recharge questions and confirmations; true when confirmed (the answers are then set).
  static bool demande_recharge();

 protected:
  void load() override;

 private:
  bool recharge_ = false;
};
