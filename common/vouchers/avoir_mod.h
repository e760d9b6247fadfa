// Unit avoir_mod: credit notes ("w_bav145.wdo"), the customer created with its card code, and
// the payment-card movements file "WBCOH111.WDO" of the data folder, 64-byte records in the
// stock-movement layout. Record 1 holds the number of movements in its 32-bit field at offset
// 48; movement k is record k + 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace avoir_mod {

inline constexpr const char* nom_cartes_paiement = "WBCOH111.WDO";
inline constexpr int position_compte_mouvements = rec::offset_of(&enr_mouvement_stock::poste_ou_suivant);

// Closes and reopens the file (a missing file is created empty). False when it cannot be opened.
bool ouvre_cartes_paiement();
recfile::File& fichier_cartes_paiement();

// A movement stamped now: the card reference (15 characters as stored), the current user and
// station on two digits each followed by `nature` ("CR" a credit, blanks otherwise), quantity 1,
// `montant`, `client`, the reserved 0 and `ticket` (blank for the use of a multi-use card).
enr_mouvement_stock mouvement_carte(std::string_view reference, std::string_view nature, double montant,
                                    int32_t client, std::string_view ticket);
// The one append of every writer: opens the file, raises the count of record 1 and writes the
// movement past it under the file's lock, forces it to disk and closes the file. False, with
// the file's error in `erreur`, when nothing could be written.
bool ajoute_mouvement(const enr_mouvement_stock& m, std::string& erreur);
// The movements 1 to count in file order, read from the file opened anew (left open for the
// caller to close); none for a missing or empty file.
std::vector<enr_mouvement_stock> lit_mouvements();
// The reset of a card: every movement whose reference equals `reference` gets "--" at its
// positions 14 and 15 and is written back at its own record, under the file's lock; the count
// does not change. Leaves the file closed. False with the reason in `erreur`.
bool archive_mouvements(std::string_view reference, std::string& erreur);

// Twelve digits completed with their EAN-13 check digit; g.texte_travail is kept.
std::string complete_ean13(std::string douze);
// The automatic card code of customer `client`: "887000", the number on six digits, the EAN-13
// check digit.
std::string code_carte_automatique(int32_t client);
// The card code the customer card proposes: "886000", `serie` on six digits, the check digit.
std::string code_carte_proposee(int32_t serie);

}  // namespace avoir_mod
