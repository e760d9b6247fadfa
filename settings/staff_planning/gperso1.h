// `gperso1`, the day hours entry: one employee's day of the planning board (times, normal hours
// and hours done, the hours at 10 to 100 %, compensatory hours, remarks), filled from the
// employee's standard week on demand, and by itself on a "Présent" day not yet filled.
#pragma once

#include "platform/ui/ui.h"
#include "settings/staff_planning/enr_planning.h"

class gperso1 : public ui::Form {
 public:
  gperso1();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label3{*this, "Label3"};  // the employee
  ui::Label Label4{*this, "Label4"};  // the day
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // captions of the boxes
  ui::TextBox Text10{*this, "Text10"};
  ui::TextBox Text11{*this, "Text11"};
  ui::TextBox Text12{*this, "Text12"};
  ui::TextBox Text13{*this, "Text13"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};
  ui::TextBox Text5{*this, "Text5"};
  ui::TextBox Text6{*this, "Text6"};
  ui::TextBox Text7{*this, "Text7"};
  ui::TextBox Text8{*this, "Text8"};
  ui::TextBox Text9{*this, "Text9"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label5{*this, "Label5"};
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // help texts and the buttons' explanations
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_base();
  // True when every time and number of hours typed reads as one; else the first that does not
  // is told in French and takes the focus.
  bool zones_valides();
  // The typed time of g.texte_travail normalised in place: upper case, "h.mm" or "hHm" as "hhHmm".
  static void verifie_re();
  void efface_zones();
  void valide_journee();
  void bouton(int i);

  const enr_planning_personnel& jour() const { return jour_; }

 protected:
  void load() override;

 private:
  void remplit();
  enr_planning_personnel jour_;
  long numero_ = 0;
};
