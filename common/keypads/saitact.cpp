/*
 * Shows a text field beside the touch keypad and returns its content through g.texte_travail. The
 * field itself holds the state: touche() reads it, changes the text and writes it back, while a
 * real keyboard types into it directly. Buttons, Return and Escape all end in valide() or
 * annule(), which set the global and then close the form.
 */
#include "common/keypads/saitact.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Keys by place, switch 10 off: the right column is blank; bottom row "Effacer Tout" 0 "." "C".
constexpr pave_tactile::Disposition touches_saitact = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {15, ""},    //
    {4, "4"}, {5, "5"}, {6, "6"}, {13, ""},    //
    {7, "7"}, {8, "8"}, {9, "9"}, {14, ""},    //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, "C"},
}};

constexpr ui::Style avec_retour() {
  ui::Style s;
  s.word_wrap = true;
  return s;
}

constexpr std::array<ControlDef, 10> ecran_saitact = {{
    {"Label1", 0, Kind::label, 5400, 480, 4815, 495, "Saisie manuelle d'une référence", {"Arial", 14.25, true}},
    {"Label2", 0, Kind::label, 5400, 1080, 4815, 495, "Saisissez la référence et appuyez sur 'Valider'",
     {"Arial", 9.75, true}},
    {"Label3", 0, Kind::label, 5400, 1620, 4815, 1695,
     "Si la référence numérique de vos articles est trop courte (moins de 10 caractères) , vous pouvez "
     "utiliser cette fenêtre pour la saisir manuellement",
     {"Arial", 9.75}, "", avec_retour()},
    {"Text1", 0, Kind::text_box, 5400, 3540, 4815, 525, "", {"Arial", 15.75}},
    {"bt_prog", 1, Kind::image, 5400, 5280, 1095, 1095},
    {"im_prog", 1, Kind::image, 5700, 5370, 495, 495},
    {"li_prog", 1, Kind::label, 5430, 5970, 1035, 255, "Annuler", {"Arial", 9.75, true}},
    {"bt_prog", 0, Kind::image, 9120, 5280, 1095, 1095},
    {"im_prog", 0, Kind::image, 9420, 5370, 495, 495},
    {"li_prog", 0, Kind::label, 9150, 5970, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

// "Effacer Tout" keeps its own smaller font through the styling (key 10), on two lines.
constexpr auto pave_saitact = [] {
  auto t = pave_tactile::controles_habillables(480, 1530, touches_saitact);
  // Entry 0 is the panel and each place k has its picture at 1 + 2k and its caption at 2 + 2k.
  // "Effacer Tout" is at place 12, so its caption is entry 26. Moving the key in `touches_saitact`
  // means changing the 12 here too.
  ControlDef& efface_tout = t[2 + 2 * 12];
  efface_tout.font = {"Arial", 14.25, true};
  efface_tout.style.word_wrap = true;
  return t;
}();

constexpr auto table_saitact = pave_tactile::table_ecran(ecran_saitact, pave_saitact);

}  // namespace

saitact::saitact() : ui::Form("saitact") {}

void saitact::load() {
  set_caption("Saisie manuelle d'une référence");
  move(left(), top(), 10755, 6825);
  apply(table_saitact);
  gesecra::place_cadre_fin(*this);
  gesecra::centre_premier_plan(*this);
  gesecra::applique_couleurs(*this);
  pave_tactile::habille_pave(*this);
  for (std::string_view b : {"001:129:Annuler", "000:124:Valider"}) bouton_prog::affiche_bouton_prog(*this, b);
  Label17.on_click = [this](int i) { touche(i); };
  ifondc.on_click = [this](int i) { touche(i); };
  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // Only Return and Escape are taken, and zeroed so that the field does not receive them as well;
  // other characters, letters included, reach the field.
  Text1.on_key_press = [this](int& k) {
    if (k == ui::vbKeyReturn) {
      k = 0;
      valide();
    } else if (k == ui::vbKeyEscape) {
      k = 0;
      annule();
    }
  };
}

// Works on the end of the text: with "47" in the field, key 1 gives "471" and key 12 then gives
// "47" again. The blank keys 13 to 15 return before the field is written.
void saitact::touche(int index) {
  std::string t = Text1.text();
  if (index >= 0 && index <= 9) t += char('0' + index);
  else if (index == 11) t += '.';
  else if (index == 12) t = txt::left(t, txt::len(t) - 1);
  else if (index == 10) t.clear();
  else return;
  Text1.set_text(t);
}

// The trim serves only the test for a blank field: "4711" gives "4711X" and " 47" gives " 47X",
// its space kept. A blank field gives the same empty result as annule().
void saitact::valide() {
  std::string t = Text1.text();
  g.texte_travail = txt::trim(t).empty() ? "" : t + "X";
  unload();
}

void saitact::annule() {
  g.texte_travail.clear();
  unload();
}
