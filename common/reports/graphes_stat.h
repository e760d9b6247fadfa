// The turnover charts drawn from the chart state (g.tab_valeurs_stat, g.tab_libelles_stat,
// g.nb_valeurs_stat, g.titre_stat, g.tab_couleurs_stat, g.graphique): the pie with its legend,
// the 3D bars and the 3D ribbon line, and the hourly curve. One drawing for the screen and for
// the page: each takes a surface (the chart screen's picture box or the printer) and the few
// places where the screen and the page differ.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace graphes_stat {

using Couleur = int32_t;  // red + 256 x green + 65536 x blue

constexpr Couleur rgb_stat(int r, int v, int b) { return r + 256 * v + 65536 * b; }
inline constexpr Couleur gris_clair = rgb_stat(224, 224, 224);
inline constexpr Couleur cyan = rgb_stat(0, 255, 255);
inline constexpr Couleur rouge_fonce = rgb_stat(192, 0, 0);

// What the charts draw on; coordinates in twips from the top left, y downward.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void efface() = 0;
  // A face of "" keeps the current one.
  virtual void police(const std::string& face, double taille, bool gras) = 0;
  virtual double taille_police() const = 0;
  virtual bool police_grasse() const = 0;
  virtual void couleur_texte(Couleur c) = 0;
  // Text with its top left at (x, y).
  virtual void texte(double x, double y, const std::string& s) = 0;
  virtual double largeur_texte(const std::string& s) const = 0;
  virtual double largeur() const = 0;
  virtual void ligne(double x1, double y1, double x2, double y2, Couleur c) = 0;
  virtual void ligne_vers(double x, double y, Couleur c) = 0;
  virtual void boite(double x1, double y1, double x2, double y2, Couleur c, bool pleine) = 0;
  // 0 solid in `c`, 1 transparent.
  virtual void remplissage(int style, Couleur c) = 0;
  virtual void cercle(double x, double y, double rayon, Couleur c) = 0;
  virtual void secteur(double x, double y, double rayon, double debut, double fin, Couleur c) = 0;
  virtual void epaisseur(int n) = 0;

  void texte_a_droite(double x_droit, double y, const std::string& s) { texte(x_droit - largeur_texte(s), y, s); }
  void texte_centre(double x_centre, double y, const std::string& s) {
    texte(x_centre - largeur_texte(s) / 2, y, s);
  }
};

// Fills colour entries 1 to 20 of g.tab_couleurs_stat.
void init_couleurs();

// The scale of a largest value: top (d + 1) x 10^(L - 1) for the whole-unit text of L digits
// starting with d; 8 graduations when d + 1 is 8, else 10; the step the top over the
// graduations, to the nearest unit (halves to even), or, under a top of 10, unrounded with
// labels of one decimal. A largest value of 0 gives a top of 1 and labels "0".
struct Echelle {
  int32_t haut = 1;
  int32_t graduations = 10;
  int32_t pas_arrondi = 0;  // the step kept in g.graphique
  double pas = 0;           // the step of the labels
  int decimales = 0;
  std::string libelle(int i) const;
};
Echelle echelle(double plus_grand);
// The top of the hourly chart's scale (the same rule, without graduations).
int32_t haut_echelle(double plus_grand);

// An amount in whole units, as the pattern "0" writes it.
std::string entier_stat(double v);

// Turns families A to T at entries 0 to 19 into the pie series: entries 1 to n the non-zero
// ones by decreasing value (equal ones in their order), n in g.nb_valeurs_stat, their sum in
// g.cumul_stat.
void prepare_camembert();

// Where the screen's and the page's pie differ.
struct VariantePie {
  bool efface = true;
  double y_ombre = 5500;
  double x_pourcentage = 13700;
  Couleur contour = 0;
};
// Draws the pie series already prepared.
void dessine_camembert(Surface& s, const VariantePie& v);

// Where the screen's and the page's bars and lines differ.
struct VarianteBarres {
  bool efface = true;
  std::string titre;             // the title written
  double taille_lignes = 0;      // font size of the line chart's labels (0: taille_libelles)
};
// The 3D bars and the 3D ribbon of entries 1 to g.nb_valeurs_stat; set g.cumul_stat (largest
// value), g.montant_travail (sum) and the scale fields of g.graphique.
void dessine_barres(Surface& s, const VarianteBarres& v);
void dessine_lignes(Surface& s, const VarianteBarres& v);

// The hourly curve of the slots, with its title; g.montant_travail = the peak.
void dessine_horaire(Surface& s, const std::array<double, 145>& tranches, const std::string& titre, int epaisseur,
                     bool efface);

}  // namespace graphes_stat
