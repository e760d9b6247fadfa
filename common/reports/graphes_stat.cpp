/*
 * Draws the pie, bar, ribbon and hourly charts on a Surface, with the numbers, labels and layout
 * of the first three taken from the shared state in g. Bars and ribbon both start with cadre_3d(),
 * which finds the largest value and the sum and stores the scale; the heights and the total
 * written afterwards depend on it. The pie instead needs prepare_camembert() to have run, and
 * reads as a sum the same g.cumul_stat that cadre_3d() fills with the largest value. The hourly
 * curve receives its slots as an argument and uses fixed coordinates.
 */
#include "common/reports/graphes_stat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"

namespace graphes_stat {

namespace {

// A full turn in radians, cut just below 2π, so that no sector end goes past it.
constexpr double kTourComplet = 6.2831852;
constexpr double kPremierAngle = 0.00005;
constexpr Couleur kGrisOmbre = rgb_stat(192, 192, 192);

// The chart's rounding of a scaled height: to the nearest unit, halves to even.
double arrondi_pair(double v) { return std::nearbyint(v); }

// An index outside 0 to 100 takes the nearest end entry. init_couleurs() fills 1 to 20; higher
// entries hold whatever was put there elsewhere.
Couleur couleur_stat(int i) { return g.tab_couleurs_stat[static_cast<size_t>(std::clamp(i, 0, 100))]; }

// Keeps the loops over entries 1 to n within index 100; a negative count draws no items.
int nombre_valeurs() { return std::clamp(g.nb_valeurs_stat, 0, 100); }

// The box and its grid, the largest value and the sum, the scale and its graduations: what the
// bars and the line share.
void cadre_3d(Surface& s) {
  enr_graphique& q = g.graphique;
  const double x0 = q.x_origine, y0 = q.y_origine, w = q.largeur, h = q.hauteur, dx = q.profondeur_x,
               dy = q.profondeur_y;
  s.boite(x0, y0, x0 + w, y0 - h, q.couleur_cadre, false);
  // The side wall, set back by (-dx, +dy). Each ligne_vers continues from the end of the previous
  // stroke, so the order of these calls makes the outline.
  s.ligne(x0, y0, x0 - dx, y0 + dy, q.couleur_cadre);
  s.ligne_vers(x0 - dx, y0 + dy - h, q.couleur_cadre);
  s.ligne_vers(x0, y0 - h, q.couleur_cadre);
  for (int i = 1; i <= q.nb_colonnes; ++i) {
    const double x = x0 + static_cast<double>(q.pas_colonne) * i;
    s.ligne(x, y0 - h, x, y0, q.couleur_grille);
    s.ligne_vers(x - dx, y0 + dy, q.couleur_grille);
  }
  // Both restart at 0, so values that are all negative leave a largest value of 0 and a scale top
  // of 1.
  g.cumul_stat = 0;
  g.montant_travail = 0;
  for (int i = 1; i <= nombre_valeurs(); ++i) {
    const double val = g.tab_valeurs_stat[static_cast<size_t>(i)];
    if (val > g.cumul_stat) g.cumul_stat = val;
    g.montant_travail += val;
  }
  const Echelle e = echelle(g.cumul_stat);
  q.echelle_max = e.haut;
  q.nb_graduations = e.graduations;
  q.pas_echelle = e.pas_arrondi;
  // The font comes before the labels because right alignment measures the text.
  s.police("", q.taille_echelle, s.police_grasse());
  for (int i = 1; i <= e.graduations; ++i) {
    const double y = h * i / e.graduations;
    s.texte_a_droite(x0 - dx - 100, y0 + dy - y, e.libelle(i));
    s.ligne(x0 - dx, y0 + dy - y, x0, y0 - y, gris_clair);
    s.ligne_vers(x0 + w, y0 - y, gris_clair);
  }
}

// Needs the scale top that cadre_3d() stored. With a box height of 5000 and a top of 300, a value
// of 250 gives 4166.67, drawn as 4167. The floor of 1 rules out a division by zero.
double hauteur_point(double valeur) {
  const enr_graphique& q = g.graphique;
  return arrondi_pair(q.hauteur * valeur / std::max(1, q.echelle_max));
}

// The value under an item, when its whole-unit text does not start with 0.
void valeur_item(Surface& s, double x, double y, double valeur, const std::string& suite) {
  if (g.graphique.avec_valeurs != 1) return;
  s.couleur_texte(rouge_fonce);
  const std::string t = entier_stat(valeur);
  // The test is on the rounded text, so 0.3, written "0", is left out.
  if (txt::val(t) != 0) s.texte_centre(x, y, t + suite);
  s.couleur_texte(0);
}

// The total is the sum left by cadre_3d(), so this comes after it.
void titre_et_total(Surface& s, const VarianteBarres& v) {
  s.police("", g.graphique.taille_titre, s.police_grasse());
  s.texte_centre(s.largeur() / 2, 800, v.titre);
  s.couleur_texte(rouge_fonce);
  if (g.graphique.avec_total != 0) s.texte_centre(s.largeur() / 2, 1200, "Total : " + entier_stat(g.montant_travail));
  s.couleur_texte(0);
}

}  // namespace

void init_couleurs() {
  static constexpr Couleur table[20] = {
      rgb_stat(255, 192, 192), rgb_stat(192, 255, 255), rgb_stat(255, 224, 192), rgb_stat(192, 255, 192),
      rgb_stat(192, 192, 255), rgb_stat(255, 192, 255), rgb_stat(255, 255, 192), rgb_stat(255, 128, 128),
      rgb_stat(128, 255, 128), rgb_stat(255, 192, 128), rgb_stat(128, 255, 128), rgb_stat(128, 128, 255),
      rgb_stat(255, 128, 255), rgb_stat(128, 255, 255), rgb_stat(255, 0, 0),     rgb_stat(0, 255, 0),
      rgb_stat(255, 128, 0),   rgb_stat(0, 0, 255),     rgb_stat(255, 0, 255),   rgb_stat(192, 0, 0)};
  for (size_t i = 0; i < 20; ++i) g.tab_couleurs_stat[i + 1] = table[i];
}

std::string entier_stat(double v) { return money::text(v, 0); }

std::string Echelle::libelle(int i) const { return money::text(pas * i, decimales); }

// For 432 the text is "432": first digit 4, top 500, ten steps of 50. For 750 the top is 800, and
// 8 graduations give steps of 100 where 10 would give 80. A text that does not start with a digit
// counts as first digit 0.
Echelle echelle(double plus_grand) {
  Echelle e;
  const std::string t = entier_stat(plus_grand);
  const int premier = t.empty() || t[0] < '0' || t[0] > '9' ? 0 : t[0] - '0';
  e.haut = static_cast<int32_t>((premier + 1) * std::pow(10.0, static_cast<double>(t.size()) - 1));
  e.graduations = premier + 1 == 8 ? 8 : 10;
  e.pas_arrondi = static_cast<int32_t>(arrondi_pair(static_cast<double>(e.haut) / e.graduations));
  e.pas = e.pas_arrondi;
  // Under a top of 10 a whole step would repeat labels: the step stays as it is.
  if (e.haut < 10 && t != "0") {
    // A largest value of 3 gives a top of 4 and labels 0.4, 0.8 up to 4.0, while pas_arrondi stays
    // at 0.
    e.pas = static_cast<double>(e.haut) / e.graduations;
    e.decimales = 1;
  }
  return e;
}

int32_t haut_echelle(double plus_grand) { return echelle(plus_grand).haut; }

// Works in place on the values and their labels. Each call shifts the entries again, so it must
// run once per fresh set of values.
void prepare_camembert() {
  auto& val = g.tab_valeurs_stat;
  auto& lib = g.tab_libelles_stat;
  // Goes from the top down so that each entry is copied before it is overwritten; what entry 20
  // held is lost.
  for (size_t i = 20; i >= 1; --i) {
    val[i] = val[i - 1];
    lib[i] = lib[i - 1];
  }
  val[0] = 0;
  lib[0].clear();
  size_t n = 0;
  // Closes the gaps left by zero values. n never passes i, so no entry is overwritten before it is
  // read. Entries after n keep old contents, which the new count hides.
  for (size_t i = 1; i <= static_cast<size_t>(std::clamp(g.nb_valeurs_stat, 0, 100)); ++i) {
    if (val[i] == 0) continue;
    ++n;
    val[n] = val[i];
    lib[n] = lib[i];
  }
  g.nb_valeurs_stat = static_cast<int>(n);
  // Bubble sort until a pass makes no swap. The strict comparison leaves equal values in order and
  // lets the loop end; writing i + 1 <= n avoids the unsigned wrap of n - 1 when n is 0.
  for (bool echange = true; echange;) {
    echange = false;
    for (size_t i = 1; i + 1 <= n; ++i) {
      if (val[i] < val[i + 1]) {
        std::swap(val[i], val[i + 1]);
        std::swap(lib[i], lib[i + 1]);
        echange = true;
      }
    }
  }
  g.cumul_stat = 0;
  for (size_t i = 1; i <= n; ++i) g.cumul_stat += val[i];
}

// Colours follow the rank after sorting, not the family. The shadow disc is drawn first so that
// the sectors cover it.
void dessine_camembert(Surface& s, const VariantePie& v) {
  if (v.efface) s.efface();
  s.police("Arial", 16, false);
  s.texte_centre(5200, 500, g.titre_stat);
  s.remplissage(0, kGrisOmbre);
  s.cercle(5350, v.y_ombre, 2500, kGrisOmbre);
  s.police("Arial", 9, false);
  // Amounts that cancel out leave no share to draw.
  const bool parts = g.cumul_stat != 0;
  double angle = kPremierAngle;
  for (int i = 1; i <= nombre_valeurs(); ++i) {
    const double valeur = g.tab_valeurs_stat[static_cast<size_t>(i)];
    // A value of 250 in a sum of 1000 gets a quarter turn, about 1.5708, and "25.00 %" in the
    // legend.
    const float part = parts ? static_cast<float>(kTourComplet * valeur / g.cumul_stat) : 0.0f;
    const double haut = 400 + 300.0 * i;
    s.boite(10200, haut, 10500, haut + 200, couleur_stat(i), true);
    s.texte(10700, haut, g.tab_libelles_stat[static_cast<size_t>(i)]);
    if (parts) s.texte_a_droite(v.x_pourcentage, haut, money::text(valeur * 100 / g.cumul_stat, 2) + " %");
    s.texte_a_droite(10000, haut, entier_stat(valeur));
    // The legend row is already written at this point; only the sector is skipped.
    if (!parts) continue;
    s.remplissage(0, couleur_stat(i));
    // The parts add up to a full turn but the first angle is slightly above 0, so the last end
    // would overshoot without the limit.
    s.secteur(5200, 5200, 2500, angle, std::min(angle + part, kTourComplet), v.contour);
    angle += part;
  }
}

void dessine_barres(Surface& s, const VarianteBarres& v) {
  if (v.efface) s.efface();
  s.remplissage(1, 0);
  cadre_3d(s);
  const enr_graphique& q = g.graphique;
  const double x0 = q.x_origine, y0 = q.y_origine, dx = q.profondeur_x, dy = q.profondeur_y, p = q.pas_colonne,
               m = q.marge_barre;
  for (int i = 1; i <= nombre_valeurs(); ++i) {
    const double valeur = g.tab_valeurs_stat[static_cast<size_t>(i)];
    // With a column step of 1000 and a margin of 100, the bar is 800 wide and starts 100 into its
    // column.
    const double x = x0 + p * (i - 1) + m, b = p - 2 * m, h = hauteur_point(valeur);
    // Depth comes from outlined slices stacked from back to front, 30 apart: a depth of 300 gives
    // 11, the front face last and on top.
    for (int j = q.profondeur_x; j >= 0; j -= 30) {
      s.boite(x - dx + j, y0 + dy - j, x + b - dx + j, y0 + dy - h - j, cyan, true);
      s.boite(x - dx + j, y0 + dy - j, x + b - dx + j, y0 + dy - h - j, 0, false);
    }
    s.police("", q.taille_libelles, s.police_grasse());
    const double centre = x0 + p * (i - 1) + p / 2 - dx;
    // Odd items are written 600 lower than even ones, so neighbouring labels do not collide.
    s.texte_centre(centre, y0 + dy + 90 + 600 * (i % 2), g.tab_libelles_stat[static_cast<size_t>(i)]);
    valeur_item(s, centre, y0 + dy + 360 + 600 * (i % 2), valeur, " " + g.devise_libelle);
  }
  titre_et_total(s, v);
}

void dessine_lignes(Surface& s, const VarianteBarres& v) {
  s.remplissage(1, 0);
  cadre_3d(s);
  enr_graphique& q = g.graphique;
  const double x0 = q.x_origine, y0 = q.y_origine, dx = q.profondeur_x, dy = q.profondeur_y, p = q.pas_colonne,
               m = q.marge_barre;
  q.couleur_courbe = cyan;
  // From here this field holds the previous point's height, no longer the graduation count. It
  // must be reset after cadre_3d(), which has just stored that count in it.
  q.nb_graduations = 0;
  for (int i = 1; i <= nombre_valeurs(); ++i) {
    const double valeur = g.tab_valeurs_stat[static_cast<size_t>(i)];
    const double x = x0 + p * (i - 1), h = hauteur_point(valeur);
    // The first item has no predecessor, so its segment is flat at its own height.
    const double avant = i == 1 ? h : q.nb_graduations;
    for (int j = q.profondeur_x; j >= 0; j -= 15) {
      q.couleur_courbe = q.couleur_courbe == cyan ? gris_clair : cyan;
      s.ligne(x - dx + j, y0 + dy - avant - j, x + p - dx + j, y0 + dy - h - j, q.couleur_courbe);
    }
    q.nb_graduations = static_cast<int32_t>(h);
    s.police("", v.taille_lignes > 0 ? v.taille_lignes : q.taille_libelles, s.police_grasse());
    const double centre = x0 + p * (i - 1) + p / 2 - dx - m;
    s.texte_centre(centre, y0 + dy + 90 + 400 * (i % 2), g.tab_libelles_stat[static_cast<size_t>(i)]);
    valeur_item(s, centre, y0 + dy + 290 + 400 * (i % 2), valeur, "");
  }
  titre_et_total(s, v);
}

// Slots are 100 wide and hours 600, so a slot is ten minutes and entry 144 is 24:00. The full
// scale is 6000 high, 60 per percent: under a top of 800, a slot of 400 lies at 8000 - 3000 =
// 5000.
void dessine_horaire(Surface& s, const std::array<double, 145>& tranches, const std::string& titre, int epaisseur,
                     bool efface) {
  if (efface) s.efface();
  double pic = 0;
  for (const double t : tranches) pic = std::max(pic, t);
  g.montant_travail = pic;
  // At least 1 even when every slot is 0, so the divisions by it below hold.
  const double haut = haut_echelle(pic);
  s.ligne(500, 8000, 14900, 8000, 1);
  s.police("Arial", 7, false);
  for (int h = 0; h <= 24; ++h) {
    s.ligne(600 * h + 500, 1400, 600 * h + 500, 8100, gris_clair);
    s.texte(600 * h + 100, 8150, txt::zeros(h, 2));
  }
  for (int k = 0; k <= 100; k += 10) {
    s.ligne(400, 8000 - 60 * k, 14900, 8000 - 60 * k, gris_clair);
    s.texte_a_droite(400, 8000 - 60 * k - 300, entier_stat(haut * k / 100));
  }
  int premiere = 0;
  while (premiere < 144 && tranches[static_cast<size_t>(premiere)] == 0) ++premiere;
  // The search stops at the last slot. If that one is empty too, the curve starts at slot 0 and
  // runs flat.
  if (tranches[static_cast<size_t>(premiere)] == 0) premiere = 0;
  s.epaisseur(epaisseur);
  // The green line covers the time before the first sale, and its end is where the red curve's
  // first ligne_vers starts. With a first sale in slot 54, 9:00, it stops at 5900.
  s.ligne(500, 8000, 500 + 100 * premiere, 8000, rgb_stat(0, 255, 0));
  for (int t = premiere; t <= 144; ++t)
    s.ligne_vers(500 + 100 * t, 8000 - 60 * (100 * tranches[static_cast<size_t>(t)] / haut), rgb_stat(255, 0, 0));
  // Back to thin strokes so that the title box is not drawn with the curve's width.
  s.epaisseur(1);
  s.boite(3000, 600, 12000, 1100, rgb_stat(255, 224, 192), true);
  s.police("Arial", 16, false);
  s.texte_centre(7500, 700, titre);
}

}  // namespace graphes_stat
