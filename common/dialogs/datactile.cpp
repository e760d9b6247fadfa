#include "common/dialogs/datactile.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr pave_tactile::Disposition touches = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, ""},    //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, ""},    //
    {10, "Effacer Tout"}, {0, "0"}, {11, "-"}, {12, "C"},
}};

constexpr std::array<ControlDef, 8> ecran = {{
    {"Label1", 0, Kind::label, 5400, 480, 4815, 495, "Saisie date en mode tactile", {"Arial", 14.25, true}},
    {"Text1", 0, Kind::text_box, 5400, 1260, 4815, 525, "", {"Arial", 15.75}},
    {"bt_prog", 1, Kind::image, 5400, 5280, 1095, 1095},
    {"im_prog", 1, Kind::image, 5700, 5370, 495, 495},
    {"li_prog", 1, Kind::label, 5430, 5970, 1035, 255, "Annuler", {"Arial", 9.75, true}},
    {"bt_prog", 0, Kind::image, 9120, 5280, 1095, 1095},
    {"im_prog", 0, Kind::image, 9420, 5370, 495, 495},
    {"li_prog", 0, Kind::label, 9150, 5970, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

constexpr auto pave = pave_tactile::controles(480, 1530, touches);

constexpr auto table = [] {
  std::array<ControlDef, 8 + ecran.size() + pave.size()> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 180, 180};
  for (const auto& d : ecran) t[i++] = d;
  for (const auto& d : pave) t[i++] = d;
  return t;
}();

}  // namespace

datactile::datactile() : ui::Form("datactile") {
  set_key_preview(true);
  move(left(), top(), 10755, 6825);
  apply(table);
  Label17.on_click = [this](int i) { touche(i); };
  ifondc.on_click = [this](int i) { touche(i); };
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void datactile::load() {
  set_caption("Saisie date en mode tactile");
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  for (std::string_view b : {"001:129:Annuler", "000:124:Valider"}) bouton_prog::affiche_bouton_prog(*this, b);
  Text1.set_text("");
}

void datactile::touche(int index) {
  std::string t = Text1.text();
  if (index >= 0 && index <= 9) t += char('0' + index);
  else if (index == 11) t += '-';
  else if (index == 12) t = txt::left(t, txt::len(t) - 1);
  else if (index == 10) t.clear();
  else return;
  Text1.set_text(t);
}

void datactile::valide() {
  const std::string date = DATE2000::normalise_date(Text1.text());
  if (DATE2000::verifie_date(date) == 0) {
    Text1.set_text("");
    return;
  }
  g.texte_travail = date;
  unload();
}

void datactile::annule() {
  g.texte_travail.clear();
  unload();
}

void datactile::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    key_ascii = 0;
    valide();
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule();
  }
}
