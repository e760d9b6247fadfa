// Customer card codes in the key index: who holds a code, the code proposed for a new customer,
// the scan of a card or badge, and the retirement of codes (badge given back, customer deleted).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace codes_carte {

enum class Usage {
  libre,    // no entry under the code
  carte,    // a live customer card (kind 1)
  autre,    // an article or any other kind
  retiree,  // only retired entries (-99): the code may be given again
};

struct Occupant {
  Usage usage = Usage::libre;
  int32_t client = 0;  // the customer of a live card
  long position = 0;   // its entry in the index (entry i is record i + 1)
};

// Who holds `code` (key "A" + the trimmed code) among all the index entries: the newest live
// customer card first, so that no retired entry of the same key hides it, then the newest entry
// of any other kind, then retired ones.
Occupant occupant(std::string_view code);

// The code proposed for a new customer: "886000" and one more than the highest serial of the
// "886000" codes of customers 1 to count + 1, with its check digit.
std::string code_propose();

// The customer of a code scanned on the card. A live card gives its customer; a "887000" code not
// in the index gives the first live customer whose code reads the number in characters 7 to 12.
// `recherche`: the code is not a customer's (an article, an unknown text): the picker should open.
struct Scan {
  int32_t client = 0;
  bool recherche = false;
};
Scan client_scanne(std::string_view code);

// Under the index's lock: the entry at `position` becomes retired (-99) when it still holds the
// live card `code` of `client`. False, with the reason in `erreur`, when it could not be written.
bool retire_carte(long position, std::string_view code, int32_t client, std::string& erreur);
// Under the index's lock: every card (kind 1) or customer-code (kind 3) entry of `client`
// becomes retired. False, with the reason in `erreur`, when it could not be written.
bool retire_cles_client(int32_t client, std::string& erreur);

}  // namespace codes_carte
