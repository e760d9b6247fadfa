// `cretcpo` "Generation des touches Programmables": the till's 250 macro keys of
// "tcfpp6599.wdo" (name, string to send, delay), each change written at once; the root of the
// macro barcodes in parameter 1965 ("Outils"), written at once; switch 168, macros on or off,
// saved with the switch store at "Fin", the only way out. The settings program opens it on
// request 4912.
#pragma once

#include "common/stores/m_switchi.h"
#include "platform/ui/ui.h"

class cretcpo : public ui::Form {
 public:
  cretcpo();

  static constexpr int nombre_macros = 250;

  ui::Grid g1{*this, "g1"};
  ui::Shape Shape1{*this, "Shape1"};  // the orange rounded frame of the switch
  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::CheckBox Check1{*this, "Check1"};  // hidden: switch 168
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void affiche_oui();
  void g1_DblClick();
  void bt_prog_Click(int i);

 protected:
  void load() override;

 private:
  void remplit_grille();
  void enregistre_et_ferme();
  void saisit_racine();

  m_switchi::Lus lus_;  // the switches as read at opening; the end writes through it
};
