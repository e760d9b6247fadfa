// `form95` ("Paramètrage de l'entête des documents A4/B5"): the letterhead of page documents.
// The eight header lines placed and styled on a life-size preview of the top of the page, the
// four end lines of invoices, and the document logo (picture, print flag, place and size in
// millimetres). "Fin" saves everything and closes, "Imprime" saves the header lines and prints
// them, "Outils" puts the lines back at their default places, "Visu" adopts the chosen picture.
//
// The preview's labels and logo stand on the form at the preview's corner plus their stored
// twips: x_ligne / y_ligne give a line's place in the preview.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

class form95 : public ui::Form {
 public:
  form95();

  ui::Label Label3{*this, "Label3"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::Label> Etiquette1{*this, "Etiquette1"};
  ui::Image plogo{*this, "plogo"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::TextBox tx1{*this, "tx1"};
  ui::ComboBox Lde1{*this, "Lde1"};
  ui::ComboBox lde2{*this, "lde2"};
  ui::CheckBox Option1{*this, "Option1"};
  ui::CheckBox Option2{*this, "Option2"};
  ui::CheckBox Option3{*this, "Option3"};
  ui::Label Label1{*this, "Label1"};
  ui::PictureBox depla{*this, "depla"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Image llogo{*this, "llogo"};
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};
  ui::Image oui{*this, "oui"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::TextBox Textx{*this, "Textx"};
  ui::TextBox TextY{*this, "TextY"};
  ui::TextBox Textl{*this, "Textl"};
  ui::TextBox Texth{*this, "Texth"};
  ui::Label Label5{*this, "Label5"};
  ui::PictureBox Picture2{*this, "Picture2"};

  // The place of line i (0 to 7) in the preview, in twips.
  int x_ligne(int i) const;
  int y_ligne(int i) const;

  void affiche_oui();
  void charge_logo();
  void valide_et_ferme();
  void imprime_essai();
  void repositionne_lignes();
  void copie_logo();

 protected:
  void load() override;

 private:
  void charge_lignes_entete();
  void affiche_criteres_ligne();
  void selectionne(int i);
  void edite(int i);
  void valide_texte();
  void choix_police();
  void choix_taille();
  void deplace(int x, int y);
  void apercu_fichier();
  void verifie_boite(ui::TextBox& boite);
  void place_ligne(int i, int x, int y);
  void ajuste(ui::Label& l);
  bool enregistre_lignes_entete();
};
