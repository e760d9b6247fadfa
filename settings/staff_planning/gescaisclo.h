// `gescaisclo` ("Historique des Clôtures de caisse"): the day closures of a period drawn from the
// sales journal (historique_clotures), their print and export. The period chosen is remembered for
// the post under "DERCLO88"; nothing else is written.
#pragma once

#include "platform/ui/ui.h"

class gescaisclo : public ui::Form {
 public:
  gescaisclo();

  ui::Grid g1{*this, "g1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::TextBox Text1{*this, "Text1"};  // start
  ui::TextBox Text2{*this, "Text2"};  // end
  ui::Label Label3{*this, "Label3"};  // over the dates: the period chooser
  ui::Image souris_clic{*this, "souris_clic"};
  ui::Timer Timer_clic{*this, "Timer_clic"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* cle_periode = "DERCLO88";
  // The rows the grid is prepared with: the header and 50 days.
  static constexpr int rangees_preparees = 51;

  void dessine_tableau();
  void bouton(int i);

 protected:
  void load() override;

 private:
  void choisit_periode();
  void analyse_clotures();
  void imprime_historique();
  void exporte_historique();
  void ferme_ecran();
};
