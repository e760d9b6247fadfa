// `recacli` ("Dù CLients - Suivi des Crédits"): the credit statement of every customer over a
// period (releve_credits), with its period from the period chooser, the settled and unsettled
// accounts shown on demand, and its print and export.
#pragma once

#include "platform/ui/ui.h"
#include "settings/statistiques/releve_credits.h"

class recacli : public ui::Form {
 public:
  recacli();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label8{*this, "Label8"};  // opens the period chooser
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};
  ui::TextBox Text1{*this, "Text1"};  // period start
  ui::TextBox Text2{*this, "Text2"};  // period end
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};  // 0: not settled, 1: settled
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void anal_du();
  void affiche_oui();
  void change_periode();
  void bouton(int i);
  void ferme_ecran();
  void imprime_comptes();
  void exporte_comptes();

  // Runs of the statement since the screen opened.
  int analyses() const { return analyses_; }

 protected:
  void load() override;

 private:
  bool chargement_ = false;
  int analyses_ = 0;
};
