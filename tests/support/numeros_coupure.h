// The document numbers a piece of work takes, checked against this post's power-cut journal: each
// number the store gives must have its header entry there, open, before the work can stop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "tests/support/arret_ecriture.h"
#include "till/held_tickets/secoupure.h"

namespace testsupport {

// The last document number the store gave (0 before the first).
inline long dernier_numero_donne() {
  return static_cast<long>(txt::val(txt::mid(Modclclry::lit_valeur_cachee(9, 2, 8), 3)));
}

// `travail` killed before each of its writes in turn, each run after `prepare`, then run whole:
// every number the store gave meanwhile has its open entry in the power-cut journal, and the whole
// run takes one number.
inline void chaque_numero_a_son_entree(const std::function<void()>& prepare, const std::function<void()>& travail) {
  long avant = 0;
  const auto prepare_et_note = [&] {
    prepare();
    avant = dernier_numero_donne();
  };
  const auto verifie = [&](long k) {
    SCOPED_TRACE("arrêt " + std::to_string(k));
    for (long n = avant + 1; n <= dernier_numero_donne(); ++n)
      EXPECT_EQ(secoupure::etat_ticket(secoupure::numero_coupure(static_cast<int32_t>(n))), " ") << "ticket " << n;
  };
  EXPECT_GT(tue_a_chaque_ecriture(prepare_et_note, travail, verifie), 0);
  prepare_et_note();
  travail();
  EXPECT_EQ(dernier_numero_donne(), avant + 1);
  verifie(0);
}

}  // namespace testsupport
