// The writes of the customer history: a ticket taken off its customer (the customer link of the
// ticket's total line, its quantity field, set back to 0 under the journal's lock, in place since
// that field lies outside the seal) and a prepaid card given an owner (under the card file's
// lock), with the texts the screen shows about them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/datafiles/journal_records.h"

namespace historique_client {

inline constexpr const char* texte_derniere_ligne = "Cliquez sur la derniere ligne du ticket !";
inline constexpr const char* texte_carte_attribuee = "Cette carte est déja attribuée au compte : ";
// The card's owner field holds 16-bit positions only.
inline constexpr const char* texte_fiche_trop_grande =
    "Ce client ne peut pas recevoir de carte : numéro de fiche trop grand !";
inline constexpr int32_t plus_grande_fiche_carte = 32767;

// The customer position a total line carries in its quantity field (0: no customer).
int32_t client_du_ticket(const enr_journal_ventes& total);

// The number read leniently at the start of the text that follows `tag`; 0 when the tag is absent.
double nombre_apres(std::string_view texte, std::string_view tag);

// What taking a ticket off its customer did: the total line as it was before, the points of the
// ticket ("#PTS" of its marks) and its loyalty amount ("~X=CUF~" of its extension record).
struct Dissociation {
  bool ok = false;
  std::string erreur;  // French, when not ok
  enr_journal_ventes total;
  double points = 0;
  double fidelite = 0;
};
// Line p of the journal, read again under the journal's lock, must still be a total line of
// customer `client`; its quantity field becomes 0, nothing else of the ticket changes.
Dissociation dissocie_ticket(long p, int32_t client);

// A barcode reading as a card code: followed by blanks, cut to 15 characters.
std::string code_carte(std::string_view lecture);
// Card i (record i + 1 of the card file opened by boncadomod::ouvre_bons_cadeaux) read again
// under the file's lock: when it still has `code` and no owner, its owner becomes `client`.
// False with a French reason otherwise, nothing written.
bool attribue_carte(long i, std::string_view code, int32_t client, std::string& erreur);

}  // namespace historique_client
