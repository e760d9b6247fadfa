// `ficateg` ("Fichier des Catégories"): the category file "w_cate34.wdo", its only writer. The
// caller sets g.mode_appel before the modal show:
//  - 0: edit the file: "Créer" or a click on an empty line creates, a click on a line renames,
//    "Effacer" switches the delete mode (a click then deletes every record of that code);
//  - 5552: choose: a click answers the line's code (15 characters) in g.texte_travail, "" for
//    an empty line or "Fin";
//  - 9998: edit, and the turnover of each category over the period of Text1 / Text2 ("Analyse");
//    its "Fin" sets g.mode_appel to 0.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class ficateg : public ui::Form {
 public:
  ficateg();

  static constexpr int mode_choix = 5552;
  static constexpr int mode_analyse = 9998;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // what categories are for
  ui::Grid g1{*this, "g1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};  // first day
  ui::Label Label3{*this, "Label3"};
  ui::TextBox Text2{*this, "Text2"};  // last day
  ui::Label Label8{*this, "Label8"};  // the period chooser
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  bool mode_effacement() const { return effacement_; }

 protected:
  void load() override;

 private:
  void charge_liste();
  void bouton(int i);
  void clic_ligne(int ligne);
  void cree_categorie();
  void modifie_categorie(int ligne);
  void efface_categorie(int ligne);
  void choisit_periode();
  void analyse_periode();
  void signale_echec();

  int mode_ = 0;
  bool effacement_ = false;
};
