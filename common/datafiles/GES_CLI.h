// Unit GES_CLI: the customer file "W_CAI038.WDO" and the supplier file "W_CAI041.WDO"
// (1024-byte enr_fiche, card n in record n + 1, count at offset 254 of record 1), and the
// display label of an article.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/base/recfile.h"
#include "common/datafiles/datafile_records.h"

namespace GES_CLI {

inline constexpr const char* nom_clients = "W_CAI038.WDO";
inline constexpr const char* nom_fournisseurs = "W_CAI041.WDO";

// Opens the customer file, reads its header into g.fiche_client and its count into
// g.nb_fiches_clients; a count of 0 or less makes card 1 "0001" "Clients Divers", left in
// g.fiche_client. False when the file cannot be opened or written.
bool ouvre_clients();
recfile::File& fichier_clients();
// The customer file as it is now, without touching g.fiche_client (the ticket's card): the
// count of record 1 (also left in g.nb_fiches_clients; 0 when the file cannot be opened) and
// card n (blank when past the end or unreadable).
int32_t nombre_clients();
enr_fiche lit_fiche_client(int32_t client);

// A deleted card: "(NUL)" in its name.
bool fiche_supprimee(const enr_fiche& fiche);
// The first customer whose code reads `numero`, deleted cards skipped; 0 when none.
int32_t client_de_numero(double numero);

// What a locked change of a customer card came to.
enum class Modification {
  ecrite,     // changed, written and flushed
  inchangee,  // the change declined it: nothing written
  absente,    // no such card in the file: nothing written, nothing said
  echec,      // file missing its lock past the wait, unopenable or unwritable: told in French
};
// Changes customer card `client` (record client + 1) as it stands now in the file: under the
// file's lock the card is read again, handed to `change`, written back and flushed, so that what
// another post wrote to it since it was loaded is kept. `change` answers false to leave the card
// as it is. `apres` (when given) receives the card as read and changed. A busy or unwritable
// file is told in the message box; the card is then left whole.
Modification modifie_fiche_client(int32_t client, const std::function<bool(enr_fiche&)>& change,
                                  enr_fiche* apres = nullptr);

// The same for suppliers with g.fiche_fournisseur, g.nb_fournisseurs and "Fournisseur".
bool ouvre_fournisseurs();
recfile::File& fichier_fournisseurs();

// The label of the article in g.fiche_article / g.fiche_note: the trimmed designation, a
// blank, then g.modele_designation with its codes ("#ALPHA#", "#PXVEN#", "#CONTE#",
// "#UNITE#", "#CATEG#", "#ZONE1#" to "#ZONE4#", "#DISPO#") replaced; any other "#" and the
// seven characters after it become "?".
std::string remplit_modele_article();

}  // namespace GES_CLI
