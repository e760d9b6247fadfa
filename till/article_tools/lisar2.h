// `lisar2`: the grid of the articles and services (number, reference, designation, price,
// stock), live articles only. A click on a row puts its article number into g.texte_travail, a
// double click does so and closes; "Fermer" empties g.texte_travail and closes.
#pragma once

#include "platform/ui/ui.h"

class lisar2 : public ui::Form {
 public:
  lisar2();

  ui::Grid grille{*this, "grille"};
  ui::Button Command1{*this, "Command1"};

 protected:
  void load() override;

 private:
  void choisit(int rang);
};
