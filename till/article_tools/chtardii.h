// `chtardii`, the tariff choice at the till: "Standard" with the article's price, then each row of
// the article's tariff chain whose level is in g.liste_tarifs. A click on a row renames the article
// in memory (name + " (" + level + ")"), takes the row's price into g.fiche_article and its family
// letter into g.famille_imposee, and closes; Escape closes and changes nothing. Least form: no
// level colours.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class chtardii : public ui::Form {
 public:
  chtardii();

  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void choisit(int rangee);
};
