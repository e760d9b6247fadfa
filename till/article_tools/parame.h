// `parame` "Parametrage des Tableaux et des Editions": the editions of the article list, kept in
// records 10 to 59 of "wdecot61.wdo". Lists the saved editions and the 40 column captions
// (g.descripteurs_colonnes); "Valider" makes the chosen edition current (g.nom_edition,
// g.nb_colonnes, g.colonnes_edition) and closes; "Créer" saves the ticked columns, in list
// order, under the typed name in the first free slot; "Effacer" frees the chosen edition's slot.
#pragma once

#include "platform/ui/ui.h"

class parame : public ui::Form {
 public:
  parame();

  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ListBox List1{*this, "List1"};  // editions; item data: the edition's number
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List2{*this, "List2"};  // columns; item data: the column code
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};  // the new edition's name
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // 0 Valider, 1 Créer, 2 Effacer, 3 Fin

  void valide();
  void cree();
  void efface();

 protected:
  void load() override;

 private:
  void remplit();
};
