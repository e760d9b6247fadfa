// The controls under the credit follow-up lists of both programs: the period's two dates (a click
// on them opens the period chooser) and the two display options, pictures over hidden check
// boxes (0: accounts not settled, 1: settled accounts).
#pragma once

#include <functional>
#include <vector>

#include "common/framework/images.h"
#include "platform/ui/ui.h"

namespace periode_comptes {

// Label1, Text1, Label2, Text2, Label8, oui(0), Label9, oui(1), Label10, Check1(0), Check1(1).
void ajoute_controles(std::vector<ui::ControlDef>& table);

// Each option picture shows its box ticked or not.
inline void affiche_oui(ui::ControlArray<ui::Image>& oui, const ui::ControlArray<ui::CheckBox>& Check1) {
  for (int i = 0; i <= 1; ++i) oui[i].set_picture(images::coche(Check1[i].value() != 0));
}

// A click on the dates runs `periode`; a click on an option picture turns its box, which runs
// the screen's anal_du, then redraws the pictures.
template <class Ecran>
void branche(Ecran& e, const std::function<void()>& periode) {
  e.Label8.on_click = periode;
  e.Text1.on_click = periode;
  e.Text2.on_click = periode;
  e.oui.on_click = [&e](int i) {
    e.Check1[i].set_value(e.Check1[i].value() ? ui::vbUnchecked : ui::vbChecked);
    affiche_oui(e.oui, e.Check1);
  };
  e.Check1.on_click = [&e](int) { e.anal_du(); };
}

}  // namespace periode_comptes
