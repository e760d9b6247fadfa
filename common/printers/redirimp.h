// `redirimp` ("Redirection d'imprimantes"): the full-screen set-up of the post's printer roles.
// A menu of five tiles leads to one page per kind of printer (main ticket, A4, labels, graphic
// bills, preparation); each role is chosen in a list and stored as soon as it is confirmed.
// The menu holds the activation switch; its "Fin" saves the switch, the preparation settings
// and the family routing, then resolves the roles again.
#pragma once

#include <array>
#include <vector>

#include "common/printers/redirection.h"
#include "platform/ui/ui.h"

class redirimp : public ui::Form {
 public:
  redirimp();

  // Titles (0 menu, 1 to 5 the pages), page pictures and explanations (0 the menu's).
  ui::ControlArray<ui::Label> Label_page{*this, "Label_page"};
  ui::ControlArray<ui::Image> Image_page{*this, "Image_page"};
  ui::ControlArray<ui::Label> Label_explication{*this, "Label_explication"};

  // Menu: tiles 0 to 4 with their state icons, the default printer, the activation switch.
  ui::ControlArray<ui::Image> Image_tuile{*this, "Image_tuile"};
  ui::ControlArray<ui::Image> etat{*this, "etat"};
  ui::ControlArray<ui::Label> Label_tuile{*this, "Label_tuile"};
  ui::Label Label_defaut{*this, "Label_defaut"};
  ui::Label Label_nom_defaut{*this, "Label_nom_defaut"};
  // On/off switches: 0 activation, 1 bold, 2 name at the top, 3 narrow paper, 4 switch 196,
  // 5 switch 197.
  ui::ControlArray<ui::Image> coche{*this, "coche"};
  ui::ControlArray<ui::Label> Label_coche{*this, "Label_coche"};

  // Role lists.
  ui::ListBox combo1{*this, "combo1"};
  ui::ListBox combo2{*this, "combo2"};
  ui::ListBox combo3{*this, "combo3"};
  ui::ListBox combo8{*this, "combo8"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::ComboBox Combo9{*this, "Combo9"};
  ui::ComboBox Combo10{*this, "Combo10"};

  // Preparation page: rows 1 to 3, routing grid, ticket options, test row.
  ui::ControlArray<ui::Label> Label_prep{*this, "Label_prep"};
  ui::ControlArray<ui::TextBox> Text_nom{*this, "Text_nom"};
  ui::ControlArray<ui::ComboBox> Combo_copies{*this, "Combo_copies"};
  ui::ControlArray<ui::ComboBox> Combo_action{*this, "Combo_action"};
  ui::Label Label_routage{*this, "Label_routage"};
  ui::ControlArray<ui::Label> Label_colonne{*this, "Label_colonne"};
  ui::ControlArray<ui::Line> Line_colonne{*this, "Line_colonne"};
  ui::Grid Grille{*this, "Grille"};
  ui::ControlArray<ui::Label> Label_option{*this, "Label_option"};
  ui::ComboBox Combo_taille{*this, "Combo_taille"};
  ui::ComboBox Combo_avant{*this, "Combo_avant"};
  ui::ComboBox Combo_apres{*this, "Combo_apres"};
  ui::Label Label_test{*this, "Label_test"};
  ui::ControlArray<ui::Image> Image_test{*this, "Image_test"};
  ui::ControlArray<ui::Label> Label_test_num{*this, "Label_test_num"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The list of role r (the order of choix_printer::roles).
  ui::ListBox& liste_role(int r);
  // Page shown: 0 the menu, 1 to 5 the pages of the tiles.
  int page() const { return page_; }

 protected:
  void load() override;

 private:
  void ouvre();
  void remplit_listes();
  void charge_options();
  void montre_page(int p);
  void dessine_coches();
  void dessine_etats();
  void dessine_routage();
  void choisit_role(int r);
  void clique_coche(int i);
  void clique_grille();
  void bouton(int i);
  void teste_preparation(int k);
  void enregistre();
  redirection::OptionsPreparation options_ecran() const;
  redirection::ReglagesPreparation reglages_ecran() const;

  bool chargement_ = false;
  int page_ = 0;
  std::array<bool, 6> coches_{};
  redirection::ReglagesPreparation lues_;  // the settings shown at opening
  std::array<std::vector<ui::Control*>, 6> pages_;
};
