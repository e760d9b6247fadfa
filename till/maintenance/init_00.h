// `init_00` "Choix du paramétrage de base": the modal screen through which a new data folder
// takes its business style. The user picks a category, then a style, reads its detail and
// validates; the style is applied (style_base) and the screen closes. Without a readable style
// file it says so and closes at once.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "till/maintenance/style_base.h"

class init_00 : public ui::Form {
 public:
  init_00();

  ui::Label Label1{*this, "Label1"};                      // instruction
  ui::Label Label2{*this, "Label2"};                      // note beside the lists
  ui::ControlArray<ui::Image> bt_cat{*this, "bt_cat"};    // category faces
  ui::ControlArray<ui::Label> li_cat{*this, "li_cat"};    // category titles
  ui::Grid g1{*this, "g1"};                               // style grid
  ui::PictureBox detail{*this, "detail"};                 // detail panel, over the lists
  ui::Label titre{*this, "titre"};
  ui::Image ima{*this, "ima"};                            // articles picture
  ui::Image imp{*this, "imp"};                            // services picture
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};    // fixed texts of the detail
  ui::Label description{*this, "description"};
  ui::Label fonctions{*this, "fonctions"};
  ui::Shape cadre_option{*this, "cadre_option"};
  ui::Label titre_option{*this, "titre_option"};
  ui::Image opt1{*this, "opt1"};                          // option tick
  ui::Label libelle_option{*this, "libelle_option"};
  ui::Grid g2{*this, "g2"};                               // family names, five a row
  ui::ControlArray<ui::Image> bt_fam{*this, "bt_fam"};    // family boxes, created on first detail
  ui::ControlArray<ui::Label> li_fam{*this, "li_fam"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_selection(const std::string& categorie);
  void clic_style(int ligne, int colonne);
  void decod_style();
  void analyse_opt1();
  void clic_opt1();
  void clic_bouton(int index);
  void confirme_parametrage();
  void masque_detail();
  void valide_style();
  void valide_special();

  const std::string& style_choisi() const { return style_choisi_; }
  const style_base::Option& option() const { return option_; }
  bool familles_creees() const { return familles_creees_; }

 protected:
  void load() override;

 private:
  void ferme_sans_style();
  void montre_detail(bool oui);

  std::vector<std::string> lignes_;
  style_base::Catalogue catalogue_;
  std::string style_choisi_;
  int numero_style_ = 0;
  style_base::Option option_;
  bool familles_creees_ = false;
};
