// The record of the quote month files "wdev" + mmyy + ".wdo": 239 bytes used in each 256-byte
// slot. Record 1 is the header, whose `numero` counts the entries (records 2 onwards). An entry
// is a quote's header "E", footer "F", line "L", or a freed slot "X" (blank while just allocated).
#pragma once

#include <cstdint>
#include <string>

#include "common/base/rec.h"

struct enr_devis : rec::Record<enr_devis, 256> {
  std::string reference;      // E: quote date "dd-mm-yyyy"; L: article reference
  std::string texte;          // E: delay, free zones 1-3 (25 each); F: name, address line 1 (40 each); L: label
  double prix_unitaire = 0;   // L: unit price including VAT
  float quantite = 0;         // L: quantity
  double montant = 0;         // E: total including VAT; F: ticket number (0 until invoiced); L: line total
  std::string code;           // E: user ("01 "); L: VAT family letter
  std::string type_enr;       // "E", "F", "L", "X"
  int32_t numero = 0;         // quote number; in record 1 the number of entries
  int32_t numero_client = 0;  // F: customer record number, 0 when none
  std::string texte_suite;    // F: address line 2, post code and town (40 each), invoicing date (10)
  std::string fin_ligne = "\r\n";
  std::string reste;          // 17 unused bytes, kept as read

  static constexpr auto layout() {
    using R = enr_devis;
    return rec::layout(rec::text(&R::reference, 15), rec::text(&R::texte, 100), rec::f64(&R::prix_unitaire),
                       rec::f32(&R::quantite), rec::f64(&R::montant), rec::text(&R::code, 3),
                       rec::text(&R::type_enr, 1), rec::i32(&R::numero), rec::i32(&R::numero_client),
                       rec::text(&R::texte_suite, 90), rec::raw(&R::fin_ligne, 2), rec::raw(&R::reste, 17));
  }
};
static_assert(enr_devis::layout().size() == 256);
static_assert(enr_devis::layout().offset(7) == 139 && enr_devis::layout().offset(10) == 237);
