// `ch_uti_bons` ("Carte Abonnements"): one use of the multi-use card in g.bon (card g.num_bon),
// modal. It records the use as a line of the card movements file and answers in g.texte_travail:
// "OK:N" a use recorded, "OK:I" a use recorded with a use ticket to print, "" left without one.
// The caller subtracts the use from the card. It also shows the card's use history and, asked
// with g.texte_travail "#VISUBB" (view mode, for an exhausted card), offers "Raz": the card's
// movements are archived and the card is refilled from its kind, to be sold again.
#pragma once

#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

class ch_uti_bons : public ui::Form {
 public:
  ch_uti_bons();

  ui::Label Label1{*this, "Label1"};    // title
  ui::Label Label2{*this, "Label2"};    // card name
  ui::Image Image1{*this, "Image1"};    // card picture
  ui::Label Label4{*this, "Label4"};    // "il reste n utilisation(s)..."
  ui::Label Label5{*this, "Label5"};    // large counter of the uses left
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // dates and identification: captions
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};  // their values
  ui::Image Image2{*this, "Image2"};    // customer photo
  ui::Label Label8{*this, "Label8"};    // "Pas de photo"
  ui::Shape Shape1{*this, "Shape1"};    // highlight of the last-use warning
  ui::Label Label9{*this, "Label9"};    // last-use warning
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};  // the four touch zones
  ui::Frame Frame1{*this, "Frame1"};    // history
  ui::Grid g1{*this, "g1"};
  ui::Label Label10{*this, "Label10"};  // note of the history
  ui::Label Label11{*this, "Label11"};  // the reset explanation (view mode)
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  bool mode_vue() const { return vue_; }

  // Appends the use line of the card; false, with a French message shown, when it could not be
  // written.
  bool valide_histo();
  // Leaves with "" (nothing counted down).
  void sortie_sans();
  // "Fin" and the cancel zone: with uses left, asks first.
  void demande_sortie();
  void valide_sans_ticket();
  void valide_avec_ticket();
  void affiche_historique();
  // "Raz": the reset of the card (view mode only).
  void reinitialise();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void valide(const char* reponse);
  void bouton(int i);
  void zone(int k);

  bool vue_ = false;
};
