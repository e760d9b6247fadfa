// `sel_typr`: the first twelve payment modes of "W_CAI064.WDO" (icon, code, label) to choose
// one. g.mode_reglements before the show: 0 choose; 99 choose, or the tickets without a payment
// mode; -1 modify the codes and labels of slots 4 to 12 (a double click), the codes already used
// in the sales journal locked (label only). Every opening writes "DIV" into a blank code of
// slots 1 to 12. The settings program's form (version_reglages) is a chooser only.
//
// Out: g.texte_travail = the code as stored, ":" and the label ("CB :Carte Bleue"), or
// "XXX: Sans mode de reglement", or "" when left with "Annuler".
#pragma once

#include "platform/ui/ui.h"

class sel_typr : public ui::Form {
 public:
  sel_typr();

  static constexpr int nombre_modes = 12;
  // The settings program's chooser: mode 0 whatever g.mode_reglements, no frame, no journal
  // scan, double clicks ignored.
  static inline bool version_reglages = false;

  ui::Label Label3{*this, "Label3"};
  ui::Grid g1{*this, "g1"};
  ui::Frame Frame2{*this, "Frame2"};  // the tickets without a payment mode
  ui::Image Image1{*this, "Image1"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label10{*this, "Label10"};  // the target of the double click
  ui::Label Label11{*this, "Label11"};
  ui::Frame Frame1{*this, "Frame1"};  // the modification of the codes
  ui::Label Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};  // the icon file of the row clicked
  ui::Label Label9{*this, "Label9"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::ControlArray<ui::Image> ccb{*this, "ccb"};

  void choisit_ligne();
  void choisit_sans_mode();
  void annule();
  void modifie_ligne();

 protected:
  void load() override;

 private:
  void remplit_modes();
  void verrouille_codes_utilises();

  int mode_ = 0;
};
