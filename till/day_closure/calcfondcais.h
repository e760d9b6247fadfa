// `calcfondcais` ("Calcul du Fond de Caisse"): a calculator for counting the cash float. For
// each of the 15 euro denominations, 500 down to 0.01, the cashier types how many notes or
// coins lie in the drawer (keyboard or touch keypad); the row values and their total follow
// each key. Nothing is written anywhere and nothing is handed back: the counts go with the
// screen.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class calcfondcais : public ui::Form {
 public:
  calcfondcais();

  static constexpr int lignes_coupures = 15;  // rows 0 to 14; row 15 stays blank

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // title
  ui::Label Label3{*this, "Label3"};  // how to count
  ui::Grid g1{*this, "g1"};
  ui::Label Label4{*this, "Label4"};  // " Somme Totale"
  ui::Label Label2{*this, "Label2"};  // the total
  ui::Image Image1{*this, "Image1"};
  ui::Image Image3{*this, "Image3"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Key k of the keypad on the selected row: 0 to 9 a digit, 10 "Effacer Tout", 12 "C"; the
  // other keys only recompute the row and the total.
  void touche(int k);
  // The grid's current row becomes the selected row, its count cell orange.
  void selectionne_ligne();
  // The sum of the value cells of rows 0 to 14, shown with the currency.
  void ana_solde();
  void ferme();

  int ligne_choisie() const { return ligne_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  int ligne_ = 0;
};
