// `lit_fou`: the supplier picker, as much as the stock sheets need of it: the live cards of the
// supplier file "W_CAI041.WDO" by code and name, titled by g.titre_dialogue. A double click
// answers in g.texte_travail the line padded or cut to 80 characters, ":" and the supplier
// number n (record n + 1), which starts at character 82; "Fermer" answers "".
#pragma once

#include "platform/ui/ui.h"

class lit_fou : public ui::Form {
 public:
  lit_fou();

  ui::Label Label1{*this, "Label1"};  // the title
  ui::ListBox List1{*this, "List1"};  // item data: the supplier number
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Fermer

  void choisit(int i);

 protected:
  void load() override;
};
