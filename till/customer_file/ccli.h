// `ccli`: the customer card. Stand-in: the least the code analysis needs until the customer
// file step builds the screen. Opened with g.champ_recherche "#C#" + a card code, it takes the
// tag off and shows the code; it closes leaving g.nb_clients, g.rang_client_ticket and
// g.remise_client as they were, and g.champ_recherche empty, by any of its exits.
#pragma once

#include "platform/ui/ui.h"

class ccli : public ui::Form {
 public:
  ccli();

  ui::Label Label1{*this, "Label1"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;
  void unload_event(int& cancel) override;
};
