/*
 * Offers three ways out for an unknown code and returns the choice as a short word in
 * g.texte_travail. Buttons, pictures, their captions and Escape all end in bouton, which writes
 * the answer and closes the window. load empties the answer beforehand, so closing without
 * choosing counts as a cancel.
 */
#include "till/article_tools/ch_crea.h"

#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kChoixChCrea{"Arial", 11, true};
// Label1 wears this style too, although it has no click handler.
constexpr ui::Style kCliquableChCrea{.transparent = true, .word_wrap = true};

std::vector<ControlDef> table_ch_crea() {
  std::vector<ControlDef> t = {
      {"ica", 0, Kind::image, 360, 360, 480, 480, "", {}, "", {.stretch = true}},
      {"Label1", 0, Kind::label, 1020, 300, 7620, 1020,
       "Vous avez saisi un code barre inconnu, si ce oode barre concenre une fiche article ou une fiche client, "
       "cliquez sur l'icone correspondant ci dessous; la fiche sera créée, sinon cliquez sur Annuler.",
       {"Arial", 10, false}, "", kCliquableChCrea},
      {"Image1", 0, Kind::image, 720, 1500, 960, 960, "", {}, "", {.stretch = true}},
      {"Label2", 0, Kind::label, 1860, 1800, 6780, 375, "Créer une fiche article ou Prestations", kChoixChCrea, "",
       kCliquableChCrea},
      {"Image2", 0, Kind::image, 720, 2640, 960, 960, "", {}, "", {.stretch = true}},
      {"Label3", 0, Kind::label, 1860, 2940, 6780, 375, "Créer une fiche client à partir d'une carte Code Barre",
       kChoixChCrea, "", kCliquableChCrea},
  };
  // The index given here must match the leading number in load's button list and the position in
  // bouton's answers: 0 cancels, 1 is the article, 2 the customer.
  bouton_prog::ajoute_place_bouton(t, 0, 360, 3900);
  bouton_prog::ajoute_place_bouton(t, 1, 6300, 3900);
  bouton_prog::ajoute_place_bouton(t, 2, 7560, 3900);
  return t;
}

}  // namespace

ch_crea::ch_crea() : Form("ch_crea") {
  move(left(), top(), 9000, 5460);
  set_caption("Code inconnu");
  set_key_preview(true);  // Escape cancels whatever has the focus
  apply(table_ch_crea());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // The large pictures and their texts are shortcuts for buttons 1 and 2.
  Image1.on_click = [this] { bouton(1); };
  Label2.on_click = [this] { bouton(1); };
  Image2.on_click = [this] { bouton(2); };
  Label3.on_click = [this] { bouton(2); };
}

void ch_crea::bouton(int i) {
  static constexpr const char* reponses[] = {"", "ART", "CLI"};
  // The range test keeps the lookup inside the three answers; another index, such as 3, gives the
  // same empty answer as "Annuler".
  g.texte_travail = i >= 0 && i <= 2 ? reponses[i] : "";
  unload();
}

void ch_crea::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  // The key is used up here, so nothing else acts on it while the window closes.
  key_ascii = 0;
  bouton(0);  // as "Annuler": no answer
}

void ch_crea::load() {
  // Removes what an earlier screen left, which the caller could otherwise read as a choice.
  g.texte_travail.clear();
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:129:Annuler", "001:049:Articles", "002:103:clients"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  etape([&] { ica[0].set_picture(ressources().ica[0].picture()); });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_079.gif")); });
  etape([&] { Image2.set_picture(images::charge_image("kq_img_057.gif")); });
}
