// `mailll1` "Création / Modification des Formulaires": the designer of the mailing form named by
// g.rg_nom_formulaire ("standard.wdu" when none). The page with its centimetre grid in a scrolled
// viewport, the zones dragged to whole millimetres or moved by the 1-mm pad, the zone detail
// (field, font, size, styles, colour), the test page with the last customer, the calibration
// grid, and "Fin", which saves. Opened by the mailing print `maiill2`.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "settings/mailings/formulaire_mailing.h"

class mailll1 : public ui::Form {
 public:
  mailll1();

  static constexpr int largeur_vue = 11000, hauteur_vue = 9915;
  static constexpr int centre_pave = 750, pas_pave = 300;

  // The viewport: the part of the page the scroll bars choose, drawn at the viewport's place.
  ui::PictureBox p1{*this, "p1"};
  ui::HScrollBar vx{*this, "vx"};
  ui::VScrollBar vy{*this, "vy"};
  ui::ControlArray<ui::Label> tt{*this, "tt"};
  ui::Label Label7{*this, "Label7"};  // "Formulaire en Cours"
  ui::Label Label8{*this, "Label8"};
  ui::OptionButton Option0{*this, "Option0"};
  ui::OptionButton Option1{*this, "Option1"};
  ui::Label Label9{*this, "Label9"};  // "Liste des zones utilisées"
  ui::ListBox List1{*this, "List1"};
  ui::ControlArray<ui::Label> aide{*this, "aide"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox lde1{*this, "lde1"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox lde2{*this, "lde2"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::CheckBox Check3{*this, "Check3"};
  ui::PictureBox Picture1{*this, "Picture1"};  // palette
  ui::PictureBox Picture2{*this, "Picture2"};  // direction pad
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The page model as on screen (saved or not) and the current zone (1-based, 0 for none).
  const formulaire_mailing::Page& page() const { return page_; }
  int zone_courante() const { return courant_; }

  void ajuste_page();
  void regenere_zones();
  void select_zonenc(int i);
  // Writes the page to the form's file; false (told in French) when nothing was written.
  bool sauve_wdu();
  void lit_wdu();
  void lit_zones_prog();
  void cree_zone();
  void saisit_texte_zone();
  void cache_detail();
  void efface_zone();
  void imprime_grille();
  void imprime_essai();
  void ferme_formulaire();
  // The dragged zone `i` over the page at (x, y) twips of the page picture.
  void depose_zone(int i, int x, int y);
  void clic_palette(int x, int y);
  void clic_pave(int x, int y);
  void bt_prog_Click(int i);

 protected:
  void load() override;

 private:
  void ouverture();
  void dessine_page();
  void place_zone(int i);
  void place_zones();
  void remplit_detail();
  void dessine_palette();
  void dessine_pave();
  formulaire_mailing::Zone* zone();

  formulaire_mailing::Page page_;
  std::string nom_;
  int courant_ = 0;
  bool lu_entier_ = true;
  bool remplit_ = false;
  bool refuse_ = false;  // the user kept a form that did not read whole from being written over
};
