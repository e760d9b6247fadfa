#include "till/customer_tools/verifoto.h"

#include <array>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr std::array<ControlDef, 4> kControlesVerifoto{{
    {"Label1", 0, Kind::label, 240, 240, 8400, 720, "", {"Arial", 16, true}},
    {"Command1", 0, Kind::button, 240, 1200, 2400, 735, "Oui", {"Arial", 12, true}},
    {"Command2", 0, Kind::button, 3240, 1200, 2400, 735, "Non", {"Arial", 12, true}},
    {"Command3", 0, Kind::button, 6240, 1200, 2400, 735, "Fiche", {"Arial", 12, true}},
}};

}  // namespace

verifoto::verifoto() : Form("verifoto") {
  set_caption("Vérification visuelle");
  apply(kControlesVerifoto);
  Command1.on_click = [this] { repond("PHOK"); };
  Command2.on_click = [this] { repond("PHNO"); };
  Command3.on_click = [this] { repond("APPFFFIC"); };
}

void verifoto::load() {
  repondu_ = false;
  set_key_preview(true);
  move(0, 0, g.mode_appel == plein_ecran ? 15360 : 9000, 2600);
  const enr_fiche fiche = GES_CLI::lit_fiche_client(g.article_trouve);
  Label1.set_caption(txt::trim(fiche.nom));
}

void verifoto::repond(const char* reponse) {
  g.texte_travail = reponse;
  repondu_ = true;
  unload();
}

void verifoto::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    repond("PHOK");
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    repond("PHNO");
  }
}

// Closed any other way, the holder was not recognised.
void verifoto::query_unload(int&, int) {
  if (!repondu_) g.texte_travail = "PHNO";
}
