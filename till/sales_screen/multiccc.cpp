/*
 * Draws a row of one to six seller places on the sales screen and turns a touch into a chosen
 * seller. affiche_multiccc lays out the places and arms their handlers; a touch on a place is
 * converted to frame coordinates and reaches multiccca_MouseUp, which divides the position by the
 * width of a place. The choice travels to the seller change through g.multi_utilisateur_choisi,
 * since the callback takes no argument.
 */
#include "till/sales_screen/multiccc.h"

#include <algorithm>
#include <cmath>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "till/held_tickets/attente.h"
#include "till/sales_screen/formcais1.h"

namespace multiccc {

namespace {

using etapes::etape;

constexpr ui::Colour kPlaceMulti = ui::rgb(93, 138, 168);
constexpr ui::Colour kNomMulti = ui::rgb(255, 255, 255);

// -99 while a touch is being handled.
int garde_touche_multi = 0;

int arrondi(double twips) { return static_cast<int>(std::lround(twips)); }

// The place's fill: solid for the seller given, crossed for the others.
void remplit_places(formcais1& f, int n, int pleine) {
  for (int i = 1; i <= n; ++i)
    etape([&] { f.Shape1[i].set_fill_style(i == pleine ? ui::vbFSSolid : ui::vbDiagonalCross); });
}

// The seller has a ticket held: record 1 of the seller's file counts more than 0 lines.
bool ticket_en_attente(int vendeur) {
  const std::string chemin = recfile::resolve(fichier_donnees(attente::nom_fichier_vendeur(vendeur)));
  if (!recfile::exists_at_least(chemin, 1)) return false;
  recfile::File f(chemin, enr_ligne_attente::size);
  return f.count() >= 1 && txt::val(enr_ligne_attente::read(f, 1).cle) > 0;
}

}  // namespace

int nombre_places() { return std::clamp(static_cast<int>(g.nb_multi_utilisateurs), 0, 6); }

std::string nom_place(const std::string& nom, double largeur, const formcais1& f, int place) {
  std::string texte = txt::trim(nom);
  // The width is measured in this label's own font, so the caller sets the font size before asking
  // for the name.
  const ui::Font& police = f.Label12[place].font();
  while (txt::len(texte) > 3 && ui::text_width(police, texte) > largeur) texte = txt::left(texte, txt::len(texte) - 1);
  return texte;
}

void affiche_multiccc(formcais1& f) {
  const int n = nombre_places();
  for (int i = 1; i <= 6; ++i) {
    f.Shape1[i].set_visible(false);
    f.Label12[i].set_visible(false);
    f.Image24[i].set_visible(false);
  }
  if (n == 0) {
    f.multiccca.set_visible(false);
    return;
  }
  // With 4 sellers w is 2058.5: place 1 starts at 0.05 w, 103 twips, and is 0.9 w wide, 1853,
  // which leaves a tenth of w between neighbours.
  const double w = largeur_dessin / n;
  f.multiccca.move(gauche_cadre, haut_cadre, arrondi(largeur_dessin), 2200);
  f.multiccca.set_visible(true);
  // Raised before the places: raised after them, it would cover them.
  f.multiccca.zorder(0);
  // The layer has no containers: the places take the frame's place plus their own.
  for (int i = 1; i <= n; ++i) {
    etape([&] {
      ui::Shape& s = f.Shape1[i];
      s.move(gauche_cadre + arrondi((i - 0.95) * w), haut_cadre + 150, arrondi(0.9 * w), 1755);
      s.set_fill_colour(kPlaceMulti);
      s.set_border_colour(kNomMulti);
      s.set_fill_style(i == g.utilisateur_fichier ? ui::vbFSSolid : ui::vbDiagonalCross);
      s.set_visible(true);
      s.zorder(0);
    });
    etape([&] {
      ui::Label& l = f.Label12[i];
      l.move(gauche_cadre + arrondi((i - 0.95) * w), haut_cadre + 1200, arrondi(0.9 * w), 1000);
      l.set_font_size(24);
      l.set_fore_colour(kNomMulti);
      l.set_opaque(false);
      l.set_alignment(ui::vbCenter);
      l.set_caption(nom_place(CAIS_INI::lit_parametre(209 + i), 0.9 * w, f, i));
      l.set_visible(true);
      l.zorder(0);
    });
    etape([&] {
      ui::Image& m = f.Image24[i];
      m.set_picture(ressources().p11[4].picture());
      m.move(gauche_cadre + arrondi((i - 0.5) * w - 300), haut_cadre + 400);
      m.set_visible(ticket_en_attente(i));
      m.zorder(0);
    });
  }
  // A touch on a place, its name or its mark is a touch on the frame at that spot.
  f.multiccca.on_mouse_up = [&f](const ui::MouseArgs& m) { multiccca_MouseUp(f, m.x); };
  const auto vers_cadre = [&f](const ui::Control& c, const ui::MouseArgs& m) {
    // Place 2 of 4 starts at 2161, so a touch 500 twips inside it is passed on as 2661.
    multiccca_MouseUp(f, m.x + c.left() - f.multiccca.left());
  };
  // The handlers outlive this call, so they hold a copy of vers_cadre but only a reference to f,
  // which must live as long as they can fire.
  f.Shape1.on_mouse_up = [&f, vers_cadre](int i, const ui::MouseArgs& m) { vers_cadre(f.Shape1[i], m); };
  f.Label12.on_mouse_up = [&f, vers_cadre](int i, const ui::MouseArgs& m) { vers_cadre(f.Label12[i], m); };
  f.Image24.on_mouse_up = [&f, vers_cadre](int i, const ui::MouseArgs& m) { vers_cadre(f.Image24[i], m); };
}

void multiccca_MouseUp(formcais1& f, double x) {
  if (garde_touche_multi == -99) {
    boite_message::message("Cliquez une seule fois sur l'utilisateur !");
    return;
  }
  garde_touche_multi = -99;
  // Resets the guard on each way out, the early returns included; left at -99 it would refuse
  // every later touch.
  struct Remet {
    ~Remet() { garde_touche_multi = 0; }
  } remet;
  const int n = nombre_places();
  // A small negative x would truncate to 0 and choose place 1, hence this test before the
  // division.
  if (n == 0 || x < 0) return;
  // With 4 places the unit is 2050: x = 2049 gives 1, x = 2050 gives 2, and x = 8200 gives 5,
  // which is turned away below.
  const int choisi = static_cast<int>(x / (largeur_touche / n)) + 1;
  // Past the last place nobody is chosen.
  if (choisi > n) return;
  g.multi_utilisateur_choisi = choisi;
  remplit_places(f, n, choisi);
  etape([] {
    if (auto& t = formcais1::voisins_actions().transfert_multi_utilisateur) t();
  });
}

}  // namespace multiccc
