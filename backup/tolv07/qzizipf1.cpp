/*
 * Lays out a borderless strip, runs one backup from it and closes the strip according to how the
 * run went. Loading wires the handlers and arms Timer1, whose tick starts the run. The run blocks
 * in sauvegarde_auto::execute, which pumps events, so the close icon still answers meanwhile. The
 * outcome lands in bilan_, which decides whether and when Timer2 closes the window. en_cours_ is
 * true just around that call, and the close icon reads it to choose between ending the process and
 * unloading.
 */
#include "backup/tolv07/qzizipf1.h"

#include <array>
#include <cstdlib>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/stores/inter_logg.h"
#include "companions/formulaires/Module8_barre.h"
#include "companions/formulaires/images_companions.h"
#include "companions/formulaires/mini_97.h"

namespace tolv07 {

namespace {

using ui::ControlDef;
using ui::Kind;

constexpr ui::Colour kBlancQzizipf1 = 0xFFFFFF;
constexpr ui::Colour kVertQzizipf1 = 0x00008000;  // RGB(0,128,0)
constexpr ui::Colour kRougeQzizipf1 = 0x000000C0;  // RGB(192,0,0)
constexpr int kDepartQzizipf1 = 500;
constexpr int kFinQzizipf1 = 500;
constexpr int kIconeAlerte = 68;

// Label5 and Image1 start hidden until montre_echec shows them. The timers get no interval here:
// load arms Timer1 after wiring the handlers. The four qzibb controls share one rectangle, so
// moving the bar means changing all four.
constexpr std::array<ControlDef, 19> kControlsQzizipf1 = {{
    {"ccb", 0, Kind::image, 0, 0, 480, 480},
    {"ccb", 1, Kind::image, 0, 0, 480, 480},
    {"ccb", 2, Kind::image, 0, 0, 480, 480},
    {"ccb", 3, Kind::image, 0, 0, 480, 480},
    {"ccb", 4, Kind::image, 0, 0, 480, 480},
    {"ccb", 5, Kind::image, 0, 0, 480, 480},
    {"ccb", 6, Kind::image, 0, 0, 480, 480},
    {"ccb", 7, Kind::image, 0, 0, 480, 480},
    {"Shape1", 0, Kind::shape, 300, 135, 3195, 465, "", {}, "",
     {.transparent = true, .shape = ui::vbShapeRoundedRectangle, .border_colour = kVertQzizipf1, .border_width = 2}},
    {"Label1", 0, Kind::label, 360, 195, 3075, 345, "Archives de Sécurité", {"Arial", 12, true}, "",
     {.fore = kVertQzizipf1, .alignment = ui::vbCenter, .transparent = true}},
    {"Image1", 1, Kind::image, 3660, 150, 435, 435, "", {}, "", {.visible = false, .stretch = true}},
    {"Label5", 0, Kind::label, 4170, 135, 3930, 480, "", {"Arial", 9, true}, "",
     {.visible = false, .fore = kRougeQzizipf1, .transparent = true, .word_wrap = true}},
    {"Image2", 0, Kind::image, 8235, 165, 375, 375, "", {}, "", {.stretch = true, .tooltip = "Fermer"}},
    {"qzibbf", 0, Kind::picture_box, 360, 720, 8100, 450, "", {}, "", {.visible = false, .back = kBlancQzizipf1}},
    {"qzibbim1", 0, Kind::image, 360, 720, 8100, 450, "", {}, "", {.visible = false}},
    {"qzibbim2", 0, Kind::image, 360, 720, 8100, 450, "", {}, "", {.visible = false}},
    {"qzibbl", 0, Kind::label, 360, 720, 8100, 450, "", {"Arial", 14.25, true}, "",
     {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
    {"Timer1", 0, Kind::timer, 0, 0, 0, 0},
    {"Timer2", 0, Kind::timer, 0, 0, 0, 0},
}};

}  // namespace

qzizipf1::qzizipf1() : ui::Form("qzizipf1") {}

// Returns a reference to a static, so a replacement stays in force for the rest of the process.
// The default, _Exit, runs no destructors and no exit handlers.
std::function<void()>& qzizipf1::fin_immediate() {
  static std::function<void()> f = [] { std::_Exit(0); };
  return f;
}

void qzizipf1::load() {
  using etapes::etape;
  set_border_style(0);
  set_back_colour(kBlancQzizipf1);
  set_show_in_taskbar(false);
  move(left(), top(), 8835, 1365);
  apply(kControlsQzizipf1);
  en_cours_ = execute_ = false;
  bilan_ = {};
  Image2.on_click = [this] { Image2_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
  etape([&] {
    X_CAIS_22::place_cadre_habillage(*this);
    for (int k = 0; k < 8; ++k) ccb[k].set_picture(images_companions::piece_bandeau(k));
  });
  etape([&] { Image2.set_picture(images_companions::fermeture()); });
  // The bar keeps its place on the strip.
  Module8::installe_barre(*this, 100, false);
  etape([&] { gesecra::centre_premier_plan(*this); });
  // Armed last, so the controls, handlers and bar are in place before the run can start.
  Timer1.set_interval(kDepartQzizipf1);
}

void qzizipf1::Timer1_Timer() {
  // Stopped before the run: execute lets events flow, and a timer still armed could start a second
  // run inside the first.
  Timer1.set_interval(0);
  Command1_Click();
}

void qzizipf1::Command1_Click() {
  sauvegarde_auto::Suivi suivi;
  suivi.installe_barre = [this](double etapes) { Module8::installe_barre(*this, etapes, false); };
  suivi.avance_barre = [this] { Module8::avance_barre(*this); };
  suivi.etiquette = [this](const std::string& texte) { qzibbl.set_caption(texte); };
  suivi.echec = [this](const std::string& texte) { montre_echec(texte); };
  suivi.sablier = [this](bool oui) { set_mouse_pointer(oui ? ui::vbHourglass : ui::vbDefault); };
  suivi.avant_relance = [](const std::string& texte) { mini_97_message::demande(texte, 0); };
  // Set before the call because Image2_Click can run while execute is still on the stack.
  en_cours_ = true;
  bilan_ = sauvegarde_auto::execute(g.chemin_programme, suivi);
  en_cours_ = false;
  execute_ = true;
  // Once the till runs again after an acknowledged failure, nothing is left to show.
  if (bilan_.reussi || bilan_.relance) Timer2.set_interval(kFinQzizipf1);
  else if (!bilan_.ecriture) Timer2.set_interval(kAttenteFinEchecMs);
  // A backup that could not be written stays on screen until the close icon.
}

void qzizipf1::montre_echec(const std::string& texte) {
  Label5.set_caption(texte);
  Label5.set_visible(true);
  Image1[1].set_picture(images::icone_bouton(kIconeAlerte));
  Image1[1].set_visible(true);
}

void qzizipf1::Timer2_Timer() {
  // Makes the tick a single one. For a daily exit that succeeded, the key is then blanked here,
  // since conclut leaves that request alone.
  Timer2.set_interval(0);
  if (bilan_.reussi && bilan_.demande == sauvegarde_auto::Demande::sortie) sauvegarde_auto::fin_sortie();
  inter_logg::ferme_boite();
  unload();
}

void qzizipf1::Image2_Click() {
  inter_logg::ferme_boite();
  if (en_cours_) {
    fin_immediate()();
    return;
  }
  // Outside a run, both timers are stopped before unloading; a click in the first half second
  // therefore closes the strip without any backup.
  Timer1.set_interval(0);
  Timer2.set_interval(0);
  unload();
}

}  // namespace tolv07
