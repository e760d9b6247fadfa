// `crecado` ("Bons Graphiques"): the designer of graphic vouchers, modal. In: g.texte_travail =
// "#0#" + the design number on two digits + "|" + eight sample fields each followed by "|"
// (name, four lines, validity in days, uses, value) + "{N}" + the kind's reference. The preview
// `Picture1` shows the background, one label per text zone and the barcode box; the zone table
// `g1` holds the zones (columns 9 style, 10 top, 11 left, 12 alignment, 14 visible flag). The
// lists of designs (`Frame2`) and of backgrounds (`Frame1`) come in front when opened. "Fin"
// saves, leaves the miniature "mini_tic_" + the reference's first five characters + ".jpg" in
// the data folder and hands the design number back as a plain number in g.texte_travail.
#pragma once

#include <string>

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"
#include "till/vouchers/crecado_modele.h"

namespace fenetres {

class crecado : public ui::Form {
 public:
  crecado();

  ui::PictureBox Picture1{*this, "Picture1"};  // the preview, twips of the voucher
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};  // zone k is label k - 1
  ui::Image image1{*this, "image1"};           // the barcode box
  ui::Grid g1{*this, "g1"};
  ui::ListBox List1{*this, "List1"};           // fonts
  ui::ListBox List3{*this, "List3"};           // sizes
  ui::ComboBox Combo1{*this, "Combo1"};        // alignments
  ui::PictureBox Picture2{*this, "Picture2"};  // the move pad, 5 x 5 cells
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::ControlArray<ui::Label> Label4{*this, "Label4"};  // the captions of the ticks and values
  ui::Label label5{*this, "label5"};    // design number
  ui::Label Label7{*this, "Label7"};    // design name
  ui::Label Label6{*this, "Label6"};    // hidden: background file
  ui::Label Label10{*this, "Label10"};  // height in millimetres
  ui::Label Label1{*this, "Label1"};    // hidden: sample fields
  ui::Label Label14{*this, "Label14"};  // hidden: the kind's reference
  ui::Label Label3{*this, "Label3"};    // hidden: current zone
  ui::ControlArray<ui::Label> Label8{*this, "Label8"};  // hints of "Graphic" and "Billets"
  ui::Frame Frame1{*this, "Frame1"};
  ui::Grid g2{*this, "g2"};
  ui::Label Label11{*this, "Label11"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g3{*this, "g3"};
  ui::Label Label12{*this, "Label12"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_tableau();
  void affiche_zone(int n);
  void selectionne(int ligne, int colonne);
  void charge_frame2();
  void ferme_frame2();
  void charge_grafic();
  void ferme_frame();
  void choisit_graphique(int colonne);
  void choisit_billet(int ligne, int colonne);
  void reinit_posit();
  void deplace(int x, int y);
  void bascule_style(int i);
  void bascule_option(int i);
  void saisit_hauteur();
  void ferme_fenetre();
  void bouton(int i);

  // The standard backgrounds "bc_tic_000.jpg" to "bc_tic_007.jpg" cut from the sheet and
  // converted; stops at the first conversion that fails (told).
  void genere_fonds();
  // The miniature of the open design through the converter; a failure is told, the previous
  // miniature stays.
  void imprime_miniature();

  const ::crecado::ModeleCrecado& modele() const { return m_; }
  int zone_courante() const { return zone_; }

 protected:
  void load() override;

 private:
  void charge(bool ouverture);
  void montre_ligne(int k);
  void montre_options();
  void bascule_visible();
  void texte_libre();
  void police_choisie();
  void taille_choisie();
  void alignement_choisi();
  void montre_frame(ui::Frame& cadre, ui::Grid& grille, ui::Label& aide, int bouton_fin);
  void cache_frame(ui::Frame& cadre, ui::Grid& grille, ui::Label& aide, int bouton_fin);

  ::crecado::ModeleCrecado m_;
  std::string echantillons_;
  std::string reference_;
  int zone_ = 0;
  bool en_chargement = false;
  bool listes_remplies_ = false;
};

}  // namespace fenetres
