// Record layout of the held-ticket files "A_*.wta" and the table tickets "W_AT_*.xxx" of the data
// folder, read by the till and by the start-up's check of incomplete held tickets.
#pragma once

#include <string>

#include "common/base/rec.h"

// One 512-byte record of a held-ticket file: in record 1 the key holds the number of the last
// record written; records 2 to n carry one line of tagged text each; the name is repeated.
struct enr_ligne_attente : rec::Record<enr_ligne_attente, 512> {
  std::string cle;    // 10 characters
  std::string texte;  // 450 characters
  std::string nom;    // 50 characters
  std::string fin;    // CR LF
  static constexpr auto layout() {
    using R = enr_ligne_attente;
    return rec::layout(rec::text(&R::cle, 10), rec::text(&R::texte, 450), rec::text(&R::nom, 50), rec::raw(&R::fin, 2));
  }
};
static_assert(enr_ligne_attente::layout().size() == 512);
