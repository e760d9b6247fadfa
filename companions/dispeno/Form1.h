// `Form1` "Gestion de l'Afficheur - 2014.08.25 d" of `Dispeno`: the customer display's port,
// serial settings, initialisation codes (four presets), line end, delays, welcome lines and two
// toggles; "Visu" saves, sends the welcome lines to the display and draws them on the 5 x 7 dot
// preview; the exit picture saves and ends.
#pragma once

#include <string>

#include "companions/dispeno/police_led.h"
#include "platform/serial/serial.h"
#include "platform/ui/ui.h"

namespace Dispeno {

class Form1 : public ui::Form {
 public:
  Form1();

  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::OptionButton> Option1{*this, "Option1"};
  ui::Label Label2{*this, "Label2"};
  ui::Button Command1{*this, "Command1"};
  ui::Button Command2{*this, "Command2"};
  ui::Button Command4{*this, "Command4"};
  ui::Button Command3{*this, "Command3"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::ControlArray<ui::TextBox> Text8{*this, "Text8"};
  ui::ControlArray<ui::TextBox> Text9{*this, "Text9"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label7{*this, "Label7"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label8{*this, "Label8"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::Label Label9{*this, "Label9"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::Image Image1{*this, "Image1"};
  ui::ControlArray<ui::PictureBox> afficheur{*this, "afficheur"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label13{*this, "Label13"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::CheckBox Check70{*this, "Check70"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label14{*this, "Label14"};
  ui::Label Label11{*this, "Label11"};
  ui::TextBox Text5{*this, "Text5"};
  ui::ControlArray<ui::Label> Label12{*this, "Label12"};
  ui::ControlArray<ui::TextBox> Text6{*this, "Text6"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label4{*this, "Label4"};
  ui::Image bt_visu{*this, "bt_visu"};
  ui::Image bt_fin{*this, "bt_fin"};
  ui::ControlArray<ui::Image> ouiii{*this, "ouiii"};

  // The display's port (`MSCommaff`), open between tests in keep-open mode.
  serial::Port MSCommaff;

  // Saves every setting; false, with nothing written, when a code is not a byte (0 to 255).
  bool valide_donnees();
  void affiche_don(const std::string& haut, const std::string& bas);
  void analyse_oui();
  void bt_visu_Click();
  void bt_fin_Click();
  void preset(int bouton);

 protected:
  void load() override;

 private:
  void lit_reglages();
  police_led::Police police_;
};

}  // namespace Dispeno
