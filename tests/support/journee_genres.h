// One day of the sales journal holding a ticket of each kind of line, as the programs write them:
// an ordinary sale of 12.00 (family B), a customer's credit settlement of 7.00 (the sales
// screen's "(Regl:CREDIT:" line, its amount in the text only), a depositor's payout of 25.00 (its
// "(Regl:CREDIT:" line carries the amount, its total the kind "ACH") and a sale of 20.00 paid
// 5.00 with a credit note. Each reader of sales lines is checked over this day against what it
// selects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/journal_records.h"

namespace journee_genres {

inline constexpr const char* jour = "14-05-2024";
inline constexpr int32_t client_reglement = 3;  // the customer whose credit is settled
inline constexpr int32_t client_deposant = 4;   // the depositor paid out

inline enr_journal_ventes ligne(const std::string& date, const std::string& heure, const std::string& type,
                                const std::string& code, double montant, const std::string& libelle,
                                const std::string& reference, int32_t ticket) {
  enr_journal_ventes l;
  l.date = date;
  l.heure = heure;
  l.type = type;
  l.code = code;
  l.montant = montant;
  l.libelle = libelle;
  l.reference = reference;
  l.num_ticket = ticket;
  l.quantite = type == "L" && !reference.empty() ? 1 : 0;
  l.prix_unitaire = l.quantite != 0 ? montant : 0;
  l.marques = "01";
  return l;
}

// The day's lines, tickets 1 to 4, dated `date`.
inline std::vector<enr_journal_ventes> lignes(const std::string& date = jour) {
  std::vector<enr_journal_ventes> v = {
      ligne(date, "10:00", "L", "B", 12, "Pain", "PAIN", 1),
      ligne(date, "10:00", "T", "ESP", 12, "Total à règler      +   12.00 ESP", "", 1),
      ligne(date, "10:30", "L", "", 0, "(Regl:CREDIT:7.00)", "", 2),
      ligne(date, "10:30", "T", "ESP", 7, "Total à règler      +    7.00 ESP", "", 2),
      ligne(date, "11:00", "L", "", 25, "(Regl:CREDIT:25.00)", "", 3),
      ligne(date, "11:00", "T", "ACH", 25, "Total à règler      +   25.00 ACH", "", 3),
      ligne(date, "11:30", "L", "B", 20, "Vin", "VIN", 4),
      ligne(date, "11:30", "L", "A", -5, "Avoir", "8888880000004", 4),
      ligne(date, "11:30", "T", "ESP", 15, "Total à règler      +   15.00 ESP", "", 4),
  };
  // The customer in a total's quantity and link fields, as the till writes them.
  v[3].lien = client_reglement;
  v[3].quantite = client_reglement;
  v[5].lien = client_deposant;
  v[5].quantite = client_deposant;
  return v;
}

}  // namespace journee_genres
