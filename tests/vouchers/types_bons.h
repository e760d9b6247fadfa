// Voucher kinds written into the open kinds file for a test: kind k + 1 of the list is record
// k + 2, with the reference "99" + k on three digits + "0000000" and its EAN-13 digit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/enr_bon.h"
#include "common/documents/CBEAN13.h"
#include "common/vouchers/boncadomod.h"

namespace testsupport {

struct TypeBon {
  std::string nom;
  double valeur = 30;
  int32_t sans_validation = 0;
  int32_t actif = 1;
  int16_t compteur = 0;
};

inline void ecrit_types_bons(const std::vector<TypeBon>& liste) {
  recfile::File& f = boncadomod::fichier_types_bons();
  enr_type_bon tete;
  tete.nb_fiches = static_cast<int32_t>(liste.size());
  ASSERT_TRUE(tete.write(f, 1));
  for (size_t k = 0; k < liste.size(); ++k) {
    enr_type_bon t;
    std::string douze = "99" + txt::zeros(static_cast<long>(k + 1), 3) + "0000000";
    ASSERT_TRUE(CBEAN13::calcule_ean13(douze));
    t.reference = g.texte_travail;
    t.nom = liste[k].nom;
    t.valeur = liste[k].valeur;
    t.sans_validation = liste[k].sans_validation;
    t.actif = liste[k].actif;
    t.compteur = liste[k].compteur;
    t.utilisations_max = 1;
    t.jours_validite = 30;
    t.famille = "A";
    t.zone_type = std::string(101, ' ');
    ASSERT_TRUE(t.write(f, static_cast<long>(k + 2)));
  }
}

}  // namespace testsupport
