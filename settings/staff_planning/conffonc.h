// `conffonc` ("Contrôle des Actions"): the protected action journal read newest first over a
// period, filtered by category and level (a preset left by the till in record 45 of the per-post
// parameter file), and its export of every date. It never writes the journal.
#pragma once

#include "platform/ui/ui.h"
#include "settings/staff_planning/journaux_proteges.h"

class conffonc : public ui::Form {
 public:
  conffonc();

  ui::Grid g1{*this, "g1"};
  ui::Image imgdate{*this, "imgdate"};
  ui::TextBox Text1{*this, "Text1"};  // from
  ui::TextBox Text2{*this, "Text2"};  // to
  ui::Label Label7{*this, "Label7"};  // over the dates: the period chooser
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox Combo1{*this, "Combo1"};  // categories
  ui::ComboBox Combo2{*this, "Combo2"};  // levels
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label3{*this, "Label3"};  // the version note
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void init_tableau();
  void lit_dernieres();
  void bouton(int i);

 protected:
  void load() override;

 private:
  void ferme_ecran();
  void exporte_procedures();
  void choisit_periode();
  journaux_proteges::Filtre filtre(bool avec_periode) const;

  bool chargement_ = false;
};
