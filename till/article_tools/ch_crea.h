// `ch_crea`: the choice offered for a code found nowhere. Stand-in: the least the code analysis
// needs until the article tools step builds the screen. Shown modally; answers in
// g.texte_travail "" (Annuler or Escape), "ART" (Articles) or "CLI" (clients).
#pragma once

#include "platform/ui/ui.h"

class ch_crea : public ui::Form {
 public:
  ch_crea();

  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Annuler, 1 Articles, 2 clients

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
};
