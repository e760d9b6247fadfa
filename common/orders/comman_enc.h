// `comman_enc` ("Commandes en cours"): every sale line of the orders still open in the order
// files of all posts, one grid row each under its order's reference, name and delivery, one
// blank row between orders. Read only; "Export" writes the rows that carry a quantity to a text
// file ("Commandes_en_cours.txt" proposed), "Imprime" prints the rows that carry a reference.
#pragma once

#include "platform/ui/ui.h"

class comman_enc : public ui::Form {
 public:
  comman_enc();

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void ferme_liste();
  void exporte_liste();
  void imprime_tab();
  // Builds the grid from the order files.
  void charge_liste();

 protected:
  void load() override;

 private:
  void bouton(int i);
};
