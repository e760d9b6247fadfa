// `ch_perio` ("Choix d'une periode"): the common screen on which the user picks a first and a
// last day: two month calendars, a month and a year list (the whole month), seven presets and
// two typed fields. The period validated last is kept in parameter 40 (both programs) and
// proposed at the next opening.
//
// Out: g.texte_travail = first day "dd-mm-yyyy" followed by the last day (20 characters), or ""
// when cancelled.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class ch_perio : public ui::Form {
 public:
  ch_perio();

  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Calendar MonthView2{*this, "MonthView2"};
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};
  ui::ListBox List1{*this, "List1"};  // months
  ui::ListBox List2{*this, "List2"};  // years
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};  // first day
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text2{*this, "Text2"};  // last day
  ui::ControlArray<ui::Image> perii{*this, "perii"};
  ui::ControlArray<ui::Label> perij{*this, "perij"};
  ui::ControlArray<ui::Image> minni{*this, "minni"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

  // Shows the chooser modally; when a period was chosen, puts its first day into `debut` and its
  // last day into `fin` and returns true. A cancel changes nothing.
  static bool choisit(ui::TextBox& debut, ui::TextBox& fin);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void mois_entier();
  void controle_date();
  void preset(int i);

  // Digits "1" and/or "2" of the fields found invalid at the last check.
  std::string erreurs_;
};
