/*
 * Builds the progress window and slides the bar picture inside its box. The box cannot clip its
 * images, so both pictures are cut to the visible part before they are shown. The pictures and the
 * bar's left are kept, so a move redraws from the whole picture.
 */
#include "common/framework/barret.h"

#include <algorithm>
#include <cmath>

namespace {

using ui::Kind;

constexpr ui::Colour kOrangeBarret = 0x0040C0;

// The box's controls are placed at the box's place (150, 390) plus their own.
constexpr ui::ControlDef kControlsBarret[] = {
    {"Shape1", 0, Kind::shape, 0, 0, 8415, 1020, "", {}, "",
     {.border_style = 3, .transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = kOrangeBarret}},
    {"Label1", 0, Kind::label, 150, 60, 8085, 255, "Merci de patienter pendant l'analyse", {"Arial", 12}, "",
     {.fore = kOrangeBarret, .alignment = ui::vbCenter, .transparent = true}},
    {"qzibbf", 0, Kind::picture_box, 150, 390, 8100, 450, "", {}, "",
     {.back = ui::rgb(255, 255, 255), .border_style = 0}},
    {"qzibbim1", 0, Kind::image, 150, 390, 8100, 450},
    {"qzibbim2", 0, Kind::image, 150, 390, 8100, 450},
    {"qzibbl", 0, Kind::label, 150, 390, 8100, 450, "0 %", {"Arial", 14.25, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
};

}  // namespace

barret::barret() : Form("barret") {
  set_border_style(0);
  set_show_in_taskbar(false);
  set_back_colour(ui::rgb(255, 255, 255));
  set_width(largeur_ouverte);
  set_height(hauteur_ouverte);
  apply(kControlsBarret);
}

// The bar is redrawn at its last left, so changing the pictures does not move it.
void barret::pose_images(const pic::Picture& piste, const pic::Picture& barre) {
  piste_ = piste;
  barre_ = barre;
  montre_dans_boite(qzibbim1, piste_, 0);
  montre_dans_boite(qzibbim2, barre_, position_barre_);
}

void barret::place_barre(int gauche) {
  position_barre_ = gauche;
  montre_dans_boite(qzibbim2, barre_, gauche);
}

// Works at 15 twips per pixel. With a box and a bar of 8100 twips and gauche at -4050, debut is 0
// and fin 4050: the image becomes 270 pixels wide.
void barret::montre_dans_boite(ui::Image& image, const pic::Picture& picture, int gauche) {
  const int debut = std::max(0, gauche);
  const int fin = std::min(qzibbf.width(), gauche + picture.width() * 15);
  const int bas = std::min(qzibbf.height(), picture.height() * 15);
  const int largeur_px = (fin - debut) / 15, hauteur_px = bas / 15;
  // With nothing visible the image shrinks to size 0 and no zero-sized picture is built.
  if (picture.empty() || largeur_px <= 0 || hauteur_px <= 0) {
    image.clear_picture();
    image.move(qzibbf.left() + debut, qzibbf.top(), 0, 0);
    return;
  }
  pic::Picture vu(largeur_px, hauteur_px);
  // A negative offset skips the hidden left of the picture, -270 pixels in that example.
  vu.draw(picture, static_cast<int>(std::lround((gauche - debut) / 15.0)), 0);
  image.set_picture(vu);
  image.move(qzibbf.left() + debut, qzibbf.top(), largeur_px * 15, hauteur_px * 15);
}
