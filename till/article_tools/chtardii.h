// `chtardii`, the tariff choice at the till: "Standard" with the article's price, then each row of
// the article's tariff chain whose level is in g.liste_tarifs, in the level's colour (g.style_tarif
// 1: the colour behind black text, otherwise the colour as text on white). A click on a row renames
// the article in memory (name + " (" + level + ")"), takes the row's price into g.fiche_article and
// its family letter into g.famille_imposee, and closes; Escape closes and changes nothing, so the
// line keeps the card's own price and family.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class chtardii : public ui::Form {
 public:
  chtardii();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void remplit();
  void choisit(int rangee);
};
