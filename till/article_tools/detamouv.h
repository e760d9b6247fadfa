// `detamouv`: the stock movements of the article in g.fiche_article (its reference and
// designation in the title), from the movement journal "W_CAIREC.WDO", newest first.
#pragma once

#include "platform/ui/ui.h"

class detamouv : public ui::Form {
 public:
  detamouv();

  ui::Label Label1{*this, "Label1"};
  ui::Grid grille{*this, "grille"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
};
