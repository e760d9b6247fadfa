// A room plan of the data folder whose tables have the given captions (and picture kinds), one
// after the other; two pictures compared pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "till/restaurant/plan_mod.h"

inline void ecrit_plan_tables(const std::vector<std::string>& libelles, const std::vector<float>& genres = {}) {
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  recfile::File& f = plan_mod::fichier_plan_salle();
  enr_plan_table tete = enr_plan_table::read(f, 1);
  tete.couleur_texte = static_cast<int32_t>(libelles.size());
  ASSERT_TRUE(tete.write(f, 1));
  for (size_t k = 0; k < libelles.size(); ++k) {
    enr_plan_table t;
    t.libelle = libelles[k];
    t.gauche = 300 + 1500 * static_cast<int>(k);
    t.haut = 500;
    t.largeur = t.hauteur = 1142;
    t.taille_police = 18;
    t.police = "arial";
    if (k < genres.size()) t.image = genres[k];
    ASSERT_TRUE(t.write(f, static_cast<long>(k) + 2));
  }
  f.close();
}

inline bool meme_image(const pic::Picture& a, const pic::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}
