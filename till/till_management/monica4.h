// `monica4` ("Moniteur de Caisse par Modes de règlements"): the takings of a period for the
// server and each network station (1 to 16, the post of a ticket total is characters 3-4 of its
// details), from the shared sales journal only: the tickets and their total, then, for each
// distinct code of payment modes 1 to 12, the payments and their amount; "Cumuls" below. Each
// opening starts on today; the period is changed through the calendar.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class monica4 : public ui::Form {
 public:
  monica4();

  static constexpr int postes = 17;               // the server, then stations 1 to 16
  static constexpr int rangee_cumuls = postes + 1;

  ui::Label Label5{*this, "Label5"};
  ui::Grid g1{*this, "g1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::TextBox Text1{*this, "Text1"};  // first day
  ui::TextBox Text2{*this, "Text2"};  // last day
  ui::Label Label8{*this, "Label8"};  // click area over the period
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Timer Timer1{*this, "Timer1"};

  // The figures of the period of Text1 and Text2.
  void Timer1_Timer();
  void lit_tableau();
  void Label8_Click();
  void quitte_moniteur();
  void export_uu();
  // The distinct payment codes of modes 1 to 12, in the order of the columns.
  const std::vector<std::string>& codes() const { return codes_; }

 protected:
  void load() override;

 private:
  void bouton(int index);
  void prepare_grille();
  // Adds `nombre` and `montant` to the pair of columns from `colonne` in `rangee`.
  void ajoute(int rangee, int colonne, double montant);

  std::vector<std::string> codes_;
};
