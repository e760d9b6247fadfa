// Unit Cb_speciaux: the special-barcode table "w_cbspe99.wdo" of the data folder (the roots of
// the barcodes printed by scales and price labellers), created on first use from parameters
// 501 to 600, loaded into g.codes_speciaux when the sales screen opens, and matched against
// the codes entered at the till.
//
// An entry (first 40 characters of a record's text): root on characters 1-13, decoding marks on
// 14-19, family letter on 20, label on 21-40. Record 1 is the header, entry k is record k + 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/datafiles/datafile_records.h"

namespace Cb_speciaux {

inline constexpr const char* nom_fichier = "w_cbspe99.wdo";
inline constexpr int nb_enregistrements_neuf = 1001;
inline constexpr int nb_codes_max = 500;

// Opens the table (kept open in the unit); a file of 200 bytes or less is created with 1001
// blank records and takes the non-blank pairs of parameters 501-550 / 551-600 one after
// another from record 2, their number as the count. False when the file cannot be opened.
bool ouvre_codes_speciaux();
recfile::File& fichier_codes_speciaux();
void ferme_codes_speciaux();

// Opens the table and loads its entries (at most 500) into g.codes_speciaux and
// g.nb_codes_speciaux.
void charge_codes_speciaux();
// Writes g.codes_speciaux 1 to g.nb_codes_speciaux into records 2 onwards (each record's other
// fields kept), then the count into record 1, under the file's lock; records past the count keep
// their bytes. False when the file cannot be opened, locked or written
// (fichier_codes_speciaux().error() tells).
bool ecrit_codes_speciaux();

// The first entry (1 to g.nb_codes_speciaux) whose root, trimmed characters 1-13, begins the
// code; an entry with a blank root matches nothing. 0 when none matches.
int cherche_code_special(std::string_view code);

}  // namespace Cb_speciaux
