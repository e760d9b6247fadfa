// `cpcli`: the payment cards of one customer, modal. In: g.valeur_travail = the customer's
// number. Lists the payment cards ("#CP#") of "w_bkd154.wdo" whose holder is that customer,
// with their balances. Out: g.texte_travail = the chosen card number ("Valider" or a
// double-click), empty when cancelled or when nothing is chosen.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class cpcli : public ui::Form {
 public:
  cpcli();

  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
};
