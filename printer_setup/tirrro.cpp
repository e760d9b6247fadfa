#include "printer_setup/tirrro.h"

#include <vector>

#include "common/base/etape.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"

namespace printer_setup {

namespace {

const std::vector<ui::ControlDef>& table_tirrro() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, ui::Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    v.push_back({"Shape1", 0, ui::Kind::shape, 540, 750, 11085, 555, "", {}, "",
                 {.shape = 4, .fill_colour = ui::rgb(255, 224, 192)}});
    v.push_back({"Label1", 0, ui::Kind::label, 810, 870, 10500, 375, "Paramétrage Tiroir-Caisse indépendant ",
                 {"Arial", 12, true}, "", {.transparent = true}});
    bouton_prog::ajoute_place_bouton(v, 0, 10560, 8070);
    return v;
  }();
  return t;
}

}  // namespace

tirrro::tirrro() : ui::Form("tirrro") {}

void tirrro::load() {
  set_caption("Paramétrage Tiroir-Caisse indépendant ");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), 12300, 9735);
  apply(table_tirrro());
  bt_prog.on_click = [this](int i) { if (i == 0) unload(); };
  li_prog.on_click = [this](int i) { if (i == 0) unload(); };
  etapes::etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:124:Valider"); });
}

}  // namespace printer_setup
