// `form149` ("Analyse des Rebus / Pertes"): the stock exits of a period, all of them or those of
// one reason, valued at the article's purchase price and totalled; printed on A4, left as a
// receipt among the till's waiting prints ("Rebus-" + end date + ".wtt"), or exported.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class form149 : public ui::Form {
 public:
  form149();

  ui::Grid g1{*this, "g1"};
  ui::Label Label3{*this, "Label3"};  // total value, under "Valeur"
  ui::Label Label4{*this, "Label4"};  // total quantity, under "Quantité"
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label7{*this, "Label7"};  // the period zone over the calendar picture
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr int nombre_colonnes = 8;
  static constexpr int rangs_minimum = 1001;

  void bouton(int i);
  void lit_tableau();
  void analyse_sorties();
  void imprime_liste();
  void imprime_ticket_rebus();
  void exporte_liste();
  void ferme_analyse();

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void choisit_periode();
  int rangs_ = 0;  // movement rows of the last analysis, the empty ones included
};
