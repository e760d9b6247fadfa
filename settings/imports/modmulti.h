// `modmulti` ("Modification Multi-Tarifs / Préparation des Soldes"): the articles of the last
// selection ("derselart.txt") with their standard price and their prices under the first 15
// tariff codes, each shown with its family; a click (or Enter) on a price edits it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class modmulti : public ui::Form {
 public:
  modmulti();

  static constexpr int codes_lus = 15;

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void charge_liste();
  void ferme_fenetre();
  void bouton(int i);
  // Edits the cell (r, c): the standard price in column 3, a tariff price in its column.
  void edite(int r, int c);

 protected:
  void load() override;

 private:
  void edite_prix_standard(int r, int32_t position);
  void edite_prix_tarif(int r, int c, int32_t position);
  int derniere_colonne() const { return g1.cols() - 1; }

  std::vector<std::string> codes_;  // the tariff columns' codes, trimmed, from column 4
};
