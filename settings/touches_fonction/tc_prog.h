// `tc_prog` "Touches Programmables": the till's two pages of function keys laid out from the
// catalogue of functions. A click in the catalogue chooses a function, adjusted in `genprogg`,
// then a click on a slot places it; "Effacer" then a filled slot erases it after a question.
// Each placement or erasure is written at once into record n + 1 of the command table
// "w_tcppr96.wdo" (slot n); "Fin" closes the table. Page "Fonctions 2" (`etadd2`) holds slots
// 0 to 20, and 21 to 23 on a wide screen (parameter 92 "1"); page "Fonctions 1" (`etadd1`)
// holds slots 50 to 70.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace touches_fonction {

class tc_prog : public ui::Form {
 public:
  tc_prog();

  static constexpr int lignes_initiales = 61;
  static constexpr int derniere_touche_large = 23;
  static constexpr int derniere_touche_page_2 = 20;
  static constexpr int premiere_touche_page_1 = 50;
  static constexpr int derniere_touche_page_1 = 70;

  ui::Label Label1{*this, "Label1"};  // "Choisissez une fonction dans la liste "
  ui::Grid g1{*this, "g1"};           // the catalogue
  ui::Frame etadd2{*this, "etadd2"};  // page "Fonctions 2"
  ui::Frame etadd1{*this, "etadd1"};  // page "Fonctions 1"
  ui::Label Label13{*this, "Label13"};  // "Mode 16/9 eme"
  ui::ControlArray<ui::Image> bt_prog2{*this, "bt_prog2"};
  ui::ControlArray<ui::Image> ic_prog2{*this, "ic_prog2"};
  ui::ControlArray<ui::Label> li_prog2{*this, "li_prog2"};
  ui::ControlArray<ui::Label> lj_prog2{*this, "lj_prog2"};
  ui::Button Command1{*this, "Command1"};  // "Fonctions 1"
  ui::Button Command2{*this, "Command2"};  // "Fonctions 2"
  ui::Image Image1{*this, "Image1"};       // the pending function's icon
  ui::Label label25{*this, "label25"};     // its label
  ui::Label Label2{*this, "Label2"};       // "Déposez sur le bouton choisi"
  ui::Image Image2{*this, "Image2"};       // arrows
  ui::Image Image3{*this, "Image3"};
  ui::Label Label7{*this, "Label7"};  // the last slot clicked
  ui::Label Label3{*this, "Label3"};  // how to erase
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Appends one catalogue row to the grid (a row more once the grid is full).
  void ajoute_g1(const std::string& ligne);
  // No function pending: no icon, no label, no row.
  void efface_lien();
  // "Effacer": the next filled slot clicked is erased.
  void arme_effacement();
  // "Fin": the command table closed, the screen unloaded.
  void quitte_ecran();
  void g1_Click();
  void clic_touche(int n);
  void montre_page_1();
  void montre_page_2();

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void cree_touches();
  void place_touche(int n, int gauche, int haut);
  void montre_page(ui::Frame& montree, ui::Frame& cachee, int gauche);
  void lit_touches(int premiere, int derniere);
  void bouton(int i);
  int lignes_ajoutees_ = 0;
};

}  // namespace touches_fonction
