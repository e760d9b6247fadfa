/*
 * Shows a fixed page of explanations that closes on its button 0. The controls come from one
 * constant table; load applies it, then adds the frame, the pictures, the button faces and the
 * blinking hand. The constructor sends clicks on the three parts of a button to the same handler,
 * which unloads the page or does nothing.
 */
#include "till/look_and_setup/bienvenu010.h"

#include <array>

#include "common/base/etape.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/timerr_clic.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr const char* titre_bienvenu010 = "Aide à l'installation de votre logiciel de Caisse";
constexpr ui::FontDef texte_bienvenu010 = {"Arial", 11, true};
constexpr ui::Style texte_libre{.transparent = true, .word_wrap = true};
constexpr ui::Style face_bienvenu010{.stretch = true};
constexpr ui::Style legende_bienvenu010{.alignment = ui::vbCenter, .transparent = true};

// One button is three controls with the same index: the face, a picture centred on it and a
// caption under the picture. Button 0 at 13530, 9240 gets its picture at 13830, 9330 and its
// caption at 13560, 9930.
#define BOUTON_BIENVENU010(i, x, y)                                                   \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", face_bienvenu010},  \
      ControlDef{"im_prog", i, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", face_bienvenu010}, \
      ControlDef{"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", {"Arial", 9.75, true}, "", \
                 legende_bienvenu010}

// The hand `souris_clic` starts mostly outside the top left corner, and the timer has no size
// because it is never drawn.
constexpr auto ecran_bienvenu010 = std::to_array<ControlDef>({
    {"Label1", 0, Kind::label, 840, 720, 11280, 480, titre_bienvenu010, {"Arial", 18, true}, "", texte_libre},
    {"Label1", 1, Kind::label, 1050, 1560, 11000, 600,
     "Bienvenue dans notre module d'assistance intuitif à l'installation de votre logiciel de caisse.",
     {"Arial", 12, true}, "", texte_libre},
    {"Label1", 2, Kind::label, 1050, 2280, 11000, 900,
     "Le logiciel de caisse est à la fois trés simple d'emploi et intuitif, mais aussi trés puissant grâce aux "
     "nombreuses fonctions intégrées qui le font s'adapter à tous styles de commerces, associations, "
     "administrations,...",
     texte_bienvenu010, "", texte_libre},
    {"Label1", 3, Kind::label, 1050, 3300, 11000, 900,
     "Chaque paramétrage pré-défini, validera ou devalidera certains options, mais vous pourrez choisir de "
     "personnaliser totalement le fonctionnement en sélectionnant vous même les différents modules ou procédures à "
     "activer.",
     texte_bienvenu010, "", texte_libre},
    {"Label1", 4, Kind::label, 1050, 4320, 6840, 3360,
     "Plusieurs écrans vont défiler pour vous permettre de paramétrer en quelques clics, les différentes fonctions "
     "disponibles. Vous pourrez passer à l'écran suivant en cliquant sur le bouton <Suite...>  (généralement en bas "
     "et à droite de votre écran) , vous pourrez revenir ensuite dans ces différents écrans avec les options de la "
     "boite à outils.",
     texte_bienvenu010, "", texte_libre},
    {"Label1", 5, Kind::label, 2100, 7890, 10000, 900,
     "Sur l'écran principal dans les fonctions et sur différents écrans du logiciel vous trouverez cet icône qui vous "
     "permettra de consulter la documentation intégrée, Il vous suffira de fermer la fenêtre d'aide pour revenir "
     "instantanément à votre logiciel.",
     texte_bienvenu010, "", texte_libre},
    {"Label1", 6, Kind::label, 1050, 9000, 11000, 1200,
     "Si vous désirez juste vous rendre compte de l'extrême facilité d'utilisation du logiciel, acceptez les "
     "options par défaut et laissez vous guider dans une utilisation ludique et intuitive, tout en obtenant toutes "
     "les données nécessaires à votre gestion.",
     texte_bienvenu010, "", texte_libre},
    {"Image10", 0, Kind::image, 12420, 420, 2400, 2400, "", {}, "", face_bienvenu010},
    {"bt_aide", 0, Kind::image, 1050, 7890, 735, 735, "", {}, "", face_bienvenu010},
    BOUTON_BIENVENU010(0, 13530, 9240),
    BOUTON_BIENVENU010(1, 12270, 5550),
    BOUTON_BIENVENU010(2, 8010, 6090),
    {"souris_clic", 0, Kind::image, -500, -500, 600, 600, "", {}, "", face_bienvenu010},
    {"Timer_clic", 0, Kind::timer, 0, 0, 0, 0},
});

#undef BOUTON_BIENVENU010

// The number before the first colon is the index given to BOUTON_BIENVENU010 and the text after
// the last one is the caption, so both lists must keep the same indexes.
constexpr std::array<const char*, 3> boutons_bienvenu010 = {"000:128:Suite", "001:128:Suite", "002:049:outils"};

}  // namespace

// The picture and the caption lie over the face and would take the click themselves, so all three
// are wired to bt_prog_Click. The timer flips the hand's visibility at each tick, which makes it
// blink.
bienvenu010::bienvenu010() : ui::Form("bienvenu010") {
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  im_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  Timer_clic.on_timer = [this] { souris_clic.set_visible(!souris_clic.visible()); };
}

void bienvenu010::load() {
  set_caption(titre_bienvenu010);
  // The table goes in before any other step, since the steps below fill or move the controls it
  // describes.
  apply(ecran_bienvenu010);
  set_border_style(0);
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { Image10.set_picture(images::image_ressource("Image1(2)")); });
  etape([&] { bt_aide.set_picture(images::image_ressource("bt_aide")); });
  for (const char* b : boutons_bienvenu010) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // "0" is the index of the button the hand points at, the only one that reacts.
  etape([&] { timerr_clic::montre_clic(*this, "0"); });
  // Pending events are served once here, so the page can paint itself before load returns.
  etape([] { ui::do_events(); });
}

void bienvenu010::bt_prog_Click(int index) {
  // Buttons 1 and 2 only show what the buttons named in the text look like.
  if (index == 0) unload();
}
