#include "common/framework/icr.h"

#include <vector>

#include "common/framework/images.h"

namespace {

std::vector<ui::ControlDef> table() {
  std::vector<ui::ControlDef> t;
  for (int i = 0; i < icr::nombre_bxr; ++i) t.push_back({"bxr", i, ui::Kind::image, 0, 0, 1635, 945});
  for (int i = 0; i < icr::nombre_bxm; ++i) t.push_back({"bxm", i, ui::Kind::image, 0, 0, 1095, 1095});
  return t;
}

}  // namespace

icr::icr() : ui::Form("icr") {}

void icr::load() {
  static const std::vector<ui::ControlDef> controles = table();
  apply(controles);
  for (int i = 0; i < nombre_bxr; ++i) bxr[i].set_picture(images::face_touche_fonction(i));
  for (int i = 0; i < nombre_bxm; ++i) bxm[i].set_picture(images::face_bouton(i));
}

icr& faces_habillage() {
  icr& f = ui::the<icr>();
  f.load_form();
  return f;
}
