/*
 * Shows a notice that sizes itself to its message and closes after a countdown or a click. A
 * message enters through change_message, which resizes the window, sets the caption and lets
 * Label1_Change choose between starting the countdown and turning the wheel. The countdown lives
 * in the shared `g.bulle_compte`, lowered by Timer1 at each tick. Every way of closing goes
 * through ferme, which puts the window back in its resting state for the next message.
 */
#include "common/framework/infoobulle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/gesecra.h"

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Style forme(int shape, ui::Colour fill, ui::Colour border, int width) {
  ui::Style s;
  s.shape = shape;
  s.fill_colour = fill;
  s.border_colour = border;
  s.border_width = width;
  return s;
}

constexpr ui::Style texte(ui::Colour fore, bool visible = true) {
  ui::Style s;
  s.fore = fore;
  s.alignment = ui::vbCenter;
  s.transparent = true;
  s.word_wrap = true;
  s.visible = visible;
  return s;
}

constexpr ui::Style cache() {
  ui::Style s;
  s.visible = false;
  return s;
}

constexpr ui::Colour blanc = ui::rgb(255, 255, 255);

// The wheel's frame sits at 360, 840 once loaded; its dots are placed from there.
constexpr int roue_x = 360, roue_y = 840;
// Clockwise from the top dot, as offsets inside the wheel's frame; a rising position therefore
// turns the wheel clockwise.
constexpr std::array<std::array<int, 2>, 8> points_roue = {
    {{630, 120}, {1020, 300}, {1200, 720}, {1050, 1110}, {630, 1290}, {210, 1110}, {30, 720}, {210, 300}}};

// The twelve named controls come first and the eight dots follow from entry 12. A control added to
// the list must also raise the 12 in the array size and in the loop's subscript, or the dots would
// overwrite it.
constexpr auto controles_infoobulle = [] {
  std::array<ControlDef, 12 + 8> t = {{
      {"Shape1",
       0,
       Kind::shape,
       30,
       30,
       6165,
       3345,
       {},
       {},
       {},
       forme(ui::vbShapeRoundedRectangle, infoobulle::fond_repos, infoobulle::bord_repos, 2)},
      {"Shape3",
       0,
       Kind::shape,
       30,
       540,
       6105,
       2415,
       {},
       {},
       {},
       forme(ui::vbShapeRectangle, ui::colour_window, ui::colour_window, 1)},
      {"Label3", 0, Kind::label, 0, 90, 6225, 465, "Information !", {"Arial", 14.25, true}, {}, texte(blanc)},
      {"Label2", 0, Kind::label, 0, 2970, 6165, 420, "Cliquez pour fermer", {"Arial", 14.25, true}, {}, texte(blanc)},
      {"Image1", 0, Kind::image, 420, 990, 1440, 1440},
      {"Label1", 0, Kind::label, 2610, 780, 3135, 1755, "Label1", {"Arial", 14.25}, {}, texte(ui::colour_window_text)},
      {"Frame2", 0, Kind::frame, roue_x, roue_y, 1545, 1725, {}, {}, {}, cache()},
      {"tppp", 0, Kind::label, 7000, 0, 100, 100, {}, {}, {}, cache()},
      {"tem_no", 0, Kind::label, 7000, 200, 100, 100, {}, {}, {}, cache()},
      {"Label4", 0, Kind::label, 1020, 3000, 100, 100, {}, {}, {}, cache()},
      {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
      {"Timer2", 0, Kind::timer, 0, 0, 0, 0},
  }};
  for (int k = 0; k < 8; ++k) {
    ui::Style s = forme(ui::vbShapeCircle, 14737632, 14737632, 0);
    s.visible = false;
    t[12 + k] = {"shh", k, Kind::shape, roue_x + points_roue[k][0], roue_y + points_roue[k][1], 285, 315,
                 {}, {}, {}, s};
  }
  return t;
}();

// The window's size; a longer message than its box holds widens and lengthens both
// (ajuste_au_message). The message's font shrinks only for a word wider than the screen allows.
constexpr int largeur_bulle = 6210, hauteur_bulle = 3405;
constexpr double taille_message = 14.25, taille_message_min = 8;

// Colours of the dots from the head backwards.
constexpr std::array<ui::Colour, 8> teintes_roue = {16576, 33023, 8438015, 12640511,
                                                    14737632, 14737632, 14737632, 14737632};

}  // namespace

infoobulle::infoobulle() : ui::Form("infoobulle") {}

void infoobulle::load() {
  set_caption("Information !");
  set_border_style(0);
  // A code scanned while the notice stands over the sales screen still reaches that screen.
  set_takes_focus(false);
  move(left(), top(), largeur_bulle, hauteur_bulle);
  set_back_colour(ui::colour_window);
  apply(controles_infoobulle);
  for (ui::Shape* s : {&Shape1, &Shape3}) s->set_fill_style(0);
  shh.each([](ui::Shape& s) { s.set_fill_style(0); });
  FORM31::centre_fenetre(*this);
  Frame2.move(roue_x, roue_y);

  Timer1.on_timer = [this] { Timer1_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
  for (ui::Label* l : {&Label1, &Label2}) l->on_click = [this] { ferme(); };
}

void infoobulle::form_click() { ferme(); }

void infoobulle::au_premier_plan() {
  show();
  zorder(0);
}

// Giving the text already shown does nothing: it neither restarts the countdown nor turns the
// wheel. The form is loaded first because the comparison and the measuring read its controls.
void infoobulle::change_message(const std::string& texte) {
  load_form();
  if (Label1.caption() == texte) return;
  ajuste_au_message(texte);
  Label1.set_caption(texte);
  Label1_Change();
}

void infoobulle::ajuste_au_message(const std::string& texte) {
  // Measured a little narrower than drawn, so that the host's own wrapping never needs more lines.
  constexpr int jeu = 150;
  // Sizes start from the design place, not the current one, so that one long message after another
  // does not keep enlarging the window.
  const ui::Control::Place boite = Label1.design_place();
  // The window is 6210 - 3135 = 3075 wider than the message box, and 600 of the screen stays free.
  // The box never gets a limit below its design width, which also keeps the bounds of the clamp
  // below in order.
  const int largeur_max = std::max(boite.width, ui::host().screen_width() - 600 - (largeur_bulle - boite.width));
  ui::Font police = Label1.font();
  police.size = taille_message;
  double mot_large = 0;
  // The size drops a point at a time until the widest word fits. From 14.25 it stops at 8.25 at
  // the latest, since 7.25 would pass below the minimum.
  for (;; police.size -= 1) {
    mot_large = 0;
    for (const std::string& mot : gesecra::mots_texte(texte))
      mot_large = std::max(mot_large, ui::text_width(police, mot));
    if (mot_large + jeu <= largeur_max || police.size - 1 < taille_message_min) break;
  }
  const int largeur = std::clamp(static_cast<int>(std::ceil(mot_large)) + jeu, boite.width, largeur_max);
  const int hauteur_ligne = static_cast<int>(std::ceil(police.size * 20 * 1.25));
  // At 14.25 points a line takes 357 (356.25 rounded up). Four lines need 4 * 357 + 60 = 1488 and
  // fit the design height of 1755; five need 1845, so the window grows by 90.
  const int hauteur = std::max(boite.height, gesecra::lignes_texte(police, texte, largeur - jeu) * hauteur_ligne + 60);
  const int dx = largeur - boite.width, dy = hauteur - boite.height;

  // Wider and longer with the message; never past the window's right edge.
  const auto etire = [dx, dy](ui::Control& c, bool descend, bool allonge) {
    const ui::Control::Place p = c.design_place();
    // The cap matters for Label3, designed 6225 wide in a window of 6210: widened, it stops at
    // 6210 + dx. With dx at 0 the design width is kept as it is.
    const int largeur = dx == 0 ? p.width : std::min(p.width + dx, largeur_bulle + dx - p.left);
    c.move(p.left, p.top + (descend ? dy : 0), largeur, p.height + (allonge ? dy : 0));
  };
  etire(Shape1, false, true);
  etire(Shape3, false, true);
  etire(Label3, false, false);
  etire(Label2, true, false);
  etire(Label1, false, true);
  Label1.set_font_size(police.size);
  move(left(), top(), largeur_bulle + dx, hauteur_bulle + dy);
  FORM31::centre_fenetre(*this);
}

// A blank message is a request to close, and is handled before the count is looked at so that it
// works during a countdown too.
void infoobulle::Label1_Change() {
  if (txt::trim(Label1.caption()).empty()) {
    ferme();
    return;
  }
  // While a count is running, a new text only replaces the old one: the countdown goes on from
  // where it was.
  if (g.bulle_compte != 0) return;
  if (!Label4.caption().empty()) {
    Timer2_Timer();
  } else {
    // `tppp` holds the number of ticks: "10" closes the window at the tenth tick, after about 3
    // seconds.
    g.bulle_compte = static_cast<int16_t>(std::lround(txt::val(tppp.caption())));
    Timer1.set_interval(300);
  }
  au_premier_plan();
}

void infoobulle::Timer1_Timer() {
  g.bulle_compte = static_cast<int16_t>(g.bulle_compte - 1);
  if (g.bulle_compte >= 1) {
    au_premier_plan();
    // With `tem_no` filled, the picture blinks: shown on odd ticks, hidden on even ones.
    if (!tem_no.caption().empty()) {
      ++clignotements_;
      Image1.set_visible(clignotements_ % 2 == 1);
    }
  } else {
    ferme();
  }
}

void infoobulle::Timer2_Timer() {
  position_roue_ = position_roue_ >= 7 ? 0 : position_roue_ + 1;
  affiche_shh();
}

void infoobulle::affiche_shh() {
  load_form();
  for (int k = 0; k < 8; ++k) {
    // The head sits at position_roue_ and each later shade one dot behind it; adding 8 avoids a
    // negative remainder. At position 1, shades 0, 1 and 2 go to dots 1, 0 and 7.
    int point = (position_roue_ - k + 8) % 8;
    shh[point].set_fill_colour(teintes_roue[k]);
    shh[point].set_border_colour(teintes_roue[k]);
  }
}

void infoobulle::montre_roue(bool visible) {
  load_form();
  Frame2.set_visible(visible);
  // The dots are created hidden like the frame, so they have to be switched along with it.
  shh.each([visible](ui::Shape& s) { s.set_visible(visible); });
}

void infoobulle::ferme() {
  load_form();
  Timer1.set_interval(0);
  Timer2.set_interval(0);
  Shape1.set_fill_colour(fond_repos);
  Shape1.set_border_colour(bord_repos);
  // A count left above zero would make Label1_Change ignore the next message's own countdown.
  g.bulle_compte = 0;
  // Clearing a shown message comes back here through Label1_Change. That inner call finds the
  // caption already empty, so change_message returns at once and the recursion ends after one
  // level.
  change_message("");
  // Blinking may have stopped on a hidden tick.
  Image1.set_visible(true);
  hide();
  ui::do_events();
}
