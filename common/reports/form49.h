// `form49` ("Etat des Ventes par Catégorie"): the sales of a period per article reference, for
// one family or all, grouped by the category of the article with a subtotal per category, and
// for each reference the quantity, the turnover, its share of the period's turnover and the
// margin; printed as an A4 list or exported as a text file. Shown by the till and by the
// settings program; only the period is written (parameter 40).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class form49 : public ui::Form {
 public:
  form49();

  static constexpr int parametre_periode = 40;
  static constexpr const char* pas_de_ventes = "Pas de ventes sur cette période !";

  ui::Grid g1{*this, "g1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label7{*this, "Label7"};    // click area over the calendar
  ui::TextBox Text1{*this, "Text1"};    // start of the period
  ui::TextBox Text2{*this, "Text2"};    // end of the period
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label6{*this, "Label6"};    // " Code Famille"
  ui::ComboBox Combo1{*this, "Combo1"}; // family choice
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  void lit_tableau();
  void analyse_ventes();
  // Today's sales: both dates today, then the analysis.
  void analyse_du_jour();
  void imprime_etat();
  void exporte_etat();
  // Keeps the period in parameter 40 and closes.
  void quitte();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void choisit_periode();
  void bouton(int index);
};
