// `bienvenu015` "Aide à l'installation de votre logiciel de Caisse": the invoice format page.
// A click on one of the six format pictures chooses the invoice print format at once; "Fin"
// keeps it in parameter 80; "Marges" sets the left offset of the half-page and one-third
// invoices, in millimetres (parameter 87, in twips).
#pragma once

#include <optional>
#include <string>

#include "platform/ui/ui.h"

namespace bienvenu015_regles {

// The offset answer in millimetres (-50 to 150, "," or "." decimals) as twips (mm x 56.7,
// rounded); nothing for a text that is not a number or out of range.
std::optional<int> lit_decalage_mm(const std::string& reponse);
// Twips shown as whole millimetres.
std::string en_mm(int twips);

}  // namespace bienvenu015_regles

class bienvenu015 : public ui::Form {
 public:
  bienvenu015();

  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // title and texts
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // descriptions, indexed by format value
  // The format pictures: value 0 Image5, 3 Image2, 2 Image3, 5 Image4, 1 Image6, 4 Image7.
  ui::Image Image5{*this, "Image5"};
  ui::Image Image2{*this, "Image2"};
  ui::Image Image3{*this, "Image3"};
  ui::Image Image4{*this, "Image4"};
  ui::Image Image6{*this, "Image6"};
  ui::Image Image7{*this, "Image7"};
  ui::ControlArray<ui::Shape> Shape2{*this, "Shape2"};  // frames, indexed by format value
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void bt_prog_Click(int index);
  void choisit(int valeur);
  void select_shape();
  void enregistre_format();
  void regle_decal();

 protected:
  void load() override;
};
