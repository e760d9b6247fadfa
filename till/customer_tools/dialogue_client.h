// Unit dialogue_client: what the customer dialogs of invoices and orders share: the customer
// picked from the file, the quick entry of a badge or a number, the customer transfer text and
// the on-screen keyboard of touch-screen mode.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/controls.h"

namespace dialogue_client {

// The customer picker `lit_cli` in its plain mode, on the customer file opened afresh: the
// number of the customer chosen, 0 when it was left without a choice.
int32_t choisit_client();

// A quick entry: a text beginning "8870000" is a customer badge, whose characters 8 to 12 give
// the number; otherwise the number read from the first five characters when it is positive;
// anything else gives 0.
int32_t client_saisi(std::string_view entree);

// Customer n of the file when n is 1 to the file's count (g.nb_fiches_clients, read again);
// nothing otherwise.
std::optional<enr_fiche> fiche_client_numero(int32_t n);

// The fields of the transfer text: "#NOM1#", "#ADR1#", "#ADR2#", "#VIL1#" and "#LICE#", each
// the rest of its line from the 7th character, untrimmed; a tag met twice keeps the later value.
struct Transfert {
  std::optional<std::string> nom, adresse_1, adresse_2, ville, information;
};
// Nothing when the transfer text cannot be read.
std::optional<Transfert> lit_transfert();

// The boxes of a customer dialog that a card or the transfer text fills.
struct Boites {
  ui::TextBox& nom;
  ui::TextBox& adresse_1;
  ui::TextBox& adresse_2;
  ui::TextBox& ville;
  ui::TextBox& information;
  ui::TextBox& telephone;
};
// The card's trimmed name, addresses, information and, with `telephone`, telephone.
void remplit(const Boites& b, const enr_fiche& fiche, bool telephone = true);
// The boxes as typed into the name, address and information fields of an invoice or order
// record.
void rend(const Boites& b, enr_fiche& fiche);
// Customer n, when the file holds it, into the boxes (the telephone with `telephone`), its code
// into g.fiche_facture, and its number into g.rang_client_ticket and g.nb_clients; the card is
// handed back for what the dialog shows besides.
std::optional<enr_fiche> decode(int32_t n, const Boites& b, bool telephone = true);
// The fields the transfer text holds; a missing or unreadable text changes nothing.
void importe_transfert(const Boites& b);

// The quick-entry box: it empties itself as it takes the focus; Enter empties it and hands the
// customer number its text gives (client_saisi) to `choisi` when there is one.
void branche_saisie_rapide(ui::TextBox& boite, std::function<void(int32_t)> choisi);

// Touch-screen mode (g.mode_tactile): a click on each box opens the on-screen keyboard with its
// prompt and the box's trimmed text, and puts the typed text back. Nothing in keyboard mode.
void branche_clavier(std::initializer_list<std::pair<ui::TextBox*, const char*>> boites);

}  // namespace dialogue_client
