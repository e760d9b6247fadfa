#include "till/article_tools/ch_crea.h"

#include <array>

#include "common/base/globals.h"
#include "common/framework/FORM31.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> kControles{{
    {"Label1", 0, Kind::label, 240, 240, 5400, 480, "Code inconnu, voulez-vous créer :", {"Arial", 12, true}},
    {"Command1", 0, Kind::button, 240, 960, 1695, 615, "Annuler", {"Arial", 10, true}},
    {"Command1", 1, Kind::button, 2100, 960, 1695, 615, "Articles", {"Arial", 10, true}},
    {"Command1", 2, Kind::button, 3960, 960, 1695, 615, "clients", {"Arial", 10, true}},
}};

}  // namespace

ch_crea::ch_crea() : Form("ch_crea") {
  move(left(), top(), 5940, 2040);  // room for its controls and a border
  set_caption("Création");
  set_key_preview(true);  // Escape cancels whatever has the focus
  apply(kControles);
  Command1.on_click = [this](int i) {
    static constexpr const char* reponses[] = {"", "ART", "CLI"};
    g.texte_travail = i >= 0 && i <= 2 ? reponses[i] : "";
    unload();
  };
}

void ch_crea::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  Command1[0].user_click();  // as "Annuler": no answer
}

void ch_crea::load() {
  FORM31::centre_fenetre(*this);
  g.texte_travail.clear();
}
