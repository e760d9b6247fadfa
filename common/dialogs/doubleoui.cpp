#include "common/dialogs/doubleoui.h"

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/FORM31.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/images.h"
#include "common/peripherals/icc.h"

namespace {

using etapes::etape;

using ui::ControlDef;
using ui::Kind;

constexpr int icone_non_coche = 129;  // the icon of "Annuler"
constexpr int icone_coche = 124;      // the icon of "Valider"
constexpr int fond_boite = 46;        // the skin's function-button face

constexpr const char* consigne =
    "La demande que vous venez de faire demande une attention de votre part et une confirmation avant "
    "l'exécution. Cliquez sur le premier bouton 'Je confirme', puis sur le deuxième bouton 'Je Confirme' "
    "avant de cliquer sur Valider.";
constexpr const char* avertissement = "Vous n'avez pas cliqué sur les deux boutons de confirmation !";

constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kTransparent{.transparent = true};
constexpr ui::Style kQuestion{.back = ui::colour_window, .border_style = 1, .word_wrap = true};

constexpr int haut_boite[] = {3780, 5220};

constexpr ControlDef kControles[] = {
    {"Image1", 0, Kind::image, 600, 600, 1215, 1215, "", {}, "", {.stretch = true}},
    {"Label1", 0, Kind::label, 2040, 600, 7500, 1455, consigne, {"Arial", 12, true}, "",
     {.transparent = true, .word_wrap = true}},
    {"Label2", 0, Kind::label, 600, 2280, 6840, 5040, "", {"Arial", 14.25, true}, "", kQuestion},
    {"fond", 0, Kind::image, 7740, haut_boite[0], 1635, 945, "", {}, "", {.stretch = true}},
    {"fond", 1, Kind::image, 7740, haut_boite[1], 1635, 945, "", {}, "", {.stretch = true}},
    {"coche", 0, Kind::image, 7860, haut_boite[0] + 225, 495, 495, "", {}, "", {.stretch = true}},
    {"coche", 1, Kind::image, 7860, haut_boite[1] + 225, 495, 495, "", {}, "", {.stretch = true}},
    {"Label3", 0, Kind::label, 8340, haut_boite[0] + 180, 1035, 585, "Je Confirme", {"Arial", 9.75, true}, "",
     {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    {"Label3", 1, Kind::label, 8340, haut_boite[1] + 180, 1035, 585, "Je Confirme", {"Arial", 9.75, true}, "",
     {.alignment = ui::vbCenter, .transparent = true, .word_wrap = true}},
    {"zone", 0, Kind::label, 7545, haut_boite[0] - 165, 2025, 1275, "", {}, "", kTransparent},
    {"zone", 1, Kind::label, 7545, haut_boite[1] - 165, 2025, 1275, "", {}, "", kTransparent},
    {"Label7", 0, Kind::label, 600, 7560, 255, 255, "", {}, "", {.visible = false}},
    {"Label7", 1, Kind::label, 900, 7560, 255, 255, "", {}, "", {.visible = false}},
    {"bt_prog", 0, Kind::image, 8520, 7560, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 0, Kind::image, 8820, 7650, 495, 495, "", {}, "", kFace},
    {"li_prog", 0, Kind::label, 8550, 8250, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
    {"bt_prog", 1, Kind::image, 7290, 7560, 1095, 1095, "", {}, "", kFace},
    {"im_prog", 1, Kind::image, 7590, 7650, 495, 495, "", {}, "", kFace},
    {"li_prog", 1, Kind::label, 7320, 8250, 1065, 255, "", {"Arial", 9.75, true}, "", kLegendeBouton},
};

constexpr auto table = [] {
  std::array<ControlDef, 8 + std::size(kControles)> t{};
  size_t i = 0;
  for (int k = 0; k < 8; ++k) t[i++] = {"ccb", k, Kind::image, 0, 0, 480, 480};
  for (const auto& d : kControles) t[i++] = d;
  return t;
}();

}  // namespace

doubleoui::doubleoui()
    : ui::Form("doubleoui"),
      messages{&g.msg_texte, &g.msg_reponse, [] { ui::the<form97>().show_modal(); }} {
  set_caption("Trés Important");
  set_border_style(0);
  set_key_preview(true);
  move(left(), top(), 10140, 9075);
  apply(table);

  auto bouton = [this](int i) {
    if (i == 0) valide();
    else if (i == 1) annule();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  // The whole box answers, whichever of its pieces the finger lands on.
  for (auto* partie : {&zone, &Label3})
    partie->on_click = [this](int i) { confirme(i); };
  fond.on_click = [this](int i) { confirme(i); };
  coche.on_click = [this](int i) { confirme(i); };
}

void doubleoui::load() {
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    FORM31::centre_fenetre(*this);
  });
  etape([&] {
    bouton_prog::affiche_bouton_prog(*this, "000:124:Valider");
    bouton_prog::affiche_bouton_prog(*this, "001:129:Annuler");
  });
  etape([&] { Image1.set_picture(images::charge_image("kq_img_057.gif")); });
  etape([&] {
    icc& r = ressources();
    for (int i = 0; i < 2; ++i) {
      fond[i].set_picture(r.bt_fonc[fond_boite].picture());
      coche[i].set_picture(r.p11[icone_non_coche].picture());
    }
  });
  for (int i = 0; i < 2; ++i) Label7[i].set_caption("");
  Label2.set_caption(*messages.texte);
}

void doubleoui::confirme(int i) {
  Label7[i].set_caption("1");
  etape([&] { coche[i].set_picture(ressources().p11[icone_coche].picture()); });
}

void doubleoui::valide() {
  if (Label7[0].caption() == "1" && Label7[1].caption() == "1") {
    *messages.texte = "OUI";
    unload();
    return;
  }
  *messages.reponse = 0;
  *messages.texte = avertissement;
  messages.montre();
}

void doubleoui::annule() {
  messages.texte->clear();
  unload();
}

// Escape is a refusal, as "Annuler" is.
void doubleoui::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  annule();
}

void doubleoui::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: a refusal, never a stale "OUI" or the question.
  if (mode == ui::vbFormControlMenu) messages.texte->clear();
}
