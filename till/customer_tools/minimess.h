// `minimess`: the message of the customer on the ticket (g.rang_client_ticket), as the sales
// screen shows it, or of the customer card's customer (g.nb_clients) when g.mode_appel is 1. Its record is the customer's number + 1 of the customer messages file, text
// columns: 1-10 date written, 12 "1" to show at every visit, 14-15 author, 17-18 and 20-29 who
// marked it read and when, 31 "1" while it waits, 50-949 the message. The cashier may edit the
// message; "Valider" marks it read (unless it repeats), writes it back under the file's lock from
// a fresh read, and sets `provi` of `icc` to "OK". "Annuler" and Escape write nothing.
#pragma once

#include "platform/ui/ui.h"

class minimess : public ui::Form {
 public:
  minimess();

  ui::Label Label2{*this, "Label2"};  // who wrote the message and when
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text1{*this, "Text1"};  // the message, 900
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_message();
  void annule_message();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
};
