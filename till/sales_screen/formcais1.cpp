#include "till/sales_screen/formcais1.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/gesecra.h"
#include "common/session/CAISSE_session.h"

namespace {

using ui::Kind;

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 120, 14880, 495, "", {"Arial", 14.25, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
};

}  // namespace

formcais1::formcais1() : Form("formcais1") {
  set_border_style(0);
  apply(kControls);
}

void formcais1::load() {
  gesecra::plein_ecran(*this);
  if (g.preparation_faite == 0) CAISSE::prepare_session();
  const std::string nom = txt::trim(g.textes_edition[g.indice_edition + 11]);
  Label1.set_caption(txt::trim(nom + " " + g.banniere_version));
}
