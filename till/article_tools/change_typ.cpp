#include "till/article_tools/change_typ.h"

#include <array>

#include "common/base/globals.h"
#include "common/framework/FORM31.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> kControlesChangeTyp{{
    {"Label1", 0, Kind::label, 240, 240, 5520, 480, "", {"Arial", 12, true}, "", {.alignment = ui::vbCenter}},
    {"Command1", 0, Kind::button, 240, 960, 1740, 735, "Fiche Prestation", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 2130, 960, 1740, 735, "Fiche Article", {"Arial", 10, true}},
    {"Command1", 2, Kind::button, 4020, 960, 1740, 735, "Sortie sans modifier", {"Arial", 10, true}},
}};

}  // namespace

change_typ::change_typ() : Form("change_typ") {
  move(left(), top(), 6000, 2100);
  set_key_preview(true);
  apply(kControlesChangeTyp);
  Command1.on_click = [this](int i) {
    g.valeur_travail = i == 2 ? -1 : i;
    repondu_ = true;
    unload();
  };
}

void change_typ::load() {
  FORM31::centre_fenetre(*this);
  set_caption("Type de fiche");
  repondu_ = false;
  Label1.set_caption(g.valeur_travail == 0 ? "Article en fiche Prestations ?" : "Prestation en fiche article ?");
}

void change_typ::form_key_press(int& key_ascii) {
  if (key_ascii != 27) return;
  key_ascii = 0;
  Command1.on_click(2);
}

void change_typ::query_unload(int& cancel, int mode) {
  (void)cancel;
  (void)mode;
  if (!repondu_) g.valeur_travail = -1;
}
