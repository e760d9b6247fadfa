// What the ticket in progress took from the shared files (a customer's balance or pot, a coupon,
// a credit note, a voucher or card), noted in a small file of the data folder, one file per post:
// each entry is written and forced to disk before the record it names is changed, and goes once
// its ticket is journalled or what it took given back, so that a till stopped in between puts the
// records right at its next start. Entries of several tickets may wait there side by side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace note_reserves {

enum class Sorte {
  bon_reduction,       // "w_bav146.wdo", record index + 1
  avoir,               // "w_bav145.wdo", record index + 1
  bon,                 // "w_bkd154.wdo", record index + 1: a voucher or gift card spent
  cagnotte,            // the immediate loyalty pot of customer `index`
  credit,              // the account of customer `index`: `montant` is what its amount owed rose by
  cagnotte_reglement,  // the pot of customer `index` taken at the payment key (switch 198)
};

struct Entree {
  int32_t ticket = 0;
  Sorte sorte = Sorte::bon_reduction;
  int32_t index = 0;         // the record (customer, coupon, voucher)
  std::string code;          // the 13-digit code; "" for a customer
  double montant = 0;        // the amount taken
  std::string ligne;         // the ticket line it made; "" when none or not made yet
  bool en_cours = true;      // written before the record, not confirmed since
  std::string avant, apres;  // the record's part before and after the change
};

// The note of this post: "W_RESTK" + the post on 2 digits + ".wdo".
std::string chemin();

// Every entry of the note; an empty list when there is none; nothing when it cannot be read or
// does not check (each entry closes with its crc32, the note with its count of entries; numbers
// out of their range and amounts that do not read as one are damage).
std::optional<std::vector<Entree>> lit();
// The note that goes with a held ticket: "W_RESTA" + its number + ".wdo" of the data folder,
// written by the post that holds the ticket, taken by the post that recalls it (one post only
// gets a recall), so that what the ticket took is settled where it ends. Read as lit() reads.
std::string chemin_attente(int32_t ticket);
std::optional<std::vector<Entree>> lit_attente(int32_t ticket);
// The held ticket's note made `entrees`, replaced whole and flushed; removed when empty.
bool ecrit_attente(int32_t ticket, const std::vector<Entree>& entrees);
// The report of a note lit() refuses, made once the note is copied beside itself (kept as it is).
std::string constat_illisible();
// The entries of ticket `ticket` replaced by `entrees` (the file goes when nothing is left),
// replaced whole and flushed: a stop while writing leaves the former note. False when it cannot
// be read or written (sys::error() tells).
bool remplace(int32_t ticket, const std::vector<Entree>& entrees);
// `e` added to the entries of its ticket.
bool ajoute(const Entree& e);
// The last entry equal to `e` (same ticket, kind, record, state and parts) taken out: the change
// it announced was not made.
bool retire(const Entree& e);

}  // namespace note_reserves
