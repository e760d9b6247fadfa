// `statutimp` "Statut imprimante principale": one grid of the settings the receipt printer and
// the peripherals depend on, where each is stored ("20" parameter file, "120" the post's
// peripherals file, "142" the per-post file, "SW" the switch store), its raw value and what the
// till makes of it. A double click on a row changes its value in place; the grid is rebuilt
// from the stores after each change.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class statutimp : public ui::Form {
 public:
  statutimp();

  static constexpr int nombre_lignes = 10;

  ui::Label Label1{*this, "Label1"};  // the banner
  ui::Grid g1{*this, "g1"};
  ui::Label Label2{*this, "Label2"};  // the post
  ui::Image Image3{*this, "Image3"};  // closes the page

  // Fills the grid from the stores (the page's opening).
  void construit();
  // The double click on the grid's current row.
  void modifie_ligne();

 protected:
  void load() override;
};
