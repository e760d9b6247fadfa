// Payment by internal payment cards after the multi-mode payment window: reading the card
// list, the debit of a card and its movement, and the step every caller runs once the window
// has closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paiement_carte {

// The article a card use is sold as.
inline constexpr const char* article_carte = "8888880000005";

// Shows `multi_regl` modally (reglement::suites().multi_regl).
void montre_multi_regl();
// What follows the window, for the payment keys F4 and "TIR" and for the validation after a
// refused credit alike: the sales screen in front, g.demande_ticket_resto emptied, the excess
// line added to the ticket, then the cards booked (formcais1::valide_paiement_par_carte).
void apres_multi_regl();

// The first card use of a card list: "#CAR#" + code + "#M#" + amount + "#N#" + index + "|".
struct Utilisation {
  std::string code;   // the 13 characters after "#CAR#"
  double montant = 0; // the number after the first "#M#"
  int32_t index = 0;  // the number after the first "#N#": the card is record index + 1
};
Utilisation premiere(std::string_view liste);
// The list without its first use (the text after its first "|").
std::string suite(std::string_view liste);

// A card debited: its balance before, its code and holder as read under the lock.
struct Debit {
  bool ok = false;
  std::string erreur;        // French, when not ok
  double solde_avant = 0;
  std::string code;          // 15 characters, as stored
  int16_t client = 0;
};
// Under the lock of "w_bkd154.wdo": reads card `index` afresh, lowers its balance by `montant`,
// adds 1 to its uses and writes it back.
Debit debite(int32_t index, double montant);
// Appends the card's movement to "WBCOH111.WDO" under its lock: today, now, the code, user,
// station and `nature` ("CR" for a recharge), quantity 1, -montant, the holder, 0, the ticket
// number. False with a French `erreur`.
bool ecrit_mouvement(const Debit& carte, double montant, std::string_view ticket, std::string& erreur,
                     std::string_view nature = "  ");

}  // namespace paiement_carte
