#include "common/users/CAISSE_images.h"

#include "common/framework/images.h"
#include "platform/ui/controls.h"

namespace CAISSE {

int32_t couleur_palette(int entree) {
  static constexpr int32_t palette[10] = {12648384, 16777088, 16711935, 33023, 49152,
                                          65535,    8454143,  255,      12632256, 16777215};
  return entree >= 0 && entree <= 9 ? palette[entree] : 16777215;
}

void affiche_signe_interdit(ui::Form& ecran) {
  ui::Control* c = ecran.find("siginter");
  if (!c || (c->kind() != ui::Kind::picture_box && c->kind() != ui::Kind::image)) return;
  auto& signe = static_cast<ui::PictureBox&>(*c);
  pic::Picture p = images::charge_image("kq_img_040.gif");
  signe.set_picture(p);
  // The control takes the picture's size, 15 twips a pixel.
  if (!p.empty()) signe.move(signe.left(), signe.top(), p.width() * 15, p.height() * 15);
  signe.move(ecran.width() / 2 - signe.width() / 2, ecran.height() / 2 - signe.height() / 2);
  signe.set_visible(true);
  signe.zorder(0);
}

}  // namespace CAISSE
