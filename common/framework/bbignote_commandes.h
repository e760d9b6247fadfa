// Unit bbignote, its share for the function keys: the programmable command table
// "w_tcppr96.wdo" of the data folder, 256-byte records in the article layout, read and written
// through g.fiche_touche. Record i + 1 holds function key i: the name field names the key's own
// picture, the text field holds its command row (see common/framework/ligne_commande.h).
// The unit's memo files are in common/datafiles/bbignote.h.
#pragma once

#include "common/base/recfile.h"

namespace bbignote {

inline constexpr const char* nom_commandes_programmables = "w_tcppr96.wdo";

// Opens the command table, reopening it when open. A new file (shorter than one record) gets
// 200 blank records and the default rows of keys 0 to 6 and 20; a table without the "#INIT#"
// mark in the reference of record 49 gets the mark and the default rows of keys 50 to 70,
// once. The table stays open for the caller. False when it cannot be opened or written.
bool ouvre_commandes_programmables();
// The open command table (opened first when needed).
recfile::File& commandes_programmables();
void ferme_commandes_programmables();

// The toolbox's favourites table, same layout: favourite n (1 to 20) is record n + 2, its action
// tag in the reference, its caption in the designation. A file of 250 bytes or less gets 500
// blank records; a longer one is kept as it is. Left open for the caller; false when it cannot
// be opened or written.
inline constexpr const char* nom_commandes_favorites = "w_tcppr-f93.wdo";
bool ouvre_commandes_favorites();
recfile::File& commandes_favorites();
void ferme_commandes_favorites();

}  // namespace bbignote
