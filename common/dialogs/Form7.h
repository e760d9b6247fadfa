// `Form7`, the export file chooser, reduced to what the grid export needs: the folder and file
// name (the last ones of this export remembered per post under the key g.format_export_ref),
// the separator, quoted fields and the title line (one layout for every export, record 20 of
// the per-post parameter file). The drive, folder and file lists and the "Export", "Telech."
// and "Docs" buttons of the full chooser are not here yet.
//
// In: g.format_export_ref = the key, g.titre_dialogue = the proposed file name.
// Out: g.msg_texte = folder + "/" + cleaned name ("" when cancelled) and g.format_export_ref =
// "#P#", separator, quote or blank, "1" or "0", blank-padded to 20 characters.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class Form7 : public ui::Form {
 public:
  Form7();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};   // heading
  ui::Label Label2{*this, "Label2"};   // "Nom du repertoire"
  ui::TextBox Text1{*this, "Text1"};   // folder
  ui::Label Label3{*this, "Label3"};   // "Nom du Fichier"
  ui::TextBox Text2{*this, "Text2"};   // file name
  ui::Label Label4{*this, "Label4"};   // "Séparateur de zones"
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::CheckBox Check1{*this, "Check1"};  // quoted fields
  ui::CheckBox Check2{*this, "Check2"};  // title line
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // captions of the two options
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int i);
  void affiche_oui();
  void bascule(int i);
};
