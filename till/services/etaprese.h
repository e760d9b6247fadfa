// `etaprese` ("Etat des présences"): the attendance entries of "xpas9mouv.wdo", newest first.
// Shown with g.texte_travail = "#44:" + a customer position, it lists that customer's entries
// only and clears g.texte_travail; a double-click in that list closes it. "Fermer" and Escape
// close it too.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

class etaprese : public ui::Form {
 public:
  etaprese();

  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The customer the list is limited to; -1 lists every customer.
  int32_t client_filtre() const { return client_; }

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void remplit();
  int32_t client_ = -1;
};
