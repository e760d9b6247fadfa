/*
 * Places windows on the twip work area, sizes labels to their text and dresses forms with frame
 * and colours. Each function works on the form it is given; the shared state is in g. The theme
 * arrays must be filled by charge_theme_couleurs before applique_couleurs reads them.
 * ajuste_au_texte measures through mots_texte and lignes_texte, then moves controls and form by
 * the same growth.
 */
#include "common/framework/gesecra.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/images.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/sys.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/host.h"

namespace gesecra {

// On a 20490-twip screen the left edge is (20490 - 15360) / 2 = 2565; on a screen narrower than
// the form it goes negative and both sides overhang equally.
void plein_ecran(ui::Form& f) {
  f.move((ui::host().screen_width() - largeur_ecran) / 2, 0, largeur_ecran, hauteur_ecran);
  f.zorder(0);
}

void plein_ecran_large(ui::Form& f) {
  int w = g.mode_ecran_large == 1 ? largeur_ecran_large : largeur_ecran;
  f.move((ui::host().screen_width() - w) / 2, 0, w, hauteur_ecran);
  f.zorder(0);
}

// Runs of blanks give empty pieces, which are dropped, so no returned word is empty.
std::vector<std::string> mots_texte(const std::string& texte) {
  std::vector<std::string> out;
  for (const std::string& paragraphe : txt::split(txt::replace(texte, "\r", ""), "\n"))
    for (const std::string& m : txt::split(paragraphe, " "))
      if (!m.empty()) out.push_back(m);
  return out;
}

int lignes_texte(const ui::Font& police, const std::string& texte, double largeur) {
  int lignes = 0;
  for (const std::string& paragraphe : txt::split(txt::replace(texte, "\r", ""), "\n")) {
    std::string ligne;
    for (const std::string& mot : mots_texte(paragraphe)) {
      const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
      // The first word of a line is not tested, so a word wider than the width is accepted alone
      // instead of closing an empty line before it.
      if (!ligne.empty() && ui::text_width(police, essai) > largeur) {
        ++lignes;
        ligne = mot;
      } else {
        ligne = essai;
      }
    }
    lignes += ligne.empty() ? 0 : 1;
  }
  return lignes;
}

void ajuste_au_texte(ui::Form& f, ui::Label& l, const std::vector<Dessous>& dessous,
                     const std::vector<ui::Control*>& cadres) {
  // Measured a little narrower than drawn, so that the host's own wrapping never needs more lines:
  // a window scaled to a screen draws its font a few hundredths larger than it measures here.
  constexpr int jeu = 150;
  // Widths are multiplied by this factor when sizing for the widest word, and the available width
  // is divided by it when counting lines; both must use the same value.
  constexpr double echelle = 1.08;
  const int gauche = l.left(), haut = l.top(), largeur_avant = l.width(), hauteur_avant = l.height();
  const ui::Font police = l.font();
  double mot_large = 0;
  for (const std::string& mot : mots_texte(l.caption()))
    mot_large = std::max(mot_large, echelle * ui::text_width(police, mot));
  // The form may grow to the screen width less 600. With a screen of 15360, a form of 6000 and a
  // label of 4500, the limit is 15360 - 600 - 1500 = 13260. Taking the present width as a minimum
  // keeps the bounds of std::clamp in order, which it requires.
  const int largeur_max = std::max(largeur_avant, ui::host().screen_width() - 600 - (f.width() - largeur_avant));
  const int largeur = std::clamp(static_cast<int>(std::ceil(mot_large)) + jeu, largeur_avant, largeur_max);
  // Points to twips (20 each) plus a quarter for line spacing: a 10-point font gives 250, so three
  // lines need 3 * 250 + 60 = 810.
  const int hauteur_ligne = static_cast<int>(std::ceil(police.size * 20 * 1.25));
  const int hauteur =
      std::max(hauteur_avant, lignes_texte(police, l.caption(), (largeur - jeu) / echelle) * hauteur_ligne + 60);
  // Neither difference can be negative, since both sizes start from the present ones: the label
  // only grows.
  const int dx = largeur - largeur_avant, dy = hauteur - hauteur_avant;
  if (dx == 0 && dy == 0) return;
  l.move(gauche, haut, largeur, hauteur);
  for (ui::Control* c : cadres) c->move(c->left(), c->top(), c->width() + dx, c->height() + dy);
  for (const Dessous& d : dessous)
    d.controle->move(d.controle->left() + static_cast<int>(std::lround(dx * d.decalage)), d.controle->top() + dy,
                     d.controle->width(), d.controle->height());
  // Left and top stay put, so a form centred before this call is off centre after it grows.
  f.move(f.left(), f.top(), f.width() + dx, f.height() + dy);
}

void centre_premier_plan(ui::Form& f) {
  FORM31::centre_fenetre(f);
  f.zorder(0);
}

void place_cadre(ui::Form& f, int c, bool fin) {
  ui::ArrayBase* ccb = f.array("ccb");
  if (!ccb) return;
  const int w = f.width(), h = f.height();
  struct Place {
    int left, top, width, height;
  };
  // Corners run clockwise from the top left, then the left, top, right and bottom edges.
  // images::piece_cadre draws by the same index, so the two orders must agree. For w = 6000 and c
  // = 180 the top edge starts at 180 and is 5640 wide.
  const Place places[8] = {
      {0, 0, c, c},         {w - c, 0, c, c},     {w - c, h - c, c, c}, {0, h - c, c, c},
      {0, c, c, h - 2 * c}, {c, 0, w - 2 * c, c}, {w - c, c, c, h - 2 * c}, {c, h - c, w - 2 * c, c},
  };
  for (int k = 0; k < 8; ++k) {
    ui::Control* piece = ccb->element(k);
    if (!piece || (piece->kind() != ui::Kind::image && piece->kind() != ui::Kind::picture_box)) continue;
    auto* p = static_cast<ui::PictureBox*>(piece);
    p->set_stretch(k >= 4);  // the corners keep their picture's size, the edges stretch
    p->move(places[k].left, places[k].top, places[k].width, places[k].height);
    p->set_picture(images::piece_cadre(fin, k));
    // Repeated after the picture is set, so that the piece ends at its table place whatever the
    // picture's size.
    p->move(places[k].left, places[k].top, places[k].width, places[k].height);
    p->zorder(1);
  }
}

void place_cadre_fin(ui::Form& f) { place_cadre(f, 180, true); }

void applique_couleurs(ui::Form& f) {
  if (m_switchi::lit_switch(90) == 0) return;
  for (ui::Control* c : f.controls()) {
    int n = static_cast<int>(txt::val(c->tag()));
    // The comparison rejects fractional tags: 2.5 truncates to 2 and no longer matches.
    if (n <= 0 || n > 10 || static_cast<double>(n) != txt::val(c->tag())) continue;
    const int32_t fore = g.theme_couleur_texte[n], back = g.theme_couleur_fond[n];
    // The text colour decides for the whole entry: at -1 the background is not applied either.
    if (fore == -1) continue;
    if (n <= 7) {
      c->set_back_colour(back);
      c->set_fore_colour(fore);
    } else if (n == 8) {
      if (c->kind() != ui::Kind::grid) continue;  // only grids have fixed cells
      auto* grid = static_cast<ui::Grid*>(c);
      grid->set_back_colour_fixed(back);
      grid->set_fore_colour_fixed(fore);
    } else {
      c->set_back_colour(back);
      if (c->kind() == ui::Kind::shape) static_cast<ui::Shape*>(c)->set_fill_colour(back);
    }
  }
}

void efface_infobulles(ui::Form& f) {
  if (g.numero_langue == 0) return;
  for (ui::Control* c : f.controls()) c->set_tooltip("");
}

std::string separateur_decimal() { return txt::left(sys::decimal_separator(), 1); }

void charge_theme_couleurs() {
  for (int i = 1; i <= 9; ++i) {
    // A value beyond 32 bits keeps what the slot held.
    auto lit = [](int record, int32_t& couleur) {
      std::string r = CAISSE::lit_parametre_local(record);
      if (!txt::starts_with(r, "#I#")) {
        couleur = -1;
        return;
      }
      // Skips the three characters of the marker: "#I#255" reads as 255. The range is tested
      // before the cast because converting an out-of-range double to an integer is undefined.
      const double v = txt::val(txt::mid(r, 4));
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        couleur = static_cast<int32_t>(v);
    };
    lit(170 + i, g.theme_couleur_texte[i]);
    lit(180 + i, g.theme_couleur_fond[i]);
  }
}

}  // namespace gesecra
