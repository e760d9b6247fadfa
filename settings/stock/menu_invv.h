// `menu_invv` ("Imports / Exports"): the stock and inventory menu of request 8111. It creates
// dated inventories and opens them through the inventories list in form19, builds the stock of
// the day and the recalculation file for form19's stock-at-a-date mode, writes the movements of a
// period to "prvstkmb.txt" for the classified stock, and opens the classified stock and the
// losses analysis. Its "Fin" ends the settings program.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class menu_invv : public ui::Form {
 public:
  menu_invv();

  ui::Image Image1{*this, "Image1"};  // ends the program as "Fin"
  ui::Image Image2{*this, "Image2"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};  // "Inventaires"
  ui::Label Label6{*this, "Label6"};  // "Impression des Stocks"
  ui::Label Label10{*this, "Label10"};  // does what "Actuel" does
  ui::ControlArray<ui::Label> Titre{*this, "Titre"};  // beside each button
  ui::ControlArray<ui::Label> Texte{*this, "Texte"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bouton(int i);
  void ajouter_inventaire();
  void liste_des_inventaires();
  void appel_inventaire();
  void visualiser_stock_jour();
  void recalcul_de_stock();

  // The screens the menu shows by name.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;

 private:
  void calcule_variation_stock();
  // "Actuel" and "Calcul": the working file `nom` rebuilt, then shown in form19.
  void inventaire_de_travail(const std::string& nom, int requete);
  void fin();
};
