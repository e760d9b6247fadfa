// `form269` ("Statistiques Horaires"): how the turnover of a period of days spreads over the 24
// hours of the day, one column per family A to T, with a "Cumul" row and a "Total" column;
// printed through the shared grid print and exported through the shared grid export. Writes
// only the period (parameter 40), at exit.
#pragma once

#include "platform/ui/ui.h"

class form269 : public ui::Form {
 public:
  form269();

  static constexpr int colonnes = 22;
  static constexpr int rangee_cumul = 25;
  static constexpr int colonne_total = 21;

  ui::Grid g1{*this, "g1"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Image imgdate{*this, "imgdate"};
  ui::Label Label7{*this, "Label7"};  // over the period picture
  ui::TextBox Text1{*this, "Text1"};  // start of the period
  ui::TextBox Text2{*this, "Text2"};  // end of the period
  ui::Label Label5{*this, "Label5"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // writing size
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer_clic{*this, "Timer_clic"};

  // The empty grid: headers, hour labels, widths and alignments.
  void lit_tableau();
  void analyse_horaires();
  void imprime_horaires();
  void exporte_horaires();
  // Keeps the period in parameter 40 and closes.
  void quitte_ecran();
  // Both dates today, the hint on "Analyse", then the analysis.
  void affiche_aujourdhui();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int index);
  void choisit_periode();
};
