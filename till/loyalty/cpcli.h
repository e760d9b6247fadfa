// `cpcli`: the payment cards of one customer, modal, for the multi-mode payment window. In:
// g.valeur_travail = the customer's number. Lists, in card-file order, the cards of
// "w_bkd154.wdo" whose holder is that customer and whose reference begins with the root of a
// payment-card ("#CP#") kind, with kind, validation date, initial credit, uses and balance; the
// first one is selected. Out: g.texte_travail = the chosen card's reference ("Valider" or a
// double click), empty when cancelled or when there is no card.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class cpcli : public ui::Form {
 public:
  cpcli();

  ui::Label Label1{*this, "Label1"};  // "Carte de paiement : " + the customer's name
  ui::Label Label2{*this, "Label2"};  // instruction
  ui::Image Image1{*this, "Image1"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The row of the selected card, 0 for none.
  int selection() const { return selection_; }
  void valide_choix();
  void annule_choix();

 protected:
  void load() override;

 private:
  void selectionne(int r);
  int selection_ = 0;
};
