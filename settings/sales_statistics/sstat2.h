// `sstat2` ("Statistiques de Comparaison sur le Chiffre d'Affaire"): the turnover of comparable
// periods side by side (the last four weeks, the same week over four years, the last four years
// by month, plain or cumulated, the last ten days) as a table under a chart of curves or bars,
// and the daily turnover of one year; printed as a copy of the window. Writes no file.
#pragma once

#include "common/base/dates.h"
#include "platform/ui/ui.h"
#include "settings/sales_statistics/comparaison_ca.h"

class sstat2 : public ui::Form {
 public:
  sstat2();

  ui::PictureBox p1{*this, "p1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox Combo3{*this, "Combo3"};  // the analysis
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox Combo4{*this, "Combo4"};  // curves or bars
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox Combo5{*this, "Combo5"};  // line width
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox Combo2{*this, "Combo2"};  // year of the daily analysis
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox Combo1{*this, "Combo1"};  // family of the daily analysis
  ui::OptionButton Option1{*this, "Option1"};
  ui::OptionButton Option2{*this, "Option2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Frame cache_ps{*this, "cache_ps"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::Shape Shape2{*this, "Shape2"};

  // Reference date of the analyses: today at load, or the date chosen with "Date".
  dates::Date date_reference{};
  comparaison_ca::Mode mode_analyse = comparaison_ca::annees;
  // The series of the last comparison.
  comparaison_ca::Tableau tableau;

  void lance_analyse();
  // The comparison of that mode, read in one pass and drawn.
  void analyse(comparaison_ca::Mode mode);
  void analyse_ca_quotidien(ui::PictureBox& surface);
  void dessine_tableau();
  void choisit_date();
  void imprime_graphique();
  void ferme_ecran();

 protected:
  void load() override;

 private:
  void bouton(int index);
  void choix_analyse();
};
