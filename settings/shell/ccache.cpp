/*
 * Paints a borderless white sheet the size of the current screen format, with one orange wait
 * message at its centre that hides the form when clicked.
 */
#include "settings/shell/ccache.h"

#include "common/base/globals.h"
#include "common/framework/gesecra.h"
#include "platform/ui/host.h"

namespace {

using ui::Kind;

constexpr int kLargeurLabelCcache = 9000;
constexpr int kHauteurLabelCcache = 480;

constexpr ui::ControlDef kControlsCcache[] = {
    {"Label1", 0, Kind::label, 0, 0, kLargeurLabelCcache, kHauteurLabelCcache, ccache::texte, {"Arial", 14.25, true},
     "", {.fore = ui::rgb(255, 128, 0), .back = ui::rgb(255, 255, 255), .alignment = ui::vbCenter}},
};

}  // namespace

ccache::ccache() : ui::Form("ccache") {
  set_border_style(0);
  set_back_colour(ui::rgb(255, 255, 255));
  Label1.on_click = [this] { hide(); };
}

void ccache::load() {
  apply(kControlsCcache);
  const int largeur = g.mode_ecran_large != 0 ? gesecra::largeur_ecran_large : gesecra::largeur_ecran;
  move(left(), top(), largeur, gesecra::hauteur_ecran);
  // The resize above must come first, since the centring reads width() back.
  move((ui::host().screen_width() - width()) / 2, 0);
  Label1.move((width() - Label1.width()) / 2, gesecra::hauteur_ecran / 2 - Label1.height() / 2);
  // Pending events, painting among them, are handled before the caller goes on loading.
  ui::do_events();
}
