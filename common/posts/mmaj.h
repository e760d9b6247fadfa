// `mmaj` ("Mises à jour"): invites the user to look for a free update of the till. It shows the
// version in use and the day it was installed (the last line of the version history) and offers
// to check for an update (the update page opens and the till ends) or to refuse.
//
// In: g.texte_travail "DEMAUTOO" when the exit command opens it on its reminder day (the
// reminder moves 30 days on, and a refusal goes to the protected event journal); anything else
// when opened by hand.
#pragma once

#include "platform/ui/ui.h"

class mmaj : public ui::Form {
 public:
  mmaj();

  ui::Label Label1{*this, "Label1"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label6{*this, "Label6"};
  ui::PictureBox command1{*this, "command1"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label9{*this, "Label9"};
  ui::Shape Shape2{*this, "Shape2"};
  ui::Label Label14{*this, "Label14"};
  ui::Label Label13{*this, "Label13"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Label Label15{*this, "Label15"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label10{*this, "Label10"};  // hidden: "AUTO" when opened by the reminder

  void verifie();
  void proportionne_logo();
  void refuse();

 protected:
  void load() override;
};
