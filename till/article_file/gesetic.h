// `gesetic` "Règlage des étiquettes codes-barres": the label format of the slot
// g.decalage_format_etiquettes (format_etiquettes.h), the printer's fonts, built-in roll and A4
// sizes, personal formats (name + ".we9" in the data folder), the reset file "savetiq.txt" of
// the working folder, and two test prints. Only "Valider" writes the slot, and closes.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

class gesetic : public ui::Form {
 public:
  gesetic();

  ui::ComboBox Combo1{*this, "Combo1"};  // font
  ui::ComboBox Combo2{*this, "Combo2"};  // size
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};
  ui::TextBox Text5{*this, "Text5"};
  ui::TextBox Text6{*this, "Text6"};
  ui::TextBox Text7{*this, "Text7"};
  ui::TextBox Text8{*this, "Text8"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::ComboBox Combo3{*this, "Combo3"};  // roll sizes
  ui::ControlArray<ui::Button> Command1{*this, "Command1"};  // A4 presets
  ui::ListBox List1{*this, "List1"};     // personal formats
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label11{*this, "Label11"};   // last personal format loaded
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // fixed texts
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void maj_liste();
  void decod_liste();
  void valide_format();
  void imprime_grille_a4();
  void imprime_test_etiqueteuse();
  void ouvre_reglage_imprimante();
  void bascule_mode_effacement();
  void copie_format();
  void applique_format_rouleau();
  void applique_format_planche(int i);
  void charge_format_personnel();
  bool mode_effacement() const;

 protected:
  void load() override;

 private:
  // The ten fields in the order of the stored slot (font, size, Text1 ... Text8).
  std::array<std::string, 10> champs() const;
  void montre_champ(int k, const std::string& texte);
  int slot_ = 0;
};
