#include "till/toolbox/form2.h"

#include "common/base/globals.h"
#include "common/framework/gesecra.h"
#include "till/sales_screen/formcais1.h"

namespace {

using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 600, 600, 14160, 600, "Menu Outils", {"Arial", 18, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Command1", 0, Kind::button, 12360, 9960, 2400, 600, "Retour caisse", {"Arial", 11, true}},
};

}  // namespace

form2::form2() : Form("form2") {
  set_border_style(0);
  apply(kControls);
  Command1.on_click = [this] {
    unload();
    ui::the<formcais1>().show();
  };
}

void form2::load() {
  gesecra::plein_ecran(*this);
  g.attente_outils = 0;
  g.preparation_faite = 0;
  g.total_ticket = 0;
}
