#include "common/framework/bouton_prog.h"

#include "common/base/text.h"
#include "common/framework/images.h"
#include "common/stores/CAIS_INI.h"
#include "platform/ui/controls.h"

namespace bouton_prog {

namespace {

constexpr int kCouleurLibelleDefaut = 4210752;  // the dark grey of "##4210752"

// The caption colour of the skin: parameter 2042, "##" and the colour. Before the start-up has
// opened the parameter file (messages about the data folder itself) the default colour serves,
// so that showing a message never creates a parameter file where none belongs.
int couleur_libelle() {
  if (!CAIS_INI::parametres_ouverts()) return kCouleurLibelleDefaut;
  std::string p = CAIS_INI::lit_parametre(2042);
  if (!txt::starts_with(p, "##")) return kCouleurLibelleDefaut;
  return static_cast<int>(txt::val(txt::mid(p, 3)));
}

ui::PictureBox& place(ui::Form& f, std::string_view array, int i) {
  ui::ArrayBase* a = f.array(array);
  ui::Control* c = a ? a->element(i) : nullptr;
  if (!c || (c->kind() != ui::Kind::image && c->kind() != ui::Kind::picture_box))
    throw ui::Error(f.name() + " n'a pas de place de bouton " + std::string(array) + "(" + std::to_string(i) + ")");
  return static_cast<ui::PictureBox&>(*c);
}

}  // namespace

void affiche_bouton_prog(ui::Form& f, std::string_view descripteur) {
  const int i = static_cast<int>(txt::val(txt::left(descripteur, 3)));
  const int icone = static_cast<int>(txt::val(txt::mid(descripteur, 5, 3)));
  const std::string libelle = txt::mid(descripteur, 9);

  ui::PictureBox& face = place(f, "bt_prog", i);
  face.set_picture(images::fond_bouton());
  face.set_visible(true);
  face.set_enabled(true);
  face.zorder(0);

  ui::PictureBox& im = place(f, "im_prog", i);
  im.set_picture(images::icone_bouton(icone));
  im.move(face.left() + 300, face.top() + 90);
  im.set_visible(true);
  im.zorder(0);

  ui::Control& li = f.control("li_prog", i);
  li.set_caption(libelle);
  li.set_fore_colour(couleur_libelle());
  li.move(face.left() + 30, face.top() + 690, li.width(), 255);
  li.set_visible(true);
  li.zorder(0);
}

}  // namespace bouton_prog
