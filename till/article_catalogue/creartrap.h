// `creartrap` ("Création rapide d'un article"): a usable article card made from the till in one
// step, on the reference settled by its caller in g.reference_a_creer; g.type_nouvelle_fiche
// "1" (article), "0" (service) or "" (the default). "Valider" asks for confirmation, then creates
// the card with its designation, family, prices, coefficient, category and alphanumeric
// reference, and a received quantity credits its stock with a line "Création" in the stock
// movements journal. "Annuler" writes nothing and leaves g.texte_travail empty. The sale is not
// touched: the cashier enters the code again to sell the new article.
#pragma once

#include "platform/ui/ui.h"

class creartrap : public ui::Form {
 public:
  creartrap();

  ui::Label Label1{*this, "Label1"};    // title
  ui::Label Label2{*this, "Label2"};    // what the form is for
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // the fields' captions
  ui::TextBox Text1{*this, "Text1"};    // reference, not editable
  ui::TextBox Text2{*this, "Text2"};    // designation
  ui::ComboBox Combo1{*this, "Combo1"}; // family
  ui::TextBox Text3{*this, "Text3"};    // sale price including tax
  ui::Label Label4{*this, "Label4"};    // sale price excluding tax
  ui::TextBox Text4{*this, "Text4"};    // purchase price
  ui::TextBox Text5{*this, "Text5"};    // coefficient
  ui::ComboBox Combo2{*this, "Combo2"}; // category
  ui::Label Label5{*this, "Label5"};    // alphanumeric reference, asked by a click on its caption
  ui::TextBox Text6{*this, "Text6"};    // received quantity
  ui::Label Label6{*this, "Label6"};    // "Zones facultatives"
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // the notes beside the fields
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // the two coefficient computations
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The price excluding tax of the sale price at the selected family's rate.
  void recalcul_prix();
  void valide_creation();
  void annule_creation();

 protected:
  void load() override;

 private:
  void demande_code_alpha();
  void calcule_avec_coef(bool ht);
};
