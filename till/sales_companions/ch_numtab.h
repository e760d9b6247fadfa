// `ch_numtab` ("Saisie du N° de table et du nombre de couverts"): the table number and the
// covers of the ticket, on the touch keypad (table only), the 5 x 5 grid of covers or the
// keyboard. In: g.table_courante ("#N" + table on 3 + covers, "#N     " before a choice). Out,
// on a validation only: g.table_courante and g.numero_table. A table whose held-table file
// "W_AT_" + nnn + ".xxx" is in the data folder is refused; "Transfert" frees the table box to
// move the ticket to another table. There is no cancel: the dialog closes on a validation.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class ch_numtab : public ui::Form {
 public:
  ch_numtab();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};  // table number
  ui::TextBox Text2{*this, "Text2"};  // covers
  ui::Grid g1{*this, "g1"};
  ui::Label Label6{*this, "Label6"};  // "1": the ticket's table may not be changed
  ui::FileListBox File1{*this, "File1"};
  ui::PictureBox Picture1{*this, "Picture1"};  // the grid's palette
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::ControlArray<ui::Image> ifondc{*this, "ifondc"};
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void touche(int k);
  void valide_table();
  void transfere_table();
  // The covers of grid cell (row, col): 1 to 25 row by row.
  static int couverts_case(int row, int col) { return row * 5 + col + 1; }

 protected:
  void load() override;

 private:
  void dessine_palette();
};
