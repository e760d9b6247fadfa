// The geometry of the 3D bar and line charts of the statistics screen: twenty signed 32-bit
// fields, coordinates and lengths in twips, colours red + 256 x green + 65536 x blue.
#pragma once

#include <cstdint>

struct enr_graphique {
  int32_t avec_valeurs = 0;     // 1: each value under its label
  int32_t x_origine = 0;        // bottom-left corner of the back plane
  int32_t largeur = 0;          // width of the back plane
  int32_t y_origine = 0;        // bottom edge of the back plane
  int32_t hauteur = 0;          // height of the back plane
  int32_t profondeur_x = 0;     // leftward offset of the front plane
  int32_t profondeur_y = 0;     // downward offset of the front plane
  int32_t avec_total = 0;       // not 0: the "Total : " line
  int32_t couleur_cadre = 0;
  int32_t couleur_grille = 0;
  int32_t taille_echelle = 0;   // font sizes
  int32_t taille_libelles = 0;
  int32_t taille_titre = 0;
  int32_t nb_colonnes = 0;
  int32_t pas_colonne = 0;
  int32_t marge_barre = 0;      // gap between a bar and its column edges
  int32_t echelle_max = 0;      // top of the scale
  int32_t pas_echelle = 0;      // value step between graduations
  int32_t nb_graduations = 0;   // also the previous point's height while a line chart is drawn
  int32_t couleur_courbe = 0;   // current colour of the line chart's ribbon
};
static_assert(sizeof(enr_graphique) == 20 * sizeof(int32_t));
