// `change_typ`: the card-type switch of the article card. In: g.valeur_travail, the type
// proposed (0 "Article en fiche Prestations ?", 1 "Prestation en fiche article ?"). Out:
// g.valeur_travail 0 (service) or 1 (article) after a click on one of the two choices, -1 for
// "Sortie sans modifier" (also Esc and the window's close box).
#pragma once

#include "platform/ui/ui.h"

class change_typ : public ui::Form {
 public:
  change_typ();

  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 service, 1 article, 2 leave

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  bool repondu_ = false;
};
