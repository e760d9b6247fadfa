// `init_1001` "Choix des couleurs des zones de saisies": the first run's choice among four colour
// schemes for the input and information zones. A click writes the scheme at once (switch 90 and,
// for a coloured scheme, the post's theme records); the validation picture loads the theme into
// memory and closes the screen.
#pragma once

#include "platform/ui/ui.h"

class init_1001 : public ui::Form {
 public:
  init_1001();

  ui::Label Label1{*this, "Label1"};                  // title
  ui::Image Image1{*this, "Image1"};                  // the four schemes, one a quarter
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // click zones over the quarters
  ui::Shape Shape1{*this, "Shape1"};                  // selection frame
  ui::Shape Shape2{*this, "Shape2"};                  // frame of the scheme's name
  ui::Label Label4{*this, "Label4"};                  // scheme's name
  ui::Label Label3{*this, "Label3"};                  // explanation
  ui::Image Image2{*this, "Image2"};                  // validation

  // Zone k (0 to 3): "Standard Windows", "Couleurs Classiques", "Couleurs Pastel", "Couleurs Fluo".
  void choisit(int k);
  void valide();

 protected:
  void load() override;
};
