// `sortis` "Sorties de Stocks": why and how much stock of one article leaves outside a sale.
// The user picks a reason in the grid (row 0 "Divers", then the reasons of list 50144 of
// "W_PARAPL.wdo", a blank row creating a new one) and types or keys in the quantity.
//
// In: g.fiche_article (reference, name, supplier and alpha code shown), g.choix_stock not blank
// when a detail was picked (g.libelle_detail then shown), g.titre_dialogue "#GG#" + the row to
// preselect (any other text selects row 0). Out: g.texte_travail the reason padded to 10
// characters followed by the quantity typed, or 20 blanks when cancelled; g.titre_dialogue
// "#GG#" + the row chosen last. A quantity above 1000 in absolute value is confirmed first.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class sortis : public ui::Form {
 public:
  sortis();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // the instruction
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // captions of the article's fields
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // 0 reference, 1 alpha code, 2 name, 3 supplier
  ui::Label Label5{*this, "Label5"};  // the picked detail
  ui::Label Label2{*this, "Label2"};  // the chosen reason
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text1{*this, "Text1"};  // the quantity
  ui::Grid g1{*this, "g1"};           // the reasons
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Row r of the grid clicked: a blank row asks a new reason first.
  void clique(int r);
  // Key k of the touch keypad.
  void touche(int k);
  void valide_sortie();
  void annule_sortie();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void lit_raisons();
};
