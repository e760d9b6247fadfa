// `edicon1` "Création de touches personnelles": a personal key of 109 x 63 pixels made of a
// background (a swatch of the program's colour buttons or of a colour-button set of the
// program folder), an icon picked in a gallery of any folder, and a text in a chosen colour.
// "Visu" composes the key, "Valider" writes it as a bitmap under g.nom_image_perso.
#pragma once

#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/ui/ui.h"

class edicon1 : public ui::Form {
 public:
  edicon1();

  static constexpr int largeur = 109, hauteur = 63;  // pixels
  static constexpr int nombre_fonds = 9;
  static constexpr int colonnes_galerie = 15, lignes_galerie = 41;
  // Shared key holding the address of the icons page.
  static constexpr const char* cle_page_icones = "ADRESSE_PAGE_ICONES";

  ui::Grid g1{*this, "g1"};
  ui::ControlArray<ui::Image> btrafff{*this, "btrafff"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label1{*this, "Label1"};
  ui::Image bt_retour{*this, "bt_retour"};
  ui::Image bt_suite{*this, "bt_suite"};
  ui::Image bb1{*this, "bb1"};
  ui::Image bb2{*this, "bb2"};
  ui::Image Picture1{*this, "Picture1"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label5{*this, "Label5"};
  ui::Image edicon2{*this, "edicon2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* message_non_ecrit =
      "La touche n'a pas pu être enregistrée : le dossier du programme est inaccessible. Réessayez.";

  // The key from its background, its icon (white pixels let the background through) and its
  // text, over `toile` (what the canvas showed before).
  static pic::Picture compose(pic::Picture toile, const pic::Picture& fond, const pic::Picture& icone,
                              const std::string& texte, pic::Colour couleur);

  void remplit_galerie();
  void choisit_icone(int ligne, int colonne);
  void choisit_fond(int i);
  void jeu_suivant();
  void jeu_precedent();
  void affiche_fond();
  void visualise_touche();
  void enregistre_touche();
  void ouvre_page_icones();
  const std::vector<std::string>& jeux() const { return jeux_; }
  int jeu() const { return jeu_; }

 protected:
  void load() override;

 private:
  void bouton(int i);
  std::vector<std::string> jeux_;
  int jeu_ = 0;
  pic::Colour couleur_ = 0;
};
