// `parame` "Parametrage des Tableaux et des Editions": the editions of the article list, slots 1
// to 50 of the editions memo file (till/statistics/editions_liste.h). The current edition's name
// and zones are edited on screen and written when another edition is called or on "Valider",
// which hands the edition to the article list (g.nom_edition, g.nb_colonnes, g.colonnes_edition)
// and closes. "Créer", "Corriger" and "Effacer" write their slot at once. Closed by the window
// frame, the screen leaves the three globals as the article list set them.
#pragma once

#include "platform/ui/ui.h"

class parame : public ui::Form {
 public:
  parame();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox List1{*this, "List1"};  // the editions; item data: the slot
  ui::Label Label6{*this, "Label6"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::ListBox List2{*this, "List2"};  // zones the edition does not use; item data: the zone
  ui::Label Label7{*this, "Label7"};
  ui::Label Label3{*this, "Label3"};
  ui::ListBox List3{*this, "List3"};  // the edition's zones in column order; item data: the zone
  ui::Label Label8{*this, "Label8"};
  ui::Button Command2{*this, "Command2"};  // up
  ui::Button command1{*this, "command1"};  // down
  ui::Label Label9{*this, "Label9"};
  ui::Label Label5{*this, "Label5"};  // hidden: the current edition's slot, "" when none
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // List2 = every defined zone (g.descripteurs_colonnes 1 to 50 not blank).
  void charge_base();
  // Makes slot s the current edition and shows its name and zones.
  void decode_edition(int s);
  // Writes the current edition back to its slot; false (said) when the write failed.
  bool sauve_edition();
  int edition_courante() const;

  void valide_edition();
  void supprime_edition();
  void reinitialise_edition();
  void cree_edition();
  void monte_zone();
  void descend_zone();
  void appelle_edition();  // double click in List1
  void ajoute_zone();      // double click in List2
  void retire_zone();      // double click in List3

 protected:
  void load() override;

 private:
  void charge_editions();
  void bouton(int index);
  void echange_zones(int a, int b);
};
