// `sel_ana` ("Sélection Analytique"): the 14 analytic groupings, each a name (parameters 801 to
// 814) and a set of families A to T (parameters 821 to 834, character j the letter of family j
// or a blank). A click on a family cell of a named grouping ticks or unticks it, a name is
// changed in rename mode ("Corriger"); both are written at once. "Valider" hands the current
// grouping back in g.nom_edition_analytique and g.selection_familles.
#pragma once

#include "platform/ui/ui.h"

class sel_ana : public ui::Form {
 public:
  sel_ana();

  static constexpr int nombre_groupements = 14;
  static constexpr int parametre_noms = 800;
  static constexpr int parametre_familles = 820;
  static constexpr int icone_incluse = 67;
  static constexpr int icone_exclue = 1;

  ui::Grid g1{*this, "g1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide_groupement();
  void annule_selection();
  void bascule_correction();
  // A click on cell (row, col) of the grid.
  void clic_cellule(int ligne, int colonne);
  bool mode_correction() const;
  int groupement_courant() const { return courant_; }

 protected:
  void load() override;

 private:
  void bascule_famille(int ligne, int famille);
  void renomme(int ligne);
  void bouton(int index);

  int courant_ = 0;
};
