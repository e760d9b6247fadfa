// `visu_ann_cde` ("Journal des annulations de commandes"): the cancelled orders of one day or of
// one month read from the month's journal (annulations_commandes), their total, and the export.
#pragma once

#include "platform/ui/ui.h"

class visu_ann_cde : public ui::Form {
 public:
  visu_ann_cde();

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};  // hidden: the day "dd-mm-yyyy" or the month "---mm-yyyy"
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Builds the list of the selection.
  void remplit();
  void bouton(int i);
  void ferme_ecran();
  void exporte_annulations();

 protected:
  void load() override;
};
