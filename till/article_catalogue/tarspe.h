// `tarspe` ("Tarif spécial"): the editor of one special-tariff row of an article, row
// g.index_tarif of "W_mta73z.WDO", for the article in g.fiche_article. Shows the article's
// reference, name and standard price; the family box preset to the row's family, the level box
// (the named slots of "Wntari71.WDO", free text allowed) holding the row's name, and the row's
// price. "Valider" writes the family, the price and the level box's text; "Effacer", once
// confirmed, blanks the name (the row stays in the article's chain and no longer applies).
// Escape leaves without writing.
#pragma once

#include "platform/ui/ui.h"

class tarspe : public ui::Form {
 public:
  tarspe();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label0{*this, "Label0"};  // title
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text2{*this, "Text2"};  // reference
  ui::TextBox Text3{*this, "Text3"};  // name
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text4{*this, "Text4"};  // standard price
  ui::Label Label3{*this, "Label3"};
  ui::TextBox Text1{*this, "Text1"};  // price including tax for the level
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo2{*this, "Combo2"};  // level names
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox Combo1{*this, "Combo1"};  // families A to T
  ui::Label Label6{*this, "Label6"};     // help
  ui::Label Label7{*this, "Label7"};     // VAT note
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void efface();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  // Writes the row: family (when one is chosen, else the stored one if `garde_famille`), price
  // and level name. False, after a French message, when nothing was written.
  bool enregistre(const std::string& nom, bool garde_famille);
};
