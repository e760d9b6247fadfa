// Supplier cards written straight into the open supplier file, the count of record 1 raised to
// cover them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"

struct CarteFournisseur {
  std::string nom;
  std::string adresse{};
  std::string ville{};
  std::string telephone{};
  std::string compte{};
  std::string contact{};
};

inline void ecrit_fournisseur(int32_t n, const CarteFournisseur& c) {
  recfile::File& f = GES_CLI::fichier_fournisseurs();
  enr_fiche e;
  e.code = txt::zeros(n, 4);
  e.nom = c.nom;
  e.adresse_1 = c.adresse;
  e.adresse_3 = c.ville;
  e.telephone = c.telephone;
  e.zone_longue = c.compte;
  e.zone_compte = c.contact;
  ASSERT_TRUE(e.write(f, n + 1));
  enr_fiche tete = enr_fiche::read(f, 1);
  tete.nb_fiches = std::max(tete.nb_fiches, n);
  ASSERT_TRUE(tete.write(f, 1));
}
