// `menu_aidd`, the help menu of the sales screen's help picture: six tiles (the online help, the
// latest update, the recent changes, the program's web site, the procedures base and, for the
// program's own edition only, the questions forum), the documentation address and the close
// picture. Pages open through CAISSE::ouvre_navigateur; the menu stays open after each.
#pragma once

#include "platform/ui/ui.h"

namespace CAISSE {
struct Lancement;
}

class menu_aidd : public ui::Form {
 public:
  menu_aidd();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  // The tiles: outline, picture, text, and the transparent label over the tile that takes the click.
  ui::Shape Shape8{*this, "Shape8"};
  ui::Image Image8{*this, "Image8"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label13{*this, "Label13"};
  ui::Shape Shape4{*this, "Shape4"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label11{*this, "Label11"};
  ui::Shape Shape5{*this, "Shape5"};
  ui::Image Image2{*this, "Image2"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label12{*this, "Label12"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Image Image6{*this, "Image6"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label9{*this, "Label9"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::Shape Shape3{*this, "Shape3"};
  ui::Image Image5{*this, "Image5"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image1{*this, "Image1"};

  void Label13_Click();  // online help
  void Label11_Click();  // update
  void Label12_Click();  // recent changes
  void Label9_Click();   // web site
  void Label3_Click();   // procedures base
  void Label6_Click();   // forum

 protected:
  void load() override;

 private:
  // A page that could not be opened is told in the message box; the menu stays.
  static void dit_echec(const CAISSE::Lancement& l);
};
