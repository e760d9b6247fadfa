// `conffmmoi`: the month closures (request 5444, "Historique des Clôture Mensuelles") or the year
// closures (any other request, "Historique des  Clôture Annuelles") as the protected closure
// journals hold them, newest first, and their export. It never writes a journal.
#pragma once

#include "platform/ui/ui.h"
#include "settings/staff_planning/journaux_proteges.h"

class conffmmoi : public ui::Form {
 public:
  conffmmoi();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};  // hidden: the request code, which fixes the mode
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr int requete_mois = 5444;

  bool mois() const;
  void init_tableau();
  void lit_dernieres();
  void bouton(int i);

 protected:
  void load() override;

 private:
  void ferme_ecran();
  void exporte_clotures();
};
