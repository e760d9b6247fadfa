/*
 * Asks the user a question in a modal form, with question and answer both carried by `g.msg_texte`
 * and `g.msg_reponse`. `demande` fills the two and shows the form, `load` turns them into a
 * caption and visible controls, and `btc_Click` overwrites them with the answer before it unloads.
 * The typed text must therefore be read before another message is asked.
 */
#include "companions/formulaires/mini_97.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "companions/formulaires/images_companions.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kArial12Mini97 = {"Arial", 12};

// `btc` has only the indexes 2 and 3: `load` gives them their faces and `btc_Click` tells them
// apart by number. `Text1` is hidden by design and shown only by the mode.
constexpr std::array<ControlDef, 13> kControlsMini97 = {{
    {"Image1", 2, Kind::image, 330, 390, 1755, 1230, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 2280, 390, 2775, 2265, "", kArial12Mini97, "",
     {.alignment = 2, .transparent = true, .word_wrap = true}},
    {"Text1", 0, Kind::text_box, 330, 2850, 4785, 405, "", kArial12Mini97, "", {.visible = false}},
    {"btc", 2, Kind::image, 4050, 3510, 1095, 1095},
    {"btc", 3, Kind::image, 2880, 3510, 1095, 1095},
    {"ccb", 0, Kind::image, 0, 0, 180, 180},
    {"ccb", 1, Kind::image, 0, 0, 180, 180},
    {"ccb", 2, Kind::image, 0, 0, 180, 180},
    {"ccb", 3, Kind::image, 0, 0, 180, 180},
    {"ccb", 4, Kind::image, 0, 0, 180, 180},
    {"ccb", 5, Kind::image, 0, 0, 180, 180},
    {"ccb", 6, Kind::image, 0, 0, 180, 180},
    {"ccb", 7, Kind::image, 0, 0, 180, 180},
}};

}  // namespace

mini_97::mini_97() : ui::Form("mini_97") {}

void mini_97::load() {
  using etapes::etape;
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  move(left(), top(), 5520, 4995);
  apply(kControlsMini97);
  btc[2].set_picture(images_companions::bouton(images_companions::Signe::coche, "Valider"));
  btc[3].set_picture(images_companions::bouton(images_companions::Signe::croix, "Annuler"));
  btc.on_click = [this](int i) { btc_Click(i); };
  Label1.set_caption(g.msg_texte);
  // The whole message shows, a path in it too: the box grows with it before it is placed.
  gesecra::ajuste_au_texte(*this, Label1, {{&Text1, 0}, {&btc[2], 1}, {&btc[3], 1}});
  etape([&] { FORM31::centre_fenetre(*this); });
  etape([&] { gesecra::place_cadre_fin(*this); });
  etape([&] { Image1[2].set_picture(images::charge_image("kq_img_024.gif")); });
  // 132 shows the text box and leaves 4, so both buttons stay. The test is strict: 128 itself
  // shows both buttons and no box, and since at least 1 is left after the subtraction, the box
  // always comes with "Annuler".
  if (g.msg_reponse > 128) {
    g.msg_reponse -= 128;
    Text1.set_visible(true);
  }
  if (g.msg_reponse == 0) btc[3].set_visible(false);
  if (Text1.visible()) Text1.set_focus();
}

void mini_97::btc_Click(int index) {
  if (index == 2) {
    // `load` has already taken the 128 off the mode, so the box's visibility is what still tells
    // that a text was asked for. It is read before the form unloads.
    g.msg_texte = Text1.visible() ? Text1.text() : "";
    g.msg_reponse = 6;
  } else {
    g.msg_texte = "";
    g.msg_reponse = 7;
  }
  unload();
}

namespace mini_97_message {

// Should the form close without `btc_Click` having run, the value returned is what `load` left of
// the mode, so test for 6 rather than for "not 7".
int demande(const std::string& texte, int mode) {
  g.msg_texte = texte;
  g.msg_reponse = mode;
  ui::the<mini_97>().show_modal();
  return g.msg_reponse;
}

}  // namespace mini_97_message
