// `quarn8` "Outils d'imports / Exports", behind the hub's "Outils": the shop-export conversion
// (`Image2`), the composed-menu import (`Image9`), the 'ART' export of the article file onto the
// medium of `Drive2` (`Image5`), the technical settings access (`Image8`) and its close picture
// (`Image1`); the till copied to a medium of `Drive1` (`Image3`) and restored from it (`Image4`),
// the data files of a compatible folder chosen in `Dir1` imported (`Image6`).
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
  ui::Image Image6{*this, "Image6"};
  ui::Label Label10{*this, "Label10"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::Image Image7{*this, "Image7"};  // the folder's status picture
  ui::Label Label11{*this, "Label11"};  // the folder's status text
  ui::Image Image3{*this, "Image3"};
  ui::Image Image4{*this, "Image4"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label13{*this, "Label13"};
  ui::Label Label14{*this, "Label14"};  // " Clé usb ou disque externe"
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::ListBox List1{*this, "List1"};  // the transfer's result lines, hidden until one runs
  ui::Image Image8{*this, "Image8"};
  ui::Label Label8{*this, "Label8"};
  ui::Image Image1{*this, "Image1"};

  // "impmenu.txt" of the current folder, checked whole first, into the composed menus; on
  // request the menu files are deleted first, after the backup.
  void importe_menus();
  // "import.txt" at the root of the medium chosen in `Drive2`.
  void exporte_articles_art();
  void copie_sur_cle();
  void restaure_de_cle();
  // The folder shown in `Dir1` checked: its status picture and text.
  void verifie_dossier();
  void importe_dossier();
  bool dossier_compatible() const { return compatible_; }
  // The double confirmation, the event "M1", the technical password, then `casstech`.
  void acces_technique();

  // The screens it shows by name.
  static std::vector<std::string> ecrans_montres();

 protected:
  void load() override;

 private:
  void montre_bilan(const std::vector<std::string>& lignes);
  bool compatible_ = false;
};
