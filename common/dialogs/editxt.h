// `editxt` "Affichage du fichier exporté": shows the Windows-1252 text file an export has just
// written, read only, over the whole work area: its first 3000 lines, each ended by CR LF, in a
// size from 7 to 14 points (9 at opening), fixed-pitch ("Courier New") or not ("Arial"). The
// close picture or Escape closes it. In: the file's path (g.titre_dialogue).
#pragma once

#include <string>

#include "platform/ui/ui.h"

class editxt : public ui::Form {
 public:
  editxt();

  // The global that brings the path: the till's unless a program wires its own.
  std::string* chemin;

  ui::Label Label1{*this, "Label1"};  // caption
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};  // " Taille des caractères"
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::CheckBox Check1{*this, "Check1"};  // fixed-pitch font
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Label Label3{*this, "Label3"};  // " Espacement régulier"
  ui::Image Image1{*this, "Image1"};  // close

  // Lines shown at most.
  static constexpr int lignes_max = 3000;

  // The first `lignes_max` lines of the file, each followed by CR LF, as UTF-8; `coupe` tells
  // that lines were left out. False when the file cannot be opened or read.
  static bool lit_texte(const std::string& chemin, std::string& texte, bool& coupe);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void affiche_oui();
  void choisit_taille();
  void choisit_police();
};
