/*
 * Shows one message and waits for its confirmation, with the text and the answer passed through
 * globals. message() sets both and shows the form modally; load builds the box around the text;
 * the button, Enter and Escape all end in command3D0_Click, which records the answer, empties the
 * text and unloads.
 */
#include "backup/tolv02/form97.h"

#include "common/base/globals.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/Module1.h"
#include "common/tillservices/CAISSE_services.h"

namespace tolv02 {

namespace {

using ui::Kind;

constexpr ui::Style kCoinTolv02{.stretch = false};
constexpr ui::Style kBordTolv02{.stretch = true};

// Frame pictures 0 to 3 keep their own size while 4 to 7 stretch. Their positions here are only
// starting values: load has the frame placed once the box has its final size.
constexpr ui::ControlDef kControlsForm97Tolv02[] = {
    {"ccb", 0, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinTolv02},
    {"ccb", 1, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinTolv02},
    {"ccb", 2, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinTolv02},
    {"ccb", 3, Kind::image, 0, 0, 480, 480, "", {}, "", kCoinTolv02},
    {"ccb", 4, Kind::image, 0, 0, 480, 480, "", {}, "", kBordTolv02},
    {"ccb", 5, Kind::image, 0, 0, 480, 480, "", {}, "", kBordTolv02},
    {"ccb", 6, Kind::image, 0, 0, 480, 480, "", {}, "", kBordTolv02},
    {"ccb", 7, Kind::image, 0, 0, 480, 480, "", {}, "", kBordTolv02},
    {"Image1", 0, Kind::image, 3000, 450, 1755, 1230, "", {}, "", {.stretch = true}},
    {"Shape1", 0, Kind::shape, 600, 1860, 6255, 2865, "", {}, "",
     {.shape = ui::vbShapeRoundedRectangle}},
    {"text1", 0, Kind::label, 870, 2040, 5685, 2475, "", {"Arial", 14.25}, "",
     {.fore = ui::rgb(0, 0, 0), .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    {"command3D0", 0, Kind::button, 5910, 5520, 945, 1035, "Valider", {"MS Sans Serif", 8.25}, "",
     {.back = ui::rgb(255, 255, 255)}},
};

}  // namespace

form97::form97() : Form("form97") {
  set_border_style(0);
  set_width(7485);
  set_height(7110);
  set_back_colour(ui::rgb(255, 255, 255));
  set_key_preview(true);
  apply(kControlsForm97Tolv02);
  command3D0.on_click = [this] { command3D0_Click(); };
  Image1.on_click = [this] { Image1_Click(); };
}

void form97::load() {
  Image1.set_picture(images::charge_image(images::nom_image_numerotee(24)));
  // Kept so that command3D0_Click can put the same pointer back when the box closes.
  pointeur_ = mouse_pointer();
  set_mouse_pointer(ui::vbArrow);
  command3D0.set_picture(images::icone_bouton(67));
  command3D0.set_visible(true);
  text1.set_caption(g.msg_texte);
  // A long text (an archive's path, the reason of a refusal) widens and lengthens the box, its
  // frame with it; the picture above stays centred, the button below keeps its corner.
  const int largeur = width();
  gesecra::ajuste_au_texte(*this, text1, {{&command3D0, 1}}, {&Shape1});
  // Half of the growth goes to each side of the picture: if the box widens from 7485 to 8485, the
  // picture moves 500 to the right, from 3000 to 3500.
  Image1.set_left(Image1.left() + (width() - largeur) / 2);
  X_CAIS_22::place_cadre_habillage(*this);
  gesecra::centre_premier_plan(*this);
}

void form97::command3D0_Click() {
  // Without this test, a second confirmation would wipe a text set since then for another message.
  if (!loaded()) return;  // Enter and Escape confirm once
  g.msg_texte.clear();
  g.msg_reponse = 1;
  set_mouse_pointer(pointeur_);
  unload();
}

void form97::form_key_press(int& key_ascii) {
  if (key_ascii == ui::vbKeyReturn || key_ascii == ui::vbKeyEscape) {
    key_ascii = 0;
    command3D0_Click();
  }
}

void form97::Image1_Click() {
  // The publisher's page: the support address of the shared store, in the user's browser.
  CAISSE::ouvre_navigateur(Module1::lit_reglage(CAISSE::cle_adresse_support));
}

void message(const std::string& texte) {
  // Cleared first, so that a 1 left by an earlier message cannot pass for the confirmation of this
  // one.
  g.msg_reponse = 0;
  g.msg_texte = texte;
  ui::the<form97>().show_modal();
}

}  // namespace tolv02
