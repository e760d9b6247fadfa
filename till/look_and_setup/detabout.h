// `detabout` "Gestion des touches rapides": the detail of one quick key, shown modally by the
// quick-key editor. In: g.fiche_article (the key's record), g.texte_travail ("#BTFAM#" for a
// family key, else empty), g.texte_travail_2 (the base name of the key's generated picture).
// Out: g.fiche_article as the key is to be written back, and for a graphic key the data folder's
// "bt_" + base + ".jpg".
//
// Four tabs: a standard key (caption, font size, size format, colour, tooltip, the preview drawn
// by the one key drawing), an existing picture of the data folder, a graphic key drawn from a
// source picture, a caption and a border and converted to JPEG, and the key's action (forced
// price and quantity, or a family key's customer category). "Fin" leaves the record as it opened
// and empties g.texte_travail; each "Valider" fills the record and closes, g.texte_travail then
// holding what it held at opening.
#pragma once

#include <string>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class detabout : public ui::Form {
 public:
  detabout();

  static constexpr const char* famille = "#BTFAM#";
  // Where the tabs' frames stand; the positions the screen's rules give inside a frame are from
  // its top left.
  static constexpr int haut_feuilles = 585;
  // Centres, inside their frames, of the standard preview, the chosen existing picture, the
  // source picture and the graphic preview.
  static constexpr int centre_apercu_x = 12825, centre_apercu_y = 4470;
  static constexpr int centre_existant_x = 12875, centre_existant_y = 2635;
  static constexpr int centre_source_x = 3125, centre_source_y = 1745;
  static constexpr int centre_grafic_x = 12775, centre_grafic_y = 5092;

  // Header and exit.
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label10{*this, "Label10"};  // stored reference (0) and name (1)
  // Tabs.
  ui::ControlArray<ui::Image> onglet{*this, "onglet"};
  ui::ControlArray<ui::Label> nomlab{*this, "nomlab"};
  ui::ControlArray<ui::Frame> feuill{*this, "feuill"};

  // Tab 0: standard key.
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};                      // caption
  ui::ComboBox Combo2{*this, "Combo2"};                   // caption font size
  ui::ControlArray<ui::Image> ttbout{*this, "ttbout"};    // the four size formats
  ui::ControlArray<ui::Image> btrafff{*this, "btrafff"};  // colour swatches 0 to 9
  ui::TextBox Text2{*this, "Text2"};                      // tooltip
  ui::Line Line1{*this, "Line1"};                         // Text2's rule line
  ui::ControlArray<ui::Image> Imagei3{*this, "Imagei3"};
  ui::ControlArray<ui::Image> btraf{*this, "btraf"};  // the preview key (0)
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};  //   and its caption

  // Tab 1: existing pictures.
  ui::Label Label4{*this, "Label4"};
  ui::Grid g1{*this, "g1"};  // the pictures
  ui::Grid g2{*this, "g2"};  // their file names, cell for cell
  ui::PictureBox Picture2{*this, "Picture2"};

  // Tab 2: graphic key.
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};
  ui::Image photo1{*this, "photo1"};           // the source picture, stretched
  ui::PictureBox Picturex{*this, "Picturex"};  // the key as drawn
  ui::Image photox{*this, "photox"};           // the picture area inside it
  ui::PictureBox bb1{*this, "bb1"};            // the source at its natural size, for sampling
  ui::TextBox Text6{*this, "Text6"};           // caption
  ui::PictureBox Picture1{*this, "Picture1"};  // caption palette
  ui::PictureBox Picture4{*this, "Picture4"};  // border palette
  ui::ComboBox Combo1{*this, "Combo1"};        // border thickness

  // Tab 3: action.
  ui::Frame Frame1{*this, "Frame1"};  // forced price and quantity
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};
  ui::Frame Frame2{*this, "Frame2"};  // customer category of a family key
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::TextBox Text5{*this, "Text5"};
  ui::Label Label8{*this, "Label8"};

  // Working state.
  ui::Label text7{*this, "text7"};      // the size code
  ui::Label Label25{*this, "Label25"};  // its fore colour: the graphic key's caption colour
  ui::Label Label3{*this, "Label3"};    // the last caption colour taken
  ui::Label Label31{*this, "Label31"};  // the border colour
  ui::Label Label43{*this, "Label43"};  // the existing picture chosen
  ui::Label Label11{*this, "Label11"};  // the key's current picture
  ui::Label Label30{*this, "Label30"};  // the picture base name
  ui::Label Label29{*this, "Label29"};  // "#BTFAM#" for a family key
  ui::FileListBox File1{*this, "File1"};

  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Brings tab i (0 to 3) and its frame to the front; tab 1 first refills its grid.
  void montre_onglet(int i);
  void bt_prog_Click(int index);

  // Standard preview: preview key 0 drawn from the screen's state, centred on (12825, 4470).
  void verifie_taille_bout();
  // Existing pictures: the grid of "bt_*.jpg", a cell chosen, the chosen picture centred.
  void maj_exist();
  void choisit_cellule(int ligne, int colonne);
  void ajuste_picture2();
  void affiche_liste();
  // Source pictures of a graphic key: the article's photo, the clipboard, a file on disk.
  void modephoto();
  void importe();
  void rech_logo_disc();
  // Graphic key: the previews laid out at the key's size, the picture area, the drawing.
  void ajuste_autres_boutons();
  void test_texte();
  void genere_grafic();
  void affiche_oui();

 protected:
  void load() override;
  void query_unload(int& cancel, int mode) override;

 private:
  void charge();
  void format(int i);
  void couleur(int i);
  void choisit_taille();
  void couleur_texte(const ui::MouseArgs& m);
  void couleur_bordure(const ui::MouseArgs& m);
  void coche_categorie();
  void fin();
  void valide_standard();
  void valide_existant();
  void valide_graphique();
  // Price, quantity and category of the key into `r`; false (with the message) on a bad value.
  bool remplit_action(enr_article& r);
  void test_appel_cli(enr_article& r);
  // A key showing its own picture: no caption, the tooltip, the picture's columns, the action.
  bool remplit_image(enr_article& r, const std::string& colonnes);
  // The size code into `r`, `r` into the record buffer, and the screen closes.
  void enregistre(enr_article r);
  // Draws the key, saves it as "provimag.bmp" and has it converted into the data folder's
  // `cible` + ".jpg"; the French reason when it could not.
  std::string convertit(const std::string& cible);
  bool famille_() const;

  enr_article fiche_ouverte_;
  std::string travail_ouvert_;
  bool conversion_ = false;
};
