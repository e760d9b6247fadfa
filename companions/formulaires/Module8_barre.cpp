/*
 * Draws a progress bar on a form out of a frame, a track picture, a fill picture and a percentage
 * label, all found by name. installe_barre() sizes and places them and resets the shared state;
 * avance_barre() then adds one step per call. That state is common to the whole program, so only
 * one bar can be in progress at a time.
 */
#include "companions/formulaires/Module8_barre.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/base/etape.h"
#include "common/peripherals/icc.h"
#include "platform/ui/controls.h"
#include "platform/ui/host.h"

namespace Module8 {

namespace {

constexpr int kTwipsParPixel = 15;

EtatBarre etat;
pic::Picture remplissage;  // the fill picture, whole

ui::PictureBox& image(ui::Form& f, const char* nom) { return dynamic_cast<ui::PictureBox&>(f.control(nom)); }

// The fill at `gauche` twips from the frame's left: only the part inside the frame shows.
void place_remplissage(ui::Form& f) {
  ui::Control& cadre = f.control("qzibbf");
  ui::PictureBox& fill = image(f, "qzibbim2");
  const int largeur = remplissage.width() * kTwipsParPixel;
  // The fill slides in from the left. With a fill of 200 pixels (3000 twips) and gauche at -2250,
  // 750 twips or 50 pixels show; the picture is drawn at 50 - 200 = -150, so its right end is what
  // appears.
  const int visible = std::max(0, largeur + static_cast<int>(std::lround(etat.gauche)));
  const int px = visible / kTwipsParPixel;
  if (px <= 0 || remplissage.empty()) {
    fill.set_visible(false);
    return;
  }
  pic::Picture part(px, remplissage.height());
  part.draw(remplissage, px - remplissage.width(), 0);
  fill.set_picture(part);
  fill.move(cadre.left(), cadre.top(), px * kTwipsParPixel, remplissage.height() * kTwipsParPixel);
  fill.set_visible(cadre.visible());
}

}  // namespace

const EtatBarre& etat_barre() { return etat; }

void installe_barre(ui::Form& f, double etapes, bool centre) {
  using etapes::etape;
  const pic::Picture piste = ressources().qzibb1.picture();
  const int largeur = piste.width() * kTwipsParPixel, hauteur = piste.height() * kTwipsParPixel;
  etape([&] {
    ui::PictureBox& track = image(f, "qzibbim1");
    track.set_picture(piste);
    track.move(track.left(), track.top(), largeur, hauteur);
  });
  etape([&] {
    ui::Control& cadre = f.control("qzibbf");
    cadre.move(cadre.left(), cadre.top(), largeur, hauteur);
    f.control("qzibbl").set_width(largeur);
  });
  etape([&] {
    ui::Control& l = f.control("qzibbl");
    l.move(l.left(), f.control("qzibbf").top(), largeur, hauteur);
    l.set_caption("0 %");
  });
  if (centre) {
    etape([&] {
      ui::Control& cadre = f.control("qzibbf");
      cadre.move((f.width() - cadre.width()) / 2, (f.height() - cadre.height()) / 2);
    });
  }
  // The bar's controls follow their frame.
  etape([&] {
    // Needed after centring, which moves the frame alone.
    ui::Control& cadre = f.control("qzibbf");
    image(f, "qzibbim1").move(cadre.left(), cadre.top());
    f.control("qzibbl").move(cadre.left(), cadre.top());
  });
  etape([&] {
    // Kept whole here because the control's own picture is replaced by a slice at each redraw.
    remplissage = ressources().qzibb2.picture();
    image(f, "qzibbim2").set_picture(remplissage);
  });
  etape([&] {
    // The label comes last so that the percentage stays above the fill.
    image(f, "qzibbim2").zorder(0);
    f.control("qzibbl").zorder(0);
  });
  etape([&] {
    etat.gauche_depart = -static_cast<float>(remplissage.width() * kTwipsParPixel);
    etat.gauche = etat.gauche_depart;
  });
  etat.twips_par_pourcent = static_cast<float>(largeur) / 100.0f;
  etat.affiche = 0;
  etat.cumul = 0;
  // With 0 steps the division is skipped and the previous step size stays.
  if (etapes != 0) etat.pas = static_cast<float>(100.0 / etapes);
  etape([&] {
    f.control("qzibbf").set_visible(true);
    image(f, "qzibbim1").set_visible(true);
    f.control("qzibbl").set_visible(true);
    place_remplissage(f);
  });
}

void avance_barre(ui::Form& f) {
  etat.cumul += etat.pas;
  const int entier = static_cast<int>(std::floor(etat.cumul));
  // Redraws only when the whole percentage changes. With 8 steps of 12.5, the first call shows 12
  // and the second 25; with 200 steps, every other call returns here.
  if (entier == etat.affiche) return;
  etat.affiche = std::min(entier, 100);
  // Capped at 0, where the fill's left edge meets the frame's.
  etat.gauche = std::min(0.0f, static_cast<float>(etat.affiche) * etat.twips_par_pourcent + etat.gauche_depart);
  place_remplissage(f);
  f.control("qzibbl").set_caption(std::to_string(etat.affiche) + " %");
  ui::do_events();
}

}  // namespace Module8
