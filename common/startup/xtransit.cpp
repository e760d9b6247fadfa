#include "common/startup/xtransit.h"

#include "common/framework/FORM31.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTexte{"Arial", 12};

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 240, 8760, 1815,
     "La transition de ce dossier vers la version 3 des données n'est pas encore disponible : "
     "le dossier reste dans son état actuel.",
     kTexte, "", {.word_wrap = true}},
    {"Command1", 0, Kind::button, 6960, 2280, 2040, 600, "Fermer", kTexte, ""},
};

}  // namespace

xtransit::xtransit() : Form("xtransit") {
  set_border_style(3);
  set_width(9360);
  set_height(3360);
  apply(kControls);
  Command1.on_click = [this] { unload(); };
}

void xtransit::load() { FORM31::centre_fenetre(*this); }
