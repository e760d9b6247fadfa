// `detamouv` "Récapitulatrif des mouvements": the latest stock movements ("W_CAIREC.WDO") and
// till sales ("W_CAI028.WDO") of the article in g.fiche_article, in one date-ordered table, in
// three views (both, movements only, sales only). A double click on a movement corrects its
// quantity after two confirmations, with an "I2" event; the article's totals are left to the
// expert menu's recalculation.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class detamouv : public ui::Form {
 public:
  detamouv();

  // Grid columns; the last one, out of sight, holds the movement number.
  enum Colonne { col_date = 0, col_type, col_entrees, col_sorties, col_raison, col_numero };

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // captions: reference, name, alpha code
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // their values
  ui::Label Label3{*this, "Label3"};                    // the note
  ui::ComboBox Combo1{*this, "Combo1"};                 // the view
  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Rebuilds the table for the view chosen.
  void init_tableau_stock();
  // The correction of the movement of grid row `ligne`.
  void corrige_mouvement(int ligne);

 protected:
  void load() override;

 private:
  void affiche_entete();
};
