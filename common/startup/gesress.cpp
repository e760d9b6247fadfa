#include "common/startup/gesress.h"

#include "common/base/globals.h"
#include "common/framework/FORM31.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexte{"Arial", 12};

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 240, 8760, 375, "Configuration du poste", {"Arial", 14.25, true}, "",
     {.alignment = ui::vbCenter}},
    {"Label2", 0, Kind::label, 240, 840, 8760, 1695, "", kTexte, "", {.word_wrap = true}},
    {"Command1", 0, Kind::button, 6960, 2760, 2040, 600, "Quitter", kTexte, ""},
};

}  // namespace

gesress::gesress() : Form("gesress") {
  set_border_style(3);
  set_width(9360);
  set_height(3840);
  apply(kControls);
  Command1.on_click = [this] { unload(); };
}

void gesress::load() {
  Label2.set_caption("Le dossier de données de ce poste n'est pas utilisable : " + g.chemin_donnees +
                     g.crlf + "Le programme va s'arrêter.");
  FORM31::centre_fenetre(*this);
}
