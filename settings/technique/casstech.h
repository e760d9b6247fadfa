// `casstech` "Réglages Techniques": the settings for technicians and resellers. The font and
// size of the sales screen's amount display and of the keypad digits with a sample of each, the
// pause after each receipt line, three technical switches and the invoice index at exit, the
// personal pictures that replace the till's base graphics, and the entry points to the raw
// editors (editeurs_reglages), the printer status page `statutimp`, the replacement of function
// buttons and the barcode generator of vouchers and cards.
//
// Everything but the personal pictures and the raw editors is saved by "Fin" (sauve_cass); the
// picture frame saves on its own "Fin" (sauve_specific); the raw editors write at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "common/stores/m_switchi.h"

class casstech : public ui::Form {
 public:
  casstech();

  static constexpr int nombre_images = 9;

  ui::Label Label3{*this, "Label3"};  // the banner
  ui::CheckBox Check1{*this, "Check1"};
  ui::Label Label1{*this, "Label1"};  // the pause sentence, Label2 the number, Label5 its end
  ui::Label Label2{*this, "Label2"};
  ui::Label Label5{*this, "Label5"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::CheckBox Check7{*this, "Check7"};
  // Amount display: fonts, sizes, sample.
  ui::Label Label6{*this, "Label6"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List3{*this, "List3"};
  ui::Label affiledd{*this, "affiledd"};
  // Keypad digits: fonts, sizes, the sample digit on the skin's key.
  ui::Label Label7{*this, "Label7"};
  ui::ListBox List5{*this, "List5"};
  ui::ListBox List4{*this, "List4"};
  ui::Image ifondc{*this, "ifondc"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label8{*this, "Label8"};  // the warning under the font choosers
  ui::Button Command1{*this, "Command1"};
  ui::Button Command2{*this, "Command2"};
  ui::Button Command3{*this, "Command3"};
  ui::Button Command4{*this, "Command4"};
  ui::Button Command5{*this, "Command5"};
  ui::Button Command6{*this, "Command6"};
  ui::Button Command7{*this, "Command7"};
  // Listings of the raw editors: records (List2), keys (List6).
  ui::ListBox List2{*this, "List2"};
  ui::ListBox List6{*this, "List6"};
  // Personal pictures.
  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox Check9{*this, "Check9"};
  ui::ControlArray<ui::CheckBox> Check8{*this, "Check8"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* message_non_enregistre =
      "Les réglages n'ont pas pu être tous enregistrés : le fichier des paramètres ou des switchs est "
      "inaccessible. Ils restent affichés, réessayez.";

  // Switches 123, 126, 107 and 187 in memory, parameters 2013, 2014, 2038, 2039, the switch
  // store, parameter 1400; each step that fails is skipped and the next one runs. False when a
  // write failed: "Fin" then tells it and keeps the screen open.
  bool sauve_cass();
  // Parameter 3008 from Check9 and the nine Check8 boxes; false when it could not be written
  // (the frame then stays open).
  bool sauve_specific();
  // The picture frame, loaded from parameter 3008.
  void montre_images();
  // The pause question of Label2.
  void demande_pause();

  // The fonts offered: the default printer's families unless a test sets its own.
  static inline std::function<std::vector<std::string>()> polices;
  // The screens it shows by name.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;

 private:
  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
  void bouton(int i);
  void choisit_police(ui::ListBox& liste, ui::Label& exemple, std::string& nom);
  void choisit_taille(ui::ListBox& liste, ui::Label& exemple);
  // The stored font names, kept unless the user picks another.
  std::string police_affichage_, police_pave_;
};
