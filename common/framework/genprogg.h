// `genprogg` "Boutons Favoris": sets one favourite of the toolbox up, from its favourite-editing
// mode. In: g.texte_travail, the favourite's number n. The favourite is record n + 2 of the
// favourites table (action code in the reference, caption in the name) with its picture
// "ww_bt_prog_" + n on two digits + ".jpg" in the data folder. A click in the function grid
// takes a function (not for favourites 1 to 4, whose action stays), a click on the icon sheet
// takes an icon into the preview, the caption box is the caption. "Valider" converts the
// preview through the picture converter and writes the record; "Effacer" blanks the record
// after confirmation. Out: g.fiche_touche, the favourite as saved, blanked or read.
// The settings program has a screen of the same name of its own: this one lives in `fenetres`.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace fenetres {

class genprogg : public ui::Form {
 public:
  genprogg();

  ui::Grid g1{*this, "g1"};
  ui::PictureBox Picture2{*this, "Picture2"};  // the icon sheet
  ui::Label Label1{*this, "Label1"};
  ui::Image bt_apercu{*this, "bt_apercu"};
  ui::PictureBox Picture1{*this, "Picture1"};  // the preview, 960 x 960
  ui::Label li_apercu{*this, "li_apercu"};
  ui::Label Label2{*this, "Label2"};
  ui::Label lb_description{*this, "lb_description"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label lb_numero{*this, "lb_numero"};  // hidden: n
  ui::Label lb_code{*this, "lb_code"};      // hidden: the current function code
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void ajoute_g1(const std::string& description, const std::string& libelle, const std::string& code);
  void select_fonc();
  void valide_favori();
  void efface_fav();
  void g1_Click();
  void Picture2_MouseDown(int x, int y);
  void bt_prog_Click(int index);

  int numero() const { return numero_; }

  // How long saving waits for the picture converter's answer, in milliseconds.
  static int& attente_convertisseur_ms();

 protected:
  void load() override;

 private:
  // Record n + 2 with that code and caption, then g.fiche_touche; told when it fails.
  bool ecrit_favori(const std::string& code, const std::string& libelle);
  int numero_ = 0;
  int lignes_ = 0;  // rows appended by ajoute_g1
};

}  // namespace fenetres
