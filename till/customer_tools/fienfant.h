// `fienfant`: the data lists of a customer. Stand-in: the least the customer card needs until the
// customer file tools step builds the screen. It names list g.numero_liste (0 to 4) of customer
// g.nb_clients and closes on "Fin" or Escape, writing nothing.
#pragma once

#include "platform/ui/ui.h"

class fienfant : public ui::Form {
 public:
  fienfant();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
};
