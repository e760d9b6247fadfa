// `gesplan` "Gestion du plan de la Salle", the classic room-plan editor: a palette of five plan
// shapes (double click creates an object after asking its table number), position bars,
// enlarge and shrink buttons, and a detail panel in millimetres opened by the right button.
// Request 211 of the settings program shows it again while it leaves "RETOUR:FPLA".
#pragma once

#include "settings/restaurant/editeur_plan.h"

class gesplan : public editeur_plan {
 public:
  gesplan();

  ui::ControlArray<ui::Image> plll{*this, "plll"};  // the palette, shapes o to o + 4
  ui::ControlArray<ui::Image> p11{*this, "p11"};    // 121 back, 122 forward
  ui::Image command1{*this, "command1"};            // 1.25 times
  ui::Image command2{*this, "command2"};            // 0.75 times
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};  // width, height, left, top, caption
  ui::ControlArray<ui::Image> bougg{*this, "bougg"};    // 1 the panel to the left, 0 to the right

  int decalage_palette() const { return palette_; }
  void charge_icones();
  void palette(bool avance);
  // A double click on palette picture k.
  void cree_depuis_palette(int k);
  void selectionne_tabb();
  void charge_detail() override;
  void applique_detail() override;
  void ferme_detail();
  void corrige_position();
  void agrandit(double facteur);
  void bt_prog_Click(int i);

 protected:
  void load() override;

 private:
  int palette_ = 0;
};
