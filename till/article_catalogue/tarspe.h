// `tarspe` ("Tarif spécial"): the editor of one special-tariff line of an article, line
// g.index_tarif of "W_mta73z.WDO", for the article in g.fiche_article. Shows the article's
// reference, name and price; the family list preset to the line's family, the list of special
// tariff names preset to the line's name, and the line's price. "Valider" writes the family,
// the price and the name chosen; "Effacer", once confirmed, blanks the name (the line stays in
// the article's chain and no longer applies); "Annuler" writes nothing.
#pragma once

#include "platform/ui/ui.h"

class tarspe : public ui::Form {
 public:
  tarspe();

  ui::Label Label1{*this, "Label1"};  // reference, name and price of the article
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // family A to T
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox Combo2{*this, "Combo2"};  // special tariff names
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};  // price including tax
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Valider, 1 Effacer, 2 Annuler

  void valide();
  void efface();

 protected:
  void load() override;
};
