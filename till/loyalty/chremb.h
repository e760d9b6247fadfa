// `chremb`: how a sum the shop owes a customer is paid out, modal. In: g.nb_clients the customer,
// g.texte_travail the sum as text, g.montant_travail the sum. Out, in g.texte_travail: "#BON#" (a
// credit note was recorded and printed), "#CPT#" (credit the account), "#PES#" (cash), "#AUT#"
// (another means), "" (cancelled).
#pragma once

#include "platform/ui/ui.h"

class chremb : public ui::Form {
 public:
  chremb();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // "Client :"
  ui::Label Label2{*this, "Label2"};  // the customer's name
  ui::Label Label3{*this, "Label3"};  // the sentence
  ui::Label Label4{*this, "Label4"};  // the sum, in its gap
  ui::Label Label5{*this, "Label5"};  // the currency symbol
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // one line per choice
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // 0 Annuler, 1 Bons, 2 Compte, 3 Espèces, 4 Autres.
  void bouton(int i);

 protected:
  void load() override;
};
