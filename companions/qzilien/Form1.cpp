#include "companions/qzilien/Form1.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/images.h"
#include "companions/formulaires/mini_97.h"
#include "companions/formulaires/relance.h"
#include "platform/ui/host.h"

namespace qzilien {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kBlancQzilien = 0xFFFFFF;
// The window stands centred across the screen and in a band this high at its top.
constexpr int kBandeQzilien = 9000;

constexpr std::array<ControlDef, 3> kControlsQzilien = {{
    {"Label1", 0, Kind::label, 270, 270, 2475, 345, "Réinitialisation", {"MS Sans Serif", 12}, "",
     {.back = kBlancQzilien, .alignment = ui::vbCenter}},
    {"Image1", 0, Kind::image, 570, 900, 1755, 1230, "", {}, "", {.stretch = true}},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
}};

}  // namespace

Form1::Form1() : ui::Form("Form1") {}

void Form1::load() {
  using etapes::etape;
  set_caption("");
  set_border_style(3);
  set_show_in_taskbar(false);
  set_back_colour(kBlancQzilien);
  move(left(), top(), 2955, 2580);
  apply(kControlsQzilien);
  Timer1.on_timer = [this] { Timer1_Timer(); };
  etape([&] { Image1.set_picture(images::charge_image("kq_img_024.gif")); });
  etape([&] { move((ui::host().screen_width() - width()) / 2, (kBandeQzilien - height()) / 2); });
  ui::do_events();
  Timer1.set_interval(kAttenteMs);
}

void Form1::Timer1_Timer() {
  Timer1.set_interval(0);
  // A till still open after the one that started the launcher had its time to end is never doubled.
  if (std::string refus; !relance::demarre(g.chemin_programme, &refus) && !refus.empty())
    mini_97_message::demande(refus, 0);
  ui::do_events();
  unload();
}

}  // namespace qzilien
