// `sortis`: the stock exit dialog. Shown modally; the user picks a reason and types a quantity;
// answers in g.texte_travail the reason padded to 10 characters followed by the quantity typed,
// or 20 blanks when cancelled. A quantity above 1000 in absolute value is confirmed first.
#pragma once

#include "platform/ui/ui.h"

class sortis : public ui::Form {
 public:
  sortis();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};    // the reasons
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};    // the quantity
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Valider, 1 Annuler

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void valide();
};
