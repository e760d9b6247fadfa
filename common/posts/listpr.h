// `listpr` ("Gestion des Postes Réseau"): the editor of the network stations table on the
// server post. Row n of the grid is station n: name, description, connected, its picture,
// the flags 1 to 10 (columns 5 to 14, empty until typed) and the note (column 15). A double
// click on "Connecté" switches it; on another editable column it asks for the new value.
// Closing writes the 16 station records back.
#pragma once

#include "platform/ui/ui.h"

class listpr : public ui::Form {
 public:
  listpr();

  enum Colonne { col_numero = 0, col_nom = 1, col_specificite = 2, col_connecte = 3, col_statut = 4,
                 col_premier_drapeau = 5, col_dernier_drapeau = 14, col_note = 15 };

  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Image Image6{*this, "Image6"};
  ui::Image command1{*this, "command1"};

  // Writes the grid back into the stations table; false (after telling the user) when a
  // record could not be written.
  bool sauve_conf();

 protected:
  void load() override;

 private:
  void double_clic();
  void montre_statut(int ligne);
};
