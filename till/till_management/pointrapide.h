// `pointrapide` ("Point rapide sur les Ventes"): one business day on one page (unit
// point_rapide): turnover by family, payments by mode, the day's counters, the date and an
// hourly chart in four views; the previous and next day, a chosen date, a print title kept in
// parameters 3000 and 3001, and the print of the page.
//
// In and out: g.date_etat, the day shown (today when empty).
#pragma once

#include "platform/ui/ui.h"
#include "till/till_management/point_rapide.h"

class pointrapide : public ui::Form {
 public:
  pointrapide();

  static constexpr int parametre_titre = 3000;

  ui::Label Label11{*this, "Label11"};
  ui::Grid g1{*this, "g1"};  // the families
  ui::Label Label14{*this, "Label14"};
  ui::Grid g2{*this, "g2"};  // the payment modes
  ui::Image Image3{*this, "Image3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label3{*this, "Label3"};  // tickets
  ui::Label Label16{*this, "Label16"};
  ui::Label Label17{*this, "Label17"};  // tickets of account customers
  ui::Image Image2{*this, "Image2"};
  ui::Image Image6{*this, "Image6"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label10{*this, "Label10"};  // articles sold
  ui::Image Image5{*this, "Image5"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label9{*this, "Label9"};  // services sold
  ui::Label Label12{*this, "Label12"};  // weekday
  ui::Label Label13{*this, "Label13"};  // day of the month
  ui::Label Label1{*this, "Label1"};    // month
  ui::Label Label6{*this, "Label6"};    // year
  ui::Label Label21{*this, "Label21"};  // time of the last load
  ui::PictureBox pp1{*this, "pp1"};     // the hourly chart
  ui::Label Label5{*this, "Label5"};    // the chart's title
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Frame cache_ps{*this, "cache_ps"};  // the band printed over the buttons
  ui::Label Label18{*this, "Label18"};
  ui::Label Label20{*this, "Label20"};  // the print title
  ui::Label Label19{*this, "Label19"};

  void anal_01();
  void affiche_horaires();
  void change_vue(int vue);
  void change_jour(int pas);
  void change_nom();
  void imprime_point();
  void choisit_date();
  void ferme_ecran();

  int vue() const { return vue_; }
  const point_rapide::Resume& resume() const { return resume_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void unload_event(int& cancel) override;

 private:
  void affiche_resume();
  void affiche_modes();
  void bouton(int index);

  int vue_ = 0;
  point_rapide::Resume resume_;
};
