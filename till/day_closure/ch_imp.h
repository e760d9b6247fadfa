// `ch_imp`, the report day chooser of the sales screen's X command. Out: g.texte_travail "OK"
// (or "" when cancelled), g.date_etat the chosen day, g.msg_reponse 0 for "Edition" (the receipt
// reports) or 1 for "Imprimer" (the A4 recap the sales screen prints). In: g.date_proposee, when
// not empty, is the day first shown.
#pragma once

#include "platform/ui/ui.h"

class ch_imp : public ui::Form {
 public:
  ch_imp();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // 1 to 10: fixed texts
  ui::Label Label11{*this, "Label11"};                  // the chosen day
  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Image Image1{*this, "Image1"};
  ui::Image Image2{*this, "Image2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Typed day: the message box's input, normalised; an invalid or cancelled one gives today.
  void saisie_date();

 protected:
  void load() override;

 private:
  void bouton(int i);
};
