// `infotxt`, the till's notice window: shown modally with a code in g.texte_travail, optionally
// followed by "[" argument "]", it draws the built-in notice "997", "998" or "999", or the notice
// of that code in the message file "kq_img_100.gif" of the program folder, word by word with its
// mark-up (icon, blink, colours, sizes, bold, italic, line breaks). The answer is left in
// g.texte_travail: "" from the end button, the address last opened after the help or link
// button, "OK#EXPAUTO#" from the padlock (notice "998"), "#NOOIN#" from a double click on the icon
// in developer mode.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"

class infotxt : public ui::Form {
 public:
  infotxt();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};  // skin frame
  ui::PictureBox Text1{*this, "Text1"};           // the text area, behind the words
  ui::ControlArray<ui::Label> mot{*this, "mot"};  // one label per printed word
  ui::Image Image3{*this, "Image3"};              // the notice's icon
  ui::Line Line1{*this, "Line1"};
  ui::Image Image4{*this, "Image4"};              // help button
  ui::Label Label4{*this, "Label4"};              // "Aide en ligne "
  ui::Image Image2{*this, "Image2"};              // link button
  ui::Label Label3{*this, "Label3"};              // link caption
  ui::Image Image1{*this, "Image1"};              // padlock ("998")
  ui::Button Command1{*this, "Command1"};         // end
  ui::Label Label2{*this, "Label2"};              // the argument, never shown
  ui::Label Label5{*this, "Label5"};              // the link's address, never shown
  ui::Timer Timer1{*this, "Timer1"};              // blink of the icon

  // The code before "[" and the argument after it, less its last character (the "]").
  static void decoupe(const std::string& entree, std::string& code, std::string& argument);
  // The notice of a code with the first "{{DON}}" replaced by the argument: a built-in one, or
  // the "#[ccc]" lines of the message file (three-character codes only), each followed by one
  // space; `lien` gets the last "#(ccc)" line plus one space, "" when none.
  static std::string notice(const std::string& code, const std::string& argument, std::string& lien);
  // The notice's words without the mark-up, "#LF-n" giving n line breaks (plain text of a notice).
  static std::string texte_simple(const std::string& notice);
  // Shown when the message file gives nothing for the start-up's notice "005".
  static std::string message(const std::string& code);

  // One printed word: its text, its place in the text area (twips), font and colour.
  struct Mot {
    std::string texte;
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    ui::Font police;
    ui::Colour couleur = 0;
  };
  // Width and height in twips of a text in a font. Tests put their own in place.
  using Mesure = std::function<std::pair<double, double>(const ui::Font&, const std::string&)>;
  static Mesure& mesure();
  // Lays the notice out word by word in an area `largeur` twips wide, from `police` and `couleur`.
  static std::vector<Mot> compose(const std::string& notice, int largeur, const ui::Font& police, ui::Colour couleur);
  // Takes the first "#CLIG#" out of the notice; true when there was one.
  static bool retire_clignotement(std::string& notice);
  // The number of the first "#IC-nnn#" tag (-1 when none); the notice keeps only the text after
  // the tag, trimmed.
  static int retire_icone(std::string& notice);

 protected:
  void load() override;

 private:
  void ouvre(const std::string& adresse, bool aide);
  void imprime(const std::string& notice);
  std::string adresse_ouverte_;  // the page last opened by the help or link button
};
