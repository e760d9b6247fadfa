// `quarn2` "Parametrage Clients": 18 options on how the till finds, selects and prints its
// customers (parameters 34, 89 twice, 1010, 2021 and 13 switches), and the birthday reminder
// `Combo1`: its entries "0" to "7" are the days kept in switch 31 (0 turns it off).
#pragma once

#include "settings/options/page_options.h"

class quarn2 : public page_options {
 public:
  quarn2();

  static constexpr int switch_anniversaire = 31;

  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label2{*this, "Label2"};  // the list's label
  ui::Label Label3{*this, "Label3"};  // its explanation

 protected:
  void prepare_propres() override;
  void lit_propres() override;
  void sauve_propres() override;
};
