// `etaprese` ("Etat des Présences"): the entries of the attendance file that overlap a time
// window, newest first: those present now ("Actuel", the first display), those of today ("Ce
// Jour"), of a chosen day ("Date") or of a period ("Période").
//
// Shown with g.texte_travail = "#44:" + a customer position, it lists that customer's entries of
// the last 30 days and clears g.texte_travail; a double click then closes it. Without it every
// customer is listed, and a double click on a row opens the presence board (wide layout) for that
// row's customer, then shows the report again.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

class etaprese : public ui::Form {
 public:
  etaprese();

  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};
  ui::Label Label1{*this, "Label1"};  // the customer the list is limited to; "" lists every customer
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label initi{*this, "initi"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The customer the list is limited to; -1 lists every customer.
  int32_t client_filtre() const;
  // The window shown, as the records hold moments (days from 30-12-1899, time as fraction).
  double debut_fenetre() const { return debut_; }
  double fin_fenetre() const { return fin_; }

  // Lays the grid out and fills it from the attendance file for the window and the filter.
  void prepare_tableau();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void affiche();
  void bouton(int i);
  void double_clic();
  double debut_ = 0;
  double fin_ = 0;
};
