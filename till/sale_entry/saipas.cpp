/*
 * Shows a modal keypad, takes a masked code from the pad or the keyboard, and hands it back
 * through g.msg_texte. load() builds the screen from the constexpr tables and wires the clicks;
 * pad touches go to touche(), which edits Text2, the only place the entry is held until it is
 * validated. Both ways out write g.msg_texte and then unload the form, which lets demande_code()
 * return.
 */
#include "till/sale_entry/saipas.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"

namespace {

using ui::ControlDef;
using ui::Kind;

// Only the three left columns show once the pad is cut to 3330 twips.
constexpr pave_tactile::Disposition touches_saipas = {{
    {1, "1"}, {2, "2"}, {3, "3"}, {13, ""},              //
    {4, "4"}, {5, "5"}, {6, "6"}, {14, ""},              //
    {7, "7"}, {8, "8"}, {9, "9"}, {15, ""},              //
    {10, "Effacer Tout"}, {0, "0"}, {11, "."}, {12, ""},
}};

constexpr ui::Style entree() {
  ui::Style s;
  s.border_style = 1;
  s.password_char = "*";
  s.tab_index = 0;
  return s;
}

constexpr std::array<ControlDef, 8> ecran_saipas = {{
    {"Label1", 0, Kind::label, 360, 300, 4200, 480, "Entrez le code d'accès de l'utilisateur.", {"Arial", 11, true}},
    {"Text2", 0, Kind::text_box, 360, 840, 3330, 600, "", {"Arial", 20, true}, "", entree()},
    {"bt_prog", 1, Kind::image, 3960, 1980, 1095, 1095},
    {"im_prog", 1, Kind::image, 4260, 2070, 495, 495},
    {"li_prog", 1, Kind::label, 3990, 2670, 1035, 255, "Annuler", {"Arial", 9.75, true}},
    {"bt_prog", 0, Kind::image, 3960, 4200, 1095, 1095},
    {"im_prog", 0, Kind::image, 4260, 4290, 495, 495},
    {"li_prog", 0, Kind::label, 3990, 4890, 1035, 255, "Valider", {"Arial", 9.75, true}},
}};

constexpr auto pave_saipas = pave_tactile::controles_habillables(360, 1620, touches_saipas);

constexpr auto table_saipas = pave_tactile::table_ecran(ecran_saipas, pave_saipas);

using etapes::etape;

}  // namespace

saipas::saipas() : ui::Form("saipas") {}

void saipas::load() {
  set_caption("Code d'accès");
  move(left(), top(), 5400, 6300);
  // Lets the form see keys before Text2 does; form_key_press() relies on it for Enter and Escape
  // while the entry has the focus.
  set_key_preview(true);
  apply(table_saipas);
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([this] { pave_tactile::habille_pave(*this); });
  Picture2.set_width(3330);
  // These four keys are the pad's right-hand column, beyond the 3330 width.
  for (int k : {12, 13, 14, 15}) {
    ifondc[k].set_visible(false);
    Label17[k].set_visible(false);
  }
  Label17.on_click = [this](int i) { touche(i); };
  // Index 0 validates and 1 cancels, matching the li_prog captions in ecran_saipas. The caption
  // lies over the image, so both need the handler.
  auto bouton = [this](int i) {
    if (i == 0) valide_code();
    else if (i == 1) annule_code();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Text2.set_text("");
  Text2.set_focus();
}

void saipas::touche(int index) {
  const std::string t = Text2.text();
  // The digit keys' indexes equal their values: with "12" entered, index 7 gives "127".
  if (index >= 0 && index <= 9) Text2.set_text(t + static_cast<char>('0' + index));
  else if (index == 10) Text2.set_text("");
  else if (index == 11) Text2.set_text(t + ".");
  else if (index == 12 && !t.empty()) Text2.set_text(txt::left(t, txt::len(t) - 1));
  // Puts the caret after the last character and returns the focus to the entry, so typing can
  // carry on where the pad left off.
  Text2.set_sel_start(txt::len(Text2.text()));
  Text2.set_focus();
}

void saipas::valide_code() {
  // Copied before unload(), while the entry still holds the text.
  g.msg_texte = Text2.text();
  unload();
}

void saipas::annule_code() {
  g.msg_texte.clear();
  unload();
}

void saipas::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn) {
    // Zeroing the key swallows it, so Text2 doesn't also process it.
    key_ascii = 0;
    valide_code();
  } else if (key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    annule_code();
  }
}

std::string saipas::demande_code() {
  // Cleared first so that an answer left by an earlier use of the shared global can't be returned
  // as this one.
  g.msg_texte.clear();
  ui::the<saipas>().show_modal();
  return g.msg_texte;
}
