// `statvend` ("Statistiques par vendeurs"): one month of the sales journal day by day, the day's
// turnover and what each of ten sellers sold (users 1 to 10 or 11 to 20), the month's totals and
// each seller's share of the turnover. Printed through the shared grid print and exported through
// the shared grid export. Writes nothing.
//
// In: g.rg_date_choisie, the month "mm-yyyy".
#pragma once

#include "platform/ui/ui.h"

class statvend : public ui::Form {
 public:
  statvend();

  static constexpr int rangees = 34;
  static constexpr int colonnes = 12;
  static constexpr int rangee_total = 32;
  static constexpr int rangee_part = 33;

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};  // the ticks of the two groups
  ui::Shape Shape1{*this, "Shape1"};
  ui::OptionButton Option1{*this, "Option1"};  // sellers 1 to 10
  ui::OptionButton Option2{*this, "Option2"};  // sellers 11 to 20
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // One pass over the journal for the month, then the day rows, the totals and the shares.
  void analyse_vend();
  void affiche_oui();
  void imprime_vendeurs();
  void exporte_vendeurs();

 protected:
  void load() override;

 private:
  void bouton(int index);
  // 0 for sellers 1 to 10, 10 for 11 to 20.
  int decalage() const { return Option1.value() ? 0 : 10; }
};
