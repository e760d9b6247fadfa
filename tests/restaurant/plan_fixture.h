// A room plan of the data folder whose tables have the given captions, one after the other.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "till/restaurant/plan_mod.h"

inline void ecrit_plan_tables(const std::vector<std::string>& libelles) {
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
    ASSERT_TRUE(t.write(f, static_cast<long>(k) + 2));
  }
  f.close();
}
