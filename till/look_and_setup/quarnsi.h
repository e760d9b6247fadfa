// `quarnsi` "Icones préprogrammés": the look of the 20 family keys proposed by a business style's
// "#X#" line (in g.titre_dialogue: icon numbers, each followed by ",", then optionally "[" + a
// sample caption + "]"), with the style's family names in g.ligne_familles (a three-character
// tag, then the names, each followed by "|"). A graphic button, with or without the family name
// on a band, is drawn from the icon sheet into one picture "rbt_xNN.bmp" of the data folder per
// family key; or the family keys become plain text keys named after the families. Each choice
// rewrites the 20 records of the family key file.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

class quarnsi : public ui::Form {
 public:
  quarnsi();

  static constexpr int kNbFamilles = 20;
  static constexpr const char* kIconesStandard = "31,11,0,36,27,21,7,13,16,28,28,31,4,18,29,26,29,29,29,29,";
  // Said under the sheet, so that the list's numbers read as the cells they name.
  static constexpr const char* kSensListe =
      "Chaque numéro de la liste est une case de la planche ci-dessus (0 en haut à gauche, puis de gauche à droite "
      "et rangée par rangée), une par famille dans l'ordre ; un clic sur une case ajoute son numéro.";

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};  // heading
  ui::Label Label3{*this, "Label3"};  // the question
  ui::PictureBox pp1{*this, "pp1"};   // graphic button without text (also the drawing surface)
  ui::PictureBox pp11{*this, "pp11"};  // graphic button with text
  ui::PictureBox Picture1{*this, "Picture1"};  // plain text button
  ui::Label Label2{*this, "Label2"};  // its sample caption
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the labels of the three samples
  ui::CheckBox Check1{*this, "Check1"};  // band and text
  ui::TextBox Text1{*this, "Text1"};     // the icon list
  ui::PictureBox pp3{*this, "pp3"};      // the icon sheet
  ui::Label Label5{*this, "Label5"};     // what the list's numbers are
  ui::Button Command2{*this, "Command2"};
  ui::Button Command1{*this, "Command1"};

  // Writes the graphic family keys, with the band and the family name when Check1 is ticked.
  // False when the family key file cannot be opened (the message says so).
  bool genere_boutons();
  // Writes the plain text family keys, then closes the screen.
  void boutons_texte();
  // Appends the number of the sheet's cell at (x, y) twips to the icon list.
  void ajoute_icone(int x, int y);

  // The first 20 items of an icon list ("31,11,0,"): a cell number per family, -1 (no icon)
  // where the list runs out or an item is not a whole number of 0 or more.
  static std::vector<int> icones(const std::string& liste);
  // The names of a family line after its three-character tag, 20 of them, blank past the last.
  static std::vector<std::string> noms_familles(const std::string& ligne);

 protected:
  void load() override;

 private:
  // Draws icon k (-1: none) into pp1 on the key face, at three quarters of its height with the
  // band and the name below; a cell outside the sheet draws nothing.
  void dessine(int k, bool bande, const std::string& nom);
  void lit_ligne_style();
};
