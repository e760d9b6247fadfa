// `caphoto`: a personal button of 111 x 66 pixels made from the picture of the clipboard or a
// plain background colour, with a text in a chosen font, size, style and colour, a border of 1
// to 5 pixels and, at will, rounded corners. "Fin" writes it as a bitmap under the name the
// button pictures screen set in g.nom_image_perso, and keeps the choices of the post under
// "FONT-BOU-CRE" for the next time.
#pragma once

#include <optional>
#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class caphoto : public ui::Form {
 public:
  caphoto();

  static constexpr int largeur = 111, hauteur = 66;  // pixels

  // The choices, in the order and form of the stored value: ten fields, each followed by "|".
  struct Choix {
    int police = -1, taille = -1;
    bool gras = false, italique = false;
    int epaisseur = 0;  // index in Combo1: 0 is "1 pixel"
    pic::Colour bordure = 0, texte = 0;
    bool entree_claire = true;
    pic::Colour fond = 0;
    bool coins = false;
    std::string valeur() const;
    // The stored value read field by field; a missing or unreadable field keeps its default.
    static Choix lit(const std::string& valeur);
  };
  // The text as the button carries it.
  struct Texte {
    std::string mots;
    ui::Font police;
    pic::Colour couleur = 0;
  };
  // The button from the choices, the pasted picture (none: the background colour) and the text.
  static pic::Picture compose(const Choix& c, const pic::Picture* collee, const Texte& t);

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Image photo1{*this, "photo1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label2{*this, "Label2"};
  ui::Image Picture3{*this, "Picture3"};
  ui::Label Label9{*this, "Label9"};
  ui::Label Label6{*this, "Label6"};
  ui::Image Picture1{*this, "Picture1"};
  ui::Label Label7{*this, "Label7"};
  ui::Image Picture2{*this, "Picture2"};
  ui::Label Label11{*this, "Label11"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label22{*this, "Label22"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label8{*this, "Label8"};
  ui::OptionButton Option1{*this, "Option1"};
  ui::OptionButton Option2{*this, "Option2"};
  ui::ListBox List1{*this, "List1"};
  ui::ListBox List2{*this, "List2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::Label Label12{*this, "Label12"};
  ui::Image edicon2{*this, "edicon2"};
  ui::Label Label5{*this, "Label5"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* message_format = "Format Incompatible !";
  static constexpr const char* message_non_ecrit =
      "Le bouton n'a pas pu être enregistré : le dossier du programme est inaccessible. Réessayez.";

  // Applies the choices to the previews and composes the button again.
  void reajuste();
  // "Import": the picture of the clipboard.
  void colle_image();
  // A colour picked on a palette: 1 border, 2 text, 3 background.
  void choisit_couleur(int palette, pic::Colour c);
  // "Fin": the picture, then the choices; a picture that cannot be written is told and the
  // screen stays.
  void termine_bouton();
  Choix choix() const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  void applique_police();
  std::optional<pic::Picture> collee_;
  pic::Colour bordure_ = 0, texte_ = 0, fond_ = 0;
  bool chargement_ = false;
};
