#include "printer_setup/selimp4.h"

#include <vector>

#include "common/base/etape.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/stores/m_switchi.h"
#include "printer_setup/Module1.h"

namespace printer_setup {

namespace {

const std::vector<ui::ControlDef>& table_selimp4() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, ui::Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    v.push_back({"Label1", 0, ui::Kind::label, 840, 870, 13605, 375, "Installation brelun standardisée",
                 {"Arial", 14.25}, "", {.back = ui::rgb(255, 224, 192), .alignment = ui::vbCenter}});
    v.push_back({"Label5", 0, ui::Kind::label, 4050, 6840, 2475, 975,
                 "Cliquez sur le bouton 'Suite' pour continuer le paramétrage", {"Arial", 9.75}, "",
                 {.transparent = true, .word_wrap = true}});
    bouton_prog::ajoute_place_bouton(v, 0, 4710, 9180);
    return v;
  }();
  return t;
}

}  // namespace

selimp4::selimp4() : ui::Form("selimp4") {}

void selimp4::load() {
  set_caption("Installation brelun standardisée");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  apply(table_selimp4());
  bt_prog.on_click = [this](int i) { if (i == 0) passe_suite(); };
  li_prog.on_click = [this](int i) { if (i == 0) passe_suite(); };
  etapes::etape([&] {
    gesecra::plein_ecran(*this);
    X_CAIS_22::place_cadre_habillage(*this);
  });
  Module1::ignore_couleurs(*this);
  etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:128:Suite"); });
}

void selimp4::passe_suite() {
  m_switchi::ecrit_switch(160, 0);
  m_switchi::sauve_switchs();
  unload();
}

}  // namespace printer_setup
