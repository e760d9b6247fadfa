/*
 * Builds the hidden picture form: table() declares the controls, load() creates them and fills
 * each with a picture drawn by images, and the two accessors hand out the same loaded form. The
 * counts and indexes in table() and load() must stay in step.
 */
#include "common/framework/icr.h"

#include <string>
#include <vector>

#include "common/framework/images.h"

namespace {

// Sizes are in twips, 15 to the pixel: 1635 x 945 holds the 109 x 63 function key face.
std::vector<ui::ControlDef> table() {
  std::vector<ui::ControlDef> t;
  for (int i = 0; i < icr::nombre_bxr; ++i) t.push_back({"bxr", i, ui::Kind::image, 0, 0, 1635, 945});
  for (int i = 0; i < icr::nombre_bxm; ++i) t.push_back({"bxm", i, ui::Kind::image, 0, 0, 1095, 1095});
  // The index is state plus kind, so kind 3 when open is 103. Kinds without a picture in a state
  // get no control, which leaves gaps.
  for (int etat = 0; etat <= 200; etat += 100)
    for (int genre = 0; genre <= 15; ++genre)
      if (images::image_table_existe(etat + genre))
        t.push_back({"plll", etat + genre, ui::Kind::image, 0, 0, 1140, 1140});
  for (int i = 0; i < 3; ++i) t.push_back({"cuisi", i, ui::Kind::image, 0, 0, 300, 300});
  for (int i = 0; i < 4; ++i) t.push_back({"icsexe", i, ui::Kind::image, 0, 0, 360, 360});
  for (int i = 0; i < 2; ++i) t.push_back({"btgros", i, ui::Kind::image, 0, 0, 480, 480});
  return t;
}

}  // namespace

icr::icr() : ui::Form("icr") {}

void icr::load() {
  static const std::vector<ui::ControlDef> controles = table();
  apply(controles);
  for (int i = 0; i < nombre_bxr; ++i) bxr[i].set_picture(images::face_touche_fonction(i));
  for (int i = 0; i < nombre_bxm; ++i) bxm[i].set_picture(images::face_bouton(i));
  // The highest index is 215, with gaps such as 16 to 99, hence the existence test.
  for (int n = 0; n <= plll.ubound(); ++n)
    if (plll.exists(n)) plll[n].set_picture(images::image_table(n));
  for (int i = 0; i < 3; ++i) cuisi[i].set_picture(images::statut_cuisine(i));
  for (int i = 0; i < 4; ++i) icsexe[i].set_picture(images::code_sexe(i));
  for (int i = 0; i < 2; ++i) btgros[i].set_picture(images::image_ressource("btgros(" + std::to_string(i) + ")"));
}

icr& images_restaurant() { return faces_habillage(); }

icr& faces_habillage() {
  icr& f = ui::the<icr>();
  f.load_form();
  return f;
}
