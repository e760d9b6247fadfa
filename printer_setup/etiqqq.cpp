#include "printer_setup/etiqqq.h"

#include <vector>

#include "common/base/etape.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/images.h"

namespace printer_setup {

namespace {

const std::vector<ui::ControlDef>& table_etiqqq() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    for (int k = 0; k < 8; ++k) v.push_back({"ccb", k, ui::Kind::image, 0, 0, 480, 480, "", {}, "", {.stretch = true}});
    v.push_back({"Shape1", 0, ui::Kind::shape, 450, 840, 11085, 555, "", {}, "",
                 {.shape = 4, .fill_colour = ui::rgb(255, 224, 192)}});
    v.push_back({"Label1", 0, ui::Kind::label, 3000, 960, 8300, 375, "Paramétrage d'une étiquetteuse",
                 {"Arial", 12, true}, "", {.alignment = ui::vbRightJustify, .transparent = true}});
    v.push_back({"Image2", 0, ui::Kind::image, 10590, 6270, 960, 960, "", {}, "", {.stretch = true}});
    return v;
  }();
  return t;
}

}  // namespace

etiqqq::etiqqq() : ui::Form("etiqqq") {}

void etiqqq::load() {
  set_caption("Paramétrage d'une étiquetteuse");
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), 12165, 7860);
  apply(table_etiqqq());
  Image2.on_click = [this] { unload(); };
  etapes::etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etapes::etape([&] { Image2.set_picture(images::image_ressource("Image3")); });
}

}  // namespace printer_setup
