// What the ticket in progress took from the shared files before it is journalled: the coupons and
// credit notes it marked used, the vouchers and gift cards it spent, the immediate loyalty pot it
// emptied. Each is noted once its line is on the ticket. A ticket journalled or put on hold keeps
// them (garde); a ticket cancelled or dropped without being journalled gives them back
// (rend_reserves_ticket), and a line deleted from the ticket gives back what it had taken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"

namespace reserves_ticket {

enum class Sorte {
  bon_reduction,  // "w_bav146.wdo", record index + 1
  avoir,          // "w_bav145.wdo", record index + 1
  bon,            // "w_bkd154.wdo", record index + 1: a voucher or gift card spent
  cagnotte,       // the immediate loyalty pot of customer `index`
  credit,         // the account of customer `index`: `montant` is what its amount owed rose by
  cagnotte_reglement,  // the pot of customer `index` taken at the payment key (switch 198)
};

struct Reserve {
  Sorte sorte = Sorte::bon_reduction;
  int32_t index = 0;
  std::string code;    // the 13-digit code; "" for the pot
  double montant = 0;  // the amount taken
  std::string ligne;   // the ticket line it made; "" when it makes none (a free product)
  enr_bon avant;       // a voucher or card as it stood before its use
};

// The pot taken at the payment key: characters 21-28 of the card's long zone, written
// "|" + the amount on 8 + "|" from character 20.
inline constexpr sous_champ zone_cagnotte_reglement{20, 10};
double cagnotte_reglement(const enr_fiche& fiche);
std::string texte_cagnotte_reglement(double montant);

void note(Reserve r);
// A pot (`cagnotte` or `cagnotte_reglement`) of customer `client` emptied by `montant` for the
// ticket line `ligne`: its "H3" "Utilisation" event, then noted.
void note_cagnotte(Sorte sorte, int32_t client, double montant, const std::string& ligne);
const std::vector<Reserve>& en_cours();

// The ticket ended journalled or held: what it took stays taken.
void garde();

// A till stopped between a ticket's account move and its end (journalled, or the move given
// back) left the move's note: the account is set back when the ticket is not in the sales
// journal, with its "H3" event, and kept when it is. Run at the till's start, before an
// interrupted ticket is offered back.
void reprend_credit_interrompu();

// Gives back everything the current ticket took, each under its file's lock and only when the
// file still holds it as this ticket left it (a coupon used, a card spent, the pot as emptied),
// with an "H3" "Rendu" event; what cannot be given back is told. Called where a ticket is
// cancelled or dropped without being journalled.
void rend_reserves_ticket();

// Gives back what the deleted ticket line `ligne` had taken, when it took something.
void rend_ligne(const std::string& ligne);

// Gives `r` back at once (its line was refused), told when it cannot be.
void rend(const Reserve& r);

// Gives back, and forgets, what the current ticket took of kind `sorte`.
void rend_sorte(Sorte sorte);

// The number of lines of the ticket on the sales screen and line i (from 0, "" past the end),
// to know the line a sale made.
int nombre_lignes_ticket();
std::string ligne_ticket(int i);

}  // namespace reserves_ticket
