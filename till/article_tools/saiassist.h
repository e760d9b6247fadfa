// `saiassist` "Saisie rapide d'articles Standards": every proposal of the business style
// (parameter 2362) on a line of the grid, each validated (a price cell not blank) at the start
// with the price 0. A click on a line asks its price (0 or none devalidates it); "Valider"
// validates every line without price, "Annuler" devalidates them; "Suite" creates one card per
// validated line with the next automatic reference, its price, family, kind and creation
// options and a random quick-key colour, then rebuilds the key index ("#REIND#") and closes.
// A proposal whose designation is already a card's shows the marker lisbar(9) and makes no
// second card; the cards made without price are named, with their price of 0.
#pragma once

#include <random>
#include <set>
#include <string>

#include "platform/ui/ui.h"

class saiassist : public ui::Form {
 public:
  saiassist();

  // The source of the quick-key colours; tests seed it.
  static std::mt19937& hasard();

  ui::Label Label1{*this, "Label1"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label4{*this, "Label4"};  // help
  ui::Label Label5{*this, "Label5"};  // under "Suite"
  ui::Label Label2{*this, "Label2"};  // under "Valider"
  ui::Label Label3{*this, "Label3"};  // under "Annuler"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Grid columns.
  enum Colonne { designation = 0, famille = 1, prix = 2, type = 3, options = 7 };

  // 0 "Suite", 1 "Valider", 2 "Annuler".
  void bouton(int i);
  // Asks the price of line r.
  void demande_prix(int r);
  void creer_fiches_validees();
  void valide_toutes_lignes();
  void devalide_toutes_lignes();

 protected:
  void load() override;

 private:
  void marque_existants();
  static std::set<std::string> designations_existantes();
};
