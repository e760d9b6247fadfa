// `quarn8` "Outils d'imports / Exports", behind the hub's "Outils": the shop-export conversion
// (`Image2`), the composed-menu import (`Image9`), the 'ART' export of the article file onto the
// medium of `Drive2` (`Image5`), the technical settings access (`Image8`) and its close picture
// (`Image1`).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class quarn8 : public ui::Form {
 public:
  quarn8();

  ui::Label Label1{*this, "Label1"};  // the current folder
  ui::Image Image2{*this, "Image2"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Image9{*this, "Image9"};
  ui::Label Label9{*this, "Label9"};
  ui::Image Image5{*this, "Image5"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label6{*this, "Label6"};  // " Clé usb ou disque externe"
  ui::DriveListBox Drive2{*this, "Drive2"};
  ui::Label Label7{*this, "Label7"};  // the note on the copy to the other till
  ui::Image Image8{*this, "Image8"};
  ui::Label Label8{*this, "Label8"};
  ui::Image Image1{*this, "Image1"};

  // "impmenu.txt" of the current folder, checked whole first, into the composed menus; on
  // request the menu files are deleted first, after the backup.
  void importe_menus();
  // "import.txt" at the root of the medium chosen in `Drive2`.
  void exporte_articles_art();
  // The double confirmation, the event "M1", the technical password, then `casstech`.
  void acces_technique();

  // The screens it shows by name.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;
};
