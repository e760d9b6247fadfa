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
  // Set by a caller before it shows the screen on a file of the shop's own folders (a report the
  // program wrote beside itself): its reading is noted in the openers' journal, so that the file
  // is checked against the shop's table of files. An export, written where the user chose, is no
  // file of the shop. It holds for one showing.
  bool fichier_du_magasin = false;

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
  // that lines were left out. False when the file cannot be opened or read. A file of the shop
  // (`du_magasin`) notes its reading.
  static bool lit_texte(const std::string& chemin, bool du_magasin, std::string& texte, bool& coupe);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void affiche_oui();
  void choisit_taille();
  void choisit_police();
};
