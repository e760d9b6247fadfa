// `quarn4` "Parametrage Ticket", title "Parametrage du Ticket": 23 options of what the till
// prints on its receipts, and the receipt count `Combo1` ("0" to "9") kept in parameter 18 as
// "#T#" + the count. Option 5 is read and written back but not shown.
#pragma once

#include "settings/options/page_options.h"

class quarn4 : public page_options {
 public:
  quarn4();

  static constexpr int parametre_copies = 18;

  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label2{*this, "Label2"};  // the rest of option 1's label, after the count

 protected:
  void lit_propres() override;
  void sauve_propres() override;
};
