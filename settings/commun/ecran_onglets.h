// What the settings screens on tabs share: the tab headers `onglet`(t) with their captions
// `nomlab`(t) over the stacked pages `feuill`(t), the band `Label11` in the front tab's colour,
// the help line `aaide`, and the on/off settings, each a hidden check box `Check1`(k) drawn by
// the tick picture `oui`(k) with its caption `libelle`(k); the bar buttons.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class ecran_onglets : public ui::Form {
 public:
  ui::ControlArray<ui::PictureBox> onglet{*this, "onglet"};
  ui::ControlArray<ui::Label> nomlab{*this, "nomlab"};
  ui::ControlArray<ui::Frame> feuill{*this, "feuill"};
  ui::Label Label11{*this, "Label11"};
  ui::Label aaide{*this, "aaide"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> libelle{*this, "libelle"};
  ui::ControlArray<ui::Label> legende{*this, "legende"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Every tick picture from its check box.
  void affiche_oui();
  // Page t and its tab in front, the band in the tab's colour; another t changes nothing.
  void selectionne_onglet(int t);
  // The page in front (-1 when none was selected).
  int onglet_devant() const { return devant_; }

 protected:
  ecran_onglets(std::string nom, int nombre_onglets);
  bool etat(int k) const;
  void pose_etat(int k, bool e);

  int devant_ = -1;

 private:
  int nombre_onglets_;
};
