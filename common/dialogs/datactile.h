// `datactile` ("Saisie date en mode tactile"): the full-screen date entry that the date chooser
// opens in touch-screen mode. The date is typed on a large keypad (or the keyboard), the
// separators coming by themselves, or a day is clicked in the month calendar.
//
// In: nothing. Out: g.texte_travail = the checked date "dd-mm-yyyy", or "" when cancelled.
#pragma once

#include "platform/ui/ui.h"

class datactile : public ui::Form {
 public:
  datactile();

  ui::Calendar MonthView1{*this, "MonthView1"};
  ui::Image bt_retour1{*this, "bt_retour1"};
  ui::Image bt_suite1{*this, "bt_suite1"};
  ui::Label Label1{*this, "Label1"};  // instruction under the calendar
  ui::Label Label2{*this, "Label2"};  // "Date sélectionnée"
  ui::Label Text1{*this, "Text1"};    // the entry
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;

 private:
  void touche(int index);
  void change_mois(int pas);
};
