/*
 * Shows a full-screen page with a title band and a single cancel button, which empties
 * `g.texte_travail` and closes the page. The button's picture and its label both lead to `annule`,
 * so a click on either has the same effect.
 */
#include "printer_setup/Param_seriel.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"

namespace printer_setup {

namespace {

const std::vector<ui::ControlDef>& table_param_seriel() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, ui::Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    v.push_back({"Label7", 0, ui::Kind::label, 570, 420, 14295, 345, "Paramétrage de base d'un port série (Rs 232)",
                 {"Arial", 12, true}, "",
                 {.fore = ui::rgb(255, 255, 255), .back = ui::rgb(128, 0, 0), .alignment = ui::vbCenter}});
    bouton_prog::ajoute_place_bouton(v, 0, 13740, 9510);
    return v;
  }();
  return t;
}

}  // namespace

Param_seriel::Param_seriel() : ui::Form("Param_seriel") {}

void Param_seriel::load() {
  set_caption("Paramétrage de base d'un port série (Rs 232)");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_param_seriel());
  bt_prog.on_click = [this](int i) { if (i == 0) annule(); };
  li_prog.on_click = [this](int i) { if (i == 0) annule(); };
  // Screen fitting and button drawing are separate steps, so a failure in the first does not keep
  // "Annuler" from being drawn.
  etapes::etape([&] {
    gesecra::plein_ecran(*this);
    X_CAIS_22::place_cadre_habillage(*this);
  });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:129:Annuler"); });
}

// Emptying the shared text means the caller finds no leftover value there once the page is closed.
void Param_seriel::annule() {
  g.texte_travail.clear();
  unload();
}

}  // namespace printer_setup
